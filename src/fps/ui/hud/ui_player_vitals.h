#pragma once

#include <vector>

#include "engine/math/gradient.h"
#include "fps/core/events/value.h"
#include "fps/ui/user_interface_behaviour.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// The health and stamina bars.
class UI_PlayerVitals : public UserInterfaceBehaviour {
 public:
  /// One bar. A second one beneath it marks a large drop for a moment. Speeds are units of the stat a frame.
  class PlayerStatHUD {
   public:
    engine::Ref<engine::ui::Image> m_StatBar;
    engine::Ref<engine::ui::Image> m_StatBarBG;
    engine::Gradient m_StatColorOverTime;  ///< By how full the bar is.
    bool m_FastChangeBarEnabled = false;
    float m_FastChangeThreshold = 15;
    float m_FastChangeBarStay = 1;  ///< Seconds.
    float m_FastChangeBarSpeed = 0.1F;
    engine::Ref<engine::ui::Image> m_FastChangeBar;
    bool m_AnimateStatBarBG = false;  ///< The background pulses while the stat is not full.
    float m_StatBGAnimSpeed = 0.1F;
    engine::Gradient m_StatBGColorOverTime;
    float max = 0;

    static void Describe(engine::Type<PlayerStatHUD>& type);

    /// Follows `stat` for as long as `host`, its owner, lives. Answers false if it has no bar.
    bool Init(engine::Component& host, Value<float>& stat);
    void Animate();

   private:
    void OnStatChanged(float value);
    float Share(float amount) const { return max > 0 ? amount / max : 0; }

    Value<float>* m_AttachedStatValue = nullptr;
    float m_CurrentAnimStatus = 0;
    float m_NextTimeRestoreFastChangeBar = 0;
    bool m_FastChangeBarActive = false;
  };

  PlayerStatHUD m_HealthHUD;
  PlayerStatHUD m_StaminaHUD;

  static void Describe(engine::Type<UI_PlayerVitals>& type);

  void OnPostAttachment() override;

 private:
  void OnFrame() override;
  void Attach(PlayerStatHUD& hud, Value<float>& stat, float max);

  std::vector<PlayerStatHUD*> m_PlayerVitalSettings;  ///< Those that work.
};

}  // namespace Brackfell::UserInterface
