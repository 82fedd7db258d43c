#include "fps/core/input/fps_move_control.h"

#include "engine/prelude.h"
#include "engine/ui/touch_joystick.h"
#include "fps/core/entity/player.h"

using namespace engine;

ENGINE_REGISTER(FPS_moveControl);

void FPS_moveControl::OnFirstFrame() { simple = GetComponent<ui::TouchJoystick>(); }

void FPS_moveControl::OnFrame() { Brackfell::Player::Instance()->MoveInput.Set(simple->Value()); }
