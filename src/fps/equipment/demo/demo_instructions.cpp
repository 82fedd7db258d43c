/*
 * Toggles the instructions page and keeps a prompt in step with it. OnFrame hands Show the
 * opposite of the stored state, and Show sets the state, the page and the prompt together. A
 * change that went round Show would leave them disagreeing.
 */
#include "fps/equipment/demo/demo_instructions.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "fps/core/util/color_utils.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(DemoInstructions);

void DemoInstructions::Describe(Type<DemoInstructions>& type) {
  type.Field("m_InstructionsEnabledOnStart", &DemoInstructions::m_InstructionsEnabledOnStart);
  type.Field("m_MessageToggleText", &DemoInstructions::m_MessageToggleText).Required();
  type.Field("m_InstructionsObject", &DemoInstructions::m_InstructionsObject).Required();
  type.Field("m_KeyColor", &DemoInstructions::m_KeyColor);
}

void DemoInstructions::OnFrame() {
  if (Input::KeyDown(Key::F12)) Show(!m_InstructionsEnabled);
}

void DemoInstructions::Show(bool shown) {
  m_InstructionsEnabled = shown;
  m_InstructionsObject->SetActive(shown);
  // The prompt names what the next press will do, so it says "hide" while the page is shown.
  m_MessageToggleText->text = fmt::format("Press<b> <color={}>F12</color></b> to {} the instructions.",
                                          ColorUtils::ColorToHex(m_KeyColor), shown ? "hide" : "show");
}

}  // namespace Brackfell
