#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Brackfell {

namespace Extensions {

/// The child of that name, else the first one that the same search finds below each child in turn.
engine::Ref<engine::SceneObject> FindDeepChild(engine::Ref<engine::SceneObject> parent, std::string_view name);
void ResetLocal(engine::Ref<engine::SceneObject> transform, bool clearParent = false);
void ResetWorld(engine::Ref<engine::SceneObject> transform, bool clearParent = false);

/// Both limits are excluded.
constexpr bool IsInRangeLimits(float f, float l1, float l2) { return l1 < f && f < l2; }

template <class T>
bool IndexIsValid(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

/// "m_MaxSize2" becomes "Max Size 2".
std::string DisplayName(std::string_view member);

}  // namespace Extensions

}  // namespace Brackfell
