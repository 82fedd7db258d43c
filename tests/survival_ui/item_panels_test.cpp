/*
 * Drives the bag, storage, equipment, cooking, recipe and item info panels, partly by clicks,
 * drags and keys and partly by direct calls, then reads back cells, inventories, sounds and the
 * static flags of TheUI. Items with special traits are added as data rows by the test that needs
 * them. Panels change over several frames, so a stepped wait usually stands between an action and
 * its check; shortening one may read a panel halfway through.
 */
#include "data/actions/a_action.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/shop/reward_panel.h"
#include "frontend/shop/sell_store_panel.h"
#include "interface_fixture.h"
#include "survival/game/the_audio.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character_craft.h"
#include "survival_ui/crafting/craft_panel.h"
#include "survival_ui/items/bag_panel.h"
#include "survival_ui/items/equip_panel.h"
#include "survival_ui/items/inventory_panel.h"
#include "survival_ui/items/mixing_panel.h"
#include "survival_ui/items/storage_panel.h"
#include "world/effects/chest_anim.h"
#include "world/objects/construction.h"
#include "world/objects/selectable.h"
#include "world/stations/mixing_pot.h"

using namespace engine;
using namespace support;

namespace Thornvale {

namespace {

using ItemPanels = InterfaceTest;

/// Writes down when it is run.
class RecordedAction : public AAction {
 public:
  // Static because the item row names the class and the tests never hold the instance that runs.
  // Each measured gesture clears it first.
  static inline std::string log;

  static void Describe(Type<RecordedAction>& type) { type.Base<SAction>(); }
  using AAction::DoAction;
  void DoSelectAction(Ref<PlayerCharacter>, Ref<ItemSlot>) override { log += "select "; }
  void DoAction(Ref<PlayerCharacter>, Ref<ItemSlot>) override { log += "use "; }
};

ENGINE_REGISTER(RecordedAction);

TEST_F(ItemPanels, GesturesSelectOrUseAStack) {
  AddItemRow("bell", "actions: [{class: RecordedAction}]");
  Put(9, "bell");
  // Runs one gesture against an empty log. Dropping the selection and then waiting 0.4 s, longer
  // than the 0.3 s that joins two presses, keeps one gesture from turning the next into a double
  // click.
  const auto log_of = [&](auto gesture) {
    RecordedAction::log.clear();
    gesture();
    ItemSlotPanel::CancelSelectionAll();
    StepSeconds(0.4f);
    return RecordedAction::log;
  };
  EXPECT_EQ(log_of([&] { game->Click(Cell(9)); }), "select ");
  EXPECT_EQ(log_of([&] { game->DoubleClick(Cell(9)); }), "select use ");
  EXPECT_EQ(log_of([&] { game->LongPress(Cell(9), 1.2f); }), "select use ");
  // The right button uses the stack without selecting it, so there is no "select" before the
  // "use".
  EXPECT_EQ(log_of([&] { game->Click(Cell(9), Key::MouseRight); }), "use ");
  // The zero key reaches cell 9, the tenth. Pressing it twice selects twice, where two quick
  // clicks would have used the stack.
  EXPECT_EQ(log_of([&] { game->Press(Key::Digit0), game->Press(Key::Digit0); }), "select select ");
  // A second press within 0.3 s uses; later, it only lets go of the stack.
  EXPECT_EQ(log_of([&] { game->Click(Cell(9)), StepSeconds(0.2f), game->Click(Cell(9)); }), "select use ");
  EXPECT_EQ(log_of([&] { game->Click(Cell(9)), StepSeconds(0.4f), game->Click(Cell(9)); }), "select ");

  // Cell 0 stays empty, so if the keys wrapped round after ten cells, the 1 key would reach this
  // bell and write to the log.
  Put(10, "bell");
  EXPECT_EQ(log_of([&] { game->Press(Key::Digit1); }), "") << "the eleventh cell has no key";
}

TEST_F(ItemPanels, WearShowsAtOnceButSpoilageOnlyFromHalf) {
  AddItemRow("tool", "durability_type: UsageCount, durability: 100");
  AddItemRow("food", "durability_type: Spoilage, durability: 100");
  // Stands for a disabled filter too, so that "no tint" is one value in the table.
  const Color none = kClear;
  // Wear shows its figure from 99 down and takes no tint even at 10. Spoilage shows nothing at 60,
  // a plain figure at 50, yellow at 40 and red at 20.
  const struct {
    const char* item;
    float left;
    std::string text;
    Color tint;
  } cases[] = {{"tool", 100, "", none},
               {"tool", 99, "99%", none},
               {"tool", 10, "10%", none},
               {"food", 60, "", none},
               {"food", 50, "50%", none},
               {"food", 40, "40%", TheUI::Get()->filter_yellow},
               {"food", 20, "20%", TheUI::Get()->filter_red}};
  int slot = 0;
  for (const auto& each : cases) {
    Put(slot, each.item, 1, each.left);
    // The index moves on only after Put has used it, so each case reads the cell it has just
    // filled, from 0 to 6.
    const ItemSlot& cell = *Cell(slot++);
    // A disabled label counts as empty, whatever text it still holds.
    EXPECT_EQ(cell.dura->IsEnabled() ? cell.dura->text : "", each.text) << each.item << each.left;
    EXPECT_EQ(cell.filter->IsEnabled() ? cell.filter->color : none, each.tint) << each.item << each.left;
  }
}

TEST_F(ItemPanels, AStoredStackShowsEvenBeyondTheStoragesSize) {
  // Index 7 lies past the five cells the storage is opened with below.
  InventoryData::Get(InventoryType::Storage, "box")->AddItemAt("木材", 7, 1, 0, "", 0);
  TheUI::Get()->storagePanel->ShowStorage(player, "box", 5);
  StepSeconds(0.3f);
  std::string shown;
  // Cells 0 to 4 come from the size and cell 7 from its stack, while 5, 6 and 8 stay hidden: the
  // stack shows itself without stretching the row up to it.
  for (int index = 0; index < 9; ++index) shown += CellAt("Storage", index)->IsVisible() ? 'x' : '.';
  EXPECT_EQ(shown, "xxxxx..x.");
  EXPECT_FALSE(TheUI::m_禁止移动) << "no facility was clicked";
}

TEST_F(ItemPanels, AChestClosesWhenThePlayerIsOutOfReachAndGivesMovementBack) {
  const Ref<Construction> chest = BuildBesidePlayer("木箱");
  // Distances are taken from the nearest interaction point and not from the chest's centre, so
  // that they compare directly with the use range.
  const Vec3 side = chest->GetSelectable()->GetClosestInteractPoint(player->Position());
  const auto stand_at = [&](float distance) {
    player->Owner()->SetPosition(side + kLeft * distance);
    StepSeconds(0.5f);
  };
  const float range = chest->GetSelectable()->GetUseRange(player);
  // The closing distance lies between the two factors used here: at 1.15 times the use range the
  // chest stays open, at 1.25 times it closes.
  stand_at(range * 1.15f);
  // Opening a storage holds the player still only when a facility was clicked, so the chest is set
  // just for this call. Clearing it afterwards must not lift the hold, which lasts until the panel
  // closes.
  player->m_点击设施 = chest;
  TheUI::Get()->storagePanel->ShowStorage(player, chest->GetUID(), 5);
  player->m_点击设施 = nullptr;
  stand_at(range * 1.15f);
  EXPECT_TRUE(TheUI::m_禁止移动);
  stand_at(range * 1.25f);
  EXPECT_FALSE(StoragePanel::IsAnyVisible());
  EXPECT_FALSE(TheUI::m_禁止移动);
}

TEST_F(ItemPanels, AChestLiftsItsLidOnlyWhileItsOwnStorageIsShown) {
  const Ref<Construction> chest = BuildBesidePlayer("木箱");
  const Ref<SceneObject> lid = chest->Owner()->FindDescendant("Lid");
  const Quat closed = lid->LocalRotation();
  // Built on the lid's own closed rotation, so the test does not depend on how the model is
  // turned.
  const Quat open = AngleAxis(-90, kRight) * closed;
  const auto show = [&](const std::string& uid) {
    TheUI::Get()->storagePanel->ShowStorage(player, uid, 5);
    StepSeconds(1);
  };
  // A missing channel reads as no clip, which lets the first check run before any lid has made a
  // sound.
  const auto heard = [] {
    const TheAudio::Channel lid_sound = TheAudio::Get()->GetChannel(ChestAnim::kSoundChannel);
    return lid_sound ? lid_sound->clip : nullptr;
  };

  show("box");
  EXPECT_NEAR(Angle(lid->LocalRotation(), closed), 0, 0.1);
  EXPECT_FALSE(heard()) << "another store's lid stays shut, and quiet";
  // The panel is still open on the other store here, so the lid has to follow the change of
  // storage and not just the opening of the panel.
  show(chest->GetUID());
  EXPECT_NEAR(Angle(lid->LocalRotation(), open), 0, 0.1);
  EXPECT_EQ(heard(), Content::Load<AudioClip>("furniture/chest_open"));
  TheUI::Get()->storagePanel->Hide();
  StepSeconds(1);
  EXPECT_NEAR(Angle(lid->LocalRotation(), closed), 0, 0.1);
  EXPECT_EQ(heard(), Content::Load<AudioClip>("furniture/chest_close"));
}

TEST_F(ItemPanels, RecipesAndUnseenEquipmentTakeNoDrops) {
  Put(0, "安全帽");
  // Labels on screen are clicked in turn to bring up the recipes, leaving the hat in bag cell 0.
  for (const char* step : {"制作", "工具"}) game->Click(step);
  StepSeconds(0.4f);
  game->Drag(Cell(0), Target::Named("Recipe0"));
  game->Click(Target::Named("Craft/Header/Close"));

  EquipPanel::Instance()->Open();
  StepSeconds(1);
  // Kept as a bare screen point while the equipment is still in view. The storage opened next puts
  // it out of sight, and the drag then aims at the place where the hat cell was.
  const Vec2 hat = game->PointOf(CellAt("Equipment", static_cast<int>(EquipSlot::帽子)));
  TheUI::Get()->storagePanel->ShowStorage(player, "box", 1);
  StepSeconds(0.4f);
  game->Drag(Cell(0), hat);
  // The drag flag outlives the release by a frame, so it can't be read at once.
  Step(2);
  // One item, still in cell 0, shows that neither drop wore, moved or doubled the hat.
  EXPECT_EQ(player->InventoryData()->GetItemCount(), 1);
  EXPECT_TRUE(player->InventoryData()->IsItemIn("安全帽", 0));
  EXPECT_FALSE(TheUI::m_拖拽);
}

TEST_F(ItemPanels, AMixNeedsItsFillersOnTopOfItsNamedIngredients) {
  const Ref<MixingPot> pot = BuildBesidePlayer("炖锅")->GetComponent<MixingPot>();
  player->Owner()->SetPosition(pot->Position() + kLeft * 1.5f);
  const Ref<MixingPanel> panel = MixingPanel::Get();
  panel->ShowMixing(player, pot, "pot");
  InventoryData& inside = *panel->GetInventory();
  inside.AddItem("木碗", 2);
  inside.AddItem("番茄", 2);  // A salad takes a tomato and two more vegetables.
  panel->OnClickMix();
  // One tomato serves as the named ingredient and the other as a filler, which leaves one filler
  // short. The mix is refused and both bowls and both tomatoes stay.
  EXPECT_EQ(inside.GetItemCount(), 4);

  inside.AddItem("番茄", 1);
  // With this set, a mix empties the pot of leftovers as well: the count goes from 5 to 0. The
  // soup test below leaves it alone and finds its spare mushrooms still there.
  pot->clear_on_mix = true;
  panel->OnClickMix();
  EXPECT_EQ(inside.GetItemCount(), 0);
  EXPECT_EQ(panel->result_slot->GetItem(), ItemData::Get("沙拉"));
}

TEST_F(ItemPanels, APotSaysWhenItsIngredientsMakeNothingAndSoundsWhenTheyDo) {
  const Ref<MixingPot> pot = BuildBesidePlayer("炖锅")->GetComponent<MixingPot>();
  player->Owner()->SetPosition(pot->Position() + kLeft * 1.5f);
  const Ref<MixingPanel> panel = MixingPanel::Get();
  panel->ShowMixing(player, pot, "pot");
  InventoryData& inside = *panel->GetInventory();
  inside.AddItem("木碗", 1);
  inside.AddItem("浆果", 4);  // Vegetables enough for a salad, but no tomato.
  StepSeconds(0.5f);
  // Goes through the visible button, unlike the test above, because the message on screen is part
  // of what is checked.
  game->Click("开始烹饪");
  StepSeconds(0.2f);
  EXPECT_TRUE(game->Sees(MixingPanel::kNoRecipeMessage));
  EXPECT_EQ(inside.GetItemCount(), 5) << "nothing is taken";
  EXPECT_FALSE(panel->result_slot->GetItem());

  // The same contents now make a salad, with the berries filling the two open places.
  inside.AddItem("番茄", 1);
  StepSeconds(0.2f);
  game->Click("开始烹饪");
  StepSeconds(0.2f);
  const Ref<ItemData> salad = ItemData::Get("沙拉");
  ASSERT_EQ(panel->result_slot->GetItem(), salad);
  // Without this, a salad that has no sound would match a channel that has no clip.
  ASSERT_TRUE(salad->craft_sound);
  EXPECT_EQ(TheAudio::Get()->GetChannel(PlayerCharacterCraft::kSoundChannel)->clip, salad->craft_sound);
}

TEST_F(ItemPanels, AMixWaitsInThePotUntilItIsTakenOrTheGameIsSaved) {
  const Ref<MixingPot> pot = BuildBesidePlayer("炖锅")->GetComponent<MixingPot>();
  player->Owner()->SetPosition(pot->Position() + kLeft * 1.5f);
  const Ref<MixingPanel> panel = MixingPanel::Get();
  panel->ShowMixing(player, pot, "pot");
  panel->GetInventory()->AddItem("蘑菇", 5);
  panel->GetInventory()->AddItem("木碗", 1);
  panel->OnClickMix();
  EXPECT_EQ(panel->GetInventory()->CountItem("蘑菇"), 2) << "a soup takes three of the five";
  const Ref<ItemData> soup = panel->result_slot->GetItem();
  ASSERT_TRUE(soup);

  // Closing the panel hands nothing over. The soup stays with the pot, and showing the same pot
  // again brings it back.
  panel->Hide(false);
  StepSeconds(0.5f);
  EXPECT_FALSE(player->InventoryData()->HasItem(soup->id));
  panel->ShowMixing(player, pot, "pot");
  StepSeconds(0.3f);
  EXPECT_EQ(panel->result_slot->GetItem(), soup);
  EXPECT_FALSE(panel->mix_button->interactable) << "one product at a time";

  // The save itself moves the soup into the bag, as no frame is stepped before the checks. The
  // result slot must be empty afterwards, or the soup would exist twice.
  TheGame::Get()->Save();
  EXPECT_TRUE(player->InventoryData()->HasItem(soup->id));
  EXPECT_FALSE(panel->result_slot->GetItem());
}

TEST_F(ItemPanels, OnlyAChestOffersToEmptyTheBagIntoIt) {
  Wear(EquipSlot::背包, "小背包");
  StepSeconds(0.3f);
  const Ref<BagPanel> bag = BagPanel::Instance();
  ASSERT_TRUE(bag->IsVisible());
  const auto offered = [&] { return bag->m_全部转移按钮->Owner()->IsActive(); };
  EXPECT_FALSE(offered());

  // Samples the button while the window is open, then hides the window and waits, so that the next
  // call starts with none showing.
  const auto open_a_while = [&](Ref<StoragePanel> window, const char* uid, int size) {
    window->ShowStorage(player, uid, size);
    StepSeconds(0.4f);
    const bool shown = offered();
    window->Hide(false);
    StepSeconds(0.5f);
    return shown;
  };
  EXPECT_TRUE(open_a_while(TheUI::Get()->storagePanel, "box", 5));
  EXPECT_FALSE(offered());
  // The sell and reward boxes store nothing, so the bag has nowhere to go.
  EXPECT_FALSE(open_a_while(TheUI::Get()->sellStorePanel, "sell", 12));
  EXPECT_FALSE(open_a_while(TheUI::Get()->rewardPanel, "rewards", 10));
}

TEST_F(ItemPanels, TheCraftButtonClosesTheRewardsBoxThatWouldCoverTheBar) {
  const Ref<RewardPanel> rewards = TheUI::Get()->rewardPanel;
  rewards->ShowStorage(player, "rewards", 10);
  StepSeconds(0.4f);
  ASSERT_TRUE(TheUI::m_打开奖励栏);
  game->Click("制作");
  StepSeconds(0.5f);
  EXPECT_FALSE(rewards->IsVisible());
  // The flag is kept apart from the window in TheUI, so both have to be checked.
  EXPECT_FALSE(TheUI::m_打开奖励栏);
  EXPECT_TRUE(game->Sees("工具"));
  // Shutting the bar leaves the closed box closed.
  game->Click("制作");
  StepSeconds(0.5f);
  EXPECT_FALSE(rewards->IsVisible());
}

TEST_F(ItemPanels, TheEquipmentOpensAgainAfterTheRewardsBoxHasPutItAway) {
  const Ref<EquipPanel> equipment = EquipPanel::Instance();
  game->Click("装备");
  StepSeconds(0.5f);
  ASSERT_TRUE(equipment->IsFullyVisible());
  const Ref<RewardPanel> rewards = TheUI::Get()->rewardPanel;
  rewards->ShowStorage(player, "rewards", 10);
  StepSeconds(0.4f);
  // The rewards box switches the whole object off instead of only fading it, so the button must
  // switch it on again as well as show it.
  EXPECT_FALSE(equipment->Owner()->IsActiveSelf());
  rewards->Hide(false);
  StepSeconds(0.5f);
  game->Click("装备");
  StepSeconds(0.5f);
  EXPECT_TRUE(equipment->IsFullyVisible());
}

TEST_F(ItemPanels, TheRecipeSheetMarksWhatIsLackingAndTheBarOpensAgain) {
  Put(0, "树枝", 2);
  Put(1, "石头", 1);
  game->Click("制作");
  // Opening and closing the bar once beforehand makes the clicks below prove that it opens a
  // second time.
  game->Click(Target::Named("Craft/Header/Close"));
  for (const char* step : {"制作", "工具", "石斧"}) game->Click(step);
  // A cost that the bag can't meet is marked by the filter of its slot.
  const auto is_red = [](const char* cost) {
    return Scene::FindObject(cost)->GetComponent<ItemSlot>()->filter->IsEnabled();
  };
  // Two branches meet the first cost, but one stone falls short of the second.
  EXPECT_FALSE(is_red("Cost0"));
  EXPECT_TRUE(is_red("Cost1"));

  // Goes onto the stone already in cell 1 and makes two. The sheet stays open, so the mark has to
  // clear without another click.
  Put(1, "石头", 1);
  Put(2, "纤维", 2);
  StepSeconds(0.6f);
  EXPECT_FALSE(is_red("Cost1"));
  game->Click("开始制作");
  EXPECT_TRUE(CellWith("石斧"));
}

TEST_F(ItemPanels, TheInfoBoxSumsBonusesAndReddensLowDurability) {
  // The same bonus is listed twice on purpose: the box must add 2 and 2 into a single 4.
  AddItemRow("coat", "durability_type: UsageCount, durability: 50, equip_bonus: ['bonuses/抗寒 2', 'bonuses/抗寒 2']");
  // A sliver of durability is left, which the box rounds to 0.0 and still shows in red.
  Put(0, "coat", 1, 0.001f);
  Put(1, "木材");
  game->Click(Cell(0));
  game->WaitForText("抗寒：4");
  EXPECT_EQ(Scene::FindObject("ItemInfo/Durability")->GetComponent<ui::Text>()->text,
            "耐久：<color=#FF0000>0.0</color>");
  // Wood has neither bonus nor durability, so the lines of the coat must vanish when the selection
  // moves.
  game->Click(Cell(1));
  game->WaitForNoText("抗寒");
  game->WaitForText("品阶：1");
  EXPECT_FALSE(game->Sees("耐久"));
}

}  // namespace

}  // namespace Thornvale
