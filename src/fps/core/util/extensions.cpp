/*
 * Searches scene trees, resets poses and turns member names into labels.
 */
#include "fps/core/util/extensions.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Capitals in a row stay together, as does a digit after a capital: "m_UIText" gives "UIText", and
// "A1" stays as it is.
bool StartsWord(char previous, char current) {
  if (previous == ' ' || IsUpper(previous)) return false;
  return IsUpper(current) || (IsDigit(current) && !IsDigit(previous));
}

}  // namespace

Ref<SceneObject> Extensions::FindDeepChild(Ref<SceneObject> parent, std::string_view name) {
  if (const auto child = parent->Find(name)) return child;
  for (const auto child : parent->Children()) {
    if (const auto found = FindDeepChild(child, name)) return found;
  }
  return nullptr;
}

void Extensions::ResetLocal(Ref<SceneObject> transform, bool clearParent) {
  if (clearParent) transform->SetParent(nullptr);
  transform->SetLocalPose(kZero, kIdentity, kOne);
}

void Extensions::ResetWorld(Ref<SceneObject> transform, bool clearParent) {
  ResetLocal(transform, clearParent);
  // Below a parent that is moved or turned, the local reset alone would not reach the world's
  // origin. The scale remains the local one.
  transform->SetPose(kZero, kIdentity);
}

std::string Extensions::DisplayName(std::string_view member) {
  for (const std::string_view prefix : {"m_", "_"}) {
    // The size test keeps a bare "m_" from becoming empty. Both prefixes are tried in turn, so
    // "m__x" loses both.
    if (member.size() > prefix.size() && member.starts_with(prefix)) member.remove_prefix(prefix.size());
  }
  std::string name;
  for (const char c : member) {
    if (!name.empty() && StartsWord(name.back(), c)) name += ' ';
    name += c;
  }
  return name;
}

}  // namespace Brackfell
