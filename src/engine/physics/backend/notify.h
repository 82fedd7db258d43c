#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {

/// A contact is dropped when the listeners of an earlier one have switched either collider off.
inline bool AreEnabled(Ref<Collider> first, Ref<Collider> second) {
  return first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled();
}

/// Calls `tell` with each `Listener` on the object of `own` and on that of its body, while both colliders exist.
template <class Listener, class Tell>
void Notify(Ref<Collider> own, Ref<Collider> other, Tell tell) {
  if (!own) return;
  std::vector<Ref<Listener>> listeners = own->Owner()->template GetComponents<Listener>();
  if (const Ref<RigidBody> body = own->AttachedBody(); body && body->Owner() != own->Owner()) {
    for (const Ref<Listener>& listener : body->Owner()->template GetComponents<Listener>())
      listeners.push_back(listener);
  }
  for (const Ref<Listener>& listener : listeners) {
    if (listener && own && other) Guarded(*own, [&] { tell(*listener); });
  }
}

}  // namespace engine::physics
