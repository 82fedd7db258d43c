#pragma once

#include <memory>

#include "engine/core/layers.h"
#include "engine/navigation/bake_input.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class NavMesh;

/// Bakes the scene's walkable ground from its static, solid colliders: at its first frame, or for an earlier query,
/// unless `Bake` has been called by then. A scene has one; its own pose plays no part. Where such a collider appears,
/// goes or moves later, the tiles under it are baked again off the main thread; paths use the old ones until then.
class NavSurface : public Component, public BakeSettings {
 public:
  LayerMask layers = kAllLayers;  ///< Colliders on other layers are neither floor nor obstacle.

  static void Describe(Type<NavSurface>& type);
  /// The surface that `Navigation` asks: the one enabled last.
  static Ref<NavSurface> Current();

  NavSurface();
  ~NavSurface() override;

  /// Replaces the mesh with one of the scene as it stands now, before it returns.
  void Bake();
  /// Null when there was nothing to bake.
  NavMesh* GetMesh();
  /// Bakes the tiles under the colliders that changed since the bake before it returns, rather than soon.
  void BakeChanges();

 private:
  struct Baked;
  struct Rebake;

  void NoteChange(Collider& collider);
  void TakeChanges();
  void MarkDirty(const Bounds& bounds);
  void StartRebake();
  void FinishRebake();

  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<Baked> baked_;  ///< Null until the first bake.
};

}  // namespace engine
