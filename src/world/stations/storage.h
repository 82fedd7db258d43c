#pragma once

#include <string>
#include <vector>

#include "data/assets/s_data.h"
#include "engine/scene/instances.h"
#include "world/objects/saved_component.h"

namespace Thornvale {

class PlayerCharacter;

/// A container. Its contents are the inventory that the save keeps under its uid.
class Storage : public SavedComponent {
 public:
  int storage_size = 10;
  std::vector<SDataCount> starting_items;  ///< Item and loot rows, put in once in the life of a save.

  static void Describe(engine::Type<Storage>& type);

  void OpenStorage(engine::Ref<PlayerCharacter> player);
  /// For a storage that a player carries on the same object.
  void open();
  std::string Uid() const { return GetUID(); }

  static const std::vector<engine::Ref<Storage>>& GetAll() { return storage_list.All(); }
  static engine::Ref<Storage> GetNearest(engine::Vec3 pos, float range) { return storage_list.Nearest(pos, range); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  static inline engine::Instances<Storage> storage_list;
};

}  // namespace Thornvale
