#pragma once

#include <memory>

#include "fps/core/entity/humanoid.h"
#include "fps/core/events/activity.h"
#include "fps/core/events/attempt.h"
#include "fps/core/events/message.h"
#include "fps/core/events/value.h"

namespace engine {
class Collider;
}

namespace Brackfell {

class PlayerCamera;
class RaycastInfo;

/// The hub of the first-person avatar.
class Player : public Humanoid {
 public:
  static inline bool m_禁用装备切换 = false;  ///< Equipment switching is disabled, as during a throw.

  Activity Pause;
  Value<float> MoveCycle;  ///< Progress of the current footstep, 0 to 1.
  Message<> MoveCycleEnded;
  Value<std::shared_ptr<Brackfell::RaycastInfo>> RaycastInfo;  ///< What the view selects.
  Value<engine::Ref<engine::Collider>> ObjectInProximity;
  Value<bool> ViewLocked;
  Value<float> Stamina;
  Value<engine::Vec2> MoveInput;
  Value<engine::Vec2> LookInput;
  Value<float> ScrollValue;
  Attempt<> DestroyEquippedItem;
  Attempt<> ChangeUseMode;
  Activity Swimming;
  Activity OnLadder;
  Activity Sliding;
  engine::Ref<PlayerCamera> m_PlayerCamera;

  static void Describe(engine::Type<Player>& type);

  /// The player that was created last.
  static engine::Ref<Player> Instance() { return instance; }
  engine::Ref<PlayerCamera> Camera() const { return m_PlayerCamera; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  static inline engine::Ref<Player> instance;
};

}  // namespace Brackfell
