#pragma once

#include "engine/scene/component.h"

namespace Thornvale::WorldGen {

/// Where in its zone an object may stand.
enum class WorldGenObjectType {
  Default = 0,     ///< At least its `size` from the border.
  AvoidEdge = 10,  ///< At least `edge_dist` from it.
  NearEdge = 12,   ///< Between its `size` and `edge_dist` from it.
};
ENGINE_ENUM(WorldGenObjectType, Default, AvoidEdge, NearEdge);

/// Tells how much room a template needs when it is scattered. Without it, its first collider is measured.
class WorldGenObject : public engine::Component {
 public:
  float size = 1;        ///< Metres kept clear of everything.
  float size_group = 1;  ///< Metres kept clear of its own group.
  WorldGenObjectType type = WorldGenObjectType::Default;
  float edge_dist = 0;  ///< Metres.

  static void Describe(engine::Type<WorldGenObject>& description);
};

}  // namespace Thornvale::WorldGen
