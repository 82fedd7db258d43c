/*
 * Lights a flash from a prefab and dims it in a straight line until it destroys itself. Physics
 * steps advance its clock, and frames read it.
 */
#include "scenes/enemies/feedback/light_fire.h"

#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "engine/render/light.h"

using namespace engine;

ENGINE_REGISTER(LightFire);

void LightFire::Describe(Type<LightFire>& type) {
  type.Field("light", &LightFire::light).Required();
  type.Field("m_光强度", &LightFire::m_光强度);
  type.Field("m_窒息时间", &LightFire::m_窒息时间);
}

void LightFire::Play(Vec3 _位置, float _光强度, float _窒息时间) {
  const Ref<LightFire> flash = Instantiate(AssetManager::Instance()->m_预制件列表.m_枪火光预制, _位置, kIdentity);
  flash->Owner()->SetName("枪火 特效");
  flash->light->intensity = flash->m_光强度 = _光强度;
  flash->m_窒息时间 = _窒息时间;
}

void LightFire::OnPhysicsStep() { timeDateAdd += Time::Delta(); }

void LightFire::OnFrame() {
  // With a lifetime of 2, the light is at three quarters after 0.5 seconds. A lifetime of 0 goes
  // straight to destruction and never divides.
  if (timeDateAdd < m_窒息时间) {
    light->intensity = m_光强度 * (1 - timeDateAdd / m_窒息时间);
  } else {
    Destroy(Owner());
  }
}
