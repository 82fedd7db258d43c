#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {
struct EventBaseData;
struct FieldEventData;
}  // namespace Thornvale

/// Bunker monster-attack warning: counts down to the nearest field event, and starts its fight when the time is up.
class L_碉堡怪物来袭提示 : public engine::Component {
 public:
  using Entry = std::shared_ptr<Thornvale::EventBaseData>;
  using TimedEntry = std::pair<float, Entry>;  ///< With the game hours that it has left.

  engine::Ref<engine::ui::Text> m_text;
  static inline engine::Ref<L_碉堡怪物来袭提示> Instance;
  static inline bool m_怪物即将来袭 = false;       ///< Attack imminent: under three hours, in which there is no saving.
  static inline std::vector<TimedEntry> floEvent;  ///< Nearest first.

  static void Describe(engine::Type<L_碉堡怪物来袭提示>& type);

  /// Monsters attack: sets out for this entry's fight.
  void f_怪物来袭(const Entry& entry);
  /// 1 if `a` belongs after `b`, else -1.
  static int flosSortStoB(const TimedEntry& a, const TimedEntry& b) { return a.first > b.first ? 1 : -1; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  const std::vector<Entry>& eventBaseDatas() const;
  bool HasAllEvents() const;
  void TimeEvents();
  /// Wakes whoever sleeps when an attack comes near, while there is still time to get ready.
  void WakeTheSleepers();
  void ShowCountdown();

  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  std::shared_ptr<Thornvale::FieldEventData> fieldEventData;  ///< Null during the first frame.
  bool is_near = false;                                       ///< The attack is near enough to wake a sleeper.
};
