/*
 * Prepares a solid and a faded copy of each coloured material when the object is created, then
 * swaps between them at intervals according to where the object stands relative to the camera's
 * target. The copies are made once, so a later change of opacity does not reach them.
 */
#include "world/effects/transparent_behind_fx.h"

#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "survival/camera/the_camera.h"
#include "survival/tools/material_tool.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(TransparentBehindFX);

void TransparentBehindFX::Describe(Type<TransparentBehindFX>& type) {
  type.Field("opacity", &TransparentBehindFX::opacity);
  type.Field("distance", &TransparentBehindFX::distance);
  type.Field("refresh_rate", &TransparentBehindFX::refresh_rate);
}

void TransparentBehindFX::OnCreated() {
  see_list.Add(this);
  select = GetComponent<Selectable>();
  for (const auto renderer : GetComponentsInChildren<MeshRenderer>()) {
    for (size_t index = 0; index < renderer->materials.size(); ++index) AddSlot(renderer, index);
  }
}

void TransparentBehindFX::AddSlot(Ref<MeshRenderer> renderer, size_t index) {
  const auto material = renderer->materials[index];
  if (!MaterialTool::HasColor(material)) return;
  const auto transparent = material->Copy();
  // Scales the authored alpha instead of replacing it: 0.8 at an opacity of 0.5 becomes 0.4.
  transparent->color.a *= opacity;
  MaterialTool::ChangeRenderMode(transparent, BlendMode::Fade);
  slots.push_back({renderer, index, material->Copy(), transparent});
}

void TransparentBehindFX::OnFrame() {
  // While the selectable is inactive the timer stands still and the materials stay as they were
  // last set.
  if (select && !select->IsActive()) return;
  timer += Time::Delta();
  if (timer <= refresh_rate) return;
  timer = 0;

  const bool see_through = IsInTheWay();
  for (const Slot& slot : slots) {
    // The renderer may have gone, or its material list shrunk, since the slot was recorded.
    if (!slot.renderer || slot.index >= slot.renderer->materials.size()) continue;
    slot.renderer->materials[slot.index] = see_through ? slot.transparent : slot.solid;
  }
}

bool TransparentBehindFX::IsInTheWay() const {
  const auto camera = TheCamera::Get();
  if (!camera) return false;
  const Vec3 offset = Position() - camera->GetTargetPos();
  // A negative dot product means the object lies on the near side of the target. With the camera
  // facing +z, an offset of 3 metres along -z gives -1 and fades at the default distance of 5; the
  // same offset along +z does not.
  return Dot(camera->GetFacingFront(), Normalized(offset)) < 0 && Length(offset) < distance;
}

}  // namespace Thornvale
