/*
 * Describes the fields of craftable rows and keeps the shared table of them that the static
 * queries read. Load fills that table, and until then Get and the group queries have nothing to
 * search. GetCraftCost condenses a recipe into totals, and the functions about world objects pass
 * straight through to Craftable.
 */
#include "data/items/craft_data.h"

#include <algorithm>
#include <iterator>

#include "data/assets/character_data.h"
#include "data/assets/construction_data.h"
#include "data/assets/plant_data.h"
#include "data/items/group_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/settings/asset_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/ui/sprite.h"
#include "survival/player/player_character.h"
#include "world/objects/craftable.h"

using namespace engine;

namespace Thornvale {

void TypeToggle::Describe(Type<TypeToggle>& type) {
  type.Field("m_图纸", &TypeToggle::m_图纸);
  type.Field("m_FPS", &TypeToggle::m_FPS);
  type.Field("m_急救包", &TypeToggle::m_急救包);
  type.Field("m_弹药", &TypeToggle::m_弹药);
}

void CostData::Describe(Type<CostData>& type) {
  // Only the item is marked as required; count starts at 1 in the struct.
  type.Field("itemData", &CostData::itemData).Required();
  type.Field("count", &CostData::count);
}

void CraftData::Describe(Type<CraftData>& type) {
  type.Base<IdData>();
  type.Field("level", &CraftData::level);
  type.Field("m_定义类型", &CraftData::m_定义类型);
  type.Field("m_价值", &CraftData::m_价值);
  type.Field("m_允许售卖", &CraftData::m_允许售卖);
  type.Field("m_title", &CraftData::m_title);
  type.Field("icon", &CraftData::icon);
  type.Field("desc", &CraftData::desc);
  type.Field("groups", &CraftData::groups);
  type.Field("craftable", &CraftData::craftable);
  type.Field("craft_quantity", &CraftData::craft_quantity);
  type.Field("craft_duration", &CraftData::craft_duration);
  type.Field("craft_sort_order", &CraftData::craft_sort_order);
  type.Field("craft_near", &CraftData::craft_near);
  type.Field("m_打造消耗精力", &CraftData::m_打造消耗精力);
  type.Field("craft_items", &CraftData::craft_items);
  type.Field("craft_fillers", &CraftData::craft_fillers);
  type.Field("craft_requirements", &CraftData::craft_requirements);
  type.Field("craft_xp", &CraftData::craft_xp);
  type.Field("craft_xp_type", &CraftData::craft_xp_type);
  type.Field("craft_sound", &CraftData::craft_sound);
}

// A title of nothing but blanks counts as missing. One with text is returned as authored, with its
// outer blanks still on it.
std::string CraftData::title() const { return Trim(m_title).empty() ? GetName() : m_title; }

// Compares references, so two group assets with equal ids are still different groups.
bool CraftData::HasGroup(Ref<GroupData> group) const { return std::ranges::find(groups, group) != groups.end(); }

// An empty list gives false, as there is nothing to match.
bool CraftData::HasGroup(const std::vector<Ref<GroupData>>& mgroups) const {
  return std::ranges::find_first_of(groups, mgroups) != groups.end();
}

Ref<ItemData> CraftData::GetItem() { return Ref(this).As<ItemData>(); }

Ref<ConstructionData> CraftData::GetConstruction() { return Ref(this).As<ConstructionData>(); }

Ref<PlantData> CraftData::GetPlant() { return Ref(this).As<PlantData>(); }

Ref<CharacterData> CraftData::GetCharacter() { return Ref(this).As<CharacterData>(); }

CraftCostData CraftData::GetCraftCost() const {
  CraftCostData cost;
  // Leaving before anything is filled in also leaves craft_near unset, so free crafting asks for
  // no station either.
  if (AssetManager::m_无敌无限资源_模式()) return cost;

  // Lines that name the same item add up: lines of 2 and 3 become one entry of 5. Whoever checks
  // the cost can then compare each entry with the total held, instead of passing two lines on the
  // same units.
  for (const CostData& line : craft_items) cost.craft_items[line.itemData] += line.count;
  // These lists carry no counts, so a repeated entry stands for one more unit: a group named twice
  // ends up with 2.
  for (const Ref<GroupData> filler : craft_fillers) ++cost.craft_fillers[filler];
  for (const Ref<CraftData> requirement : craft_requirements) ++cost.craft_requirements[requirement];
  cost.craft_near = craft_near;
  return cost;
}

// Replaces the table instead of adding to it, so rows of a folder loaded earlier are no longer
// found unless the new load brings them too.
void CraftData::Load(const std::string& folder) { craft_data = Content::LoadAll<CraftData>(folder); }

Ref<CraftData> CraftData::Get(const std::string& id) { return FindById(craft_data, id); }

// Returns a new list in the order of the table, which the caller may filter without touching the
// table itself.
std::vector<Ref<CraftData>> CraftData::GetAllInGroup(Ref<GroupData> group) {
  std::vector<Ref<CraftData>> rows;
  std::ranges::copy_if(craft_data, std::back_inserter(rows), [&](Ref<CraftData> row) { return row->HasGroup(group); });
  return rows;
}

// The character must not be null, since its save record decides which locked rows are let through.
std::vector<Ref<CraftData>> CraftData::GetAllCraftableInGroup(Ref<PlayerCharacter> character, Ref<GroupData> group) {
  const auto record = character->SaveData();
  std::vector<Ref<CraftData>> rows = GetAllInGroup(group);
  // A row that makes nothing is dropped even when unlocked. Otherwise either the craftable flag or
  // an unlocked id is enough to keep it.
  std::erase_if(rows, [&](Ref<CraftData> row) {
    return row->craft_quantity < 1 || !(row->craftable || record->IsIDUnlocked(row->id));
  });
  return rows;
}

int CraftData::CountSceneObjects(Ref<CraftData> data) { return Craftable::CountSceneObjects(data); }

int CraftData::CountSceneObjects(Ref<CraftData> data, Vec3 position, float range) {
  return Craftable::CountSceneObjects(data, position, range);
}

int CraftData::CountObjectInRadius(Ref<CraftData> data, Vec3 position, float radius) {
  return Craftable::CountObjectInRadius(data, position, radius);
}

std::vector<Ref<SceneObject>> CraftData::GetAllObjectsOf(Ref<CraftData> data) {
  return Craftable::GetAllObjectsOf(data);
}

Ref<SceneObject> CraftData::Create(Ref<CraftData> data, Vec3 position) { return Craftable::Create(data, position); }

}  // namespace Thornvale
