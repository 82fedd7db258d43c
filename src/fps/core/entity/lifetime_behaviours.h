#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Brackfell {

/// Keeps its object across scene loads.
class DontDestroyOnLoad : public engine::Component {
 private:
  void OnCreated() override;
};

/// Switches objects off once they have been created.
class DisableAtStartBehaviour : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> m_Objects;

  static void Describe(engine::Type<DisableAtStartBehaviour>& type);

 private:
  void OnFirstFrame() override;
};

/// Marks a pivot for whoever authors a template, and removes its object from the running game.
class PivotDisplayer : public engine::Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace Brackfell
