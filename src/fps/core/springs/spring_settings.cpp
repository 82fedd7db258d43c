/*
 * Registers the tuning data of the springs and works out the kicks of a RecoilForce. Its two
 * getters send the stored forces through one helper with the same JitterForce, and the position
 * kick is then converted to metres. Neither getter applies Distribution, so the caller has to pass
 * it on to the spring.
 */
#include "fps/core/springs/spring_settings.h"

#include "engine/prelude.h"
#include "fps/core/util/vector3_utils.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kCentimetresPerMetre = 100;

Vec3 Jittered(Vec3 force, const RecoilForce::ForceJitter& jitter) {
  return Vector3Utils::JitterVector(force, jitter.xJitter, jitter.yJitter, jitter.zJitter);
}

}  // namespace

void SimpleSpringForce::Describe(Type<SimpleSpringForce>& type) {
  type.Field("PosForce", &SimpleSpringForce::PosForce);
  type.Field("RotForce", &SimpleSpringForce::RotForce);
  type.Field("Distribution", &SimpleSpringForce::Distribution);
}

void SpringSettings::Describe(Type<SpringSettings>& type) {
  type.Field("Position", &SpringSettings::Position);
  type.Field("Rotation", &SpringSettings::Rotation);
}

void SpringControlInfo::Describe(Type<SpringControlInfo>& type) {
  type.Field("SpringLerpSpeed", &SpringControlInfo::SpringLerpSpeed);
  type.Field("PositionBobOffset", &SpringControlInfo::PositionBobOffset);
  type.Field("RotationBobOffset", &SpringControlInfo::RotationBobOffset);
  type.Field("SpringForceMultiplier", &SpringControlInfo::SpringForceMultiplier);
}

void RecoilForce::ForceJitter::Describe(Type<RecoilForce::ForceJitter>& type) {
  type.Field("xJitter", &RecoilForce::ForceJitter::xJitter);
  type.Field("yJitter", &RecoilForce::ForceJitter::yJitter);
  type.Field("zJitter", &RecoilForce::ForceJitter::zJitter);
}

void RecoilForce::Describe(Type<RecoilForce>& type) {
  type.Field("m_RotForce", &RecoilForce::m_RotForce);
  type.Field("m_PosForce", &RecoilForce::m_PosForce);
  // The default of 0 still works as a single step, because both the SpringForce constructor and
  // Spring::AddDistributedForce raise it to 1.
  type.Field("Distribution", &RecoilForce::Distribution);
  type.Field("JitterForce", &RecoilForce::JitterForce);
}

// Keep the result if one kick needs the same value twice, since a second call may differ.
Vec3 RecoilForce::RotationForce() const { return Jittered(m_RotForce, JitterForce); }

// A jittered value of 5 centimetres comes out as 0.05.
Vec3 RecoilForce::PositionForce() const { return Jittered(m_PosForce, JitterForce) / kCentimetresPerMetre; }

}  // namespace Brackfell
