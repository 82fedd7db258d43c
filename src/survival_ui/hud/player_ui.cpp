/*
 * Runs one player's display. Each frame it copies gold and the build, camera and riding states
 * onto the widgets, flashes and warns of lasting harm, and keeps the bag panel in step with the
 * bag that is worn. The player is looked up by player_id whenever needed, so most steps check for
 * null first. Single hits arrive through a callback joined in the first frame and share one flash
 * timer with the lasting causes. Cancelling a selection runs through CancelSelection, which clears
 * the panels and menus before it tells its listeners.
 */
#include "survival_ui/hud/player_ui.h"

#include <utility>

#include "data/assets/attribute_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/messages/message.h"
#include "frontend/shop/reward_panel.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_combat.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_heat.h"
#include "survival/player/player_character_inventory.h"
#include "survival/player/player_character_jump.h"
#include "survival/player/player_character_ride.h"
#include "survival_ui/crafting/craft_panel.h"
#include "survival_ui/crafting/craft_sub_panel.h"
#include "survival_ui/items/bag_panel.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/menus/action_selector.h"
#include "survival_ui/menus/action_selector_ui.h"
#include "survival_ui/the_ui.h"
#include "world/objects/buildable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kFlashSeconds = 1;
constexpr float kSecondsBetweenFlashes = 3;
/// Degrees above the cold threshold at which a cold spell is over, so that hovering at the threshold warns once.
constexpr float kWarmAgainDegrees = 1;
constexpr float kWarningSeconds = 6;

/// The first cell that `pick` finds in the item panels of that player.
template <class Pick>
Ref<ItemSlot> FindCell(int player_id, Pick pick) {
  for (const Ref<ItemSlotPanel> panel : ItemSlotPanel::GetAll()) {
    const Ref<ItemSlot> cell = std::invoke(pick, *panel);
    // A cell found in another player's panel does not end the search; the loop goes on to the next
    // panel.
    if (cell && panel->GetPlayerID() == player_id) return cell;
  }
  return nullptr;
}

}  // namespace

ENGINE_REGISTER(PlayerUI);

void PlayerUI::Describe(Type<PlayerUI>& type) {
  type.Base<UIPanel>();
  type.Field("player_id", &PlayerUI::player_id);
  type.Field("gold_value", &PlayerUI::gold_value);
  type.Field("damage_fx", &PlayerUI::damage_fx);
  type.Field("cold_fx", &PlayerUI::cold_fx);
  type.Field("build_mode_text", &PlayerUI::build_mode_text);
  type.Field("build_controls", &PlayerUI::build_controls);
  type.Field("tps_cursor", &PlayerUI::tps_cursor);
  type.Field("riding_button", &PlayerUI::riding_button);
  type.Method("CancelSelection", &PlayerUI::CancelSelection);
  type.Method("OnClickCraft", &PlayerUI::OnClickCraft);
  type.Method("OnClickJump", &PlayerUI::OnClickJump);
  type.Method("OnClickStopRide", &PlayerUI::OnClickStopRide);
  type.Method("OnClickTurnBuild", &PlayerUI::OnClickTurnBuild);
}

Ref<PlayerUI> PlayerUI::Get(int player_id) {
  return ui_list.First([&](Ref<PlayerUI> hud) { return hud->player_id == player_id; });
}

Ref<PlayerUI> PlayerUI::GetFirst() {
  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  // This is the display that belongs to the first player, which need not be the first one in the
  // list. It is null without a player.
  return player ? Get(player->player_id) : nullptr;
}

void PlayerUI::ShowUI() {
  for (const Ref<PlayerUI> hud : GetAll()) hud->Show(false);
}

void PlayerUI::HideUI() {
  for (const Ref<PlayerUI> hud : GetAll()) hud->Hide(false);
}

// The first display answers for the rest, since ShowUI and HideUI switch them together. With no
// display the answer is false.
bool PlayerUI::IsUIVisible() { return !GetAll().empty() && GetAll().front()->visible; }

void PlayerUI::OnCreated() {
  UIPanel::OnCreated();
  ui_list.Add(this);
  // Gathered once, so a panel added beneath the display later is not initialised by OnFrame.
  item_slot_panels = GetComponentsInChildren<ItemSlotPanel>();
  if (build_mode_text) build_mode_text->SetEnabled(false);
  if (riding_button) riding_button->SetActive(false);
  Show(true);
}

void PlayerUI::OnFirstFrame() {
  // The player has to exist by this frame for single hits to flash the screen, as the callback is
  // joined nowhere else.
  if (const Ref<PlayerCharacter> player = GetPlayer()) player->Combat()->onDamaged.Add(this, &PlayerUI::DoDamageFX);
  PlayerControlsMouse::Get()->onRightClick.Add(this, [this](Vec3) { CancelSelection(); });
}

void PlayerUI::OnFrame() {
  UIPanel::OnFrame();
  const Ref<PlayerCharacter> player = GetPlayer();
  if (gold_value) gold_value->text = std::to_string(player ? player->SaveData()->gold : 0);
  for (const Ref<ItemSlotPanel> panel : item_slot_panels) {
    // Repeated every frame because a panel may still be waiting for its player's inventory, as
    // EquipPanel can be.
    if (panel) panel->InitPanel();
  }
  // Advanced before ShowHardship reads it, so a lasting cause can flash as early as the first
  // frame.
  damage_fx_timer += Time::Delta();
  ShowModes();
  if (player && !player->IsDead()) ShowHardship(*player);
  // The key closes the action menus but, unlike the craft button, does not itself cancel the
  // selection of items and recipes.
  if (PlayerControls::Get(player_id)->IsPressCraft()) {
    ToggleCrafting();
    HideActionMenus();
  }
  if (player) ShowWornBag(player);
}

void PlayerUI::OnDestroyed() { ui_list.Remove(this); }

void PlayerUI::ShowModes() {
  if (build_mode_text) build_mode_text->SetEnabled(IsBuildMode());
  if (build_controls) build_controls->SetActive(IsBuildMode());
  if (tps_cursor) tps_cursor->SetEnabled(TheCamera::Get()->IsFreeRotation());
  if (riding_button) riding_button->SetActive(GetPlayer() && GetPlayer()->IsRiding());
}

// Hunger and cold may both drain health in one frame. They still give a single flash, because the
// first one sets the timer below 0 and the second then finds it too early.
void PlayerUI::ShowHardship(PlayerCharacter& player) {
  if (player.Attributes()->IsDepletingHP()) DoDamageFXInterval();
  WarnOfRunOutNeed(*player.Attributes());
  const Ref<PlayerCharacterHeat> heat = PlayerCharacterHeat::Get(player_id);
  if (!heat) return;
  if (cold_fx) cold_fx->SetVisible(heat->IsCold());
  if (heat->IsColdDamage()) DoDamageFXInterval();
  WarnOfCold(*heat, player.Attributes()->GetAttributeValue(AttributeType::温度));
}

/// The frosted rim alone says neither what it means nor what to do, and a sleeper sees the night pass quickly.
void PlayerUI::WarnOfCold(const PlayerCharacterHeat& heat, float temperature) {
  // The exchange runs only when it is cold, so the flag is raised together with the message and
  // later cold frames stay silent. The frostbite warning works in the same way with its own flag.
  if (heat.IsCold() && !std::exchange(warned_of_cold, true)) Message::LogOfSystem(kColdMessage, kWarningSeconds);
  if (heat.IsColdDamage() && !std::exchange(warned_of_frostbite, true)) {
    Message::LogOfSystem(kFrostbiteMessage, kWarningSeconds);
  }
  // With a threshold of 5 degrees both flags are cleared at 6 or more. A swing between 4.8 and 5.5
  // therefore brings no second warning, while warming to 6 and cooling again does.
  if (temperature >= heat.cold_threshold + kWarmAgainDegrees) {
    warned_of_cold = false;
    warned_of_frostbite = false;
  }
}

/// The flash alone does not say which need it is, and a sleeper may starve through hours in a few seconds.
void PlayerUI::WarnOfRunOutNeed(const PlayerCharacterAttribute& attributes) {
  const Ref<AttributeData> need = attributes.GetDepletingAttribute();
  // Compared with the need of the previous frame, so a lasting shortage is announced once. When
  // nothing is depleting the memory becomes null, and the same need is announced again if it runs
  // out later.
  if (need && need != warned_of_run_out) Message::LogOfSystem(need->title + kRunOutMessage, kWarningSeconds);
  warned_of_run_out = need;
}

void PlayerUI::ShowWornBag(Ref<PlayerCharacter> player) {
  const Ref<BagPanel> panel = BagPanel::Get(player_id);
  if (!panel) return;
  // Asked anew each frame, so putting on, changing or taking off a bag needs no event. A bag whose
  // item data cannot be found counts as none.
  const std::shared_ptr<InventoryItemData> bag = player->Inventory()->GetBestEquippedBag();
  if (const Ref<ItemData> data = bag ? bag->GetItem() : nullptr) {
    panel->ShowBag(player, bag->uid, data->bag_size);
  } else {
    panel->HideBag();
  }
}

void PlayerUI::DoDamageFX() {
  if (!damage_fx) return;
  // Counting from -3, the timer passes 0 three seconds later. A lasting cause that flashes at
  // second 0 is hidden at second 1 and can flash again just after second 3. A direct hit does not
  // look at the timer, but it does put off the next lasting flash.
  damage_fx_timer = -kSecondsBetweenFlashes;
  damage_fx->Show(false);
  After(kFlashSeconds, [this] { damage_fx->Hide(false); });
}

void PlayerUI::DoDamageFXInterval() {
  if (damage_fx_timer > 0) DoDamageFX();
}

Ref<PlayerCharacter> PlayerUI::GetPlayer() const { return PlayerCharacter::Get(player_id); }

bool PlayerUI::IsBuildMode() const {
  const Ref<PlayerCharacter> player = GetPlayer();
  return player && player->Crafting()->IsBuildMode();
}

void PlayerUI::CancelSelection() {
  ItemSlotPanel::CancelSelectionAll();
  if (const Ref<CraftPanel> categories = CraftPanel::Get(player_id)) categories->CancelSelection();
  if (const Ref<CraftSubPanel> recipes = CraftSubPanel::Get(player_id)) recipes->CancelSelection();
  HideActionMenus();
  // Raised last, so listeners find the selections and menus already cleared.
  onCancelSelection.Invoke();
}

void PlayerUI::HideActionMenus() {
  ActionSelectorUI::HideFor(player_id);
  if (const Ref<ActionSelector> menu = ActionSelector::Get(player_id)) menu->Hide(false);
}

Ref<ItemSlot> PlayerUI::GetSelectedSlot() const { return FindCell(player_id, &ItemSlotPanel::GetSelectedSlot); }

Ref<ItemSlot> PlayerUI::GetDragSlot() const { return FindCell(player_id, &ItemSlotPanel::GetDragSlot); }

int PlayerUI::GetSelectedSlotIndex() const {
  // The same lookup as in GetSelectedSlotInventory, so the index and the inventory belong to one
  // cell.
  const Ref<ItemSlot> cell = ItemSlotPanel::GetSelectedSlotInAllPanels();
  return cell ? cell->index : ItemSlotPanel::kNoSelection;
}

std::shared_ptr<InventoryData> PlayerUI::GetSelectedSlotInventory() const {
  const Ref<ItemSlot> cell = ItemSlotPanel::GetSelectedSlotInAllPanels();
  return cell ? cell->GetInventory() : nullptr;
}

void PlayerUI::OnClickCraft() {
  // Done before the toggle, so the crafting bar does not open over an old selection.
  CancelSelection();
  ToggleCrafting();
}

void PlayerUI::ToggleCrafting() {
  const Ref<CraftPanel> categories = CraftPanel::Get(player_id);
  if (!categories) return;
  // The rewards box stands in front of every window, so it makes way for the bar rather than hide it.
  if (!categories->IsVisible() && TheUI::m_打开奖励栏) TheUI::Get()->rewardPanel->Hide();
  categories->Toggle(false);
}

void PlayerUI::OnClickJump() {
  const Ref<PlayerCharacter> player = GetPlayer();
  // Jumping may be null, for a character without that ability, and is tested last. A player whose
  // controls or movement are switched off cannot jump from the button either.
  if (player && player->IsControlsEnabled() && player->IsMovementEnabled() && player->Jumping())
    player->Jumping()->Jump();
}

void PlayerUI::OnClickStopRide() {
  const Ref<PlayerCharacter> player = GetPlayer();
  if (player && player->Riding()) player->Riding()->StopRide();
}

void PlayerUI::OnClickTurnBuild(float degrees) {
  // Build mode implies a player, so GetPlayer needs no check of its own here. The call also counts
  // on a current buildable for as long as the mode lasts.
  if (IsBuildMode()) GetPlayer()->Crafting()->GetCurrentBuildable()->RotateManually(degrees);
}

}  // namespace Thornvale
