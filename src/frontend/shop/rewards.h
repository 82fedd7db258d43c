#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Thornvale {
class InventoryData;
}

/// Keeps the rewards box, into which fights and supplies pay, and opens it.
class Rewards : public engine::Component {
 public:
  static constexpr char rewards[] = "Rewards_Player";
  static constexpr int kSlots = 10;

  static inline bool m_预打开 = false;  ///< Pre-open: a fight has paid, so the box opens when the shelter starts.
  static inline engine::Ref<Rewards> Instance;
  std::shared_ptr<Thornvale::InventoryData> rewardsInv;  ///< Null during the first frame.

  static void Describe(engine::Type<Rewards>& type);

  void openRewardsPanle();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void TakeOverBox();
};
