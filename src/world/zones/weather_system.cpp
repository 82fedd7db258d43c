/*
 * Restores the saved weather on the first frame, then checks about once a second whether a new
 * day's draw is due. Draws and restores both end in ChangeWeather, which saves the id and swaps
 * the effect. The save keys contain the group, which is how scenes share both the weather and the
 * day of the last draw.
 */
#include "world/zones/weather_system.h"

#include "data/save/player_data.h"
#include "engine/math/weighted_draw.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(WeatherSystem);

namespace {

constexpr float kCheckInterval = 1;  // seconds

}  // namespace

void WeatherSystem::Describe(Type<WeatherSystem>& type) {
  type.Field("default_weather", &WeatherSystem::default_weather);
  type.Field("weathers", &WeatherSystem::weathers);
  type.Field("group", &WeatherSystem::group);
  type.Field("weather_change_time", &WeatherSystem::weather_change_time);
}

void WeatherSystem::OnCreated() {
  instance = this;
  if (!default_weather) SetEnabled(false);
}

void WeatherSystem::OnFirstFrame() {
  const auto save = PlayerData::Get();
  const std::string key = WeatherKey();
  // GetWeather gives null for an id that is not in `weathers`, and ChangeWeather ignores null.
  ChangeWeather(save->HasCustomString(key) ? GetWeather(save->GetCustomString(key)) : default_weather);
}

void WeatherSystem::OnFrame() {
  update_timer += Time::Delta();
  if (update_timer <= kCheckInterval) return;
  update_timer = 0;
  SlowUpdate();
}

void WeatherSystem::SlowUpdate() {
  const auto save = PlayerData::Get();
  const std::string day_key = "weather_day_" + group;
  // With a change time of 6, day 3 keeps the weather of day 2 until 6:00. The draw then stores 3,
  // and later checks return here until 6:00 on day 4.
  if (save->GetCustomInt(day_key) >= save->day || save->day_time < weather_change_time) return;
  ChangeWeatherRandom();
  save->SetCustomInt(day_key, save->day);
}

void WeatherSystem::ChangeWeatherRandom() {
  if (weathers.empty()) return;
  const auto* drawn = DrawWeighted(weathers, [](Ref<WeatherData> weather) { return weather->probability; });
  ChangeWeather(drawn ? *drawn : default_weather);
}

void WeatherSystem::ChangeWeather(Ref<WeatherData> weather) {
  // Drawing the same weather again leaves its running effect alone instead of restarting it.
  if (!weather || weather == current_weather) return;
  current_weather = weather;
  PlayerData::Get()->SetCustomString(WeatherKey(), weather->id);
  // The old effect goes even when the new weather has none of its own.
  Destroy(current_weather_fx);
  if (weather->weather_fx) {
    current_weather_fx = Instantiate(weather->weather_fx, TheCamera::Get()->GetTargetPos(), kIdentity);
  }
}

Ref<WeatherData> WeatherSystem::GetWeather(const std::string& id) const {
  const auto found = std::ranges::find(weathers, id, [](Ref<WeatherData> weather) { return weather->id; });
  return found == weathers.end() ? nullptr : *found;
}

}  // namespace Thornvale
