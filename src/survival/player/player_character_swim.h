#pragma once

#include <vector>

#include "engine/core/layers.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {

class PlayerCharacter;

/// Lets the player swim. Water is solid ground on its own layer, on which the model is shown sunk in.
class PlayerCharacterSwim : public engine::Component {
 public:
  float swim_speed = 1;  ///< Metres a second.
  engine::LayerMask water_layer = engine::LayerMask::Of(4);
  engine::LayerMask water_obstacle_layer = engine::LayerMask::Of(14);  ///< Walls that keep only the others out.
  engine::Ref<engine::SceneObject> swim_mesh_offset;                   ///< Holds the model.
  float swim_offset_y = -1;                                            ///< Metres.
  bool swim_offset_camera = false;                                     ///< The camera sinks too.
  engine::Ref<engine::SceneObject> swim_start_fx;
  engine::Ref<engine::SceneObject> swim_ongoing_fx;
  engine::Ref<engine::AudioClip> swim_start_audio;

  static void Describe(engine::Type<PlayerCharacterSwim>& type);

  void StartSwim();
  void StopSwimming();
  bool IsSwimming() const { return is_swimming; }

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void SetSwimming(bool swimming);

  engine::Ref<PlayerCharacter> character;
  bool is_swimming = false;
  engine::Vec3 swim_mesh_tpos;      ///< The local position that the model's holder moves toward.
  std::vector<int> cground_layers;  ///< Under the player at the last physics step.
  engine::Ref<engine::SceneObject> swimming_fx;
};

}  // namespace Thornvale
