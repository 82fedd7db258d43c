#pragma once

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"

/// A target for trying weapons out: it takes no harm, and writes the name of its object to the log at every hit.
class test : public engine::Component, public Brackfell::IDamageable {
 public:
  void TakeDamage(Brackfell::DamageInfo info) override;
};
