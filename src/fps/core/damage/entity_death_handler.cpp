/*
 * Listens to the entity's health and runs the whole death sequence when it reaches zero: sound,
 * optional animation, switching parts off, timed destruction and finally the `Death` message. The
 * listener is added on creation.
 */
#include "fps/core/damage/entity_death_handler.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "fps/core/entity/entity.h"
#include "fps/core/util/item_selection.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EntityDeathHandler);

void EntityDeathHandler::Describe(Type<EntityDeathHandler>& type) {
  type.Field("m_AudioSource", &EntityDeathHandler::m_AudioSource);
  type.Field("m_DeathAudio", &EntityDeathHandler::m_DeathAudio);
  type.Field("m_ObjectsToDisable", &EntityDeathHandler::m_ObjectsToDisable);
  type.Field("m_BehavioursToDisable", &EntityDeathHandler::m_BehavioursToDisable);
  type.Field("m_CollidersToDisable", &EntityDeathHandler::m_CollidersToDisable);
  type.Field("m_EnableDeathAnim", &EntityDeathHandler::m_EnableDeathAnim);
  type.Field("m_Animator", &EntityDeathHandler::m_Animator);
  type.Field("m_DestroyTimer", &EntityDeathHandler::m_DestroyTimer);
}

void EntityDeathHandler::OnCreated() {
  Entity()->Health.AddChangeListener(this, &EntityDeathHandler::OnChanged_Health);
}

void EntityDeathHandler::OnChanged_Health(float health) {
  // The exact comparison works because `GenericVitals` clamps health at 0, so a hit of -50 on 10
  // health gives 0 and not -40.
  if (health != 0) return;
  m_DeathAudio.Play(ItemSelection::Method::Random, m_AudioSource);
  if (m_EnableDeathAnim && m_Animator) m_Animator->SetTrigger("Die");
  SwitchOffParts();
  Destroy(Owner(), m_DestroyTimer);
  // Sent last, so listeners find the listed parts already switched off.
  Entity()->Death.Send();
}

void EntityDeathHandler::SwitchOffParts() {
  for (const auto object : m_ObjectsToDisable) object->SetActive(false);
  for (const auto behaviour : m_BehavioursToDisable) {
    // A listed animator is removed for good, while other behaviours are only disabled. The lists
    // may be empty, but their entries must be set.
    if (behaviour.As<Animator>()) {
      Destroy(behaviour);
    } else {
      behaviour->SetEnabled(false);
    }
  }
  for (const auto collider : m_CollidersToDisable) collider->SetEnabled(false);
}

}  // namespace Brackfell
