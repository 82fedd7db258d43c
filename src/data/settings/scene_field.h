#pragma once

#include <string>

#include "engine/reflect/describable.h"

namespace Brackfell {

/// An authored reference to a scene. Converts to the scene's name.
struct SceneField {
  std::string m_SceneName;

  static void Describe(engine::Type<SceneField>& type);

  const std::string& SceneName() const { return m_SceneName; }
  operator const std::string&() const { return m_SceneName; }
};

}  // namespace Brackfell
