/*
 * Gives world objects their game clock, slow updates, random places and effects. Nothing is
 * remembered here between calls: the slow-update timer belongs to the caller.
 */
#include "world/objects/world_helpers.h"

#include "engine/prelude.h"
#include "survival/game/the_game.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kSlowUpdateSeconds = 0.5f;

}  // namespace

bool IsGamePaused() {
  const Ref<TheGame> game = TheGame::Get();
  return game && game->IsPaused();
}

float GameHoursThisFrame() {
  const Ref<TheGame> game = TheGame::Get();
  // Without a game no hours pass, so timers fed from this stand still.
  return game ? game->GetGameTimeSpeedPerSec() * Time::Delta() : 0;
}

bool IsSlowUpdateDue(float& timer, float jitter) {
  timer += Time::Delta();
  if (timer <= kSlowUpdateSeconds) return false;
  // With a jitter of 0.1, the next true answer comes after roughly 0.4 to 0.6 seconds.
  timer = Random::Range(-jitter, jitter);
  return true;
}

Vec3 RandomPointAround(Vec3 center, float least, float most) {
  // Drawn evenly by distance, not by area, so points lie denser towards the centre.
  const float distance = Random::Range(least, most);
  const float angle = Random::Range(0.0f, 2 * kPi);
  return center + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
}

void SpawnEffect(Ref<SceneObject> effect, Vec3 position) {
  if (effect) Instantiate(effect, position, kIdentity);
}

void SetShown(Ref<SceneObject> object, bool shown) {
  if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace Thornvale
