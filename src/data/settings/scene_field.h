#pragma once

#include <string>

namespace engine {
class Node;
}

namespace Brackfell {

/// An authored reference to a scene. Converts to the scene's name.
struct SceneField {
  std::string m_SceneName;

  const std::string& SceneName() const { return m_SceneName; }
  operator const std::string&() const { return m_SceneName; }
};

/// Content writes just the name.
void ReadContent(const engine::Node& node, SceneField& scene);

}  // namespace Brackfell
