#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

/// An effect that removes itself.
class SpawnFX : public engine::Component {
 public:
  float lifetime = 5;  ///< Seconds.

  static void Describe(engine::Type<SpawnFX>& type);

 private:
  void OnFirstFrame() override;
};

}  // namespace Thornvale
