#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Thornvale {
struct FieldEventData;
class PlayerData;
}  // namespace Thornvale

/// Scene settlement: ends an encounter with a countdown on the text beside it, and writes any fight back to the save.
class L_场景结算 : public engine::Component {
 public:
  static void Describe(engine::Type<L_场景结算>& type);

  /// Known from its first frame on.
  static engine::Ref<L_场景结算> Instance() { return instance; }

  /// Encounter set-up: a frame later, takes the save's events and hides the panel.
  void f_遭遇战初始化();
  /// Victory, in an encounter. Of victory and defeat, the first counts.
  void f_通关();
  /// Encounter settlement: victory, in any scene that has been set up as one.
  void f_遭遇战结算();
  /// Defeat, in an encounter: back to the last save.
  void f_失败();
  /// Settle the scene's values: the write-back. Only the first call counts.
  void f_场景状态数值结算();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Shows the panel, unless an ending has begun already.
  bool BeginEnding();
  engine::Routine CountDown();
  engine::Routine Win();
  engine::Routine Lose();
  void PayRewards();

  static inline engine::Ref<L_场景结算> instance;

  engine::Ref<engine::ui::Text> m_text;
  std::shared_ptr<Thornvale::PlayerData> playerData;
  std::shared_ptr<Thornvale::FieldEventData> fieldEvData;
  bool is_ending = false;
  bool is_written_back = false;
};
