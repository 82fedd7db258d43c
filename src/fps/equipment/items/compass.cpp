/*
 * Turns the compass rose against the player's heading in every late frame. `Initialize` must come
 * first, as it fetches the settings and records the rose's resting rotation.
 */
#include "fps/equipment/items/compass.h"

#include "engine/prelude.h"
#include "fps/core/entity/world_manager.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(CompassInfo);
ENGINE_REGISTER(Compass);

void CompassInfo::Mounting::Describe(Type<Mounting>& type) {
  type.Field("CompassRoseRotationAxis", &Mounting::CompassRoseRotationAxis);
}

void CompassInfo::Describe(Type<CompassInfo>& type) {
  type.Base<EquipmentItemInfo>();
  type.Field("CompassSettings", &CompassInfo::CompassSettings);
}

void Compass::Dial::Describe(Type<Dial>& type) { type.Field("CompassRose", &Dial::CompassRose).Required(); }

void Compass::Describe(Type<Compass>& type) {
  type.Base<EquipmentItem>();
  type.Field("m_CompassSettings", &Compass::m_CompassSettings);
}

void Compass::Initialize(Ref<EquipmentHandler> eHandler) {
  EquipmentItem::Initialize(eHandler);
  m_CompassInfo = EInfo().As<CompassInfo>();
  rose_at_rest = m_CompassSettings.CompassRose->LocalRotation();
}

void Compass::OnFirstFrame() {
  // Without a world manager, north stays at `kForward`.
  if (const auto world = WorldManager::Instance()) m_NorthDirection = world->NorthDirection();
}

void Compass::OnLateFrame() {
  const float to_north = SignedAngle(Player()->Forward(), m_NorthDirection, kUp);
  // Normalizing keeps the axis length from scaling the angle: an axis of (0, 0, 2) and an angle of
  // 90 give (0, 0, -90).
  const Vec3 turn = Normalized(m_CompassInfo->CompassSettings.CompassRoseRotationAxis) * -to_north;
  // Starts from the resting rotation each time, so turns don't add up over frames.
  m_CompassSettings.CompassRose->SetLocalRotation(rose_at_rest * Euler(turn));
}

}  // namespace Brackfell
