/*
 * Fills a container once with its starting items and shows its contents in the shared storage
 * panel. The contents are kept in the inventory under the uid, not in this component, so the uid
 * links the filling on the first frame with the later opening.
 */
#include "world/stations/storage.h"

#include "data/assets/construction_data.h"
#include "data/assets/loot_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "survival/player/player_character.h"
#include "survival_ui/items/storage_panel.h"
#include "survival_ui/the_ui.h"
#include "world/objects/construction.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(Storage);

void Storage::Describe(Type<Storage>& type) {
  type.Field("storage_size", &Storage::storage_size);
  type.Field("starting_items", &Storage::starting_items);
  type.Method("open", &Storage::open);
}

void Storage::OnCreated() {
  SavedComponent::OnCreated();
  storage_list.Add(this);
}

void Storage::OnDestroyed() { storage_list.Remove(this); }

void Storage::OnFirstFrame() {
  // An existing inventory means that the starting items went in earlier, so a container the player
  // has emptied is not filled again.
  if (!HasUID() || InventoryData::Exists(GetUID())) return;
  const auto contents = InventoryData::Get(InventoryType::Storage, GetUID());
  // Each stack gets a uid of its own, since that keys its record once it lies on the ground.
  for (const auto& [row, count] : starting_items) {
    if (const auto item = row.As<ItemData>()) contents->AddItem(item->id, count);
    // The count of the row applies to items only. Loot brings its own quantity, and is added only
    // if its roll succeeds.
    if (const auto loot = row.As<LootData>(); loot && loot->Roll()) contents->AddItem(loot->item->id, loot->quantity);
  }
}

void Storage::OpenStorage(Ref<PlayerCharacter> player) {
  const Ref<StoragePanel> panel = TheUI::Instance()->storagePanel;
  if (HasUID()) {
    panel->ShowStorage(player, GetUID(), storage_size);
  } else {
    Log::Error("必须生成UID才能使用存储功能。");
  }
  const auto construction = GetComponent<Construction>();
  // The panel is shared, so the title is also set to blank when there is no construction name;
  // otherwise that of the last container would remain.
  panel->tile->text = construction && construction->data ? construction->data->GetName() : "";
}

void Storage::open() { OpenStorage(GetComponent<PlayerCharacter>()); }

}  // namespace Thornvale
