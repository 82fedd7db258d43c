/*
 * Each frame it eases the ambient light, and the directional light if the scene has one, toward
 * day or night levels. The first frame looks up that light, keeps its starting rotation and sets
 * the levels at once by passing an endless step; later frames pass a small step scaled by frame
 * time. A separate timer spaces out the culling pass, which measures from a point near the
 * camera's target. Levels, intervals and distances come from GameData.
 */
#include "survival/game/the_render.h"

#include "data/save/player_data.h"
#include "data/settings/game_data.h"
#include "engine/prelude.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "survival/camera/the_camera.h"
#include "survival/game/the_game.h"
#include "world/objects/selectable.h"
#include "world/zones/weather_system.h"

using namespace engine;

namespace Thornvale {

namespace {

// A change of 1 in intensity therefore takes 5 seconds.
constexpr float kLightFadePerSecond = 0.2F;
constexpr float kSunDegreesPerHour = 360.0F / PlayerData::kHoursPerDay;
// Halfway through the day the yaw is 180 + 180 = 360 degrees, so the light then stands exactly as
// the scene placed it.
constexpr float kSunYawAtMidnight = 180;

Ref<Light> GetDirectionalLight() {
  for (const auto light : Scene::FindAll<Light>()) {
    if (light->type == LightType::kDirectional) return light;
  }
  return nullptr;
}

float GetLightMult() {
  const auto weather = WeatherSystem::Get();
  return weather ? weather->GetLightMult() : 1;
}

}  // namespace

ENGINE_REGISTER(TheRender);

void TheRender::OnFirstFrame() {
  dir_light = GetDirectionalLight();
  if (dir_light) start_rot = dir_light->Rotation();
  UpdateLights(1, kInfinity);
}

void TheRender::OnFrame() {
  UpdateLights(GetLightMult(), kLightFadePerSecond * Time::Delta());
  update_timer += Time::Delta();
  if (update_timer <= GameData::Get()->optim_refresh_rate) return;
  update_timer = 0;
  CullDistantObjects();
}

void TheRender::UpdateLights(float weather_factor, float step) {
  const auto tuning = GameData::Get();
  const bool night = TheGame::IsNight();
  const auto fade = [step](float& value, float target) { value = MoveTowards(value, target, step); };

  const float ambient = night ? tuning->night_light_ambient_intensity : tuning->day_light_ambient_intensity;
  fade(Environment::Current()->ambient_intensity, ambient * weather_factor);
  if (!dir_light) return;

  const float direct = night ? tuning->night_light_dir_intensity : tuning->day_light_dir_intensity;
  fade(dir_light->intensity, direct * weather_factor);
  fade(dir_light->shadow_strength, night ? 0.0F : 1.0F);
  if (!tuning->rotate_shadows) return;
  const float yaw = PlayerData::Get()->day_time * kSunDegreesPerHour + kSunYawAtMidnight;
  // The yaw is applied to the starting rotation, not to the current one, so turns never pile up
  // from frame to frame.
  dir_light->Owner()->SetRotation(AngleAxis(yaw, kUp) * start_rot);
}

void TheRender::CullDistantObjects() const {
  const auto camera = TheCamera::Get();
  if (!camera) return;
  const auto tuning = GameData::Get();
  const Vec3 center = camera->GetTargetPosOffsetFace(tuning->optim_facing_offset);
  // A copy: switching an object on may create others.
  for (const Ref<Selectable> select : std::vector(Selectable::GetAll())) {
    // Switching an earlier object may have destroyed this one, and the copied list would still
    // hold it.
    if (!select) continue;
    const bool near =
        Distance(select->GetPosition(), center) < tuning->optim_distance_multiplier * select->active_range;
    select->SetActive(near, tuning->optim_turn_off_gameobjects);
  }
}

}  // namespace Thornvale
