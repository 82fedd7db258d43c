#pragma once

#include <memory>

#include "data/settings/scene_field.h"
#include "engine/scene/component.h"

class FieldEventsAsset;
struct IntrusionEvent;

namespace Thornvale {
class PlayerData;
struct EventBaseData;
struct FieldEventData;
struct PlayerLevelData;
}  // namespace Thornvale

/// The shelter's gate, which keeps five field events scheduled in the save.
class Gate : public engine::Component {
 public:
  Brackfell::SceneField m_避难所_怪物来袭;  ///< The scene of an attack; the settings asset's is the one in use.
  engine::Ref<FieldEventsAsset> eventsAsset;
  bool m_初始化完成 = false;  ///< Initialised: the save has its five events.
  static inline engine::Ref<Gate> Instance;

  static void Describe(engine::Type<Gate>& type);

  /// Any event: mostly an easy one, and a hard one more often as the days pass.
  std::shared_ptr<IntrusionEvent> f_任意事件();
  /// Points the entry at a newly drawn event that starts counting down now.
  void Schedule(Thornvale::EventBaseData& entry);
  /// Field events: opens their window.
  void f_野外事件();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  engine::Routine Initialize();
  engine::Routine IndexTable();
  void DropUnknownEvents();
  int TopUp();

  std::shared_ptr<Thornvale::PlayerLevelData> playerLevelData;
  std::shared_ptr<Thornvale::FieldEventData> fieldEventData;
  std::shared_ptr<Thornvale::PlayerData> playerData;
};
