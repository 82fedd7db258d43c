/*
 * Plays whole sessions in the shooting range and the arena, by mouse and keys or by touch, and
 * checks the combat HUD along the way. Each session waits out the opening fade before it acts,
 * since the helpers work on the current player's Fighter(), Holster() and BagPouch(). The helpers
 * wait for texts or states to appear, so their order within a journey matters: health, weapons and
 * open panels carry over from one step to the next. The second session of WheelAndPause also
 * relies on the settings saved by its first.
 */
#include "data/settings/asset_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_button.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/effects/ui_message_displayer.h"
#include "fps/core/items/inventory.h"
#include "kit/first_person.h"
#include "kit/touch_targets.h"
#include "support/journey.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

constexpr float kOpeningFade = 1.6F;  ///< Seconds.

// The equipped item can lag behind the selected slot, so this waits for the item itself. The
// further 1.5 s let it settle before the next input.
void WaitUntilHolding(const std::string& name) {
  StepUntil([&] { return Fighter().EquippedItem.Get() && Fighter().EquippedItem.Get()->Name() == name; });
  StepSeconds(1.5F);
}

// An empty name finds the first empty slot. A name that is not in the holster gives the number of
// slots, one past the last index, so callers must ask for an item that is there.
int SlotOf(const std::string& name) {
  const std::vector<std::string> names = NamesIn(Holster());
  return static_cast<int>(std::ranges::find(names, name) - names.begin());
}

Ref<SceneObject> HotbarSlot(int index) { return Scene::FindObject("Hotbar/Slots")->Child(index); }

void HangInView(std::string_view pickup_name) {
  const auto pickup = Scene::FindObject(pickup_name);
  // A kinematic body is not moved by gravity, so the pickup stays 1.5 units in front of the
  // camera.
  pickup->GetComponent<RigidBody>()->SetKinematic(true);
  pickup->SetPosition(Fighter().Camera()->Position() + Fighter().Camera()->Forward() * 1.5F);
}

/// With the wheel open, pushes the mouse towards a slot.
void PointWheelAt(Driver& game, int slot) {
  const Vec2 middle = game.PointOf(Target::Named("Wheel/Dial"));
  const Vec2 towards = game.PointOf(Target::Named(fmt::format("Dial/Slot{}", slot))) - middle;
  game.Look(towards, 0.5F);
}

void ChooseKnifeFromWheel(Driver& game) {
  // While the wheel is open, the mouse must move its pointer and leave the camera alone, so the
  // view is compared with this afterwards.
  const Vec2 view = Fighter().Camera()->LookAngles();
  game.KeyDown(Key::Q);
  game.WaitForText("可靠的半自动手枪");
  EXPECT_EQ(Time::Scale(), 0.35F);
  // The first empty slot stands for bare hands and shows "Unarmed".
  PointWheelAt(game, SlotOf(""));
  EXPECT_TRUE(game.Sees("Unarmed"));
  PointWheelAt(game, SlotOf("战术匕首"));
  EXPECT_TRUE(game.Sees("战术匕首"));
  game.Picture("wheel");
  // Pointing only previews a slot. The pistol stays selected until Q is let go.
  EXPECT_EQ(Holster().SelectedSlot.Get(), SlotOf("手枪"));
  EXPECT_EQ(Fighter().Camera()->LookAngles(), view);

  game.KeyUp(Key::Q);
  WaitUntilHolding("战术匕首");
  EXPECT_EQ(Time::Scale(), 1);
  // The label for spare rounds goes away, as a knife has none.
  EXPECT_FALSE(game.Sees("备弹"));
}

void LookIntoBag(Driver& game) {
  game.KeyDown(Key::B);
  // The starting rounds fill one stack and part of another.
  game.WaitForText(fmt::format("2/{}  --背包空间", BagPouch().Count()));
  EXPECT_TRUE(game.Sees("手枪弹"));
  EXPECT_TRUE(game.Sees("36"));
  game.Picture("bag");
  game.KeyUp(Key::B);
  game.WaitForNoText("背包空间");
}

void Pause(Driver& game) {
  game.Press(Key::Escape);
  game.WaitForText("继续游戏");
  StepSeconds(0.3F);
}

void PauseAndSetLook(Driver& game) {
  Pause(game);
  // The wheel would set the time scale to 0.35 and let time run on. Holding its key during a pause
  // must therefore leave Time::Now() exactly where it was.
  const float paused_at = Time::Now();
  game.Hold(Key::Q, 0.5F);
  EXPECT_EQ(Time::Now(), paused_at);
  EXPECT_FALSE(Screen::CursorLocked());
  game.Picture("pause");

  game.Click("视角设置");
  EXPECT_TRUE(game.Sees("50"));
  // Opening the settings shows a value but must not save one. A preference is written only once
  // the player changes it.
  EXPECT_FALSE(Preferences::Has("视角灵敏度"));
  // The clicks land at 99 percent of one control's width and at 1 percent of the other's. The next
  // session expects to read 10 for both.
  game.Click(Target::Named("Sensitivity", {0.99F, 0.5F}));
  game.Click(Target::Named("Smoothness", {0.01F, 0.5F}));
  game.Picture("settings");
  // One press closes the settings and the pause menu together, so time and the cursor lock return
  // at once.
  game.Press(Key::Escape);
  game.WaitForNoText("继续游戏");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Screen::CursorLocked());
}

/// A thumb can tell every button by its caption.
void ExpectEveryTouchButtonCaptioned() {
  for (const Ref<ui::TouchButton> button : Scene::FindAll<ui::TouchButton>()) {
    if (!button->Owner()->IsActive()) continue;
    const Ref<SceneObject> caption = button->Owner()->Find("Caption");
    EXPECT_TRUE(caption && !caption->GetComponent<ui::Text>()->text.empty()) << button->Owner()->Path();
  }
}

ui::Area AreaOf(Ref<SceneObject> object) { return object->GetComponent<ui::Rect>()->ScreenArea(); }

bool Overlap(Ref<SceneObject> one, Ref<SceneObject> other) {
  return ui::HasExtent(ui::Intersection(AreaOf(one), AreaOf(other)));
}

/// The hint to heal, shown at low health, meets no control that a thumb may be on, nor the list of keys.
void ExpectHealHintClearOfControls() {
  const Ref<SceneObject> hint = Scene::FindObject("HealHint");
  ASSERT_TRUE(hint);
  // A hint that is faded out would make the checks below meaningless, so it must be fully visible
  // first.
  EXPECT_EQ(hint->GetComponent<ui::CanvasGroup>()->alpha, 1);
  for (const Ref<ui::TouchButton> button : Scene::FindAll<ui::TouchButton>()) {
    if (button->Owner()->IsActive()) {
      EXPECT_FALSE(Overlap(hint, button->Owner())) << button->Owner()->Path();
    }
  }
  for (const char* other : {"Joystick/Base", "Content/Keys", "Foot/Hotbar", "Foot/WeaponInfo"}) {
    const Ref<SceneObject> object = Scene::FindObject(other);
    // A control that is absent or inactive is passed over, which lets the keyboard and touch
    // journeys share this check.
    if (object && object->IsActive()) {
      EXPECT_FALSE(Overlap(hint, object)) << other;
    }
  }
}

/// A full feed of hits stays clear of the thumbs' buttons.
void ExpectHitFeedClearOfButtons(Driver& game) {
  // Ten pushes fill the feed, so its lines reach as far towards the buttons as they can.
  for (int line = 0; line < 10; ++line) {
    UI_MessageDisplayer::Push(
        "我被击中 <color=green><size=30>身体 </size></color>造成伤害：<color=red><size=30>4.62</size></color>", kWhite,
        20);
  }
  StepSeconds(0.3F);
  game.Picture("hit_feed");
  for (const Ref<SceneObject> line : Scene::FindObject("Notices/Feed")->Children()) {
    if (!line->IsActive()) continue;
    for (const char* button : {"Buttons/Swap", "Buttons/PickUp", "TouchControls/Aim", "OpenBag"}) {
      EXPECT_FALSE(Overlap(line, Scene::FindObject(button))) << button;
    }
  }
}

}  // namespace

TEST(Journey, WheelAndPause) {
  Play({.scene = "靶场"}, [](Driver& game) {
    StepSeconds(kOpeningFade);
    // The digit keys count from 1 and the slots from 0.
    game.Press(DigitKey(SlotOf("手枪") + 1));
    WaitUntilHolding("手枪");
    EXPECT_TRUE(Screen::CursorLocked());
    EXPECT_TRUE(game.Sees("x 5"));
    // Counts texts that are exactly this word, since a search for it inside other texts would also
    // find the instructions.
    EXPECT_EQ(std::ranges::count(game.Texts(), "交换"), 0) << "no swap button";  // The instructions name it too.
    game.Picture("hud");
    ChooseKnifeFromWheel(game);
    LookIntoBag(game);
    PauseAndSetLook(game);
    // Losing 80 health brings up the low health hint that the next check needs.
    Fighter().ChangeHealth.Try({.Delta = -80, .HitPoint = Fighter().Position() + Vec3(3, 0, 3)});
    StepSeconds(0.3F);
    ExpectHealHintClearOfControls();
  });
  // A fresh session proves that the look settings were stored and are loaded again.
  Play({.scene = "靶场"}, [](Driver& game) {
    StepSeconds(kOpeningFade);
    Pause(game);
    EXPECT_EQ(AssetManager::Instance()->m_视角灵敏度, 10);
    EXPECT_EQ(AssetManager::Instance()->m_视角平滑度, 10);

    const Ref<Player> before = Player::Instance();
    game.Click("选择场景");
    StepSeconds(0.3F);
    game.Picture("maps");
    game.Click("练习场");
    game.Click("前往练习");
    // The reference turns false once the old player is destroyed, which marks the change of scene.
    StepUntil([&] { return !before; });
    EXPECT_EQ(Time::Scale(), 1);

    Pause(game);
    game.Click("返回避难所");
    game.WaitForScene("避难所");
  });
}

TEST(Journey, CombatHudByTouch) {
  Play({.scene = "靶场", .width = 2400, .height = 1080, .phone = true}, [](Driver& game) {
    StepSeconds(kOpeningFade);
    // On the phone a slot is chosen by a tap on the hotbar, with no digit keys.
    game.Tap(HotbarSlot(SlotOf("手枪")));
    WaitUntilHolding("手枪");
    game.Tap("开火");
    StepSeconds(1);
    game.Tap("换弹");
    // One shot and a reload take a single round from the spare ones, which leaves 95.
    game.WaitForText("95");
    EXPECT_FALSE(game.Sees("WASD"));
    ExpectEveryTouchButtonCaptioned();

    HangInView("Pickups/RifleRounds");
    game.WaitForText("点击拾取");
    StepSeconds(0.3F);
    game.Picture("prompt");
    ExpectTouchSized("prompt");
    game.Tap(Target::Named("Buttons/PickUp"));
    StepUntil([] { return BagPouch().GetItemCount("步枪弹") > 0; });

    HangInView("Pickups/Rifle");
    game.WaitForText("长按“交换”");
    // The finger stays down for 0.7 s in all, with the picture taken partway through. Letting go
    // sooner could end the swap before it completes.
    game.FingerDown(0, "交换");
    StepSeconds(0.3F);
    game.Picture("swap");
    ExpectTouchSized("swap");
    StepSeconds(0.4F);
    game.FingerUp(0);
    WaitUntilHolding("步枪");
    Fighter().ChangeHealth.Try({.Delta = -80, .HitPoint = Fighter().Position() + Vec3(3, 0, 3)});
    StepSeconds(0.3F);
    EXPECT_TRUE(game.Sees("生命值过低"));
    game.Picture("hurt");
    ExpectHealHintClearOfControls();
    ExpectHitFeedClearOfButtons(game);

    // The index is kept because the long press below drops the knife, after which SlotOf could no
    // longer find it.
    const int knife = SlotOf("战术匕首");
    game.Tap(HotbarSlot(knife));
    WaitUntilHolding("战术匕首");
    // A long press on a slot throws its item away, where a tap only selects it.
    game.LongPress(HotbarSlot(knife), 1.2F);
    EXPECT_FALSE(Holster().Slot(knife)->HasItem());

    game.Tap(Target::Named("OpenBag"));
    game.WaitForText("背包空间");
    game.Picture("bag");
    ExpectTouchSized("bag");
    game.Tap(Target::Named("Bag/Close"));
    game.Tap(Target::Named("PauseButton"));
    StepSeconds(0.3F);
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("继续游戏");
    EXPECT_EQ(Time::Scale(), 1);
  });
}

TEST(Journey, ArenaPauseKeepsTheDeathPanelAndSettles) {
  Play({.scene = "竞技场"}, [](Driver& game) {
    StepSeconds(2 * kOpeningFade);
    game.Picture("hud");
    game.KeyDown(Key::X);
    StepSeconds(0.1F);
    // Holding X fades the HUD to 0.05 and not to nothing.
    EXPECT_EQ(Scene::FindObject("Hud/Content")->GetComponent<ui::CanvasGroup>()->alpha, 0.05F);
    game.KeyUp(Key::X);

    game.Press(Key::K);
    game.WaitForText("你倒下了");
    StepSeconds(kOpeningFade);
    // The dead player's wheel key must not upset the pause that follows.
    game.Hold(Key::Q, 0.5F);
    Pause(game);
    game.Click("继续游戏");
    StepSeconds(0.3F);
    // Resuming normally locks the cursor, but the death panel is still open and needs it free to
    // be clicked.
    EXPECT_FALSE(Screen::CursorLocked());
    game.Picture("dead");

    Pause(game);
    game.Click("返回避难所");
    game.WaitForText("战斗结束，正在结算奖励");
  });
  // The second session leaves through the death panel itself, where the first went through the
  // pause menu.
  Play({.scene = "竞技场"}, [](Driver& game) {
    StepSeconds(kOpeningFade);
    game.Press(Key::K);
    StepSeconds(kOpeningFade);
    game.Click("放弃");  // Over the screen fader's cover.
    game.WaitForScene("避难所");
  });
}

TEST(Journey, ArenaTouchControlsFadeWithTheDeadPlayer) {
  Play({.scene = "竞技场", .width = 2400, .height = 1080, .phone = true}, [](Driver& game) {
    StepSeconds(kOpeningFade);
    const auto shown = [](const char* control) { return ui::GroupState::Of(*Scene::FindObject(control)).alpha; };
    EXPECT_EQ(shown("TouchControls/Fire"), 1);

    // The damage is far beyond any health in play, so it kills at once, and the touch controls
    // should fade with the player.
    Fighter().ChangeHealth.Try({.Delta = -10'000});
    game.WaitForText("你倒下了");
    StepSeconds(kOpeningFade);
    game.Picture("dead");
    for (const char* control : {"TouchControls/Fire", "TouchControls/Joystick", "TouchControls/OpenBag"}) {
      EXPECT_LT(shown(control), 0.01F) << control;
    }
    ExpectTouchSized("dead");

    game.Tap("复活");
    // Health returns first and the controls fade back in after it, hence the extra wait before
    // their alpha is read.
    StepUntil([] { return Fighter().Health.Get() > 0; });
    StepSeconds(kOpeningFade);
    EXPECT_GT(shown("TouchControls/Heal"), 0.99F);
    game.Tap("开火");
  });
}
