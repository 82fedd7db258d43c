/*
 * Runs a stack that lies in the world, together with the save record that stands for it. Create
 * adds a record and Spawn looks one up, and both build the object through FromRecord, which binds
 * it to the record's uid. A frame after its first, a recorded stack checks the scene's drop limit
 * and may push out another. Being taken, eaten up, spoiled or worn out all end in DestroyItem,
 * which acts only once.
 */
#include "world/objects/item.h"

#include "data/items/expiry.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "data/settings/game_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "survival/game/scene_nav.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_inventory.h"
#include "survival/player/player_sur.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kLeastCollectRange = 0.1f;

// Metres of the rays that look for the ground.
constexpr float kRestingGap = 0.1f;
constexpr float kProbeHeight = 0.5f;
constexpr float kBuriedProbeHeight = 5;
constexpr float kDeepestFall = 20;

/// A little on each axis, so that stacks dropped on one spot do not flicker through each other.
Vec3 RandomNudge() {
  Vec3 nudge;
  for (int axis = 0; axis < 3; ++axis) nudge[axis] = Random::Range(0.01f, 0.09f);
  return nudge;
}

/// How far below `pos` a ray from `height` above it meets something, down to `depth` below.
std::optional<float> FindGround(Vec3 pos, float height, float depth) {
  // Starting above pos lets the ray meet ground that lies slightly higher. From a height of 0.5, a
  // hit after 0.7 gives 0.2 below pos, and a hit after 0.3 gives -0.2, which means above it.
  const auto hit = Physics::Raycast({pos + kUp * height, kDown}, height + depth, kAllLayers, Triggers::kIgnore);
  return hit ? std::optional(hit->distance - height) : std::nullopt;
}

/// Drops of other scenes cannot be evicted from here, so they do not count against the limit.
int CountDropsOfThisScene() {
  const std::string scene = SceneNav::GetCurrentScene();
  int count = 0;
  for (const auto& [uid, record] : PlayerData::Get()->dropped_items) count += record->scene == scene;
  return count;
}

void EvictOldestDrop() {
  const Ref<Item> oldest = Item::List().First([](Ref<Item> item) { return item->was_spawned; });
  if (!oldest) return;
  // Takes the save record away too; destroying only the object would bring the stack back at the
  // next load.
  oldest->DestroyItem();
  Message::LogOfSystem(fmt::format("{}X{} <color=red>消失了！</color>", oldest->data->titlePro(), oldest->quantity));
}

}  // namespace

ENGINE_REGISTER(Item);

void Item::Describe(Type<Item>& type) {
  type.Field("data", &Item::data);
  type.Field("quantity", &Item::quantity);
  type.Field("auto_collect_range", &Item::auto_collect_range);
  type.Field("snap_to_ground", &Item::snap_to_ground);
  type.Field("take_audio", &Item::take_audio);
  type.Field("take_fx", &Item::take_fx);
}

Ref<Item> Item::Create(Ref<ItemData> row, Vec3 pos, int quantity) {
  Message::LogOfSystem(fmt::format("丢弃物品：{}+{}", row->titlePro(), quantity));
  const std::string scene = SceneNav::GetCurrentScene();
  return FromRecord(row, *PlayerData::Get()->AddDroppedItem(row->id, scene, pos, quantity, row->durability));
}

Ref<Item> Item::Create(Ref<ItemData> row, Vec3 pos, int quantity, float durability, const std::string& uid) {
  const std::string scene = SceneNav::GetCurrentScene();
  // The nudge is part of the recorded position, so a reloaded stack starts from the same spot. The
  // change of scale below is not recorded.
  const auto record = PlayerData::Get()->AddDroppedItem(row->id, scene, pos + RandomNudge(), quantity, durability, uid);
  const Ref<Item> item = FromRecord(row, *record);
  item->Owner()->SetLocalScale(item->Owner()->LocalScale() + RandomNudge());
  return item;
}

Ref<Item> Item::Spawn(const std::string& uid, Ref<SceneObject> parent) {
  const auto record = PlayerData::Get()->GetDroppedItem(uid);
  if (!record || record->scene != SceneNav::GetCurrentScene()) return nullptr;
  const Ref<ItemData> row = ItemData::Get(record->item_id);
  return row ? FromRecord(row, *record, parent) : nullptr;
}

Ref<Item> Item::FromRecord(Ref<ItemData> row, const DroppedItemData& record, Ref<SceneObject> parent) {
  // A row without a prefab of its own uses the shared one for drops.
  const Ref<SceneObject> prefab =
      row->item_prefab ? row->item_prefab : AssetManager::Instance()->m_预制件列表.m_通用掉落物->Owner();
  const auto item = Instantiate(prefab, record.pos, prefab->Rotation(), parent)->GetComponent<Item>();
  item->data = row;
  item->quantity = record.quantity;
  item->BindToRecord(record.uid);
  return item;
}

void Item::OnCreated() {
  Registered::OnCreated();
  GetSelectable()->onUse.Add(this, &Item::OnUse);
}

void Item::OnFirstFrame() {
  if (!was_spawned && DestroyIfRemoved()) {
    // Keeps OnFrame and OnUse from acting on an object that is already being removed.
    gone = true;
    return;
  }
  float fall = 0;
  if (snap_to_ground && !DetectGrounded(fall)) Owner()->Translate(kDown * fall);
  StartRoutine(CheckDropLimit());
}

bool Item::DetectGrounded(float& dist) const {
  const std::optional<float> below = FindGround(Position(), kProbeHeight, kDeepestFall);
  // Nothing below suggests that the item is buried, so a second ray starts 5 metres up. A surface
  // 3 metres above the item is met after 2, which gives -3, and the caller's move down by -3 lifts
  // the item onto it. If this finds nothing either, 0 leaves it in place.
  dist = below ? *below : FindGround(Position(), kBuriedProbeHeight, kRestingGap).value_or(0);
  return below && *below <= kRestingGap;
}

Routine Item::CheckDropLimit() {
  co_await NextFrame();
  // Until this is filled, IsWornOut stays false. An item without a drop record ends the routine
  // here and triggers neither warning nor eviction.
  droppedItemData = SaveData();
  if (!droppedItemData) co_return;

  const int limit = GameData::Instance()->m_丢弃上限;
  const int drops = CountDropsOfThisScene();
  // With a limit of 100, 51 to 100 drops give the warning and 101 evicts one. A new stack pushes
  // out one at most.
  if (drops > limit) {
    EvictOldestDrop();
  } else if (drops > limit / 2) {
    Message::LogOfSystem(fmt::format("<color=yellow>丢弃的物品超过{0}个，可能会遗失哦！</color>", limit / 2));
  }
}

void Item::OnFrame() {
  if (gone || IsGamePaused()) return;
  if (IsWornOut()) {
    DestroyItem();
  } else if (auto_collect_range > kLeastCollectRange) {
    CollectWhenApproached();
  }
}

void Item::CollectWhenApproached() {
  const Ref<PlayerCharacter> player = PlayerCharacter::GetNearest(Position(), auto_collect_range);
  if (!player) {
    // With nobody in range, the next player to come near counts as approaching.
    approachable = true;
  } else if (approachable || !was_spawned) {
    // What lay in the level before the player came needs no stepping away; a stack dropped at the player's feet
    // would otherwise go straight back into the bag.
    player->Inventory()->AutoTakeItem(this);
  }
}

bool Item::IsWornOut() const {
  // The row is asked as well, so that a stack of a kind that does not wear is not removed for a
  // stored durability of 0.
  return was_spawned && droppedItemData && droppedItemData->durability <= 0 && data->HasDurability() &&
         GetSelectable()->IsActive();
}

void Item::OnUse(Ref<PlayerCharacter> character) {
  if (!gone) character->Inventory()->TakeItem(this);
}

void Item::TakeItem() {
  // Fires before DestroyItem, so that handlers still find the item with its record.
  onTake.Invoke();
  DestroyItem();
  TheAudio::SFX("item", take_audio);
  SpawnEffect(take_fx, Position());
}

void Item::SpoilItem() {
  // What the item came in stays behind, one for each unit of the stack.
  if (data->container_data) Create(data->container_data, Position(), quantity);
  AnnounceExpiry(*data, quantity);
  if (data->equip_slot == EquipSlot::背包) {
    if (const auto player = PlayerSur::Instance()) player->DestroyBag(GetUID());
  }
  DestroyItem();
}

void Item::EatItem() {
  --quantity;
  // Without this, a reload would bring back the units already eaten.
  if (const auto record = SaveData()) record->quantity = quantity;
  if (quantity <= 0) DestroyItem();
}

void Item::DestroyItem() {
  // The exchange returns the old value, so a second call stops here, even one made by an onDestroy
  // handler.
  if (std::exchange(gone, true)) return;
  if (was_spawned) PlayerData::Get()->RemoveDroppedItem(GetUID());
  MarkRemovedIfPlaced();
  // Taken out at once, so that counts and evictions no longer see the item, however long the
  // engine takes to destroy its object.
  item_list.Remove(this);
  onDestroy.Invoke();
  engine::Destroy(Owner());
}

std::shared_ptr<DroppedItemData> Item::SaveData() const { return PlayerData::Get()->GetDroppedItem(GetUID()); }

}  // namespace Thornvale
