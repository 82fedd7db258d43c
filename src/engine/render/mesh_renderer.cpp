/*
 * Hands an object's mesh to the draw queue and tells where that mesh lies in the world. Local
 * bounds are carried through the owner's matrix, and the result serves both the visibility test
 * and the queued entry.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

ENGINE_REGISTER(MeshRenderer);

MeshRenderer::MeshRenderer() : materials{Material::Default()} {}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Field("model", &MeshRenderer::model);
  type.Field("materials", &MeshRenderer::materials);
  type.Field("cast_shadows", &MeshRenderer::cast_shadows);
  type.Field("receive_shadows", &MeshRenderer::receive_shadows);
}

Ref<Material> MeshRenderer::SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }

void MeshRenderer::SetSharedMaterial(const Ref<Material>& material) {
  // The list is public and may have been emptied, and taking the front of an empty vector is
  // undefined, so a slot is made first.
  if (materials.empty()) materials.emplace_back();
  materials.front() = material;
}

Bounds MeshRenderer::WorldBounds() {
  return (model ? model->LocalBounds() : Bounds()).Transformed(Owner()->WorldMatrix());
}

bool MeshRenderer::IsVisible() {
  const Ref<Camera> camera = Camera::Main();
  return camera && model && IsActiveAndEnabled() &&
         Frustum(camera->CurrentView().ViewProjection()).MaySee(WorldBounds());
}

void MeshRenderer::Submit(DrawQueue& queue) {
  if (model) queue.Add(Placed());
}

// Submit checks the model before it calls this. WorldBounds is virtual, so an override changes
// what is queued here as well as what IsVisible tests.
PlacedMesh MeshRenderer::Placed() {
  return {model.Get(), materials, Owner()->WorldMatrix(), WorldBounds(), nullptr, cast_shadows, receive_shadows};
}

}  // namespace engine
