#pragma once

#include "scenes/enemies/feedback/character_feedback.h"

namespace Mirelock {

/// The effects of a body. Each field is the template for one event, and may be empty.
class CharacterEffects : public CharacterFeedback {
 public:
  engine::Ref<engine::SceneObject> Step;
  engine::Ref<engine::SceneObject> Land;
  engine::Ref<engine::SceneObject> Death;
  engine::Ref<engine::SceneObject> Resurrection;
  engine::Ref<engine::SceneObject> Jump;
  engine::Ref<engine::SceneObject> Hurt;
  engine::Ref<engine::SceneObject> Block;
  engine::Ref<engine::SceneObject> Hit;
  engine::Ref<engine::SceneObject> BigHit;

  static void Describe(engine::Type<CharacterEffects>& type);

  void OnLand() override;
  void OnFootstep(engine::Vec3 position) override;
  void OnJump() override;
  void OnDead() override;
  void OnResurrect() override;
  void OnBlock(const Mirelock::Hit& hit) override;
  void OnTakenHit(const Mirelock::Hit& hit) override;
};

}  // namespace Mirelock
