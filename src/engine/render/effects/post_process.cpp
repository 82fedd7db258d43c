/*
 * Merges the profiles of all enabled volumes into one grading and one depth of field. Both walk
 * the roster that volumes join and leave as they are enabled and disabled, and pass over a volume
 * without a profile.
 */
#include "engine/render/effects/post_process.h"

#include <algorithm>

#include "engine/prelude.h"

namespace engine {

ENGINE_REGISTER(PostProcessProfile);
ENGINE_REGISTER(PostProcessVolume);

void ColorGrading::Describe(Type<ColorGrading>& type) { type.Field("saturation", &ColorGrading::saturation); }

void DepthOfField::Describe(Type<DepthOfField>& type) {
  type.Field("active", &DepthOfField::active);
  type.Field("sharp_from", &DepthOfField::sharp_from);
  type.Field("sharp_to", &DepthOfField::sharp_to);
}

void PostProcessProfile::Describe(Type<PostProcessProfile>& type) {
  type.Field("color_grading", &PostProcessProfile::color_grading);
  type.Field("depth_of_field", &PostProcessProfile::depth_of_field);
}

void PostProcessVolume::Describe(Type<PostProcessVolume>& type) {
  type.Field("profile", &PostProcessVolume::profile).Required();
}

ColorGrading PostProcessVolume::CombinedGrading() {
  float saturation = 0;
  for (const PostProcessVolume* volume : Roster<PostProcessVolume>::All()) {
    if (volume->profile) saturation += volume->profile->color_grading.saturation;
  }
  // Clamped only after adding, so that the order of volumes does not matter: 80, 80 and -60 give
  // 100, where clamping at each step would give 40.
  return {Clamp(saturation, -100, 100)};
}

DepthOfField PostProcessVolume::CombinedDepthOfField() {
  DepthOfField combined;
  for (const PostProcessVolume* volume : Roster<PostProcessVolume>::All()) {
    if (!volume->profile || !volume->profile->depth_of_field.active) continue;
    const DepthOfField& own = volume->profile->depth_of_field;
    // Keeps the overlap of the sharp ranges: 2 to 50 and 5 to 80 give 5 to 50.
    combined = {true, std::max(combined.sharp_from, own.sharp_from), std::min(combined.sharp_to, own.sharp_to)};
  }
  return combined;
}

}  // namespace engine
