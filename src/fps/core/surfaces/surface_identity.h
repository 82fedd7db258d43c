#pragma once

#include "engine/scene/component.h"

namespace Brackfell {

class SurfaceInfo;

/// Says what the colliders of its object are made of, whatever their texture.
class SurfaceIdentity : public engine::Component {
 public:
  engine::Ref<SurfaceInfo> m_Surface;

  static void Describe(engine::Type<SurfaceIdentity>& type);

  engine::Ref<SurfaceInfo> Surface() const { return m_Surface; }
  void SetSurface(engine::Ref<SurfaceInfo> surface) { m_Surface = surface; }
};

}  // namespace Brackfell
