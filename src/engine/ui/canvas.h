#pragma once

#include <span>

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class CanvasMode {
  kOverlay,  ///< Covers the screen. Its elements' world positions are pixels.
  kCamera,   ///< Covers the screen, and stands before a camera so that its elements have true world positions.
  kWorld,    ///< Stays where its object is, and is never hidden by the scene.
};
ENGINE_ENUM(CanvasMode, kOverlay, kCamera, kWorld);

/// The root of interface elements, which are drawn in the order of the hierarchy.
///
/// Inside another canvas, one that is not in `world` mode only gives its elements an order of their own and frees them
/// from masks.
class Canvas : public Component {
 public:
  CanvasMode mode = CanvasMode::kOverlay;
  int order = 0;                   ///< Higher is on top. At equal order, world canvases are below the others.
  Ref<Camera> camera;              ///< The main camera if empty.
  float distance = 1;              ///< Metres before the camera, in `camera` mode.
  Vec2 reference_size{1280, 720};  ///< A canvas that covers the screen is at least this large in both directions.

  static void Describe(Type<Canvas>& type);

  /// The enabled canvases, in the order in which they were enabled.
  static std::span<const Ref<Canvas>> All();

  /// The canvas whose space `object` is in, if any.
  static Ref<Canvas> RootOf(const SceneObject& object);

  /// Pixels to a canvas unit, for a canvas that covers the screen.
  float ScaleFactor() const;

  /// From the space of `object`, which is in this root canvas, to homogeneous pixels.
  Mat4 ToScreen(const SceneObject& object) const;

  /// Whether it has a space of its own: it is in `world` mode, or in no other canvas.
  bool IsRoot() const;

  /// Follows the screen and the camera, and lays out the elements.
  void Refresh();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Camera> Viewer() const;
  void CoverScreen();
  Mat4 OwnSpaceToScreen() const;
};

}  // namespace engine::ui
