// A first day in the shelter: picking things up, eating, dressing, crafting, building and sleeping.

#include "data/assets/construction_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_sur.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/world/action_progress.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

constexpr char kShelter[] = "避难所";

Ref<PlayerCharacter> Player() { return PlayerCharacter::GetFirst(); }
float Attribute(AttributeType type) { return PlayerSur::f_角色属性值(type); }
bool Shows(std::string_view garment) { return Player()->Owner()->FindDescendant(garment)->IsActive(); }

std::vector<Ref<Item>> Lying(const std::string& item_id) { return Item::GetAllOf(ItemData::Get(item_id)); }

// Red means more than twice as much red as green: 1.0 against 0.3 counts, plain white does not.
// Call it only while a ghost is being placed, since the current buildable is used unchecked.
bool IsGhostRed() {
  const Color tint =
      Player()->Crafting()->GetCurrentBuildable()->GetComponentInChildren<MeshRenderer>()->materials[0]->color;
  return tint.r > 2 * tint.g;
}

// Leaves the bed's ghost following the pointer; the caller decides where to click.
void StartBed(Driver& game) {
  ChooseRecipe(game, "建造", "木床");
  game.Click("开始制作");
  StepSeconds(1);
  EXPECT_FALSE(game.Sees("木墙")) << "the recipes make way for the ghost";
}

// The first Play changes a bit of everything and saves, the second checks that it all came back.
// Position, zoom and time are carried from one to the other for the comparison.
TEST(Journey, GatherEatSave) {
  const Carried<Vector3Data> position;
  const Carried<float> zoom;
  const Carried<float> hours;
  Play({.scene = kShelter}, [&](Driver& game) {
    WaitForInterface();
    ChooseAction(game, "生存手册", "阅读");
    game.WaitForText("第一天要做的事");
    CheckedPicture(game, "handbook");
    game.Click("收好");
    StepSeconds(0.5f);

    ASSERT_FALSE(Lying("浆果").empty());
    const Ref<Item> berries = Lying("浆果")[0];
    // Copied before the click, because the stack no longer exists once it has been picked up.
    const int picked = berries->quantity;
    WalkTo(game, berries->Position(), 5);
    game.Click(berries);
    game.WaitForText(fmt::format("拾取 浆果X{}", picked));
    EXPECT_FALSE(berries);

    const float satiety = Attribute(AttributeType::饱食);
    game.Click(CellWith("浆果"));
    CheckedPicture(game, "item-menu");
    game.Click("食用");
    EXPECT_GT(Attribute(AttributeType::饱食), satiety + 5);
    EXPECT_EQ(CountCarried("浆果"), picked - 1);

    // These two stay on the floor on purpose: the second Play looks for them there.
    ChooseAction(game, "绷带", "丢弃");
    game.WaitForText("丢弃 绷带X2");

    GiveItem("长袖衫");
    GiveItem("大背包");
    EXPECT_TRUE(Shows("短袖") && Shows("小背包"));
    for (const char* item : {"长袖衫", "大背包", "火把"}) ChooseAction(game, item, "装备");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("长袖") && Shows("大背包"));
    // New clothes replace the old ones on the body, and the second Play finds the short-sleeved
    // shirt among the things carried.
    EXPECT_FALSE(Shows("短袖") || Shows("小背包"));

    game.Hover(Player());
    game.Scroll(4);
    StepSeconds(1);
    CheckedPicture(game, "dressed");
    SaveGame(game);
    *position = Player()->Position();
    *zoom = PlayerData::Get()->current_zoom;
    *hours = PlayerData::Get()->GetTotalTime();
    EXPECT_GT(*zoom, 0);
  });
  Play({.scene = kShelter}, [&](Driver& game) {
    WaitForInterface();
    EXPECT_LT(Distance(Player()->Position(), Vec3(*position)), 0.1);
    EXPECT_EQ(PlayerData::Get()->current_zoom, *zoom);
    // The clock may run on a little after loading but not back: anything from the saved hour to
    // 0.02 hours later passes.
    EXPECT_NEAR(PlayerData::Get()->GetTotalTime(), *hours + 0.01, 0.01);
    EXPECT_EQ(CellWith("罐头")->GetQuantity(), 2) << "the starting kit is given only once";
    EXPECT_TRUE(CellWith("浆果") && CellWith("短袖衫"));
    EXPECT_TRUE(Shows("长袖") && Shows("大背包"));
    // The berries taken from the floor must not grow back with the load.
    EXPECT_EQ(Lying("浆果").size(), 0U);
    ASSERT_EQ(Lying("绷带").size(), 1U);
    EXPECT_EQ(Lying("绷带")[0]->quantity, 2);
    game.Picture("restarted");
  });
}

TEST(Journey, PicksUpOnTheMove) {
  Play({.scene = kShelter}, [&](Driver& game) {
    WaitForInterface();
    // Walking up to a stack takes it unasked; one put down at the player's feet waits for them to step away, so
    // here only the action key can take it back.
    ChooseAction(game, "绷带", "丢弃");
    game.WaitForText("丢弃 绷带X2");
    StepSeconds(0.5f);
    ASSERT_EQ(Lying("绷带").size(), 1U);
    const Ref<Item> bandages = Lying("绷带")[0];
    // W stays down while Space is pressed, so the pickup has to go through in spite of the
    // movement key.
    game.KeyDown(Key::W);
    game.Press(Key::Space);
    game.WaitForText("拾取 绷带X2");
    game.KeyUp(Key::W);
    EXPECT_FALSE(bandages);
    EXPECT_EQ(CountCarried("绷带"), 2);
  });
}

// Makes planks, fails to place a bed on a wall, cancels one half built, then builds it and sleeps
// in it. The planks are counted at every stage to show when they are spent.
TEST(Journey, CraftBuildSleep) {
  const Carried<Vector3Data> bed_position;
  Play({.scene = kShelter}, [&](Driver& game) {
    WaitForInterface();
    GiveItem("木材", 4);
    GiveItem("木板", 4);
    GiveItem("布料", 2);

    const float energy = Attribute(AttributeType::精神);
    ChooseRecipe(game, "材料", "木板");
    CheckedPicture(game, "recipe");
    game.Click("开始制作");
    StepSeconds(0.5f);
    EXPECT_TRUE(Player()->GetComponentInChildren<ActionProgress>());
    game.Picture("crafting");
    game.WaitForText("消耗1点 精力制作了木板");
    // The 4 given and the 2 just made are together exactly what the bed takes, so the count must
    // drop to 0 once it stands.
    EXPECT_EQ(CountCarried("木板"), 6);
    EXPECT_LT(Attribute(AttributeType::精神), energy - 1);
    game.Press(Key::C);
    StepSeconds(0.5f);

    // The wall is there to be in the way: its position is the blocked spot for the bed.
    const Vec3 wall = BuildFromMenu(game, "木墙")->Position();

    StartBed(game);
    game.Hover(wall);
    game.KeyDown(Key::MouseLeft);
    CheckedPicture(game, "blocked");
    EXPECT_TRUE(IsGhostRed());
    game.KeyUp(Key::MouseLeft);
    StepSeconds(0.5f);
    // A click on a blocked spot must not be remembered as an order to build.
    EXPECT_FALSE(Player()->Crafting()->ClickedBuild());

    const Vec3 bed = OpenFloor();
    *bed_position = bed;
    game.Click(bed);
    // Cancelled well into the work, to show that the planks are spent on completion and not at the
    // start.
    StepUntil([] { return Player()->Crafting()->GetCraftProgress() > 0.4f; });
    EXPECT_FALSE(IsGhostRed());
    game.Picture("building");
    game.Click("取消");
    StepSeconds(2);
    EXPECT_EQ(CountCarried("木板"), 6);
    EXPECT_EQ(Construction::CountInRange(bed, 1), 0);

    StartBed(game);
    game.Click(bed);
    game.WaitForText("建造了木床");
    EXPECT_EQ(CountCarried("木板"), 0);
    // The survivor must be free again before time is measured and the bed is used.
    StepUntil([] { return !Player()->IsBusy(); });

    // Measures how many game hours pass in one second of play. If that is 0.01 awake, a second
    // asleep must bring more than 0.1, and one after waking less than 0.02.
    const auto hours_in_a_second = [] {
      const float before = PlayerData::Get()->GetTotalTime();
      StepSeconds(1);
      return PlayerData::Get()->GetTotalTime() - before;
    };
    const float awake = hours_in_a_second();
    // Read just before lying down, since sleep has to raise it from here.
    const float tired = Attribute(AttributeType::精神);
    game.Click(Construction::GetNearest(bed, 1));
    StepSeconds(1);
    game.Click("使用");
    StepUntil([] { return Player()->IsSleeping(); });
    EXPECT_GT(hours_in_a_second(), 10 * awake);
    EXPECT_GT(Attribute(AttributeType::精神), tired);
    game.Picture("asleep");
    game.Hold(Key::S, 0.3f);
    EXPECT_FALSE(Player()->IsSleeping());
    EXPECT_LT(hours_in_a_second(), 2 * awake);
    SaveGame(game);
  });
  Play({.scene = kShelter}, [&](Driver&) {
    WaitForInterface();
    // Exactly one bed: the cancelled attempt at the same spot must not have left a second.
    EXPECT_EQ(Construction::CountInRange(ConstructionData::Get("木床"), Vec3(*bed_position), 1), 1);
  });
}

}  // namespace
}  // namespace Thornvale
