#pragma once

#include "engine/core/object.h"

namespace Brackfell {

class EquipmentItem;

/// For the further components on a held item's object.
class IEquipmentComponent {
 public:
  /// Once, when the rig is created and after the item's own `Initialize`. The object may never have been active.
  virtual void Initialize(engine::Ref<EquipmentItem> equipmentItem) = 0;
  /// Each time the item is shown, before its `Equip`.
  virtual void OnSelected() = 0;

 protected:
  ~IEquipmentComponent() = default;
};

}  // namespace Brackfell
