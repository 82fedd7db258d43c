#pragma once

#include <functional>

#include "engine/render/draw_queue.h"
#include "engine/render/gl/finishing_pass.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/lighting.h"
#include "engine/render/sun_shadow.h"
#include "engine/render/triangle_list.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// The passes of a picture, in order: shadows; the solids of held items, then of the world; the sky; what is seen
/// through in the world, then of held items; finishing; the overlay.
class Pipeline {
 public:
  Pipeline();

  void Draw(const RenderTarget& output, float render_scale, const TriangleList& overlay);
  /// Compiles the shaders that nearly every fight draws with.
  void WarmUp();
  RenderStatistics Statistics() const { return device_.statistics; }

 private:
  void Gather(const Camera& camera);
  void DrawShadowMap();
  void SetView(const View& view);
  void DrawSolids(const DrawQueue& queue);
  /// Its effects too.
  void DrawSeeThrough(const DrawQueue& queue);

  Device device_;
  MeshPass meshes_{device_};
  FlatPass flats_{device_};
  FinishingPass finishing_{device_};
  SkyPass sky_{device_};
  SunShadow shadow_;
  RenderTarget shadow_map_{RenderTarget::Layout::kShadowMap};
  Lighting lighting_;
  DrawQueue world_;
  DrawQueue held_;
  TriangleList effects_;
};

}  // namespace engine::gl
