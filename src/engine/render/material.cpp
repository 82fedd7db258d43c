/*
 * Holds how a surface looks and lets code reach its settings by property or keyword name. Blending
 * has two sources: the preset in `blend`, and a private set of values that the first change by
 * name copies from it. From then on the private set decides and `blend` is no longer consulted.
 * Copies take everything along, the private blending and the extra numbers included.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view kColorProperty = "_Color";
constexpr std::string_view kTextureProperty = "_MainTex";
constexpr std::string_view kSourceFactorProperty = "_SrcBlend";
constexpr std::string_view kDestinationFactorProperty = "_DstBlend";
constexpr std::string_view kWritesDepthProperty = "_ZWrite";
constexpr std::string_view kOutlineWidthProperty = "_ASEOutlineWidth";
constexpr std::string_view kHighlightProperty = "_LineTransparency";
// The outline width is left out because HasProperty grants it to outlines too, while these names
// are for the other shadings.
constexpr std::array kSurfaceProperties = {kColorProperty,       kTextureProperty,           kSourceFactorProperty,
                                           kWritesDepthProperty, kDestinationFactorProperty, kHighlightProperty};

constexpr int kWaterQueue = 2900;  // Before whatever stands in it.
constexpr int kSeeThroughQueue = 3000;

// Returns a pointer to a member of Blending, so that reading and setting a keyword share one
// lookup.
bool Blending::*SwitchNamed(std::string_view keyword) {
  if (keyword == "_ALPHATEST_ON") return &Blending::alpha_test;
  if (keyword == "_ALPHABLEND_ON") return &Blending::alpha_blend;
  if (keyword == "_ALPHAPREMULTIPLY_ON") return &Blending::premultiply;
  throw Error(fmt::format("materials have no keyword {}", keyword));
}

// Depth is not written, so that a see-through surface does not hide what is drawn behind it later.
Blending BlendingOver(BlendFactor destination) {
  return {.source = BlendFactor::kSourceAlpha, .destination = destination, .writes_depth = false, .alpha_blend = true};
}

Ref<Material> Owned(const Material& original, Lifetime lifetime) {
  return Content::Own(std::make_unique<Material>(original), lifetime).As<Material>();
}

}  // namespace

ENGINE_REGISTER(Material);

void Material::Describe(Type<Material>& type) {
  type.Field("shading", &Material::shading);
  type.Field("color", &Material::color);
  type.Field("texture", &Material::texture);
  type.Field("tiling", &Material::tiling);
  type.Field("blend", &Material::blend);
  type.Field("two_sided", &Material::two_sided);
  type.Field("glow", &Material::glow);
  type.Field("mottle", &Material::mottle);
  type.Field("pattern_size", &Material::pattern_size);
  type.Field("outline_width", &Material::outline_width);
  type.Field("highlight", &Material::highlight);
  type.Field("queue", &Material::queue);
}

Ref<Material> Material::Create() { return Content::Create<Material>(); }

// Everyone gets the same object, so a change to it shows wherever it is used; change a Copy
// instead.
Ref<Material> Material::Default() {
  static Ref<Material> shared;
  if (!shared) shared = Owned(Material(), Lifetime::kProcess);
  return shared;
}

Ref<Material> Material::Copy() const { return Owned(*this, Lifetime::kScene); }

Ref<Material> Material::LastingCopy() const { return Owned(*this, Lifetime::kProcess); }

// A number stored with SetFloat counts as a property from then on, even on an outline.
bool Material::HasProperty(std::string_view property) const {
  if (property == kOutlineWidthProperty || numbers_.contains(property)) return true;
  return shading != Shading::kOutline && std::ranges::count(kSurfaceProperties, property) > 0;
}

float Material::GetFloat(std::string_view property) const {
  // Factors read as their enum values: a fading material gives 5 here and 10 for the destination.
  if (property == kSourceFactorProperty) return static_cast<float>(CurrentBlending().source);
  if (property == kDestinationFactorProperty) return static_cast<float>(CurrentBlending().destination);
  if (property == kWritesDepthProperty) return CurrentBlending().writes_depth ? 1 : 0;
  if (property == kOutlineWidthProperty) return outline_width;
  if (property == kHighlightProperty) return highlight;
  const auto number = numbers_.find(property);
  // "_Color" and "_MainTex" end up here too, and read as 0 unless a number was stored under their
  // name.
  return number == numbers_.end() ? 0 : number->second;
}

void Material::SetFloat(std::string_view property, float value) {
  if (property == kSourceFactorProperty) {
    // The value is rounded but not checked, so callers must pass one of BlendFactor's numbers,
    // such as 5 for kSourceAlpha.
    OwnBlending().source = static_cast<BlendFactor>(RoundToInt(value));
  } else if (property == kDestinationFactorProperty) {
    OwnBlending().destination = static_cast<BlendFactor>(RoundToInt(value));
  } else if (property == kWritesDepthProperty) {
    OwnBlending().writes_depth = value != 0;
  } else if (property == kOutlineWidthProperty) {
    outline_width = value;
  } else if (property == kHighlightProperty) {
    highlight = value;
  } else {
    // Inserting needs a std::string, whereas the lookups take the view as it is, thanks to the
    // map's transparent comparison.
    numbers_.insert_or_assign(std::string(property), value);
  }
}

bool Material::HasKeyword(std::string_view keyword) const { return CurrentBlending().*SwitchNamed(keyword); }

void Material::SetKeyword(std::string_view keyword, bool on) { OwnBlending().*SwitchNamed(keyword) = on; }

Blending Material::CurrentBlending() const {
  if (own_blending_) return *own_blending_;
  if (blend == Blend::kFade) return BlendingOver(BlendFactor::kOneMinusSourceAlpha);
  if (blend == Blend::kAdditive) return BlendingOver(BlendFactor::kOne);
  // Opaque and cutout differ in the alpha test alone; both write depth and replace what is behind.
  return {.alpha_test = blend == Blend::kCutout};
}

int Material::DrawingQueue() const {
  // 0 is a queue like any other; only negative values fall back to the shading's own.
  if (queue >= 0) return queue;
  return shading == Shading::kWater ? kWaterQueue : kSeeThroughQueue;
}

// The first call freezes the preset, and later ones assign the private values to themselves.
// Setting "_DstBlend" to 1 on a fading material thus keeps its source factor and its lack of depth
// writing, and gives additive blending.
Blending& Material::OwnBlending() {
  own_blending_ = CurrentBlending();
  return *own_blending_;
}

}  // namespace engine
