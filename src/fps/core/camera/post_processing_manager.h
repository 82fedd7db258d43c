#pragma once

#include "fps/core/entity/singleton.h"

namespace engine {
class PostProcessProfile;
class PostProcessVolume;
}  // namespace engine

namespace Brackfell {

class Player;

/// Blurs the view while aiming or choosing an item, and drains its colour while the player is dead.
class PostProcessingManager : public Singleton<PostProcessingManager> {
 public:
  engine::Ref<engine::PostProcessVolume> m_MainPPVolume;
  engine::Ref<engine::PostProcessVolume> m_WorldPPVolume;
  bool m_EnableAimDOF = true;
  bool m_EnableItemWheelDOF = true;
  float m_DeathAnimSpeed = 1;
  float m_MinColorSaturation = -1;  ///< -1 is grey.

  static void Describe(engine::Type<PostProcessingManager>& type);

  static void EnableDOF(engine::Ref<engine::PostProcessProfile> profile, bool enable);
  void DoDeathAnim();
  void RestoreDefaultProfile() { m_PlayerDead = false; }

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void ListenToPlayer();
  engine::Routine C_DoDeathAnim();

  engine::Ref<engine::PostProcessProfile>
      m_EditorMainProfile;  ///< The authored profiles, which other scenes may share.
  engine::Ref<engine::PostProcessProfile> m_EditorWorldProfile;
  engine::Ref<engine::PostProcessProfile> m_MainProfile;
  engine::Ref<engine::PostProcessProfile> m_WorldProfile;
  engine::Ref<Player> m_Player;
  float m_DefaultSaturation = 0;
  bool m_PlayerDead = false;
};

}  // namespace Brackfell
