#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/input/input_map.h"

namespace engine {

/// What the engine needs to know of a game in order to start it: "settings/launch.yaml".
class LaunchSettings : public Asset {
 public:
  std::string first_scene;
  InputMap input;

  static void Describe(Type<LaunchSettings>& type);

  /// Throws `Error` when the content has none.
  static const LaunchSettings& Get();
};

}  // namespace engine
