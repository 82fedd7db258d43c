#pragma once

#include <string>

#include "engine/scene/component.h"
#include "fps/core/effects/sound_player.h"
#include "fps/core/events/value.h"

namespace Thornvale {
class ItemData;
}

namespace engine {
class Collider;
}

namespace Brackfell {

class Humanoid;

/// Something that the player can select by looking at it, and use by pressing and releasing the interact input.
class InteractiveObject : public engine::Component {
 public:
  /// All are heard from nowhere.
  struct InteractionAudio {
    SoundPlayer RaycastStartAudio;
    SoundPlayer RaycastEndAudio;
    SoundPlayer InteractionStartAudio;
    SoundPlayer InteractionEndAudio;

    static void Describe(engine::Type<InteractionAudio>& type);
  };

  engine::Ref<Thornvale::ItemData> itemData;  ///< The survival item that it stands for, if any.
  Value<float> InteractionProgress;           ///< Seconds since the press; 0 when there is none.
  Value<std::string> InteractionText;
  bool m_InteractionEnabled = true;
  InteractionAudio m_InteractionAudio;
  engine::Event<> m_InteractionEvent;

  static void Describe(engine::Type<InteractiveObject>& type);

  bool InteractionEnabled() const { return m_InteractionEnabled; }
  void SetInteractionEnabled(bool enabled) { m_InteractionEnabled = enabled; }

  virtual void OnRaycastStart(engine::Ref<Humanoid> humanoid);
  virtual void OnRaycastUpdate(engine::Ref<Humanoid> /*humanoid*/) {}
  virtual void OnRaycastEnd(engine::Ref<Humanoid> humanoid);
  virtual void OnInteractionStart(engine::Ref<Humanoid> humanoid);
  virtual void OnInteractionUpdate(engine::Ref<Humanoid> humanoid);
  virtual void OnInteractionEnd(engine::Ref<Humanoid> humanoid);

 protected:
  void OnCreated() override;
  /// The prompt, worked out afresh.
  std::string m_InteractionText() const;
  virtual bool IsBroken() const { return false; }

 private:
  float m_InteractStart = 0;
};

/// What the player's view selects.
class RaycastInfo {
 public:
  RaycastInfo(engine::Ref<engine::Collider> collider, engine::Ref<Brackfell::InteractiveObject> interactiveObject)
      : Collider(collider),
        InteractiveObject(interactiveObject),
        IsInteractive(interactiveObject && interactiveObject->InteractionEnabled()) {}

  const engine::Ref<engine::Collider> Collider;
  const engine::Ref<Brackfell::InteractiveObject> InteractiveObject;  ///< Turns empty when a pickup is taken.
  const bool IsInteractive;
};

}  // namespace Brackfell
