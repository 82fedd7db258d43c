#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears, usually on the camera. With none, every sound is heard as if it were close by.
class AudioListener : public Component {
 public:
  /// Of those that are active and enabled, the last to become so.
  static Ref<AudioListener> Current();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
