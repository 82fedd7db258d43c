#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Texture;

enum class Shading {
  kLit,
  kWater,    ///< Ripples, and mirrors the sky.
  kOutline,  ///< Nothing but a rim in the material's colour, around a copy of the mesh that it outlines.
};
ENGINE_ENUM(Shading, kLit, kWater, kOutline);

/// The usual ways to combine a surface with what is behind it.
enum class Blend { kOpaque, kCutout, kFade, kAdditive };
ENGINE_ENUM(Blend, kOpaque, kCutout, kFade, kAdditive);

/// The values of the properties "_SrcBlend" and "_DstBlend".
enum class BlendFactor { kZero = 0, kOne = 1, kSourceAlpha = 5, kOneMinusSourceAlpha = 10 };

/// What a `Blend` stands for, setting by setting.
struct Blending {
  BlendFactor source = BlendFactor::kOne;
  BlendFactor destination = BlendFactor::kZero;
  bool writes_depth = true;
  bool alpha_test = false;   ///< Leaves out pixels of less than half alpha.
  bool alpha_blend = false;  ///< The two factors apply.
  bool premultiply = false;  ///< They apply, after the colour is multiplied by its alpha.

  bool IsSeeThrough() const { return alpha_blend || premultiply; }
  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that the ordering is compared with is no pointer.
  auto operator<=>(const Blending&) const = default;
};

/// How a mesh's surface looks. Materials are shared: change a `Copy` to change one object. Copies cost no draw calls,
/// since materials that differ only in colour, glow or highlight are drawn together.
class Material : public Asset {
 public:
  Shading shading = Shading::kLit;
  Color color;  ///< Multiplies the vertex colours and the texture.
  Ref<Texture> texture;
  Vec2 tiling{1, 1};
  Blend blend = Blend::kOpaque;
  bool two_sided = false;
  float glow = 0;           ///< 1 shows the colour as it is, whatever the light.
  float mottle = 0;         ///< Strength of the lighter and darker patches that enliven wide ground; about 0.2.
  float pattern_size = 32;  ///< Metres after which the patches, or water's ripples, repeat.
  float outline_width = 0;  ///< In half screen heights. Above 0, a lit material has a golden rim.
  float highlight = 0;      ///< 1 brightens the surface to catch the eye.
  /// See-through surfaces are drawn by rising queue, and far to near within one. -1 is the shading's own.
  int queue = -1;

  static void Describe(Type<Material>& type);

  static Ref<Material> Create();
  /// White and lit: shows a model in its own colours.
  static Ref<Material> Default();
  /// The copy lasts until the scene ends.
  Ref<Material> Copy() const;
  /// A copy that outlives the scene, for caches that do.
  Ref<Material> LastingCopy() const;

  /// Properties by name. "_Color" and "_MainTex" are `color` and `texture`; outlines have neither, so that code which
  /// tints or fades an object leaves them be. The numbers "_SrcBlend", "_DstBlend" and "_ZWrite" are part of the
  /// blending; "_ASEOutlineWidth" and "_LineTransparency" are `outline_width` and `highlight`. Any other number is
  /// only kept, and reads as 0 until it is set.
  bool HasProperty(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }

  /// The switches of `Blending`: "_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON". Others throw `Error`.
  bool HasKeyword(std::string_view keyword) const;
  void SetKeyword(std::string_view keyword, bool on);

  /// That of `blend`, unless properties or keywords have changed it.
  Blending CurrentBlending() const;
  int DrawingQueue() const;

 private:
  Blending& OwnBlending();

  std::optional<Blending> own_blending_;
  std::map<std::string, float, std::less<>> numbers_;
};

}  // namespace engine
