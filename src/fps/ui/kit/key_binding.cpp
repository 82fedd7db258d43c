/*
 * Turns one key into an on/off signal by polling it each frame and calling onChanged when it goes
 * down or comes up.
 */
#include "fps/ui/kit/key_binding.h"

#include "engine/input/input.h"
#include "engine/prelude.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(KeyBinding);

void KeyBinding::Describe(Type<KeyBinding>& type) {
  type.Field("key", &KeyBinding::key).Required();
  type.Field("onChanged", &KeyBinding::onChanged);
}

void KeyBinding::OnFrame() {
  if (Input::KeyDown(key) || Input::KeyUp(key)) onChanged.Invoke(Input::KeyHeld(key));
}

}  // namespace Brackfell::UserInterface
