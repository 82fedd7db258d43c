/*
 * Switches a door between shut, its starting state, and open each time its Selectable is used.
 */
#include "world/objects/door.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(Door);

void Door::OnFirstFrame() {
  animator = GetComponentInChildren<Animator>();
  collide = GetComponentInChildren<Collider>();
  GetComponent<Selectable>()->onUse.Add(this, &Door::OnUse);
}

void Door::OnUse(Ref<PlayerCharacter>) {
  opened = !opened;
  // A trigger does not block movement, so an open door can be walked through.
  if (collide) collide->SetTrigger(opened);
  if (animator) animator->SetBool("Open", opened);
}

}  // namespace Thornvale
