#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {

class Selectable;

/// Lifts a chest's lid while a panel shows its contents.
class ChestAnim : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> chest_lid;
  engine::Ref<engine::SceneObject> chest_lid_outline;  ///< Optional.
  engine::Ref<engine::AudioClip> open_sound;           ///< Optional, as the lid lifts.
  engine::Ref<engine::AudioClip> close_sound;          ///< Optional, as it falls.

  static constexpr char kSoundChannel[] = "chest";

  static void Describe(engine::Type<ChestAnim>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Quat start_rot;
  bool open = false;
  engine::Ref<Selectable> select;
};

}  // namespace Thornvale
