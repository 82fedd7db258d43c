// PlayerSur: steepening the view where the player would be hidden.

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_sur.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr float kFlattestPitch = 20;  ///< Degrees.
constexpr float kSteepestPitch = 40;
constexpr float kPitchThreshold = 0.05F;
constexpr int kOccluderLayer = 30;
constexpr float kSightRange = 50;  ///< Metres.

// Gives the first thing hit on the line from the camera toward the player, which may be the player
// or something in between.
std::optional<RaycastHit> LookAtPlayer(const PlayerSur& player) {
  const Vec3 eye = player.cameraPos();
  return Physics::Raycast({eye, Normalized(player.Position() - eye)}, kSightRange);
}

}  // namespace

Ref<TheCamera> PlayerSur::camera() const { return TheCamera::Get(); }

Vec3 PlayerSur::cameraPos() const { return camera()->Position(); }

Ref<SceneObject> PlayerSur::cameraTarget() const { return camera()->cam_target; }

// Stores the pitch unclamped; the next physics step brings it into range and starts the tilt.
void PlayerSur::RequestPitch(float degrees) {
  m_重新计算俯视角 = true;
  m_俯视角 = degrees;
}

void PlayerSur::UpdatePitch() {
  if (!m_重新计算俯视角) return;
  m_俯视角 = Clamp(m_俯视角, kFlattestPitch, kSteepestPitch);
  f_倾角(m_俯视角, kPitchThreshold);
}

// The gap is measured before the move. At a speed of 0.05, going from 20 to 40 gives 21, then
// 21.95, so easing alone would never arrive; the snap ends it and clears the flag, which stops
// further steps.
void PlayerSur::f_倾角(float target, float threshold) {
  Vec3 angles = cameraTarget()->EulerAngles();
  m_重新计算俯视角 = std::abs(target - angles.x) > threshold;
  angles.x = m_重新计算俯视角 ? Lerp(angles.x, target, m_镜头速度) : target;
  cameraTarget()->SetEulerAngles(angles);
}

void PlayerSur::OnTriggerEnter(Ref<Collider> other) {
  if (other->Owner()->Layer() != kOccluderLayer) return;
  const auto hit = LookAtPlayer(*this);
  // Only an occluder that is the first thing on the line of sight counts, not one that merely
  // touches the trigger.
  if (!hit || hit->collider != other) return;
  m_遮挡物 = other->Owner();
  RequestPitch(kSteepestPitch);
}

void PlayerSur::OnTriggerExit(Ref<Collider> other) {
  if (other->Owner() != m_遮挡物 || !LookAtPlayer(*this)) return;
  m_遮挡物 = nullptr;
  // Zero lies below the range, so it is clamped to 20, the flattest view.
  RequestPitch(0);
}
