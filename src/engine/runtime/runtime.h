#pragma once

namespace engine {

/// The order of a frame.
class Runtime {
 public:
  /// Everything but reading the window's events and drawing.
  static void RunFrame(float real_seconds);
};

}  // namespace engine
