/*
 * Picks a random place and heading for the player to appear. The candidates are gathered once, on
 * creation, so a child that is added or activated later is not among them.
 */
#include "fps/core/player/player_spawn_points.h"

#include "engine/physics/physics.h"
#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kGroundClearance = 0.1F;

}  // namespace

ENGINE_REGISTER(PlayerSpawnPoints);

void PlayerSpawnPoints::Describe(Type<PlayerSpawnPoints>& type) {
  type.Field("m_MaxVerticalRaycast", &PlayerSpawnPoints::m_MaxVerticalRaycast);
  type.Field("m_GroundLayerMask", &PlayerSpawnPoints::m_GroundLayerMask);
}

void PlayerSpawnPoints::OnCreated() {
  m_Spawnpoints = {Owner()};
  for (const auto child : Owner()->Children()) {
    if (child->IsActiveSelf()) m_Spawnpoints.push_back(child);
  }
}

Vec3 PlayerSpawnPoints::GetRandomSpawnPoint() const {
  const auto point = Random::Pick(m_Spawnpoints);
  if (!point) return kZero;
  // The ray runs against this object's own up axis, but the clearance is added along world up.
  // Ground found at height 3 gives a result at 3.1; without a hit the point is used as it stands.
  const auto ground = Physics::Raycast({point->Position(), -Owner()->Up()}, m_MaxVerticalRaycast, m_GroundLayerMask);
  return ground ? ground->point + kUp * kGroundClearance : point->Position();
}

Quat PlayerSpawnPoints::GetRandomRotation() { return AngleAxis(static_cast<float>(Random::Range(0, 360)), kUp); }

}  // namespace Brackfell
