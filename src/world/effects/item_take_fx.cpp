/*
 * Flies an item's icon from a world position to a slot of an inventory panel, shrinking it on the
 * way. DoTakeFX creates the object and SetItem gives it its destination; after that the frame loop
 * steers it until it arrives, the slot turns out empty or time runs out.
 */
#include "world/effects/item_take_fx.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/settings/asset_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "survival/camera/the_camera.h"
#include "survival_ui/items/item_slot_panel.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kLongestFlight = 2;  // Seconds.
constexpr float kArrivalDistance = 0.1f;

}  // namespace

ENGINE_REGISTER(ItemTakeFX);

void ItemTakeFX::Describe(Type<ItemTakeFX>& type) {
  type.Field("icon", &ItemTakeFX::icon).Required();
  type.Field("fx_speed", &ItemTakeFX::fx_speed);
}

void ItemTakeFX::DoTakeFX(Vec3 pos, Ref<ItemData> item, InventoryType inventory, int target_slot) {
  const Ref<AssetData> assets = AssetData::Get();
  if (!item || !assets || !assets->item_take_fx) return;
  // SetItem has to follow at once: OnFirstFrame destroys an effect whose slot is still the default
  // -1.
  Instantiate(assets->item_take_fx, pos, kIdentity)->GetComponent<ItemTakeFX>()->SetItem(item, inventory, target_slot);
}

void ItemTakeFX::SetItem(Ref<ItemData> item, InventoryType inventory, int slot) {
  icon->sprite = item->icon;
  inventory_target = inventory;
  slot_target = slot;
}

void ItemTakeFX::OnCreated() {
  start_pos = Position();
  start_scale = Owner()->LocalScale();
}

void ItemTakeFX::OnFirstFrame() {
  if (slot_target < 0) Destroy(Owner());
}

void ItemTakeFX::OnFrame() {
  if (const Ref<ItemSlotPanel> panel = ItemSlotPanel::Get(inventory_target)) {
    FlyTowards(panel->GetSlotWorldPosition(slot_target));
    const auto inventory = panel->GetInventory();
    if (!inventory || !inventory->GetItem(slot_target)) Destroy(Owner());
  }
  timer += Time::Delta();
  // Bounds the flight even when no panel is found and the icon never moves.
  if (timer > kLongestFlight) Destroy(Owner());
}

void ItemTakeFX::FlyTowards(Vec3 target) {
  const float remaining = Distance(Position(), target);
  if (remaining < kArrivalDistance) return Destroy(Owner());
  Owner()->SetPosition(MoveTowards(Position(), target, fx_speed * Time::Delta()));
  // An icon that set out 10 metres from the slot and has 4 left is drawn at 0.4 of its starting
  // size. The lower bound keeps the divisor above zero if the slot moves to where the flight
  // began.
  Owner()->SetLocalScale(start_scale * remaining / std::max(Distance(start_pos, target), kArrivalDistance));
  Owner()->SetForward(TheCamera::Get()->Forward());
}

}  // namespace Thornvale
