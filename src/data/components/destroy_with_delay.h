#pragma once

#include "engine/scene/component.h"

/// Destroys its object some time after its first frame.
class DestroyWithDelay : public engine::Component {
 public:
  float m_Delay = 0;  ///< Seconds.

  static void Describe(engine::Type<DestroyWithDelay>& type);

 private:
  void OnFirstFrame() override;
};
