/*
 * Fills in what a combat scene needs when nothing before it did. OnCreated sets the control scheme
 * on Android, loads the tables if there is no craft data, and calls CreateSurvivor if the maximum
 * health is zero. CreateSurvivor copies the template's attributes into save record 0 and then
 * prepares the inventories.
 */
#include "fps/core/bridge/direct_start.h"

#include "data/assets/attribute_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/settings/asset_manager.h"
#include "data/the_data.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_inventory.h"
#include "survival/player/player_sur.h"

using namespace engine;

using namespace Thornvale;

namespace {

constexpr int kBeforeThePlayer = -100;

}  // namespace

ENGINE_REGISTER(DirectStart);

void DirectStart::Describe(Type<DirectStart>& type) {
  type.Order(kBeforeThePlayer);
  type.Field("survivor", &DirectStart::survivor).Required();
}

void DirectStart::OnCreated() {
  if (Platform::Kind() == PlatformKind::Android) AssetManager::Instance()->m_控制系统 = ControlPystem::Android;
  if (CraftData::GetAll().empty()) TheData::LoadTables("");
  if (PlayerSur::f_角色属性最大值(AttributeType::生命) == 0) CreateSurvivor();
}

void DirectStart::CreateSurvivor() const {
  const auto record = PlayerCharacterData::Get(0);
  for (const Ref<AttributeData> row : survivor->attributes) {
    // A value already in the record is kept, but its maximum is taken from the template again.
    if (!record->HasAttribute(row->type)) record->SetAttributeValue(row->type, row->start_value, row->max_value);
    record->attributesMax[row->type] = row->max_value;
  }
  survivor->GetComponent<PlayerCharacterInventory>()->PrepareInventories(0);
  if (const auto backpack = PlayerSur::f_已装备背包()) {
    // The equipped backpack's item decides the size of the bag inventory stored under its uid.
    InventoryData::Get(InventoryType::Bag, backpack->uid)->size = backpack->GetItem()->bag_size;
  }
}
