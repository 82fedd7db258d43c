#pragma once

#include "data/tools/component_single_get.h"
#include "survival_ui/widgets.h"

namespace Thornvale {
class Construction;
}

/// Facility action buttons: the group that floats over the facility that the player clicked last.
class L_设施操作按钮 : public ComponentSingleGet<L_设施操作按钮> {
 public:
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Button> m_销毁按钮;  ///< Destroy.
  engine::Ref<engine::ui::Button> m_买;        ///< Buy.
  engine::Ref<engine::ui::Button> m_卖;        ///< Sell.
  engine::Ref<engine::ui::Button> m_进入按钮;  ///< Enter: use the facility.
  engine::Ref<engine::ui::Button> m_怪物袭击;  ///< Monster attack.
  engine::Ref<engine::ui::Button> m_随机事件;  ///< Random event.
  engine::Ref<engine::ui::Text> m_上标信息;    ///< Caption above the buttons.

  static void Describe(engine::Type<L_设施操作按钮>& type);

  /// The clicked facility.
  static engine::Ref<Thornvale::Construction> construction();
  /// Facility button position: the player's, plus half the way from `target` to the camera.
  static engine::Vec3 f_设施按钮位置(engine::Vec3 target);

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  void ShowButtons(const Thornvale::Construction& facility);
  void ShowCaption(const Thornvale::Construction& facility);
  void EnterFacility();
  void DestroyFacility();
};
