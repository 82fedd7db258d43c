/*
 * Drives the keyboard, mouse, touch and gamepad controls, and the camera that obeys them, through
 * injected input and stepped frames. Input takes effect when a frame runs, so the tests inject
 * first, step, and then read the controls. Keys stay down until they are released, which several
 * tests use to tell a press from a hold. Time limits and tolerances are derived from `kFrameTime`,
 * because an event can only fall on a frame.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival_ui/interface_fixture.h"
#include "world/objects/selectable.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Controls = InterfaceTest;
using SurvivalCamera = InterfaceTest;

constexpr Vec3 kOpenFloor{2, 0, 2};

// W and Space are never released here. After the controls return, Space must not count as a new
// press, while W still counts as held and forms a diagonal with D; unlimited, that would have
// length 1.414.
TEST_F(Controls, APressDoesNotOutliveTheControlsBeingSwitchedOff) {
  const auto controls = PlayerControls::Get();
  game->KeyDown(Key::W);
  game->KeyDown(Key::Space);
  StepUntil([&] { return controls->IsPressAction(); }, 0.1F);
  ASSERT_TRUE(controls->IsMoving());

  controls->Owner()->SetActive(false);
  Step();
  EXPECT_FALSE(controls->IsPressAction());
  EXPECT_FALSE(controls->IsMoving());

  controls->Owner()->SetActive(true);
  game->KeyDown(Key::D);
  Step();
  EXPECT_FALSE(controls->IsPressAction());
  EXPECT_NEAR(Length(controls->GetMove()), 1, 1e-4) << "a diagonal is no faster";
}

/// Puts keys down, or lets them go, all in the frame that it runs.
void Keys(std::initializer_list<Key> keys, bool down) {
  for (const Key key : keys) Input::Inject(KeyEvent{key, down});
  Step();
}

TEST_F(Controls, LettersWalkAtMostOneFastAndOpposedKeysCancel) {
  const auto controls = PlayerControls::Get();
  struct Case {
    std::initializer_list<Key> keys;
    Vec2 move;
  };
  // W and D add up to (1, 1), which is scaled to length 1, hence 0.7071 on each axis.
  for (const auto& [keys, move] : {Case{{Key::W, Key::D}, {0.7071F, 0.7071F}}, Case{{Key::A, Key::D}, {0, 0}},
                                   Case{{Key::S}, {0, -1}}, Case{{Key::UpArrow}, {0, 0}}}) {
    Keys(keys, true);
    // The number of the first key names the failing case.
    EXPECT_NEAR(Distance(controls->GetMove(), move), 0, 1e-4) << static_cast<int>(*keys.begin());
    EXPECT_EQ(controls->IsMoving(), Length(move) > 0);
    EXPECT_EQ(controls->GetFreelook(), Vec2()) << "the arrows look round only with a gamepad";
    // Lets go before the next case, whose expected move would otherwise include these keys.
    Keys(keys, false);
  }
}

TEST_F(Controls, AHeldDirectionStepsMenusAndPanelsOnceUntilItIsLetGo) {
  const auto controls = PlayerControls::Get();
  std::vector<Vec2> panel_steps;
  std::vector<Vec2> menu_steps;
  // The key goes down in the first frame and stays down for the next two, so only the first may
  // report a step.
  for (int frame = 0; frame < 3; ++frame) {
    if (frame == 0) {
      Keys({Key::RightArrow}, true);
    } else {
      Step();
    }
    panel_steps.push_back(controls->GetUIMove());
    menu_steps.push_back(controls->GetMenuMove());
  }
  EXPECT_THAT(panel_steps, ElementsAre(Vec2(1, 0), Vec2(), Vec2()));
  EXPECT_THAT(menu_steps, ElementsAre(Vec2(1, 0), Vec2(), Vec2()));
  // Letting go for one frame is enough to arm the next step.
  Keys({Key::RightArrow}, false);
  Keys({Key::RightArrow}, true);
  EXPECT_TRUE(controls->IsUIPressRight());
  Keys({Key::RightArrow}, false);

  // Menus follow letters and arrows together, unlimited; panels only the arrows.
  Keys({Key::W, Key::UpArrow}, true);
  // W and the up arrow each add (0, 1) to the menu's move, while the panel's move takes only the
  // arrow's.
  EXPECT_EQ(controls->GetMenuMove(), Vec2(0, 2));
  EXPECT_EQ(controls->GetUIMove(), Vec2(0, 1));
}

TEST_F(Controls, ReturnAndBackspaceServeMenusAndPanelsAlikeAndTheTurnButtonsAddToTheKeys) {
  const auto controls = PlayerControls::Get();
  // Q counts as -1 and E as +1, and the button's 0.5 is added. Both keys cancel and leave 0.5; Q
  // alone gives -1 + 0.5 = -0.5.
  controls->m_旋转控制 = 0.5F;
  Keys({Key::Q, Key::E}, true);
  EXPECT_FLOAT_EQ(controls->GetRotateCam(), 0.5F);
  Keys({Key::E}, false);
  EXPECT_FLOAT_EQ(controls->GetRotateCam(), -0.5F);
  Keys({Key::Q}, false);
  controls->m_旋转控制 = 0;

  for (const Key key : {Key::Return, Key::Backspace}) {
    const bool accepts = key == Key::Return;
    Keys({key}, true);
    EXPECT_EQ(controls->IsPressUISelect() && controls->IsPressMenuAccept(), accepts);
    EXPECT_EQ(controls->IsPressUICancel() && controls->IsPressMenuCancel(), !accepts);
    // The key is still down in this second frame, in which neither press may be reported again.
    Step();
    EXPECT_FALSE(controls->IsPressUISelect() || controls->IsPressUICancel()) << "held is not pressed";
    Keys({key}, false);
  }
}

TEST_F(Controls, AGamepadBridgeCountsOnlyOnceLinkedAndSwitchedOn) {
  const auto controls = PlayerControls::Get();
  int updates = 0;
  controls->gamepad_update = [&] { ++updates; };
  controls->gamepad_move = [] { return Vec2(0, 0.5F); };
  controls->gamepad_freelook = [] { return Vec2(2, 0); };
  controls->gamepad_camera = [] { return Vec2(-0.5F, 0); };
  controls->gamepad_jump = [] { return true; };
  controls->gamepad_accept = [] { return true; };
  // Linked but not yet switched on: the bridge must be neither polled nor read, though every
  // function is in place.
  controls->gamepad_linked = true;
  Step();
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(controls->IsMoving() || controls->IsPressJump() || PlayerControls::IsAnyGamePad());

  controls->gamepad_controls = true;
  Keys({Key::D}, true);
  EXPECT_TRUE(PlayerControls::IsAnyGamePad());
  // `Keys` runs a single frame, so the bridge is polled once a frame.
  EXPECT_EQ(updates, 1);
  // The key's (1, 0) and the stick's (0, 0.5) are added. The sum is about 1.118 long, so it is cut
  // to length 1, as two keys would be.
  EXPECT_NEAR(Distance(controls->GetMove(), Normalized(Vec2(1, 0.5F))), 0, 1e-4);
  // The stick reports (2, 0), which is limited to length 1.
  EXPECT_EQ(controls->GetFreelook(), Vec2(1, 0));
  EXPECT_FLOAT_EQ(controls->GetRotateCam(), -0.5F);
  EXPECT_TRUE(controls->IsPressJump() && controls->IsPressMenuAccept() && controls->IsPressUISelect());
  EXPECT_FALSE(controls->IsPressAction());

  // Controls made later start with the gamepad off; with a lower id they come first, but the scene's stay its own.
  const auto second = Build<PlayerControls>("{components: {PlayerControls: {player_id: -1}}}");
  EXPECT_FALSE(second->IsGamePad());
  EXPECT_EQ(PlayerControls::GetFirst(), second);
  EXPECT_EQ(PlayerControls::Get(), controls);
  EXPECT_EQ(Build<PlayerControlsGamepad>("{components: {PlayerControlsGamepad: {player_id: 2}}}")->player_id, 2);
}

TEST_F(Controls, TellsClicksLongClicksAndDragsApartAndIgnoresTheInterface) {
  const auto mouse = PlayerControlsMouse::Get();
  std::vector<std::string> gestures;
  // Records a gesture only when it differs from the last one, since a hold fires again and again
  // during one press.
  const auto record = [&](Event<Vec3>& event, const std::string& name) {
    event.Add(mouse.Get(), [&gestures, name](Vec3) {
      if (gestures.empty() || gestures.back() != name) gestures.push_back(name);
    });
  };
  record(mouse->onClickFloor, "click");
  record(mouse->onLongClick, "long");
  record(mouse->onHold, "hold");
  record(mouse->onRelease, "release");

  game->Click(kOpenFloor);
  // `exchange` empties the list for the next gesture.
  EXPECT_THAT(std::exchange(gestures, {}), ElementsAre("click", "release"));
  game->LongPress(kOpenFloor);
  // The click comes before the long click, so it is reported at the start of the press, not at its
  // end.
  EXPECT_THAT(std::exchange(gestures, {}), ElementsAre("click", "long", "hold", "release"));
  game->Drag(kOpenFloor, -kOpenFloor, 1);
  EXPECT_THAT(std::exchange(gestures, {}), ElementsAre("click", "hold", "release"));
  // A press on an interface cell must raise none of the four events, not even the release.
  game->Click(Cell(0));
  EXPECT_THAT(gestures, IsEmpty());
}

TEST_F(Controls, AStillPressLongClicksAfterHalfASecondAndAMovedOneOnlyHolds) {
  const auto mouse = PlayerControlsMouse::Get();
  std::vector<float> long_clicks;
  std::vector<float> holds;
  mouse->onLongClick.Add(mouse.Get(), [&](Vec3) { long_clicks.push_back(mouse->GetMouseHoldDuration()); });
  mouse->onHold.Add(mouse.Get(), [&](Vec3) { holds.push_back(mouse->GetMouseHoldDuration()); });

  game->LongPress(kOpenFloor, 1);
  ASSERT_EQ(long_clicks.size(), 1U);
  // The event falls on the first frame at or after 0.5 s, so the window runs from 0.5 s to one
  // frame later, centred on its middle.
  EXPECT_NEAR(long_clicks[0], 0.5F + kFrameTime / 2, kFrameTime / 2 + 1e-4F);
  ASSERT_FALSE(holds.empty());
  // Two waits are each rounded to a frame here, so the tolerance is twice as wide.
  EXPECT_NEAR(holds.front(), 0.7F + kFrameTime / 2, kFrameTime + 1e-4F) << "0.2 s after the long click";

  long_clicks.clear();
  holds.clear();
  game->Hover(kOpenFloor);
  game->KeyDown(Key::MouseLeft);
  // Moves the pointer 6 pixels while the button is down. The press then lasts 0.6 s, long enough
  // for a long click had it stayed still.
  game->Hover(mouse->GetMousePosition() + Vec2(6, 0));
  StepSeconds(0.6F);
  game->KeyUp(Key::MouseLeft);
  EXPECT_THAT(long_clicks, IsEmpty());
  ASSERT_FALSE(holds.empty());
  EXPECT_NEAR(holds.front(), 0.2F + kFrameTime / 2, kFrameTime / 2 + 1e-4F);
}

TEST_F(Controls, ATapChoosesTheObjectNearestItsFloorPointAndFindsTheFloorEvenWithoutItsLayer) {
  const auto mouse = PlayerControlsMouse::Get();
  const Vec3 point(2, 0, 6);
  const Vec3 eye = TheCamera::GetCamera()->Position();
  // Stands on the line from the camera to the clicked point, 60% of the way, so the ray meets it
  // before the other object. Distance from the floor point has to decide, not distance from the
  // eye.
  const auto near_eye = Build<Selectable>(fmt::format(
      "{{position: [{}, {}, {}], components: {{Selectable: {{}}, BoxCollider: {{size: [0.6, 0.6, 0.6]}}}}}}",
      Lerp(eye, point, 0.6F).x, Lerp(eye, point, 0.6F).y, Lerp(eye, point, 0.6F).z));
  const auto at_point =
      Build<Selectable>("{position: [2, 0, 6], components: {Selectable: {}, BoxCollider: {center: [0, 0.5, 0]}}}");
  std::vector<Vec3> clicks;
  Ref<Selectable> chosen;
  mouse->onClick.Add(mouse.Get(), [&](Vec3 at) { clicks.push_back(at); });
  mouse->onClickObject.Add(mouse.Get(), [&](Ref<Selectable> select, Vec3) { chosen = select; });
  game->Click(point);
  EXPECT_EQ(chosen, at_point);
  // Proves that the nearer object was hit as well and was passed over by choice.
  EXPECT_TRUE(mouse->IsInRaycast(near_eye));
  EXPECT_THAT(clicks, ElementsAre(at_point->Position()));

  // Both must be gone at once, or the clicks below could still meet them.
  DestroyImmediately(near_eye->Owner());
  DestroyImmediately(at_point->Owner());
  // One metre high and centred at 0.5 m, so its top is at 1 m, the height expected of the first
  // click.
  Build("{name: Stage, layer: 9, position: [-3, 0.5, 4], components: {BoxCollider: {size: [3, 1, 3]}}}");
  Vec3 floor_point;
  mouse->onClickFloor.Add(mouse.Get(), [&](Vec3 at) { floor_point = at; });
  game->Click(Vec3(-3, 1, 4));
  EXPECT_NEAR(floor_point.y, 1, 1e-3);
  // The stage is on layer 9 and no longer counts as floor. The ray goes on to height 0 and lands
  // farther from the camera, more than 0.5 m from the clicked point.
  mouse->floor_layer = LayerMask::Of(20);
  game->Click(Vec3(-3, 1, 4));
  EXPECT_NEAR(floor_point.y, 0, 1e-3) << "where the ray meets the plane of the ground";
  EXPECT_GT(Distance(floor_point, Vec3(-3, 1, 4)), 0.5F);
}

TEST_F(Controls, TwoFingersZoomByTheirSpreadAndTwistAtMostFortyFiveDegreesAFrame) {
  const auto mouse = PlayerControlsMouse::Get();
  const auto finger = [](int index, Vec2 point, bool down = true) { Input::Inject(FingerEvent{index, point, down}); };
  const Vec2 left = Screen::Size() / 2.0F - Vec2(100, 0);
  const float height = Screen::Size().y;
  finger(0, left);
  finger(1, left + Vec2(200, 0));
  Step();
  EXPECT_EQ(mouse->GetTouchZoom(), 0) << "the first frame of two fingers only marks them";
  finger(1, left + Vec2(200 + height / 10, 0));
  Step();
  // The spread grew by a tenth of the screen's height, and zoom is that growth divided by the
  // height.
  EXPECT_NEAR(mouse->GetTouchZoom(), 0.1F, 1e-3F);
  EXPECT_NEAR(mouse->GetTouchRotate(), 0, 1e-3F);
  // Neither finger moved in this frame: zoom is the change since the last frame, not since the
  // touch began.
  Step();
  EXPECT_EQ(mouse->GetTouchZoom(), 0);

  const float reach = 200 + height / 10;
  // The same distance from the left finger at 60 degrees, so the fingers twist without spreading,
  // and by more than the limit of 45.
  const Vec2 twisted = left + Vec2(std::cos(60 * kDegToRad), std::sin(60 * kDegToRad)) * reach;
  finger(1, twisted);
  Step();
  EXPECT_FLOAT_EQ(mouse->GetTouchRotate(), 45);
  finger(1, twisted, false);
  finger(0, left, false);
  Step();
}

TEST_F(SurvivalCamera, ABlockingPanelFreesThePointerInEveryFreelookMode) {
  for (const FreelookMode mode : {FreelookMode::Hold, FreelookMode::Toggle, FreelookMode::Always}) {
    SCOPED_TRACE(static_cast<int>(mode));
    TheCamera::Get()->freelook_mode = mode;
    game->Hover(kOpenFloor);
    // The right button stays down while the panel opens, so in `Hold` mode the pointer would
    // otherwise remain locked.
    game->KeyDown(Key::MouseRight);
    StepUntil(Screen::CursorLocked);

    game->Press(Key::Escape);
    Step(2);
    EXPECT_FALSE(Screen::CursorLocked());
    EXPECT_TRUE(Screen::CursorVisible());

    game->KeyUp(Key::MouseRight);
    game->Click("继续游戏");
    // The panel must be closed before the next mode starts, or it would block the lock that is
    // awaited there.
    game->WaitForNoText("继续游戏");
  }
}

TEST_F(SurvivalCamera, LeavingTheSceneFreesThePointer) {
  TheCamera::Get()->freelook_mode = FreelookMode::Always;
  // No button is pressed: in `Always` mode the pointer locks by itself.
  StepUntil(Screen::CursorLocked);
  Enter();
  EXPECT_FALSE(Screen::CursorLocked());
}

TEST_F(SurvivalCamera, ZoomsWithinItsLimitsAndNotBehindAPanel) {
  const auto camera = TheCamera::Get();
  // Answers the camera's distance as a multiple of its normal one, so 1 is no zoom. The second of
  // stepping lets the camera settle first.
  const auto distance_after = [&](float notches) {
    game->Scroll(notches);
    StepSeconds(1);
    return Distance(camera->Position(), player->Position()) / Length(camera->follow_offset);
  };
  game->Hover(kOpenFloor);
  // Fifty notches are meant to overshoot, so that the limit and not the scrolling sets the result.
  EXPECT_NEAR(distance_after(50), 1 - camera->zoom_in_max, 0.01);
  EXPECT_NEAR(distance_after(-50), 1 + camera->zoom_out_max, 0.01);
  game->Press(Key::Escape);
  // Zooming in behind the panel has no effect: the ratio stays at the far limit reached just
  // before.
  EXPECT_NEAR(distance_after(50), 1 + camera->zoom_out_max, 0.01);
}

TEST_F(SurvivalCamera, TurnsWithTheKeysButNotBehindAPanelThoughTheKeyStaysDown) {
  const auto camera = TheCamera::Get();
  const auto yaw_in_a_second = [&] {
    const float before = camera->Owner()->EulerAngles().y;
    StepSeconds(1);
    return DeltaAngle(before, camera->Owner()->EulerAngles().y);
  };
  game->KeyDown(Key::Q);
  // Over one second the turn equals the speed in degrees, negative for Q. Three degrees of slack
  // cover the start of the movement.
  EXPECT_NEAR(yaw_in_a_second(), -camera->rotate_speed, 3);
  game->Press(Key::Escape);
  game->WaitForText("继续游戏");
  EXPECT_NEAR(yaw_in_a_second(), 0, 0.01);
}

TEST_F(SurvivalCamera, InToggleModeARightClickLocksThePointerAndTheNextFreesIt) {
  const auto camera = TheCamera::Get();
  camera->freelook_mode = FreelookMode::Toggle;
  game->Click(kOpenFloor, Key::MouseRight);
  EXPECT_TRUE(camera->IsLocked() && camera->IsFreelook() && Screen::CursorLocked());
  game->Click(kOpenFloor, Key::MouseRight);
  EXPECT_FALSE(camera->IsLocked() || camera->IsFreelook() || Screen::CursorLocked());
}

TEST_F(SurvivalCamera, FreeLookDropsAWholeMoveThatWouldTipTheViewTooFar) {
  const auto camera = TheCamera::Get();
  camera->freelook_mode = FreelookMode::Always;
  StepUntil([&] { return camera->IsFreelook(); });
  // Moves the mouse for exactly one frame. The axes keep their value until set again, so they are
  // cleared and a second frame is run.
  const auto look = [](Vec2 axes) {
    Input::SetVirtualAxis("Mouse X", axes.x);
    Input::SetVirtualAxis("Mouse Y", axes.y);
    Step();
    Input::SetVirtualAxis("Mouse X", 0);
    Input::SetVirtualAxis("Mouse Y", 0);
    Step();
  };
  const Quat before = camera->Rotation();
  // The tilt of -50 is out of bounds, and the harmless sideways 5 must be dropped along with it.
  look({5, -50});
  EXPECT_LT(Angle(camera->Rotation(), before), 0.01F) << "the turn went with the tilt";
  EXPECT_GE(camera->Forward().y, -camera->freelook_max_down);

  look({5, 0});
  // Sideways alone the move is accepted: 5 units times the speed, for one frame of 1/60 s.
  EXPECT_NEAR(Angle(camera->Rotation(), before), 5 * camera->freelook_speed_x * kFrameTime, 0.1F);
}

TEST_F(SurvivalCamera, AShakeStaysWithinAFewCentimetresAndEndsOnTime) {
  const auto camera = TheCamera::Get();
  StepSeconds(1);
  const Vec3 still = camera->Position();
  camera->Shake(2, 0.5F);
  float widest = 0;
  // Samples 27 frames, which end before the shake's half second does.
  for (int frame = 0; frame < FramesIn(0.45F); ++frame) {
    Step();
    const Vec3 off = camera->Position() - still;
    // The largest offset along a single axis, which is what the limit of 0.04 applies to, not the
    // distance.
    widest = std::max({widest, std::abs(off.x), std::abs(off.y), std::abs(off.z)});
  }
  EXPECT_GT(widest, 0.01F);
  EXPECT_LE(widest, 0.04F + 1e-4F);
  // Brings the total to 0.55 s, just past the end, when the camera must be back where it was.
  StepSeconds(0.1F);
  EXPECT_LT(Distance(camera->Position(), still), 1e-4F);
}

}  // namespace
}  // namespace Thornvale
