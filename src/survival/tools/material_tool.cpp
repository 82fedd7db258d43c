/*
 * Changes how a material blends by copying one row of a table into its shader properties, keywords
 * and draw queue. The properties are checked first, so a material that lacks one is left wholly
 * untouched rather than half changed.
 */
#include "survival/tools/material_tool.h"

#include <algorithm>
#include <array>

#include "engine/render/material.h"

using namespace engine;

namespace Thornvale {

namespace {

struct RenderMode {
  BlendFactor source;
  BlendFactor destination;
  bool writes_depth;
  int queue;
};

/// In the order of `BlendMode`.
constexpr std::array<RenderMode, 4> kRenderModes = {{
    {BlendFactor::kOne, BlendFactor::kZero, true, -1},
    {BlendFactor::kOne, BlendFactor::kZero, true, 2450},
    {BlendFactor::kSourceAlpha, BlendFactor::kOneMinusSourceAlpha, false, 3000},
    {BlendFactor::kOne, BlendFactor::kOneMinusSourceAlpha, false, 3000},
}};

// The last three are written by the mode change; the first two are only required to exist.
constexpr std::array kStandardProperties = {"_Color", "_MainTex", "_SrcBlend", "_DstBlend", "_ZWrite"};

}  // namespace

bool MaterialTool::HasColor(Ref<Material> material) { return material && material->HasProperty("_Color"); }

bool MaterialTool::IsStandard(Ref<Material> material) {
  return material &&
         std::ranges::all_of(kStandardProperties, [&](const char* name) { return material->HasProperty(name); });
}

void MaterialTool::ChangeRenderMode(Ref<Material> material, BlendMode mode) {
  if (!IsStandard(material)) return;
  // The enum value is the row index, so reordering one means reordering the other. Fade is 2: at
  // alpha 0.25 it mixes a quarter of the surface with three quarters of the background. A value
  // outside the table throws.
  const RenderMode& settings = kRenderModes.at(static_cast<size_t>(mode));
  material->SetInt("_SrcBlend", static_cast<int>(settings.source));
  material->SetInt("_DstBlend", static_cast<int>(settings.destination));
  material->SetInt("_ZWrite", settings.writes_depth ? 1 : 0);
  // All three keywords are set each time, so the one from the previous mode is cleared. Opaque
  // leaves all of them off.
  material->SetKeyword("_ALPHATEST_ON", mode == BlendMode::Cutout);
  material->SetKeyword("_ALPHABLEND_ON", mode == BlendMode::Fade);
  material->SetKeyword("_ALPHAPREMULTIPLY_ON", mode == BlendMode::Transparent);
  material->queue = settings.queue;
}

}  // namespace Thornvale
