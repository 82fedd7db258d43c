/*
 * Moves a capsule on demand with a CapsuleMover and keeps a list of the enabled controllers. Move
 * applies the result to the object, stores the grounding and velocity, and only then tells the
 * listeners, so a callback reads the new state.
 */
#include "engine/physics/capsule_controller.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/physics/backend/capsule_mover.h"
#include "engine/physics/contact_listeners.h"
#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(CapsuleController);

using physics::FromBullet;

namespace {

std::vector<Ref<CapsuleController>>& Enabled() {
  static Immortal<std::vector<Ref<CapsuleController>>> controllers;
  return *controllers;
}

}  // namespace

void CapsuleController::Describe(Type<CapsuleController>& type) {
  type.Base<CapsuleCollider>();
  type.Field("slope_limit", &CapsuleController::slope_limit);
  type.Field("step_offset", &CapsuleController::step_offset);
  type.Field("skin_width", &CapsuleController::skin_width);
  type.Field("spaced_layers", &CapsuleController::spaced_layers);
  type.Field("spacing", &CapsuleController::spacing);
}

const std::vector<Ref<CapsuleController>>& CapsuleController::All() { return Enabled(); }

void CapsuleController::OnEnabled() {
  Collider::OnEnabled();
  Enabled().push_back(this);
}

void CapsuleController::OnDisabled() {
  std::erase(Enabled(), this);
  Collider::OnDisabled();
}

TouchedSides CapsuleController::Move(Vec3 displacement) {
  if (!IsActiveAndEnabled()) return {};

  const physics::CapsuleMover::Result result = physics::CapsuleMover(*this).Move(physics::ToBullet(displacement));
  const Vec3 travel = FromBullet(result.travel);
  const Vec3 shift = travel + FromBullet(result.recovery);
  if (shift != kZero) Owner()->SetPosition(Owner()->Position() + shift);
  grounded_ = result.touched.below;
  // Recovery shifts the object but is left out of the velocity: 0.1 m of travel in 0.02 s gives 5
  // m/s whatever the recovery. A zero frame time gives zero, not a division by it.
  velocity_ = Time::Delta() > 0 ? travel / Time::Delta() : kZero;

  for (const Ref<ControllerListener>& listener : Owner()->GetComponents<ControllerListener>()) {
    for (const Contact& contact : result.contacts) {
      // Tested for each contact, since the callback for an earlier one can run any code.
      if (listener) listener->OnControllerContact(contact);
    }
  }
  return result.touched;
}

}  // namespace engine
