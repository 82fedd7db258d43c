#pragma once

#include <memory>

#include "engine/core/layers.h"
#include "engine/navigation/bake_input.h"
#include "engine/scene/component.h"

namespace engine {

class NavMesh;

/// Bakes the scene's walkable ground from its static, solid colliders: at its first frame, or for an earlier query,
/// unless `Bake` has been called by then. A scene has one; its own pose plays no part.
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
  /// Null when nothing is walkable.
  NavMesh* GetMesh();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

  std::unique_ptr<NavMesh> mesh_;
  bool baked_ = false;
};

}  // namespace engine
