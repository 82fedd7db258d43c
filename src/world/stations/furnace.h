#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/instances.h"
#include "world/objects/saved_component.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace Thornvale {

class ActionProgress;
class InventoryData;
class ItemData;
class Selectable;

/// Smelts a batch over game hours, and puts the product into the storage of the same object.
class Furnace : public SavedComponent {
 public:
  engine::Ref<engine::SceneObject> spawn_point;  ///< Where a batch falls that the storage has no room for.
  int quantity_max = 1;
  engine::Ref<engine::SceneObject> active_fx;
  engine::Ref<engine::AudioClip> put_audio;
  engine::Ref<engine::AudioClip> finish_audio;
  engine::Ref<engine::SceneObject> progress_prefab;

  // The running batch, for others to read.
  int current_quantity = 0;
  float timer = 0;     ///< Game hours so far.
  float duration = 0;  ///< Game hours in all.

  static void Describe(engine::Type<Furnace>& type);

  /// Starts a batch that makes `quantity` of `create` in `hours`, or adds to a running one of the same product.
  /// Answers whether it was accepted.
  bool PutItem(engine::Ref<ItemData> item, engine::Ref<ItemData> create, float hours, int quantity);
  void FinishItem();

  bool HasItem() const { return current_item != nullptr; }
  int CountItemSpace() const { return quantity_max - current_quantity; }
  /// Its storage; nothing without a uid.
  std::shared_ptr<InventoryData> invDataGet();
  /// The input of the batch, which a load forgets.
  engine::Ref<ItemData> prev_itemGet() const { return prev_item; }
  /// The product of the batch.
  engine::Ref<ItemData> current_itemGet() const { return current_item; }

  std::string GetItemUID() const { return GetSubUID("item"); }
  std::string GetTimerUID() const { return GetSubUID("timer"); }
  std::string GetDurationUID() const { return GetSubUID("duration"); }
  std::string GetQuantityUID() const { return GetSubUID("quantity"); }

  static const std::vector<engine::Ref<Furnace>>& GetAll() { return furnace_list.All(); }
  static engine::Ref<Furnace> GetNearestInRange(engine::Vec3 pos, float range) {
    return furnace_list.Nearest(pos, range);
  }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void SaveBatch() const;
  void ForgetBatch();
  void StoreProduct();
  void ShowProgress(float hours);
  void ShowWorking(bool working);
  void PlayIfNear(engine::Ref<engine::AudioClip> sound) const;

  std::shared_ptr<InventoryData> invData;
  engine::Ref<Selectable> select;
  engine::Ref<engine::Animator> animator;
  engine::Ref<ItemData> prev_item;
  engine::Ref<ItemData> current_item;
  engine::Ref<ActionProgress> progress;

  static inline engine::Instances<Furnace> furnace_list;
};

}  // namespace Thornvale
