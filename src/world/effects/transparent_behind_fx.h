#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Thornvale {

class Selectable;

/// Turns an object see-through while it stands close to the player, on the camera's side.
class TransparentBehindFX : public engine::Component {
 public:
  float opacity = 0.5F;
  float distance = 5;
  float refresh_rate = 0.25F;  ///< Seconds between two checks.

  static void Describe(engine::Type<TransparentBehindFX>& type);

  static const std::vector<engine::Ref<TransparentBehindFX>>& GetAll() { return see_list.All(); }

 private:
  /// One material slot, and the two copies that take turns in it.
  struct Slot {
    engine::Ref<engine::MeshRenderer> renderer;
    size_t index = 0;
    engine::Ref<engine::Material> solid;
    engine::Ref<engine::Material> transparent;
  };

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override { see_list.Remove(this); }

  void AddSlot(engine::Ref<engine::MeshRenderer> renderer, size_t index);
  bool IsInTheWay() const;

  engine::Ref<Selectable> select;
  std::vector<Slot> slots;
  float timer = 0;

  static inline engine::Instances<TransparentBehindFX> see_list;
};

}  // namespace Thornvale
