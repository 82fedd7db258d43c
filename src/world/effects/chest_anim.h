#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

class Selectable;

/// Lifts a chest's lid while a panel shows its contents.
class ChestAnim : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> chest_lid;
  engine::Ref<engine::SceneObject> chest_lid_outline;  ///< Optional.

  static void Describe(engine::Type<ChestAnim>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Quat start_rot;
  engine::Ref<Selectable> select;
};

}  // namespace Thornvale
