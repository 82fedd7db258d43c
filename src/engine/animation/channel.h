#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/reflect/node.h"

namespace engine::animation {

/// One thing that clips can drive, such as "Head" (its rotation), "Hips.position" or "self.CanvasGroup.alpha".
struct Channel {
  enum class Kind { kRotation, kPosition, kScale, kField, kTravel, kTurn };

  /// Reads the scalar `name`.
  static Channel Parse(const Node& name);

  /// The same channel on the figure's other side.
  Channel Mirrored() const;
  /// The mirror image of a value, be it angles, a quaternion or an offset.
  Vec4 Mirror(Vec4 value) const;
  /// Reads a value as content writes it.
  Vec3 ReadValue(const Node& node) const;

  std::string text;  ///< As it was written; tells channels apart.
  Kind kind = Kind::kRotation;
  std::string object;
  std::string component;
  std::string field;
  SourceLocation location;
};

}  // namespace engine::animation
