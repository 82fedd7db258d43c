/*
 * Describes a surface asset to reflection and derives two things from its fields: a hash set of
 * textures for lookup, and an ordered list of effect pairs. CacheTextures has to run before
 * HasTexture can match, and again whenever RegisteredTextures changes.
 */
#include "fps/core/surfaces/surface_info.h"

#include "engine/prelude.h"
#include "engine/render/texture.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(SurfaceInfo);

void SurfaceInfo::EffectPair::Describe(Type<SurfaceInfo::EffectPair>& type) {
  type.Field("AudioEffect", &SurfaceInfo::EffectPair::AudioEffect);
  type.Field("VisualEffect", &SurfaceInfo::EffectPair::VisualEffect);
}

void SurfaceInfo::Describe(Type<SurfaceInfo>& type) {
  type.Field("RegisteredTextures", &SurfaceInfo::RegisteredTextures);
  type.Field("SoftFootstepEffect", &SurfaceInfo::SoftFootstepEffect);
  type.Field("HardFootstepEffect", &SurfaceInfo::HardFootstepEffect);
  type.Field("FallImpactEffect", &SurfaceInfo::FallImpactEffect);
  type.Field("BulletHitEffect", &SurfaceInfo::BulletHitEffect);
  type.Field("SlashEffect", &SurfaceInfo::SlashEffect);
  type.Field("StabEffect", &SurfaceInfo::StabEffect);
}

void SurfaceInfo::CacheTextures() { m_CachedTextures = {RegisteredTextures.begin(), RegisteredTextures.end()}; }

std::vector<SurfaceInfo::EffectPair> SurfaceInfo::Effects() const {
  // The pool builder casts positions in this list to SurfaceEffects, so index 3 must remain
  // BulletHit.
  return {SoftFootstepEffect, HardFootstepEffect, FallImpactEffect, BulletHitEffect, SlashEffect, StabEffect};
}

}  // namespace Brackfell
