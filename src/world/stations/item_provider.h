#pragma once

#include <string>
#include <vector>

#include "world/objects/saved_component.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {

class ItemData;
class PlayerCharacter;

/// Holds a few items that come back over game hours: the berries of a bush, the water of a well, the fish of a pond.
class ItemProvider : public SavedComponent {
 public:
  float item_spawn_time = 2;  ///< Game hours for one more.
  int item_max = 3;
  std::vector<engine::Ref<ItemData>> items;                   ///< One is drawn for each take.
  bool auto_take = true;                                      ///< Using the object takes one.
  std::vector<engine::Ref<engine::SceneObject>> item_models;  ///< As many are shown as it holds items.
  engine::Ref<engine::AudioClip> take_sound;

  static void Describe(engine::Type<ItemProvider>& type);

  void OnUse(engine::Ref<PlayerCharacter> player);
  void RemoveItem();
  /// Gives one unit, loaded with `quantity` rounds of ammunition.
  void GainItem(engine::Ref<PlayerCharacter> player, int quantity = 1);
  void PlayTakeSound() const;

  bool HasItem() const { return nb_item > 0; }
  int GetNbItem() const { return nb_item; }
  std::string GetAmountUID() const { return GetSubUID("amount"); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void SetAmount(int amount);
  void ShowItems() const;

  int nb_item = 1;          ///< Held now; content may set it for the start.
  float item_progress = 0;  ///< Game hours.
};

}  // namespace Thornvale
