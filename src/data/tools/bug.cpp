/*
 * Carries an error text into the error scene, where that scene's own object shows it.
 */
#include "data/tools/bug.h"

#include <utility>

#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_REGISTER(BUG);

void BUG::Describe(Type<BUG>& type) {
  type.Field("text", &BUG::text).Required();
  type.Method("Quit", &Platform::Quit);
}

void BUG::Log(std::string info) {
  bugInfo = std::move(info);
  Scene::LoadOverriding("BUG");
}

void BUG::OnFirstFrame() {
  text->text = bugInfo;
  // The scene just left may have locked or hidden the cursor, which is needed to click here.
  Screen::SetCursorLocked(false);
  Screen::SetCursorVisible(true);
}
