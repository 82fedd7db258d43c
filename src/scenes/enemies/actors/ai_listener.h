#pragma once

#include "engine/scene/component.h"
#include "scenes/enemies/actors/alerts.h"
#include "scenes/enemies/listeners.h"
#include "scenes/enemies/object_registry.h"

namespace Mirelock {

/// A character's ears: passes alerts on to the components beside it.
class AIListener : public engine::Component {
 public:
  float Hearing = 1;  ///< Factor on the range of every alert.

  static void Describe(engine::Type<AIListener>& type);

  void Hear(const GeneratedAlert& alert);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Listeners<IAlertListener> _listeners;
};

using AIListeners = ObjectRegistry<AIListener>;

}  // namespace Mirelock
