/*
 * Turns hits into leaks that drain the barrel together. TakeDamage adds a jet to m_WaterLeaks, and
 * OnFrame lowers the remaining water by the number of jets, then derives jet speed and body mass
 * from how full the barrel still is. Once it is dry, both return early.
 */
#include "fps/core/props/water_barrel.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(WaterBarrel);

void WaterBarrel::Describe(Type<WaterBarrel>& type) {
  type.Field("m_AudioSource", &WaterBarrel::m_AudioSource).Required();
  type.Field("m_Rigidbody", &WaterBarrel::m_Rigidbody).Required();
  type.Field("m_MassWithoutWater", &WaterBarrel::m_MassWithoutWater);
  type.Field("m_WaterFX", &WaterBarrel::m_WaterFX).Required();
  type.Field("m_WaterQuantity", &WaterBarrel::m_WaterQuantity);
  type.Field("m_DefaultStartSpeed", &WaterBarrel::m_DefaultStartSpeed);
}

// The body's starting mass counts as that of a full barrel.
void WaterBarrel::OnCreated() {
  m_CurrentWaterQuantity = m_WaterQuantity;
  m_InitialMass = m_Rigidbody->mass;
}

void WaterBarrel::TakeDamage(DamageInfo info) {
  if (m_CurrentWaterQuantity <= 0 || Approximately(info.HitPoint, kZero) || Approximately(info.HitDirection, kZero))
    return;
  // Without a surface normal, the jet points back against the direction of the hit.
  const Vec3 facing = Approximately(info.HitNormal, kZero) ? -info.HitDirection : info.HitNormal;
  m_WaterLeaks.push_back(Instantiate(m_WaterFX, info.HitPoint, LookRotation(facing), Owner()));
  // One sound serves all the leaks, so only the first starts it.
  if (m_WaterLeaks.size() == 1) m_AudioSource->Play();
}

void WaterBarrel::OnFrame() {
  if (m_CurrentWaterQuantity <= 0 || m_WaterLeaks.empty()) return;
  // Each leak takes one unit a second: a quantity of 10 lasts 5 seconds with two leaks.
  m_CurrentWaterQuantity -= Time::Delta() * static_cast<float>(m_WaterLeaks.size());
  // The last step may go below zero; clamping gives exactly 0, so the tests below stop the jets
  // and the sound in that same frame.
  const float fullness = Clamp01(m_CurrentWaterQuantity / m_WaterQuantity);
  for (const auto leak : m_WaterLeaks) {
    leak->speed = Vec2(fullness * m_DefaultStartSpeed);
    if (fullness == 0) leak->Stop();
  }
  if (fullness == 0) m_AudioSource->Stop();
  // Half full, a barrel that began at 45 with a dry mass of 15 weighs 30.
  m_Rigidbody->mass = Lerp(m_MassWithoutWater, m_InitialMass, fullness);
}

}  // namespace Brackfell
