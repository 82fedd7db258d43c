#pragma once

#include "survival_ui/items/storage_panel.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {
struct InventoryItemData;
}

/// The sell box: the player moves goods in, and sells them all at once.
class SellStorePanel : public Thornvale::StoragePanel {
 public:
  static constexpr char kSoundChannel[] = "sell";

  engine::Ref<engine::ui::Image> coinIcon;
  engine::Ref<engine::ui::Rect> panel;
  engine::Ref<engine::ui::Button> m_售卖;     ///< Sell button.
  engine::Ref<engine::ui::Text> value;        ///< The price.
  engine::Ref<engine::AudioClip> sell_sound;  ///< Optional, as the gold comes in.
  static inline engine::Ref<SellStorePanel> Instance;

  static void Describe(engine::Type<SellStorePanel>& type);

  /// Some entries get into the box although nobody buys them, as when food spoils there.
  static bool IsSellable(const Thornvale::InventoryItemData& entry);
  /// Sell all that can be sold.
  void f_售卖();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;
};
