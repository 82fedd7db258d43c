/*
 * Wears a prop's health down hit by hit, then swaps the prop for its broken version and pushes the
 * pieces apart. TakeDamage does the sums and calls the virtual DestroyObject when no health is
 * left; that hands each fragment to Scatter, which chooses between the fragment's default force
 * and a share of the hit. m_Destroyed ends the cycle, so later hits change nothing.
 */
#include "fps/core/props/destructible_object.h"

#include <cmath>

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(DestructibleObject);

void DestructibleObject::DebrisFragment::Describe(Type<DestructibleObject::DebrisFragment>& type) {
  type.Field("m_Piece", &DestructibleObject::DebrisFragment::m_Piece).Required();
  type.Field("m_DefaultForceMin", &DestructibleObject::DebrisFragment::m_DefaultForceMin);
  type.Field("m_DefaultForceMax", &DestructibleObject::DebrisFragment::m_DefaultForceMax);
}

// Draws each axis separately, so the direction varies as well as the strength.
void DestructibleObject::DebrisFragment::ApplyDefaultForce() const {
  Vec3 force;
  for (int axis = 0; axis < 3; ++axis) force[axis] = Random::Range(m_DefaultForceMin[axis], m_DefaultForceMax[axis]);
  ApplyCustomForce(force, ForceMode::kImpulse);
}

void DestructibleObject::Describe(Type<DestructibleObject>& type) {
  type.Field("m_InitialHealth", &DestructibleObject::m_InitialHealth);
  type.Field("m_DamageResistance", &DestructibleObject::m_DamageResistance);
  type.Field("m_DestroyedVersion", &DestructibleObject::m_DestroyedVersion).Required();
  type.Field("m_DebrisFragments", &DestructibleObject::m_DebrisFragments);
  type.Field("m_ApplyDefaultDebrisForce", &DestructibleObject::m_ApplyDefaultDebrisForce);
  type.Field("m_CustomDebrisForceMult", &DestructibleObject::m_CustomDebrisForceMult);
}

void DestructibleObject::TakeDamage(DamageInfo info) {
  if (m_Destroyed) return;
  // The sign of Delta does not matter here: with a resistance of 0.25, a Delta of -40 costs 30
  // health.
  const float damage = std::abs(info.Delta) * (1 - m_DamageResistance.GetDamageResistance(info));
  // The clamp lands on exactly 0 when a hit costs more than is left, which is what lets the next
  // line test for equality.
  m_CurrentHealth = Clamp(m_CurrentHealth - damage, 0, m_InitialHealth);
  if (m_CurrentHealth == 0) DestroyObject(info);
}

void DestructibleObject::DestroyObject(const DamageInfo& info) {
  // The broken version has to sit beside the prop, not beneath it, before the prop is destroyed
  // below.
  m_DestroyedVersion->SetParent(Owner()->Parent());
  m_DestroyedVersion->SetActive(true);
  for (const DebrisFragment& fragment : m_DebrisFragments) Scatter(fragment, info);
  m_Destroyed = true;
  Destroy(Owner());
}

void DestructibleObject::Scatter(const DebrisFragment& fragment, const DamageInfo& info) const {
  if (m_ApplyDefaultDebrisForce) return fragment.ApplyDefaultForce();
  // Splits the impulse evenly: 60 over four fragments at a multiplier of 1 gives 15 each. The
  // count cannot be zero, because DestroyObject calls this once for each fragment in the list.
  const float share = m_CustomDebrisForceMult * info.HitImpulse / static_cast<float>(m_DebrisFragments.size());
  const Vec3 outwards = fragment.Fragment()->Position() - Position();
  // The sum is not normalised, so a piece farther from the prop's position is pushed harder.
  fragment.ApplyCustomForce((kDown + info.HitDirection + outwards) * share, ForceMode::kImpulse);
}

}  // namespace Brackfell
