/*
 * Takes the survivor out of the shelter to fight and brings him home again: to intercept an event,
 * to be attacked and beaten, to the arena and to a village. Four of the five journeys start from
 * the save of WriteVeteranSave, which InShelter hands to Play. GoToGate and SetOutFor lead out
 * through the menus, WalkOutOfTheGate on foot. The tests set what the screen says against the save
 * data behind Pockets and Events, so they wait for a text or a scene before they read that data.
 */
#include <set>
#include <string>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "fps/core/entity/player.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/item.h"
#include "kit/first_person.h"
#include "kit/gunfight.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "scenes/combat/arena.h"
#include "scenes/combat/exploration.h"
#include "scenes/enemies/npc.h"
#include "scenes/events/field_event_lattice.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/events/gate.h"
#include "support/fixture.h"
#include "support/journey.h"
#include "survival/player/player_sur.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

constexpr char kRifle[] = "步枪";
constexpr char kRifleRounds[] = "步枪弹";
constexpr char kCountdownCaption[] = "秒后返回避难所";

InventoryData& Pockets() { return *InventoryData::Get(InventoryType::Inventory, 0); }

// Fetched anew at each call, so a test can ask again after a load; an event's id has to be copied
// if it is to be compared later.
std::vector<std::shared_ptr<EventBaseData>>& Events() { return PlayerData::Get()->fieldEventData->eventDatas; }

/// A tough survivor with a rifle in the first slot, whose five events are the easiest of the table.
void WriteVeteranSave(float hours_to_first_attack) {
  // Must come first: all the lines below edit the data of the survivor made here.
  CreateSurvivor();
  const auto save = PlayerData::Get();
  save->m_角色免伤 = PlayerData::kMaxDamageReduction;
  save->play_time = 1;
  save->day_time = 10;
  // With the pockets emptied, the rifle lands in slot 0, where Ambush later reads its rounds.
  Pockets().RemoveAll();
  Pockets().AddItem(kRifle, 1);
  for (int stack = 0; stack < 5; ++stack) Pockets().AddItem(kRifleRounds, ItemData::Get(kRifleRounds)->inventory_max);
  for (int i = 0; i < FieldEventsAsset::kScheduledCount; ++i) {
    const IntrusionEvent& row = *FieldEventsAsset::Instance()->m_野外事件列表[i];
    // Arrivals lie 10 game hours apart: with 20 hours to the first they come 20, 30, 40, 50 and 60
    // hours from now. The save holds no arrival but a creation time, so the row's own delay is
    // taken off: an arrival at hour 30 with a delay of 24 is stored as 6.
    const float arrival = save->GetTotalTime() + hours_to_first_attack + static_cast<float>(i) * 10;
    Events().push_back(
        std::make_shared<EventBaseData>(EventBaseData{row.id, arrival - static_cast<float>(row.m_来袭时间)}));
  }
  // A failed ASSERT leaves only this function, which therefore has to return void.
  ASSERT_TRUE(save->Save());
}

// The hours are captured by value because the lambda runs after this function has returned.
Start InShelter(float hours_to_first_attack = 20) {
  return {.scene = "避难所", .save = [=] { WriteVeteranSave(hours_to_first_attack); }};
}

void GoToGate(Driver& game) {
  WaitForInterface();
  WalkTo(game, Gate::Instance->Position(), 4);
  game.Click(Gate::Instance->Position() + kUp);
}

// Ends with the rifle drawn at the site, so that a caller can start fighting at once. The strength
// is checked before setting off, while the list of sites is still open.
void SetOutFor(Driver& game, const std::string& site) {
  GoToGate(game);
  game.Click("随机事件");
  game.Click(site);
  EXPECT_TRUE(game.Sees("关卡强度:(1)"));
  CheckedPicture(game, "sites");
  game.Click("出发");
  game.WaitForText("前往" + site);
  game.WaitForScene(site);
  Draw(game, kRifle);
}

void Die() { Fighter().ChangeHealth.Try({.Delta = -10'000}); }

/// Walks up to the site's gate, and on into it for a while or until the fight is left.
void WalkOutOfTheGate(Driver& game) {
  // Taken before the walk, as a change of this name is the sign that the site has been left.
  const std::string site = Scene::CurrentName();
  const Vec3 gate = Scene::FindObject("AirWall")->Position();
  MarchTo(game, gate, [&] { return Length(Flat(gate - Fighter().Position())) < 4; });
  game.KeyDown(Key::W);
  // The result is dropped because both outcomes are legitimate: Exploration calls this once while
  // the gate must keep the survivor in, and once when it must let him go.
  std::ignore = StepsTo([&] { return Scene::CurrentName() != site; }, 3);
  game.KeyUp(Key::W);
}

// Follows the second event from the list to its loot: every wave, the countdown, the rounds left
// in the rifle, the reward, and the new event that takes the old one's place.
TEST(Journey, Ambush) {
  Play(InShelter(), [](Driver& game) {
    GoToGate(game);
    game.Click("怪物袭击");
    Step(3);
    const auto rows = Scene::FindAll<FieldEventLattice>();
    ASSERT_EQ(rows.size(), 5);
    game.Click(rows[1]);
    CheckedPicture(game, "events");
    // Both are copies, since the event at this index is replaced after the victory and the old
    // values are still needed then.
    const std::string id = Events()[1]->id;
    const IntrusionEvent row = *FieldEventsAsset::RowOf(*Events()[1]);

    game.Click("出发阻击");
    game.WaitForText("前往阻击点");
    game.WaitForScene("阻击");
    Draw(game, kRifle);
    EXPECT_EQ(LoadedRounds(), 30);
    EXPECT_FALSE(game.Sees(kCountdownCaption));
    const size_t waves = row.m_怪物进攻组.size();
    std::vector<Ref<NPC>> met;
    // Fights on while noting each enemy found standing, once only, before it asks whether to stop.
    // The tally over all waves can then be held against the event's total.
    const auto fight_until = [&](const std::function<bool()>& done) {
      FightUntil(game, [&] {
        for (const Ref<NPC> enemy : StandingEnemies()) {
          if (std::ranges::count(met, enemy) == 0) met.push_back(enemy);
        }
        return done();
      });
    };
    // The fight opens in wave 1, so the first announcement to wait for is the second: with three
    // waves, "2/3" and then "3/3".
    for (size_t wave = 2; wave <= waves; ++wave) {
      fight_until([&] { return game.Sees(fmt::format("{}/{}", wave, waves)); });
    }
    game.Picture("last_wave");
    fight_until([] { return StandingEnemies().empty(); });
    EXPECT_EQ(std::ssize(met), row.m_统计数据->m_总兵力);

    // Compares whole texts, so a 9 inside a longer number does not pass for the countdown's.
    StepUntil([&] { return std::ranges::count(game.Texts(), "9") > 0; });
    game.Press(Key::R);
    StepUntil([] { return LoadedRounds() == 30; });
    StepSeconds(0.5F);
    // Eighteen shots take the magazine from 30 to 12, a count that neither a refill nor an empty
    // rifle could give by chance when it is read again after the return.
    game.KeyDown(Key::MouseLeft);
    StepUntil([] { return LoadedRounds() == 12; });
    game.KeyUp(Key::MouseLeft);
    EXPECT_TRUE(game.Sees(kCountdownCaption));
    game.Picture("countdown");

    game.WaitForText("战斗结束，正在打扫战场");
    game.WaitForText("--战利品--");
    EXPECT_EQ(Pockets().GetInventoryItem(0)->m_弹药, 12);
    EXPECT_TRUE(PlayerSur::f_奖励栏数据()->HasItem(row.m_奖励列表.front().m_物品对象->id));
    game.WaitForText("野外事件刷新。");
    EXPECT_EQ(Events().size(), 5);
    EXPECT_NE(Events()[1]->id, id);
    WaitForInterface();
    CheckedPicture(game, "rewards");
    game.Click("全部拾取");
    EXPECT_EQ(PlayerSur::f_奖励栏数据()->GetItemCount(), 0);
  });
}

// Starts in the scene itself, with no event chosen in the shelter first.
TEST(Journey, EncounterOpensWithoutItsCountdown) {
  Play({.scene = "阻击"}, [](Driver& game) { EXPECT_FALSE(game.Sees(kCountdownCaption)); });
}

// An attack 2.5 hours away is inside the 3 hours that forbid saving, and the screen shows it as
// "2H". Defeat loads the last save, so the same event must be back at "2H" with the rifle still
// carried.
TEST(Journey, AttackAndDefeat) {
  Play(InShelter(2.5F), [](Driver& game) {
    WaitForInterface();
    game.WaitForText("2H");
    const std::string id = Events()[0]->id;
    game.Press(Key::Escape);
    game.Click("保存游戏");
    game.WaitForText("怪物来袭时间小于 3 小时，不能保存！");
    game.Click("知道了");
    game.Press(Key::Escape);
    CheckedPicture(game, "warning");

    game.WaitForText("整理武器装备，迎战来袭怪物", 600);
    game.WaitForScene("袭击");
    Draw(game, kRifle);
    // Holds as soon as the latest change of health was a loss, that is, at the first hit.
    StepUntil([] { return Fighter().Health.Get() < Fighter().Health.PrevVal(); }, 60);
    game.Picture("attacked");
    // The developer key kills in the fight and, in the shelter, the survivor: held through the way back, it must do
    // only the first.
    game.KeyDown(Key::K);
    game.WaitForText("战败了，重新读取最近存档", 15);
    game.WaitForScene("避难所");
    game.WaitForText("2H");
    StepSeconds(3);
    game.KeyUp(Key::K);
    EXPECT_FALSE(game.Sees("你倒下了"));
    EXPECT_EQ(Events()[0]->id, id);
    EXPECT_TRUE(Pockets().HasItem(kRifle));
  });
}

// Covers the rising level of the enemies, a paid revival and the settling of the reward, in one
// visit.
TEST(Journey, Arena) {
  Play(InShelter(), [](Driver& game) {
    SetOutFor(game, "竞技场");
    const Ref<F_竞技场> arena = F_竞技场::Instance();
    ASSERT_EQ(StandingEnemies().size(), 2);
    EXPECT_LE(StandingEnemies().front()->m_等级, 5);
    FightUntil(game, [&] { return arena->m_击杀次数 >= 4; });
    game.Picture("fight");
    FightUntil(game,
               [] { return std::ranges::any_of(StandingEnemies(), [](Ref<NPC> enemy) { return enemy->m_等级 > 5; }); });
    // A group's level is drawn up to one below the score, the kills and deaths plus one, so none above 5 comes before
    // the sixth kill. How much later one comes depends on the draws, which the walk to the gate shares.
    EXPECT_GE(arena->m_击杀次数, 6);

    // Remembered because the revival must cost exactly one.
    const int corn = PlayerData::Get()->m_金玉米;
    Die();
    game.WaitForText("你倒下了");
    // Death has to free the cursor, or the revive button could not be clicked; revival locks it
    // again for aiming.
    EXPECT_FALSE(Screen::CursorLocked());
    StepSeconds(1);
    game.Picture("death");
    game.Click("复活");
    StepUntil([] { return Fighter().Health.Get() > 0; });
    EXPECT_EQ(PlayerData::Get()->m_金玉米, corn - 1);
    EXPECT_TRUE(Screen::CursorLocked());

    ASSERT_GT(arena->m_预计奖励, 10);
    // Asked for before F3 settles the fight, to know which item must turn up among the loot.
    const std::string reward = arena->f_计算奖励()->item_id;
    game.KeyDown(Key::F3);  // Settles, and settles again while the way out has begun.
    Step(2);
    game.KeyUp(Key::F3);
    game.Press(Key::F3);
    game.WaitForText("战斗结束，正在结算奖励");
    game.WaitForText("--战利品--");
    // One item, although F3 was both held and pressed again: settling twice must not pay twice.
    EXPECT_EQ(PlayerSur::f_奖励栏数据()->GetItemCount(), 1);
    EXPECT_TRUE(PlayerSur::f_奖励栏数据()->HasItem(reward));
  });
}

TEST(Journey, Exploration) {
  Play(InShelter(), [](Driver& game) {
    // What the fight drops is drawn at random; the journey takes back whatever it left of an item not carried in.
    std::set<std::string> carried_in;
    for (const auto& item : ItemData::GetAll()) {
      if (CountCarried(item->id) > 0) carried_in.insert(item->id);
    }
    SetOutFor(game, "废弃村庄");
    const Vec3 start = Fighter().Position();
    // The goal is still open here, so walking into the gate must leave the scene as it is.
    WalkOutOfTheGate(game);
    StepSeconds(1);
    ASSERT_EQ(Scene::CurrentName(), "废弃村庄");
    MarchTo(game, start, [] { return false; });

    game.Picture("start");
    EXPECT_FALSE(game.Sees(kCountdownCaption)) << "a site has no countdown";
    FightUntil(
        game, [&] { return game.Sees("目标已完成"); }, 600);
    FightUntil(game, [] { return StandingEnemies().empty(); });
    EXPECT_GE(F_探索场景::Instance()->m_击杀次数, 11);

    // A copy of the list, so the iterator found in it stays valid whatever happens to the
    // original.
    const auto pickups = Brackfell::ItemPickup::itemPickups;
    const auto loot = std::ranges::find_if(pickups, [&](auto pickup) {
      return pickup && ItemData::Get(pickup->m_Item) && !carried_in.contains(pickup->m_Item);
    });
    ASSERT_NE(loot, pickups.end());
    // Name, quantity and place are read out now, because the pickup is gone once it has been
    // taken.
    const std::string wanted = (*loot)->m_Item;
    const int quantity = (*loot)->ItemInstance()->CurrentStackSize();
    const Vec3 place = (*loot)->Position();
    (*loot)->Owner()->SetName("WantedLoot");
    MarchTo(game, place, [&] { return Length(Flat(place - Fighter().Position())) < 1.2F; });
    // The search goes by name, and the new name singles this drop out from others like it.
    PickUp(game, "WantedLoot");
    game.Picture("goal");

    WalkOutOfTheGate(game);
    game.WaitForText("返回避难所");
    game.WaitForScene("避难所");
    Step(5);
    EXPECT_EQ(CountCarried(wanted), quantity) << wanted;
  });
}

}  // namespace
