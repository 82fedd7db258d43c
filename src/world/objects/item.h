#pragma once

#include <memory>
#include <string>

#include "world/objects/craftable.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {

class ItemData;
class PlayerCharacter;
struct DroppedItemData;

/// A stack of one item lying in the world. Its durability is kept only in its save record.
class Item : public Registered<Item, ItemData, Craftable> {
 public:
  int quantity = 1;
  /// Above 0.1 m, a player who comes this near picks it up unasked. A stack with a save record that appears within
  /// reach of a player, such as a drop or loot at their feet, waits until they have stepped away.
  float auto_collect_range = 0;
  bool snap_to_ground = true;
  engine::Ref<engine::AudioClip> take_audio;
  engine::Ref<engine::SceneObject> take_fx;

  engine::Event<> onTake;
  engine::Event<> onDestroy;

  static void Describe(engine::Type<Item>& type);
  static engine::Instances<Item>& List() { return item_list; }

  /// Drops new units, and tells the player.
  static engine::Ref<Item> Create(engine::Ref<ItemData> row, engine::Vec3 pos, int quantity);
  /// Drops a stack out of an inventory.
  static engine::Ref<Item> Create(engine::Ref<ItemData> row, engine::Vec3 pos, int quantity, float durability,
                                  const std::string& uid);
  /// Brings back a saved one. Nothing if the record is missing, is of another scene or names no item.
  static engine::Ref<Item> Spawn(const std::string& uid, engine::Ref<engine::SceneObject> parent = nullptr);

  /// For an inventory that has stored the stack.
  void TakeItem();
  /// Its durability has run out.
  void SpoilItem();
  /// Uses up one unit.
  void EatItem();
  void DestroyItem();

  /// Whether it rests on something. `dist` is how far below it the ground lies, negative when above.
  bool DetectGrounded(float& dist) const;
  std::shared_ptr<DroppedItemData> SaveData() const;

 private:
  static engine::Ref<Item> FromRecord(engine::Ref<ItemData> row, const DroppedItemData& record,
                                      engine::Ref<engine::SceneObject> parent = nullptr);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnUse(engine::Ref<PlayerCharacter> character);
  engine::Routine CheckDropLimit();
  bool IsWornOut() const;
  void CollectWhenApproached();

  std::shared_ptr<DroppedItemData> droppedItemData;
  bool gone = false;          ///< `DestroyItem` has run; the object lasts until the frame ends.
  bool approachable = false;  ///< No player has been within `auto_collect_range` at some frame since it appeared.

  static inline engine::Instances<Item> item_list;
};

}  // namespace Thornvale
