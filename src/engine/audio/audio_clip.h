#pragma once

#include <optional>

#include "engine/content/asset.h"

namespace engine {

/// A WAV or Ogg file under "sounds/". It is decoded when it is first heard.
class AudioClip : public Asset {
 public:
  static void Describe(Type<AudioClip>& type);

  /// Seconds. A damaged file is logged once, and has the length 0.
  float Length() const;

 private:
  mutable std::optional<float> length_;
};

}  // namespace engine
