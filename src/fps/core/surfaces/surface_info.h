#pragma once

#include <unordered_set>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/object.h"
#include "engine/reflect/describable.h"
#include "fps/core/effects/sound_player.h"

namespace engine {
class SceneObject;
class Texture;
}  // namespace engine

namespace Brackfell {

/// One kind of ground or material: the textures that stand for it, and how it sounds and looks when touched.
class SurfaceInfo : public engine::Asset {
 public:
  /// Either half may be left out.
  struct EffectPair {
    SoundPlayer AudioEffect;
    engine::Ref<engine::SceneObject> VisualEffect;  ///< Faces along the surface's normal.

    static void Describe(engine::Type<EffectPair>& type);
  };

  std::vector<engine::Ref<engine::Texture>> RegisteredTextures;
  EffectPair SoftFootstepEffect;
  EffectPair HardFootstepEffect;
  EffectPair FallImpactEffect;
  EffectPair BulletHitEffect;
  EffectPair SlashEffect;
  EffectPair StabEffect;

  static void Describe(engine::Type<SurfaceInfo>& type);

  void CacheTextures();
  bool HasTexture(engine::Ref<engine::Texture> texture) const { return m_CachedTextures.contains(texture); }
  /// In the order of `SurfaceEffects`.
  std::vector<EffectPair> Effects() const;

 private:
  std::unordered_set<engine::Ref<engine::Texture>> m_CachedTextures;
};

}  // namespace Brackfell
