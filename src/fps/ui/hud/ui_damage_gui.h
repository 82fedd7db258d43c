#pragma once

#include "fps/core/damage/damage_info.h"
#include "fps/ui/user_interface_behaviour.h"

namespace engine::ui {
class Image;
class Rect;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// Reddens the screen when the player is hurt, and points at where the hit came from.
class UI_DamageGUI : public UserInterfaceBehaviour {
 public:
  /// Fades an image in quickly and out slowly. Its speeds are shares of the remaining way a second.
  class ImageFader {
   public:
    engine::Ref<engine::ui::Image> m_Image;
    float m_MinAlpha = 0.4F;  ///< The lowest peak.
    float m_FadeInSpeed = 25;
    float m_FadeOutSpeed = 0.3F;
    float m_FadeOutPause = 0.5F;  ///< Seconds at the peak.

    static void Describe(engine::Type<ImageFader>& type);

    bool Fading() const { return m_FadeHandler.IsRunning(); }

    /// Starts again from the present alpha. `host` runs the routine, and must own this fader.
    void DoFadeCycle(engine::Component& host, float targetAlpha);

   private:
    engine::Routine Cycle(float peak);
    engine::Routine Approach(float alpha, float speed);

    engine::RoutineHandle m_FadeHandler;
  };

  ImageFader m_BloodScreenFader;
  engine::Ref<engine::ui::Rect> m_DamageIndicatorRT;
  ImageFader m_DamageIndicatorFader;
  int m_DamageIndicatorDistance = 128;

  static void Describe(engine::Type<UI_DamageGUI>& type);

  void OnPostAttachment() override;

 private:
  void OnFrame() override;
  void OnHealthChanged(const DamageInfo& damage);

  engine::Vec3 m_LastHitPoint;
};

}  // namespace Brackfell::UserInterface
