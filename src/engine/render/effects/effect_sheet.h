#pragma once

#include "engine/core/object.h"
#include "engine/math/geometry.h"
#include "engine/reflect/enum_info.h"

namespace engine {

class Texture;

/// The white pictures that effects are tinted from.
enum class EffectShape {
  kSoft,   ///< A round glow.
  kPuff,   ///< A lumpy cloud: smoke, dust.
  kDot,    ///< A hard disc: drops, bullet holes.
  kChip,   ///< An angular shard: splinters, grit, leaves.
  kRing,   ///< Ripples, shock waves.
  kStar,   ///< Muzzle flashes, sparkles.
  kFlame,  ///< A tongue that points up.
};
ENGINE_ENUM(EffectShape, kSoft, kPuff, kDot, kChip, kRing, kStar, kFlame);

/// One texture with every `EffectShape`, so that all effects share a draw call.
class EffectSheet {
 public:
  static Ref<Texture> SharedTexture();
  static Rect UvOf(EffectShape shape);
};

}  // namespace engine
