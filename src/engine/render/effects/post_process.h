#pragma once

#include "engine/content/asset.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace engine {

/// Changes the colours of the world and of held items, but not of the interface.
struct ColorGrading {
  float saturation = 0;  ///< From -100, grey, to 100.

  static void Describe(Type<ColorGrading>& type);
};

/// Blurs what is nearer or further than a range of distances from the camera. Costs nothing while inactive.
struct DepthOfField {
  bool active = false;
  float sharp_from = 0;     ///< Metres.
  float sharp_to = 10'000;  ///< Metres.

  static void Describe(Type<DepthOfField>& type);
};

/// A set of effects on the finished view.
class PostProcessProfile : public Asset {
 public:
  ColorGrading color_grading;
  DepthOfField depth_of_field;

  static void Describe(Type<PostProcessProfile>& type);
};

/// Applies a profile to the whole view while enabled. The effects of several volumes add up.
class PostProcessVolume : public Component {
 public:
  Ref<PostProcessProfile> profile;

  static void Describe(Type<PostProcessVolume>& type);

  /// Of all enabled volumes together.
  static ColorGrading CombinedGrading();
  static DepthOfField CombinedDepthOfField();

 private:
  void OnEnabled() override { listing_.Join(*this); }
  void OnDisabled() override { listing_.Leave(); }

  Roster<PostProcessVolume> listing_;
};

}  // namespace engine
