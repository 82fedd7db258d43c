#pragma once

#include <string>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

/// A developer's panel with a clock and a log, for watching the advertising service on a phone.
class RewardManage : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_时间;  ///< Time.
  engine::Ref<engine::ui::Text> m_信息;  ///< The log.
  float datelTime = 0;                   ///< Seconds.
  static inline engine::Ref<RewardManage> Instance;

  static void Describe(engine::Type<RewardManage>& type);

  static void Log(const std::string& line);

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
};
