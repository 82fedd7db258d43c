#include "fps/core/interaction/equipment_pickup.h"

#include <string>

#include "engine/prelude.h"
#include "fps/core/bridge/scene_rules.h"
#include "fps/core/effects/ui_message_displayer.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item_info.h"
#include "fps/core/util/color_utils.h"
#include "fps/ui/bag/fps_bag.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kSwapPress = 0.45F;  ///< Seconds.
constexpr int kBrokenLineHeight = 30;

}  // namespace

ENGINE_REGISTER(EquipmentPickup);

void EquipmentPickup::OnCreated() {
  ItemPickup::OnCreated();
  if (std::ssize(itemPickups) > SceneRules::PickupCap()) itemPickups.front()->Vanish();
}

void EquipmentPickup::TryPickUp(Ref<Humanoid> humanoid, float interactProgress) {
  if (!m_ItemInstance) {
    Log::Error("项目实例为空，无法拾取任何内容.");
    return;
  }
  if (IsBroken()) {
    UI_MessageDisplayer::Push(m_ItemInstance->Name() + " <color=red>已经损坏</color>", kWhite, kBrokenLineHeight);
    return;
  }
  CompleteItem();

  if (interactProgress > kSwapPress && humanoid->SwapItem.Try(m_ItemInstance)) return Vanish();

  const std::string count =
      m_ItemInstance->Info()->IsStackable() ? fmt::format("x{}", m_ItemInstance->CurrentStackSize()) : "";
  if (!TryStow(*humanoid)) {
    const std::string full =
        fmt::format("<color={0}>库存已经满了</color>", ColorUtils::ColorToHex(m_InventoryFullColor));
    UI_MessageDisplayer::Push(full, m_BaseMessageColor);
    return;
  }
  UI_MessageDisplayer::Push("拾取 " + Title() + count, kWhite);
  FPS_Bag::f_静态刷新();
  Vanish();
}

bool EquipmentPickup::TryStow(Humanoid& humanoid) const {
  const auto container = humanoid.Inventory()->GetContainerWithFlags(m_TargetContainers);
  const auto selected = container ? container->Slot(container->SelectedSlot.Get()) : nullptr;
  if (humanoid.EquippedItem.Get() || !selected || selected->HasItem()) {
    return humanoid.Inventory()->AddItem(m_ItemInstance, m_TargetContainers);
  }
  selected->SetItem(m_ItemInstance);
  return true;
}

}  // namespace Brackfell
