/*
 * Tries to save in each state that forbids it, and checks that the refusal names the right reason;
 * then saves, loads, and restarts the game. Each rule is broken alone and mended before the next,
 * since a leftover cause could bring up the wrong reason. ExpectRefusal needs the pause panel open
 * and leaves it open for the next attempt.
 */
#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "engine/core/time.h"
#include "kit/survival_screen.h"
#include "scenes/events/field_events_asset.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival_ui/hud/black_panel.h"
#include "survival_ui/the_ui.h"
#include "world/objects/construction.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

/// With the pause panel open.
void ExpectRefusal(Driver& game, const std::string& reason) {
  game.Click("保存游戏");
  game.WaitForText(reason);
  EXPECT_FALSE(game.Sees("成功保存游戏。"));
  game.Click("知道了");
}

void TryToSaveAsleep(Driver& game) {
  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  player->Attributes()->SetAttribute(AttributeType::精神, 10);
  game.Click(BuildBesidePlayer("木床")->Position() + kUp * 0.3f);
  game.Click("使用");
  StepUntil([&] { return player->IsSleeping(); });
  game.Click(Target::Named("PauseButton"));
  ExpectRefusal(game, "角色在睡眠状态下无法存档！");
  game.Click("继续游戏");
  game.WaitForNoText("继续游戏");
  // Holding a movement key wakes the survivor, so that sleep is no longer a reason to refuse.
  game.Hold(Key::S, 0.3f);
  StepUntil([&] { return !player->IsSleeping(); });
}

void TryToSaveBeforeAnAttack(Driver& game) {
  const auto& events = PlayerData::Get()->fieldEventData->eventDatas;
  ASSERT_FALSE(events.empty());
  EventBaseData& attack = *events.front();
  const float scheduled = attack.creationTime;
  // The hours left fall along with the creation time, so taking off all but 2.5 of them leaves
  // 2.5: with 12 left, the event is moved 9.5 hours back. That is under the limit of 3.
  attack.creationTime -= FieldEventsAsset::HoursLeft(attack) - 2.5f;
  StepSeconds(0.1f);
  ExpectRefusal(game, "怪物来袭时间小于 3 小时，不能保存！");
  attack.creationTime = scheduled;
  StepSeconds(0.1f);
}

TEST(Journey, SaveRules) {
  Play({.scene = "避难所"}, [](Driver& game) {
    WaitForInterface();
    game.WaitForNoText("成功保存游戏。", 15);  // A new game saves itself.
    TryToSaveAsleep(game);

    game.Press(Key::Escape);
    TryToSaveBeforeAnAttack(game);
    const Ref<PlayerCharacterAttribute> attributes = PlayerCharacter::GetFirst()->Attributes();
    for (const auto& [attribute, reason] : {std::pair{AttributeType::生命, "角色的生命低于20%时不能存档！"},
                                            std::pair{AttributeType::水分, "角色的水分低于10%时不能存档！"}}) {
      // A value of 5 lies below both limits, 20% and 10%. Going back to 60 clears the reason
      // before the next pass, and is also the health that the save further down records.
      attributes->SetAttribute(attribute, 5);
      ExpectRefusal(game, reason);
      attributes->SetAttribute(attribute, 60);
    }
    // The test does not set the scale back itself; the save that follows must succeed all the
    // same.
    Time::SetScale(0);
    ExpectRefusal(game, "游戏世界时间静止时不可以存档。");

    game.Click("保存游戏");
    game.WaitForText("成功保存游戏。");
    CheckedPicture(game, "saved");

    // Loading goes through although the panel is closed during the fade.
    attributes->SetAttribute(AttributeType::生命, 30);
    game.Click("读取存档");
    game.Press(Key::Escape);
    // The reference turns empty when the old survivor is destroyed, which shows that the load has
    // really replaced the scene.
    StepUntil([&] { return !attributes; });
    WaitForInterface();
    StepUntil([] { return BlackPanel::Get()->IsFullyHidden(); });
    // The 30 set after saving must be gone and the saved 60 back; the margin of 2 allows for what
    // changes while the game runs on.
    EXPECT_NEAR(PlayerCharacter::GetFirst()->Attributes()->GetAttributeValue(AttributeType::生命), 60, 2);
  });
}

// A new game saves itself at once, so one press must not throw the game being played away.
TEST(Journey, RestartAsksBeforeReplacingTheGame) {
  Play({.scene = "避难所"}, [](Driver& game) {
    WaitForInterface();
    game.WaitForNoText("成功保存游戏。", 15);
    const auto played = PlayerData::Get();
    // An odd sum that a new game would not start with, to tell the two games apart.
    played->m_金币 = 4321;

    game.Press(Key::Escape);
    game.Click("重新开始");
    game.WaitForText("确定重新开始");
    CheckedPicture(game, "asked");
    game.Click("取消");
    game.WaitForNoText("确定重新开始");
    StepSeconds(2);
    // The very same data object, not merely equal values: cancelling must not have started
    // anything, even after two seconds.
    EXPECT_EQ(PlayerData::Get(), played);

    // Closing the pause panel drops the question with it.
    game.Click("重新开始");
    game.WaitForText("确定重新开始");
    game.Press(Key::Escape);
    game.WaitForNoText("继续游戏");
    game.Press(Key::Escape);
    game.WaitForText("继续游戏");
    EXPECT_FALSE(game.Sees("确定重新开始"));
    EXPECT_EQ(PlayerData::Get()->m_金币, 4321);

    game.Click("重新开始");
    Step(2);
    game.Click("确定重新开始");
    // Waits for the new data to take over, as the gold would otherwise still be read from the old
    // game.
    StepUntil([&] { return PlayerData::Get() != played; });
    WaitForInterface();
    EXPECT_NE(PlayerData::Get()->m_金币, 4321);
  });
}

}  // namespace
