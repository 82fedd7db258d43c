#pragma once

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/projection.h"

namespace engine::ui {

class Graphic;

/// An enabled graphic, with all that its ancestors do to it.
struct Element {
  Ref<Graphic> graphic;
  Area area;  ///< In its own space.
  Projection projection;
  Area clip;  ///< The pixels that the screen and the masks leave it.
  GroupState group;
  bool masked = false;
  bool in_world = false;

  /// Its colour's alpha, with the tint and the groups.
  float Opacity() const;
};

/// The elements of all canvases, in drawing order.
std::vector<Element> CollectElements();

}  // namespace engine::ui
