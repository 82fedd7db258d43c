/*
 * Switches a visible round between its loaded and spent looks and passes the field of view to the
 * materials of both.
 */
#include "fps/equipment/weapons/cartridge_object.h"

#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(CartridgeObject);

void CartridgeObject::Describe(Type<CartridgeObject>& type) {
  type.Field("m_FOVProperty", &CartridgeObject::m_FOVProperty);
  type.Field("m_ObjectToDisable", &CartridgeObject::m_ObjectToDisable);
  type.Field("m_ObjectToEnable", &CartridgeObject::m_ObjectToEnable);
}

// The member names fit the change to spent: false hides m_ObjectToDisable and shows
// m_ObjectToEnable, true does the reverse. Either may be unset.
void CartridgeObject::ChangeState(bool loaded) {
  if (m_ObjectToDisable) m_ObjectToDisable->SetEnabled(loaded);
  if (m_ObjectToEnable) m_ObjectToEnable->SetEnabled(!loaded);
}

void CartridgeObject::SetFOV(float fov) {
  for (const auto renderer : {m_ObjectToDisable, m_ObjectToEnable}) {
    if (renderer) renderer->SharedMaterial()->SetFloat(m_FOVProperty, fov);
  }
}

}  // namespace Brackfell
