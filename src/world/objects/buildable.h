#pragma once

#include <vector>

#include "engine/core/layers.h"
#include "engine/math/color.h"
#include "world/objects/saved_component.h"

namespace engine {
class AudioClip;
class Collider;
class Material;
class MeshRenderer;
struct RaycastHit;
}  // namespace engine

namespace Thornvale {

class Destructible;
class PlayerCharacter;
class Selectable;

/// How a ghost follows the pointer.
enum class BuildableType {
  Default = 0,
  Grid = 10,  ///< In steps of `grid_size`, and in quarter turns.
};
ENGINE_ENUM(BuildableType, Default, Grid);

/// Lets the player place an object. Until the build is finished it is a ghost, which follows the pointer and shows by
/// its tint whether the spot will do.
class Buildable : public SavedComponent {
 public:
  BuildableType type = BuildableType::Default;
  float build_distance = 2;  ///< Metres beyond the builder's reach; also the height from which the floor is sought.
  float grid_size = 1;
  engine::LayerMask floor_layer = engine::LayerMask::Of(9);
  engine::LayerMask obstacle_layer = engine::LayerMask::Of(0);
  float build_obstacle_radius = 0.4f;  ///< Of the space that must be clear, and of the ring of floor probes.
  float build_ground_dist = 0.4f;      ///< How far above and below the object the probes reach.
  bool build_flat_floor = false;       ///< Every probe must find floor, not just one.
  bool auto_destroy = false;           ///< Collapses when it loses its floor.
  engine::Ref<engine::AudioClip> build_audio;
  engine::Ref<engine::SceneObject> build_fx;

  engine::Event<> onBuild;

  static void Describe(engine::Type<Buildable>& type);

  void StartBuild(engine::Ref<PlayerCharacter> character);
  /// Tries a spot; the ghost goes on following the pointer.
  void SetBuildPositionTemporary(engine::Vec3 pos);
  /// Fixes the ghost at a spot.
  void SetBuildPosition(engine::Vec3 pos);
  /// Lets a fixed ghost follow the pointer again.
  void ReleaseBuildPosition() { position_set = false; }
  void RotateManually(float angle);
  /// Makes the object real and raises `onBuild`.
  void FinishBuild();

  void SetBuildVisible(bool visible);
  /// Multiplies the model's colours, or with `replace` takes their place.
  void SetModelColor(engine::Color color, bool replace);

  bool CheckIfCanBuild() const;
  bool CheckIfOverlap() const;
  bool CheckIfFlatGround() const;
  /// With a gamepad, nothing may stand between the builder and the ghost.
  bool CheckIfAccessible() const;
  bool CheckValidFloor() const;
  bool CheckValidFloorBuilt() const;

  /// Snaps the object to its grid, if it has one, and onto the floor.
  void FindAutoPosition();
  engine::Vec3 FindGridPosition(engine::Vec3 pos) const;
  static engine::Quat FindGridRotation(engine::Quat rotation);
  /// `pos` raised onto the highest surface under the footprint; never lowered.
  engine::Vec3 FindBuildPosition(engine::Vec3 pos, engine::LayerMask mask) const;

  float GetBuildRange(engine::Ref<PlayerCharacter> character) const;
  bool IsBuilding() const { return building_mode; }
  bool IsPositionSet() const { return position_set; }
  bool IsGrid() const { return type == BuildableType::Grid; }
  engine::Ref<Selectable> GetSelectable() const { return selectable; }
  engine::Ref<Destructible> GetDestructible() const { return destruct; }

 private:
  /// Private copies of the material in one slot of a renderer, so that tinting leaves the shared one alone. Both are
  /// empty where the material has no colour.
  struct TintedSlot {
    engine::Ref<engine::Material> opaque;
    engine::Ref<engine::Material> transparent;
    engine::Color color;  ///< As authored.
  };

  void OnCreated() override;
  void OnFrame() override;

  void FollowBuilder();
  void CollapseIfUnsupported();
  void SetSolid(bool solid);
  void CopyMaterials();
  bool UsesGamepad() const;
  bool IsOwn(engine::Ref<engine::Collider> collider) const;
  /// What the probes hit: one straight down through `pos` and four around it, from `height` above to
  /// `build_ground_dist` below.
  std::vector<engine::RaycastHit> Probe(engine::Vec3 pos, float height, engine::LayerMask mask) const;

  engine::Ref<Selectable> selectable;
  engine::Ref<Destructible> destruct;
  engine::Ref<PlayerCharacter> building_character;
  bool building_mode = false;
  bool position_set = false;
  bool visible_set = true;
  engine::Color prev_color;
  float manual_rotate = 0;  ///< Degrees.
  float update_timer = 0;

  std::vector<engine::Ref<engine::Collider>> colliders;  ///< The solid ones.
  std::vector<engine::Ref<engine::MeshRenderer>> renders;
  std::vector<TintedSlot> slots;  ///< Of all `renders`, in order.
};

}  // namespace Thornvale
