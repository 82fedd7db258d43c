#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/physics/contact_listeners.h"
#include "fps/core/interaction/interactive_object.h"
#include "fps/core/items/item_container.h"

namespace engine {
class Collider;
}

namespace Brackfell::Items {
class Item;
}

namespace Mirelock {
class Gun;
}

namespace Brackfell {

class Humanoid;

/// An item lying in a combat scene, taken by interacting with it or by walking into it.
class ItemPickup : public InteractiveObject, public engine::TriggerListener {
 public:
  enum class PickUpMethod { TriggerBased, InteractionBased };

  /// Those that still lie about, oldest first.
  static inline std::vector<engine::Ref<ItemPickup>> itemPickups;

  std::string m_Item;  ///< The name of the definition.
  int m_ItemCount = 1;
  Items::ItemContainerFlags m_TargetContainers = Items::ItemContainerFlags::Storage;
  PickUpMethod m_PickUpMethod = PickUpMethod::InteractionBased;
  float m_TriggerRadius = 0.5F;
  engine::Color m_BaseMessageColor{1, 1, 1, 0.678F};
  engine::Color m_InventoryFullColor = engine::kRed;
  engine::Ref<Mirelock::Gun>
      m_敌方掉落远程武器;  ///< The enemy's gun that it was dropped for; the item takes over its rounds.

  static void Describe(engine::Type<ItemPickup>& type);

  /// The prompt follows this item's stack size.
  std::shared_ptr<Items::Item> ItemInstance() const { return m_ItemInstance; }
  void SetItem(std::shared_ptr<Items::Item> item);

  void OnRaycastStart(engine::Ref<Humanoid> humanoid) override;
  void OnRaycastEnd(engine::Ref<Humanoid> humanoid) override;
  void OnInteractionEnd(engine::Ref<Humanoid> humanoid) override;
  virtual void TryPickUp(engine::Ref<Humanoid> humanoid, float interactProgress);

  /// Removes the pickup; nothing can take it again in what is left of the frame.
  void Vanish();

  /// Test: logs the counts.
  void 测试() const;
  /// Refresh: logs the survival entry.
  void 刷新() const;

 protected:
  void OnCreated() override;
  bool IsBroken() const override;

  /// Gives the item the enemy gun's rounds and a survival entry, unless it has them.
  void CompleteItem();
  /// In the colour of its tier.
  std::string Title() const;

  std::shared_ptr<Items::Item> m_ItemInstance;

 private:
  void OnDestroyed() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void SetInteractionText();
  void Outline(bool on) const;
  engine::Routine SetUp();

  std::string m_InitialInteractionText;
  bool is_gone = false;
};

ENGINE_ENUM(ItemPickup::PickUpMethod, TriggerBased, InteractionBased);

}  // namespace Brackfell
