// A new player's first days, by input alone: nothing is given, prepared or moved by the test.

#include "data/assets/plant_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "frontend/shop/player_shop.h"
#include "kit/gunfight.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "scenes/events/field_event_lattice.h"
#include "scenes/events/gate.h"
#include "support/fixture.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "survival/player/player_sur.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/plants/plant.h"
#include "world/zones/exit_zone.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

// Looked up anew on each call, so no helper keeps a player from a scene that has been left.
Ref<PlayerCharacter> Player() { return PlayerCharacter::GetFirst(); }

void BeginANewGame(Driver& game) {
  game.Click("我已阅读并同意隐私协议");
  game.WaitForText("公告");
  game.Click("知道了");
  game.Click("开始游戏");
  game.WaitForScene("新游戏");
  game.Click("创建");
  game.WaitForScene("避难所");
  WaitForInterface();
}

void GatherAndEat(Driver& game) {
  // Fails at once if the scene holds no berries, as at(0) checks its range.
  const Ref<Item> berries = Item::GetAllOf(ItemData::Get("浆果")).at(0);
  TapThing(game, berries);
  // Read after the berries are gathered, so that only eating can account for the rise.
  const float satiety = PlayerSur::f_角色属性值(AttributeType::饱食);
  ChooseAction(game, "浆果", "食用");
  EXPECT_GT(PlayerSur::f_角色属性值(AttributeType::饱食), satiety);
}

void GatherAndCraft(Driver& game) {
  auto plants = Scene::FindAll<Plant>();
  std::erase_if(plants, [](auto plant) { return plant->data->id != "纤维草"; });
  // Picks the closest of the plants left by the filter. At least one must remain, because the
  // minimum of an empty range is undefined.
  const Ref<Plant> plant =
      std::ranges::min(plants, {}, [](auto each) { return Distance(each->Position(), Player()->Position()); });
  WalkTo(game, plant->Position(), 3);
  TapThing(game, plant);
  // The tap may bring up a choice or start the work directly, so the button is pressed only when
  // it shows.
  if (game.Sees("收割")) game.Click("收割");
  // Asked afresh each time, since the fibre does not lie on the ground until the plant is cut.
  // Waiting for the player to be free as well keeps the next tap from coming too early.
  const auto fallen = [] { return Item::GetAllOf(ItemData::Get("纤维")); };
  StepUntil([&] { return !fallen().empty() && !Player()->IsBusy(); });
  StepSeconds(1);
  TapThing(game, fallen().front());

  ChooseRecipe(game, "材料", "绳子");
  game.Click("开始制作");
  game.WaitForText("制作了绳子");
  game.Press(Key::C);
  StepSeconds(0.5F);
}

void BuildAndSleep(Driver& game) {
  WalkTo(game, {0, 0, -7}, 1);
  // Kept for the whole step: the bedroll is placed here and then found again within 1 metre of
  // this point.
  const Vec3 place = OpenFloor();
  ChooseAction(game, "铺盖卷", "放置");
  game.Click(place);
  StepUntil([&] { return Construction::GetNearest(place, 1) && !Player()->IsBusy(); });
  TapThing(game, Construction::GetNearest(place, 1));
  game.Click("使用");
  // Confirms that sleep has begun before waiting for the clock, with up to 120 seconds for the
  // night.
  StepUntil([] { return Player()->IsSleeping(); });
  StepUntil([] { return PlayerData::Get()->day_time > 7; }, 120);
  game.Hold(Key::S, 0.3F);
  game.Picture("morning");
}

void SellABandage(Driver& game) {
  // Only a gain is checked, so the test does not depend on the bandage's price.
  const int gold = PlayerData::Get()->m_金币;
  VisitFacility(game, PlayerShop::Instance(), "出售");
  game.Drag(CellWith("绷带"), EmptyCell("SellBox"));
  game.Click("全部售出");
  EXPECT_GT(PlayerData::Get()->m_金币, gold);
}

void TakeTheExit(Driver& game, const std::string& scene) {
  // Serves both directions, as the exit with index 1 is looked up in whichever scene is current.
  // Its position is read once, before the walk, so the exit may disappear on the way.
  WalkUntil(game, ExitZone::GetIndex(1)->Position(), [&] { return Scene::CurrentName() == scene; });
  WaitForInterface();
}

void WinAnAmbush(Driver& game) {
  WalkTo(game, {2, 0, 3});  // The straight way from the meadow meets the palisade.
  VisitFacility(game, Gate::Instance, "怪物袭击");
  game.Click(Scene::FindAll<FieldEventLattice>().at(0));
  game.Click("出发阻击");
  game.WaitForScene("阻击");
  Draw(game, "手枪");
  game.Picture("ambush");
  // The fight goes on until the closing message appears; the spoils can be taken only after that.
  FightUntil(game, [&] { return game.Sees("战斗结束，正在打扫战场"); });
  game.WaitForText("--战利品--");
  WaitForInterface();
  game.Click("全部拾取");
  game.Picture("spoils");
}

TEST(Journey, FirstWeek) {
  // Takes the gold from the first session to the second, where it is compared with the loaded
  // amount.
  const Carried<int> gold;
  Play({}, [&](Driver& game) {
    BeginANewGame(game);
    GatherAndEat(game);
    GatherAndCraft(game);
    BuildAndSleep(game);
    SellABandage(game);
    TakeTheExit(game, "荒野");
    TakeTheExit(game, "避难所");
    WinAnAmbush(game);
    game.Click(Target::Named("RewardsBox/Close"));
    StepSeconds(1);
    SaveGame(game);
    *gold = PlayerData::Get()->m_金币;
  });
  Play({}, [&](Driver& game) {
    // The notice may or may not appear this time, so it gets 2 seconds and is dismissed only if
    // seen.
    if (StepsTo([&] { return game.Sees("知道了"); }, 2)) game.Click("知道了");
    game.Click("开始游戏");
    // With a save present, starting leads straight to the shelter, without the creation step of
    // the first session.
    game.WaitForScene("避难所");
    WaitForInterface();
    EXPECT_EQ(PlayerData::Get()->m_金币, *gold);
    EXPECT_EQ(CountCarried("绳子"), 1);
    // The bedroll was used up when it was placed, while the crafted rope is still carried.
    EXPECT_EQ(CountCarried("铺盖卷"), 0);
    ChooseAction(game, "罐头", "食用");
    game.Picture("going_on");
  });
}

}  // namespace
