#pragma once

#include "engine/scene/component.h"

namespace Brackfell {

/// Shows a launcher's string drawn for as long as a bolt lies on it.
class BowString : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> bolt;
  engine::Ref<engine::SceneObject> slack;
  engine::Ref<engine::SceneObject> drawn;

  static void Describe(engine::Type<BowString>& type);

 private:
  void OnLateFrame() override;
};

}  // namespace Brackfell
