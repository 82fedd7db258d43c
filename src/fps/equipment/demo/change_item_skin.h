#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace Brackfell {

class EquipmentHandler;

/// Gives the held item its next skin when a key is pressed. It belongs on or below a rig.
class ChangeItemSkin : public engine::Component {
 public:
  bool m_EnableChangeItemSkins = true;
  engine::Key m_ChangeItemSkinKey = engine::Key::U;

  static void Describe(engine::Type<ChangeItemSkin>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<EquipmentHandler> m_EquipmentHandler;
};

}  // namespace Brackfell
