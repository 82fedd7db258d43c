#pragma once

#include <memory>
#include <vector>

#include "engine/scene/instances.h"
#include "survival_ui/kit/ui_panel.h"

namespace Thornvale {

class AttributeData;
class InventoryData;
class ItemSlot;
class ItemSlotPanel;
class PlayerCharacter;
class PlayerCharacterAttribute;
class PlayerCharacterHeat;

/// One player's head-up display, and the parent of that player's panels. Every piece is optional.
class PlayerUI : public UIPanel {
 public:
  int player_id = 0;
  engine::Ref<engine::ui::Text> gold_value;
  engine::Ref<UIPanel> damage_fx;
  engine::Ref<UIPanel> cold_fx;
  engine::Ref<engine::ui::Text> build_mode_text;
  engine::Ref<engine::SceneObject> build_controls;  ///< Active in build mode: the turn and cancel buttons.
  engine::Ref<engine::ui::Image> tps_cursor;
  engine::Ref<engine::SceneObject> riding_button;
  engine::Event<> onCancelSelection;

  /// Said once a cold spell, when the frost first shows, and when it first begins to cost health.
  static constexpr char kColdMessage[] = "好冷！快回火堆旁，或穿暖和些。";
  static constexpr char kFrostbiteMessage[] = "你快冻僵了，生命正在流失！";
  /// Said when a need first runs out and drains health, after the need's title.
  static constexpr char kRunOutMessage[] = "耗尽了，生命正在流失！";

  static void Describe(engine::Type<PlayerUI>& type);

  static engine::Ref<PlayerUI> Get(int player_id = 0);
  static engine::Ref<PlayerUI> GetFirst();
  static const std::vector<engine::Ref<PlayerUI>>& GetAll() { return ui_list.All(); }
  static void ShowUI();
  static void HideUI();
  static bool IsUIVisible();

  engine::Ref<PlayerCharacter> GetPlayer() const;
  bool IsBuildMode() const;

  /// Unselects items and recipes, closes the action menus, and raises `onCancelSelection`.
  void CancelSelection();
  engine::Ref<ItemSlot> GetSelectedSlot() const;
  engine::Ref<ItemSlot> GetDragSlot() const;
  /// -1 if nothing is selected.
  int GetSelectedSlotIndex() const;
  std::shared_ptr<InventoryData> GetSelectedSlotInventory() const;

  void OnClickCraft();
  void OnClickJump();
  void OnClickStopRide();
  /// Turns what is being placed.
  void OnClickTurnBuild(float degrees);

  void DoDamageFX();
  /// For a continuing cause: flashes only if the last flash was a while ago.
  void DoDamageFXInterval();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void ShowModes();
  void ShowHardship(PlayerCharacter& player);
  void WarnOfCold(const PlayerCharacterHeat& heat, float temperature);
  void WarnOfRunOutNeed(const PlayerCharacterAttribute& attributes);
  void ShowWornBag(engine::Ref<PlayerCharacter> player);
  void ToggleCrafting();
  void HideActionMenus();

  std::vector<engine::Ref<ItemSlotPanel>> item_slot_panels;
  float damage_fx_timer = 0;  ///< Seconds; below 0 for a while after a flash.
  bool warned_of_cold = false;
  bool warned_of_frostbite = false;
  engine::Ref<AttributeData> warned_of_run_out;  ///< The need that was last said to have run out.

  static inline engine::Instances<PlayerUI> ui_list;
};

}  // namespace Thornvale
