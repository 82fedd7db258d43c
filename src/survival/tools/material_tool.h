#pragma once

#include "engine/core/object.h"

namespace engine {
class Material;
}

namespace Thornvale {

/// How a surface is combined with what is behind it.
enum class BlendMode { Opaque, Cutout, Fade, Transparent };

/// Switches materials between solid and see-through drawing.
class MaterialTool {
 public:
  static bool HasColor(engine::Ref<engine::Material> material);
  /// Whether it has everything that `ChangeRenderMode` sets.
  static bool IsStandard(engine::Ref<engine::Material> material);
  /// Changes the material itself, so pass a copy. Does nothing unless it `IsStandard`.
  static void ChangeRenderMode(engine::Ref<engine::Material> material, BlendMode mode);
};

}  // namespace Thornvale
