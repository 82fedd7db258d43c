#pragma once

#include <string>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

/// Watch-ad window: asks whether to watch a video for an offer, or says that there is none. The game waits meanwhile.
class L_看广告窗口 : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> m_确认按钮;  ///< Confirm button: watch.
  engine::Ref<engine::ui::Button> m_取消按钮;  ///< Cancel button; content makes it close the window.
  engine::Ref<engine::ui::Text> m_信息;        ///< The prompt. Its first child is shown only with an offer.
  static inline std::string info;              ///< The last offer's prompt.

  static void Describe(engine::Type<L_看广告窗口>& type);

  /// Open the ad window, or warn that today's cap is reached.
  void f_打开广告窗口(const std::string& prompt);
  /// Support: closes the window and shows the video.
  void f_支持();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
};
