/*
 * Gives all the colliders found under the object one surface, once, on the first frame; colliders
 * added later are not covered.
 */
#include "fps/core/surfaces/all_material.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "fps/core/surfaces/surface_identity.h"
#include "fps/core/surfaces/surface_info.h"

using namespace engine;

using Brackfell::SurfaceIdentity;

ENGINE_REGISTER(L_全材质);

void L_全材质::Describe(Type<L_全材质>& type) { type.Field("surfaceInfo", &L_全材质::surfaceInfo); }

void L_全材质::OnFirstFrame() {
  colliders = GetComponentsInChildren<Collider>(Inactive::kInclude);
  for (const auto collider : colliders) {
    auto identity = collider->GetComponent<SurfaceIdentity>();
    // Added only where none exists, so colliders on the same object share one identity.
    if (!identity) identity = collider->Owner()->AddComponent<SurfaceIdentity>();
    identity->SetSurface(surfaceInfo);
  }
}
