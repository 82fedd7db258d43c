#pragma once

#include "fps/core/entity/player_component.h"

namespace Brackfell {

/// Turns keyboard and mouse into requests to the hub.
class PlayerInput_PC : public PlayerComponent {
 public:
  static engine::Ref<PlayerInput_PC> Instance() { return instance; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void ReadMovement();
  void UseEquipment();

  static inline engine::Ref<PlayerInput_PC> instance;
};

}  // namespace Brackfell
