#pragma once

#include <string>
#include <vector>

#include "data/assets/weather_data.h"
#include "engine/scene/component.h"

namespace Thornvale {

/// Draws one weather a day, shows it, and keeps it in the save.
class WeatherSystem : public engine::Component {
 public:
  engine::Ref<WeatherData> default_weather;  ///< Without one the scene has no weather.
  std::vector<engine::Ref<WeatherData>> weathers;
  std::string group;              ///< Scenes of one group share their weather.
  float weather_change_time = 6;  ///< The hour from which a new day's weather is drawn.

  static void Describe(engine::Type<WeatherSystem>& type);
  /// Nothing in a scene without one.
  static engine::Ref<WeatherSystem> Get() { return instance; }

  void ChangeWeather(engine::Ref<WeatherData> weather);
  void ChangeWeatherRandom();
  engine::Ref<WeatherData> GetWeather(const std::string& id) const;

  float GetLightMult() const { return current_weather ? current_weather->light_mult : 1; }
  WeatherEffect GetWeatherEffect() const { return current_weather ? current_weather->effect : WeatherEffect::None; }
  bool HasWeatherEffect(WeatherEffect effect) const { return current_weather && current_weather->effect == effect; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void SlowUpdate();
  std::string WeatherKey() const { return "weather_" + group; }

  engine::Ref<WeatherData> current_weather;
  engine::Ref<engine::SceneObject> current_weather_fx;
  float update_timer = 0;

  static inline engine::Ref<WeatherSystem> instance;
};

}  // namespace Thornvale
