/*
 * Simulates a damped spring and shows a smoothed copy of it. Forces change the velocity;
 * FixedUpdate delivers the share that is due, then pulls, damps and moves the value. Update eases
 * the shown value after the simulated one and writes it to the object, if there is one. The
 * simulation does not scale by elapsed time, so its feel depends on FixedUpdate running at a
 * constant rate.
 */
#include "fps/core/springs/spring.h"

#include <utility>

#include "engine/prelude.h"
#include "fps/core/util/vector3_utils.h"

using namespace engine;

namespace Brackfell {

void SpringForce::Describe(Type<SpringForce>& type) {
  type.Field("Force", &SpringForce::Force);
  type.Field("Distribution", &SpringForce::Distribution);
}

void Spring::Data::Describe(engine::Type<Spring::Data>& type) {
  type.Field("Stiffness", &Spring::Data::Stiffness);
  type.Field("Damping", &Spring::Data::Damping);
}

std::string Spring::Data::ToString() const {
  const auto text = [](Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
  return fmt::format("Stiffness: {0} | Damping: {1}", text(Stiffness), text(Damping));
}

Spring::Spring(Type type, Ref<SceneObject> transform, Vec3 restVector, float lerpSpeed)
    : LerpSpeed(lerpSpeed), m_Type(type), m_Transform(transform), m_RestPosition(restVector) {}

void Spring::Adjust(Vec3 stiffness, Vec3 damping) {
  m_Stiffness = stiffness;
  m_Damping = damping;
}

// Shares still waiting in the ring are cleared too, or they would kick the spring after the reset.
// The index can stay where it is, since every slot is now equal.
void Spring::Reset() {
  m_Position = kZero;
  m_Velocity = kZero;
  m_DistributedForce.fill(kZero);
}

// Moves the value at once by the whole velocity, not just by the new force.
void Spring::AddForce(Vec3 force) {
  m_Velocity += force;
  Integrate();
}

void Spring::AddDistributedForce(Vec3 force, int distribution) {
  const int shares = ClampInt(distribution, 1, kMaxDistribution);
  const Vec3 share = force / static_cast<float>(shares);
  AddForce(share);
  // A force of 12 over 4 steps gives 3 now and 3 in each of the next three slots. At most 99 slots
  // are filled, so a kick never laps itself, and adding lets overlapping kicks pile up.
  for (int step = 0; step < shares - 1; ++step) m_DistributedForce[(next_force + step) % kMaxDistribution] += share;
}

void Spring::FixedUpdate() {
  // Emptying the slot keeps its share from arriving again when the ring comes round.
  const Vec3 due = std::exchange(m_DistributedForce[next_force], kZero);
  next_force = (next_force + 1) % kMaxDistribution;
  if (!Approximately(due, kZero)) AddForce(due);

  // From rest at 1, with a rest value of 0, stiffness 0.1 and damping 0.25, the velocity becomes
  // -0.1, then -0.075, and the value moves to 0.925 at a Scale of 1.
  m_Velocity += (m_RestPosition - m_Position) * m_Stiffness;
  m_Velocity *= kOne - m_Damping;
  Integrate();
}

void Spring::Update() {
  // At a LerpSpeed of 25, a frame of 0.02 seconds closes half of the gap.
  m_LerpedPosition = LerpSpeed > 0 ? Lerp(m_LerpedPosition, m_Position, Time::Delta() * LerpSpeed) : m_Position;
  if (m_Transform) WriteTransform();
}

void Spring::Integrate() { m_Position = Vector3Utils::GetNaNSafeVector3((m_Position + m_Velocity) * Scale); }

void Spring::WriteTransform() const {
  SceneObject& object = *m_Transform;
  switch (m_Type) {
    // The value is still smoothed and can be read through Position.
    case Type::DontUpdate: return;
    case Type::OverrideLocalPosition: return object.SetLocalPosition(m_LerpedPosition);
    case Type::AddToLocalPosition: return object.SetLocalPosition(object.LocalPosition() + m_LerpedPosition);
    case Type::OverrideLocalRotation: return object.SetLocalEulerAngles(m_LerpedPosition);
    case Type::AddToLocalRotation: return object.SetLocalEulerAngles(object.LocalEulerAngles() + m_LerpedPosition);
    case Type::OverrideLocalScale: return object.SetLocalScale(m_LerpedPosition);
    case Type::AddToLocalScale: return object.SetLocalScale(object.LocalScale() + m_LerpedPosition);
  }
}

}  // namespace Brackfell
