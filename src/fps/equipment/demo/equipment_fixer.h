#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Brackfell {

class EquipmentItem;

/// Marks held items that are still being tuned. It has no behaviour.
class EquipmentFixer : public engine::Component {
 public:
  std::vector<engine::Ref<EquipmentItem>> m_EquipmentItems;

  static void Describe(engine::Type<EquipmentFixer>& type);
};

}  // namespace Brackfell
