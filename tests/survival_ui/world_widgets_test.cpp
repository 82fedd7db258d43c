/*
 * Checks the widgets tied to things in the world: the action menu of an object, the icons over
 * dropped items and the progress ring. Objects are built near the player, used or changed, and the
 * widgets are then read after stepped frames. Two tests also compare a picture of the screen.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/elements.h"
#include "engine/ui/image.h"
#include "interface_fixture.h"
#include "survival_ui/menus/action_selector.h"
#include "survival_ui/world/action_progress.h"
#include "survival_ui/world/dropped_item_icon.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"

using namespace engine;
using namespace support;

namespace Thornvale {

namespace {

using WorldWidgets = InterfaceTest;

TEST_F(WorldWidgets, TheActionMenuRunsAnActionAndClosesWhenThePlayerLeaves) {
  const auto spring = Build<Selectable>("{position: [1, 0, 0], components: {Selectable: {actions: [actions/喝水]}}}");
  attributes->SetAttribute(AttributeType::水分, 30);
  spring->Use(player, spring->Position());
  CheckedPicture(*game, "menu");
  game->Click("喝水");
  // Waits for the drink to take effect and for the player to be free again before the spring is
  // used a second time.
  StepUntil([&] { return Value(AttributeType::水分) > 31 && !player->IsBusy(); });

  spring->Use(player, spring->Position());
  // The check comes before the move, so each pass judges the step before it: first the fresh menu,
  // then 1.15 times the range. The line after the loop judges 1.25 times, where the menu must be
  // gone.
  for (const float share_of_range : {1.15f, 1.25f}) {
    EXPECT_TRUE(ActionSelector::Get()->IsVisible());
    player->Owner()->SetPosition(spring->Position() + kLeft * spring->GetUseRange(player) * share_of_range);
    Step(5);
  }
  EXPECT_FALSE(ActionSelector::Get()->IsVisible());
}

TEST_F(WorldWidgets, DemolishingTakesTheHammerInTheHand) {
  player->m_点击设施 = BuildBesidePlayer("木箱");
  // In the bag the hammer isn't enough: the chest offers its use but no demolition until the
  // hammer is worn.
  Put(0, "工造锤");
  EXPECT_TRUE(game->Sees("使用"));
  EXPECT_FALSE(game->Sees("拆除"));
  Wear(EquipSlot::道具, "工造锤");
  game->Click("拆除");
  // The reference turns false once the chest is destroyed.
  StepUntil([&] { return !player->m_点击设施; });
  game->WaitForNoText("使用");
}

TEST_F(WorldWidgets, ADropsIconHidesWhileThePlayerWalksAndGoesWithTheDrop) {
  Build("extends: survival_ui/drop_icons");
  const Ref<Item> drop = Item::Create(ItemData::Get("木材"), {3, 0, 0}, 2);
  CheckedPicture(*game, "icon");
  const Ref<ui::Image> icon = drop->GetComponent<L_空置掉落物>()->icon;
  EXPECT_TRUE(icon->IsActiveAndEnabled());
  // The icon floats one unit above the drop.
  EXPECT_LT(Distance(icon->Position(), drop->Position() + kUp), 0.01f);

  game->KeyDown(Key::A);
  StepSeconds(0.3f);
  EXPECT_FALSE(icon->IsEnabled());
  drop->DestroyItem();
  Step();
  EXPECT_FALSE(icon);
}

TEST_F(WorldWidgets, AnActionMenuLiesOverTheIconsOfDrops) {
  // Every icon hangs in one canvas, wherever it stands; here it stands nearer the eye than the menu.
  const Ref<Camera> eye = Camera::Main();
  // One unit in front of the camera, so an order by distance alone would put the icons on top.
  const Vec3 near_eye = eye->Position() + eye->Forward();
  Build(fmt::format("{{extends: survival_ui/drop_icons, position: [{}, {}, {}]}}", near_eye.x, near_eye.y, near_eye.z));
  const Ref<Item> drop = Item::Create(ItemData::Get("羽毛"), {1, 0, 1}, 2);
  const auto spring = Build<Selectable>("{position: [1, 0, 0], components: {Selectable: {actions: [actions/喝水]}}}");
  spring->Use(player, spring->Position());
  Step(2);
  const Ref<ui::Image> icon = drop->GetComponent<L_空置掉落物>()->icon;
  ASSERT_TRUE(icon->IsActiveAndEnabled());

  const std::vector<ui::Element> elements = ui::CollectElements();
  // Gives the index of the first match, or the size of the list when there is none. The assertion
  // below rules that out for the menu, and a missing icon would fail the last comparison.
  const auto drawn_at = [&](const auto& is_it) { return std::ranges::find_if(elements, is_it) - elements.begin(); };
  const auto icon_at = drawn_at([&](const ui::Element& element) { return element.graphic == icon; });
  const auto menu_at = drawn_at([](const ui::Element& element) {
    return element.graphic->GetComponentInParent<ActionSelector>() == ActionSelector::Get();
  });
  ASSERT_LT(menu_at, std::ssize(elements));
  // Later elements are drawn over earlier ones, so the icon needs the smaller index.
  EXPECT_LT(icon_at, menu_at) << "the icon is drawn over the menu";
}

TEST_F(WorldWidgets, AProgressRingCountsOnlyUnpausedTime) {
  const auto ring = Build<ActionProgress>("extends: world/effects/action_progress");
  ring->duration = 3;
  TheGame::Get()->Pause();
  StepSeconds(5);
  TheGame::Get()->Unpause();
  // The ring destroys itself when its time is up. The 5 s of pause must not count, so the full 3 s
  // still remain.
  EXPECT_NEAR(StepUntil([&] { return !ring; }), 3, 0.1);
}

}  // namespace

}  // namespace Thornvale
