#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Brackfell {

/// Base of a service of which a combat scene holds one.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The scene's first active T, or nothing. Cached until that object is destroyed.
  static engine::Ref<T> Instance() {
    if (!m_Instance) m_Instance = engine::Scene::Find<T>();
    return m_Instance;
  }

 private:
  static inline engine::Ref<T> m_Instance;
};

}  // namespace Brackfell
