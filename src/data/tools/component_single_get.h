#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

/// Base of a component of which a scene holds one: `class TheUI : public ComponentSingleGet<TheUI>`.
template <class T>
class ComponentSingleGet : public engine::Component {
 public:
  /// The scene's T, an active one before an inactive one, or nothing. Cached until that object is destroyed.
  static engine::Ref<T> Instance() {
    if (!m_Instance) m_Instance = engine::Scene::Find<T>();
    if (!m_Instance) m_Instance = engine::Scene::Find<T>(engine::Inactive::kInclude);
    return m_Instance;
  }

 protected:
  /// Makes this component the instance, unless there is one already.
  void setInstance() {
    if (!m_Instance) m_Instance = static_cast<T*>(this);
  }

 private:
  static inline engine::Ref<T> m_Instance;
};
