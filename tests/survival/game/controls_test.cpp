#include "engine/platform/screen.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival_ui/interface_fixture.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Controls = InterfaceTest;
using SurvivalCamera = InterfaceTest;

constexpr Vec3 kOpenFloor{2, 0, 2};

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

TEST_F(Controls, TellsClicksLongClicksAndDragsApartAndIgnoresTheInterface) {
  const auto mouse = PlayerControlsMouse::Get();
  std::vector<std::string> gestures;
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
  EXPECT_THAT(std::exchange(gestures, {}), ElementsAre("click", "release"));
  game->LongPress(kOpenFloor);
  EXPECT_THAT(std::exchange(gestures, {}), ElementsAre("click", "long", "hold", "release"));
  game->Drag(kOpenFloor, -kOpenFloor, 1);
  EXPECT_THAT(std::exchange(gestures, {}), ElementsAre("click", "hold", "release"));
  game->Click(Cell(0));
  EXPECT_THAT(gestures, IsEmpty());
}

TEST_F(SurvivalCamera, ABlockingPanelFreesThePointerInEveryFreelookMode) {
  for (const FreelookMode mode : {FreelookMode::Hold, FreelookMode::Toggle, FreelookMode::Always}) {
    SCOPED_TRACE(static_cast<int>(mode));
    TheCamera::Get()->freelook_mode = mode;
    game->Hover(kOpenFloor);
    game->KeyDown(Key::MouseRight);
    StepUntil(Screen::CursorLocked);

    game->Press(Key::Escape);
    Step(2);
    EXPECT_FALSE(Screen::CursorLocked());
    EXPECT_TRUE(Screen::CursorVisible());

    game->KeyUp(Key::MouseRight);
    game->Click("继续游戏");
    game->WaitForNoText("继续游戏");
  }
}

TEST_F(SurvivalCamera, LeavingTheSceneFreesThePointer) {
  TheCamera::Get()->freelook_mode = FreelookMode::Always;
  StepUntil(Screen::CursorLocked);
  Enter();
  EXPECT_FALSE(Screen::CursorLocked());
}

TEST_F(SurvivalCamera, ZoomsWithinItsLimitsAndNotBehindAPanel) {
  const auto camera = TheCamera::Get();
  const auto distance_after = [&](float notches) {
    game->Scroll(notches);
    StepSeconds(1);
    return Distance(camera->Position(), player->Position()) / Length(camera->follow_offset);
  };
  game->Hover(kOpenFloor);
  EXPECT_NEAR(distance_after(50), 1 - camera->zoom_in_max, 0.01);
  EXPECT_NEAR(distance_after(-50), 1 + camera->zoom_out_max, 0.01);
  game->Press(Key::Escape);
  EXPECT_NEAR(distance_after(50), 1 + camera->zoom_out_max, 0.01);
}

}  // namespace
}  // namespace Thornvale
