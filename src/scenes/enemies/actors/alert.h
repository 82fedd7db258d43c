#pragma once

#include "engine/scene/component.h"

namespace Mirelock {

class Actor;

/// Raises an alert where it stands, as an explosion does.
class Alert : public engine::Component {
 public:
  float Range = 20;
  bool AutoActivate = true;  ///< Whenever it is enabled.
  bool IsHostile = false;
  engine::Ref<Actor> Generator;  ///< The source, when the object has no actor of its own.

  static void Describe(engine::Type<Alert>& type);

  void Activate();

 private:
  void OnCreated() override;
  void OnEnabled() override;

  engine::Ref<Actor> _actor;
};

}  // namespace Mirelock
