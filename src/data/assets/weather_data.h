#pragma once

#include <string>

#include "engine/content/asset.h"

namespace engine {
class SceneObject;
}

namespace Thornvale {

/// What a weather does to the world.
enum class WeatherEffect { None = 0, Rain = 10 };
ENGINE_ENUM(WeatherEffect, None, Rain);

/// A kind of weather that a day can have.
class WeatherData : public engine::Asset {
 public:
  std::string id;
  float probability = 1;
  WeatherEffect effect = WeatherEffect::None;
  engine::Ref<engine::SceneObject> weather_fx;
  float light_mult = 1;

  static void Describe(engine::Type<WeatherData>& type);
};

}  // namespace Thornvale
