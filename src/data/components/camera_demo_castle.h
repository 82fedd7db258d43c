#pragma once

#include "engine/scene/component.h"

/// A free camera for looking round a demonstration scene: the mouse turns it and the keys move it.
class cameraDemoCastle : public engine::Component {
 public:
  float speed = 0;  ///< Metres a second.

  static void Describe(engine::Type<cameraDemoCastle>& type);

 private:
  void OnFrame() override;
};
