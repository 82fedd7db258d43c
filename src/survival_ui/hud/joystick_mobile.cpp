/*
 * Turns a held left mouse button into a walking direction. A press in gameplay grabs the stick,
 * each later frame measures the drag from its centre, and letting go clears everything. Lengths
 * are divided by the screen's height, so the feel is the same at any resolution. Drawing comes
 * last in the frame and shows the state just worked out.
 */
#include "survival_ui/hud/joystick_mobile.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/game/the_game.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr int kBeforeThePlayer = -1;
constexpr float kFadeSpeed = 4;   ///< Alpha a second.
constexpr float kPinTravel = 50;  ///< Canvas units.

}  // namespace

ENGINE_REGISTER(JoystickMobile);

void JoystickMobile::Describe(Type<JoystickMobile>& type) {
  type.Order(kBeforeThePlayer);
  type.Field("joystick_id", &JoystickMobile::joystick_id);
  type.Field("sensitivity", &JoystickMobile::sensitivity);
  type.Field("threshold", &JoystickMobile::threshold);
  type.Field("range", &JoystickMobile::range);
  type.Field("fixed_position", &JoystickMobile::fixed_position);
  type.Field("pin", &JoystickMobile::pin).Required();
}

Ref<JoystickMobile> JoystickMobile::Get(int id) {
  return joysticks.First([&](Ref<JoystickMobile> joystick) { return joystick->joystick_id == id; });
}

void JoystickMobile::OnCreated() {
  instance = this;
  joysticks.Add(this);
  canvas = GetComponent<ui::CanvasGroup>();
  rect = ui::Rect::Of(*Owner());
  canvas->alpha = 0;
  // It stays in the list, so Get can still return it on other platforms, with its alpha left at 0.
  if (!TheGame::IsMobile()) SetEnabled(false);
}

// The resting centre. A fixed stick keeps it, while a floating one replaces it at each press.
void JoystickMobile::OnFirstFrame() { joystick_pos = rect->LocalToScreen({0, 0}); }

void JoystickMobile::OnFrame() {
  if (Input::KeyDown(Key::MouseLeft) && PlayerControlsMouse::Get()->IsInGameplay()) Grab();
  if (!Input::KeyHeld(Key::MouseLeft)) Release();
  if (joystick_down) Deflect();
  // Has to follow Deflect, which could raise the flag again in the same frame.
  if (Input::Touches().size() >= 2) joystick_active = false;
  Draw();
}

void JoystickMobile::OnDisabled() { Release(); }

void JoystickMobile::OnDestroyed() { joysticks.Remove(this); }

void JoystickMobile::Grab() {
  Release();
  if (!fixed_position) joystick_pos = Input::MousePosition();
  // A floating stick has just moved to the pointer, so the distance is 0 and the press takes hold.
  // A fixed one with range 0.1 on a screen 1000 pixels high needs a press within 100 pixels.
  joystick_down = Distance(Input::MousePosition(), joystick_pos) < range * Screen::Size().y;
}

void JoystickMobile::Release() {
  joystick_active = false;
  joystick_down = false;
  joystick_dir = {0, 0};
}

void JoystickMobile::Deflect() {
  const Vec2 drag = (Input::MousePosition() - joystick_pos) / Screen::Size().y;
  if (Length(drag) > threshold) joystick_active = true;
  // With the default settings and a height of 1000 pixels, a drag of 10 pixels gives no movement,
  // 40 give half deflection and 80 or more give 1. Coming back under the threshold zeroes the
  // direction but leaves the stick active until release.
  joystick_dir = Length(drag) < threshold ? Vec2(0) : ClampLength(drag / sensitivity, 1);
}

void JoystickMobile::Draw() {
  const Ref<PlayerUI> hud = PlayerUI::GetFirst();
  const bool shown = IsVisible() && !(hud && hud->IsBuildMode());
  canvas->alpha = MoveTowards(canvas->alpha, shown ? 1.0f : 0.0f, kFadeSpeed * Time::Delta());
  rect->SetAnchoredPosition(TheUI::Get()->ScreenPointToCanvasPos(joystick_pos));
  pin->SetAnchoredPosition(joystick_dir * kPinTravel);
}

}  // namespace Thornvale
