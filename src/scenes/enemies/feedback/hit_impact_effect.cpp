/*
 * Places a burst from the asset manager's prefab at a point, unrotated, and each burst destroys
 * itself desTime seconds after its first frame.
 */
#include "scenes/enemies/feedback/hit_impact_effect.h"

#include "data/settings/asset_manager.h"
#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(HitImpactEffect);

void HitImpactEffect::Describe(engine::Type<HitImpactEffect>& type) {
  type.Field("desTime", &HitImpactEffect::desTime);
}

void HitImpactEffect::Play(Vec3 position) {
  Instantiate(AssetManager::Instance()->m_预制件列表.远程冲击反馈, position, kIdentity);
}

void HitImpactEffect::OnFirstFrame() { Destroy(Owner(), desTime); }
