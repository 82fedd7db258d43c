#include "engine/render/gl/pipeline.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/post_process.h"
#include "engine/scene/scene_object.h"

namespace engine::gl {
namespace {

constexpr int kShadowMapSize = 2048;
constexpr int kSoftwareShadowMapSize = 1280;
constexpr float kShadowSlopeBias = 1.5F;
constexpr float kShadowConstantBias = 3;

const Camera* HeldItemsCamera() {
  for (const Camera* camera : Roster<Camera>::All()) {
    if (camera->held_items) return camera;
  }
  return nullptr;
}

/// Sorted, for searching.
std::vector<const Drawable*> DrawablesHeldBefore(const Camera* camera) {
  std::vector<const Drawable*> drawables;
  if (!camera) return drawables;
  for (const Ref<Drawable>& drawable : camera->held_items->GetComponentsInChildren<Drawable>()) {
    drawables.push_back(drawable.Get());
  }
  std::ranges::sort(drawables);
  return drawables;
}

bool SeesAboveHorizon(const View& view) {
  return view.forward.y + std::abs(view.up.y) * view.half_size.y + std::abs(view.right.y) * view.half_size.x > 0;
}

Vec3 GradedHorizon(const ViewUniforms& uniforms) {
  const float luminance = glm::dot(uniforms.horizon, Vec3(0.299F, 0.587F, 0.114F));
  return glm::mix(Vec3(luminance), uniforms.horizon, uniforms.saturation);
}

}  // namespace

Pipeline::Pipeline() : shadow_(device_.IsSoftware() ? kSoftwareShadowMapSize : kShadowMapSize) {}

void Pipeline::Draw(const RenderTarget& output, float render_scale, const TriangleList& overlay) {
  device_.BeginPicture();
  finishing_.LayOn(overlay.Vignettes());
  if (const Ref<Camera> camera = Camera::Main()) {
    Gather(*camera);
    if (lighting_.HasShadows()) DrawShadowMap();
    finishing_.BeginScene(glm::round(Vec2(output.Size()) * render_scale), GradedHorizon(lighting_.uniforms));
    // Held items are nearer than all the world, so their solids go first and spare the shading of what they hide.
    glDepthRangef(0, kHeldDepthShare);
    DrawSolids(held_);
    glDepthRangef(kHeldDepthShare, 1);
    DrawSolids(world_);
    if (SeesAboveHorizon(world_.CameraView())) sky_.Draw(world_.CameraView(), lighting_.uniforms);
    glDepthRangef(kHeldDepthShare, 1);
    DrawSeeThrough(world_);
    glDepthRangef(0, kHeldDepthShare);
    DrawSeeThrough(held_);
    glDepthRangef(0, 1);
    finishing_.Finish(output, PostProcessVolume::CombinedDepthOfField(), world_.CameraView(), held_.CameraView());
  } else if (!overlay.Vignettes().empty()) {
    // The overlay's vignettes are laid on while finishing, so an empty scene is finished for them.
    finishing_.BeginScene(output.Size(), Vec3(0));
    finishing_.Finish(output, {}, {}, {});
  } else {
    output.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  flats_.DrawOverlay(overlay, output.Size());
}

void Pipeline::WarmUp() {
  // Each program takes a megabyte or two of the driver's memory, so only those that nearly every fight draws with are
  // made here: models, figures, the ground and leaves, near and far, in the sun's shadow or not. How many lamps reach a
  // draw differs from scene to scene, and those programs are made as they are needed.
  for (const unsigned kind : {0u, unsigned{kSkinned}, kTextured | kMottled, unsigned{kTwoSided}}) {
    for (const unsigned fog : {0u, unsigned{kBeforeFog}}) {
      device_.Use(Shader::kMesh, kind | fog);
      device_.Use(Shader::kMesh, kind | fog | kShadowed);
    }
  }
  device_.Use(Shader::kMesh, kOutline);
  device_.Use(Shader::kFlat, kInWorld | kTextured);
}

void Pipeline::Gather(const Camera& camera) {
  const View view = camera.CurrentView();
  lighting_ = Lighting::Gather(view);
  ViewUniforms& uniforms = lighting_.uniforms;
  uniforms.time = Time::SinceSceneLoad();
  uniforms.aspect = camera.Aspect();
  uniforms.saturation = 1 + PostProcessVolume::CombinedGrading().saturation / 100;
  if (lighting_.HasShadows()) {
    shadow_.Follow(view, uniforms.to_sun, lighting_.shadow_distance);
    uniforms.world_to_shadow = shadow_.WorldToMap();
    uniforms.shadow_texel = 1.0F / static_cast<float>(shadow_.MapSize());
    uniforms.shadow_texel_metres = shadow_.TexelMetres();
  }

  const Camera* held_camera = HeldItemsCamera();
  const std::vector<const Drawable*> held_drawables = DrawablesHeldBefore(held_camera);
  world_.Begin(view, lighting_, lighting_.HasShadows() ? &shadow_ : nullptr);
  held_.Begin(held_camera ? held_camera->CurrentView() : view, lighting_, nullptr);
  for (Drawable* drawable : Roster<Drawable>::All()) {
    DrawQueue& queue = std::ranges::binary_search(held_drawables, drawable) ? held_ : world_;
    Guarded(*drawable, [&] { drawable->Submit(queue); });
  }
  world_.Sort();
  held_.Sort(&world_);
}

void Pipeline::DrawShadowMap() {
  shadow_map_.Resize(glm::ivec2(shadow_.MapSize()));
  shadow_map_.Bind();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Only where the shadowed part of the view reads it: the rest of the map would be drawn for nothing.
  const glm::ivec4 read = shadow_.TexelsCovering(world_.ShadedCorners(), SunShadow::kReachTexels);
  glEnable(GL_SCISSOR_TEST);
  glScissor(read.x, read.y, read.z, read.w);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
  device_.SetView({.view_projection = shadow_.ViewProjection()});
  meshes_.DrawDepth(world_.ShadowCasters(), lighting_.uniforms.to_sun);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  BindTexture(TextureUnit::kShadowMap, shadow_map_.DepthTexture());
}

void Pipeline::SetView(const View& view) {
  lighting_.uniforms.view_projection = view.ViewProjection();
  lighting_.uniforms.eye = view.eye;
  device_.SetView(lighting_.uniforms);
  glEnable(GL_DEPTH_TEST);
}

void Pipeline::DrawSolids(const DrawQueue& queue) {
  SetView(queue.CameraView());
  meshes_.DrawSolids(queue.Solids(), lighting_.lamps, queue.CameraView().eye);
}

void Pipeline::DrawSeeThrough(const DrawQueue& queue) {
  SetView(queue.CameraView());
  meshes_.DrawInOrder(queue.SeeThrough(), lighting_.lamps);
  effects_.Clear();
  queue.PaintEffects(effects_);
  flats_.DrawInWorld(effects_);
}

}  // namespace engine::gl
