#pragma once

#include "engine/scene/component.h"

namespace engine {
namespace ui {
class Text;
}
}  // namespace engine

namespace Thornvale {

/// Shows the smoothed frame time in the upper left corner of the screen.
class FrameRate : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> label;

  static void Describe(engine::Type<FrameRate>& type);

 private:
  void OnFrame() override;

  float average_delta = 0;  ///< Seconds.
};

}  // namespace Thornvale
