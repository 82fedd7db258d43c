#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh_draw.h"
#include "engine/render/view.h"

namespace engine {

class Effect;
struct Lighting;
class SunShadow;
class TriangleList;

/// Turned, perhaps mirrored, and scaled alike along every axis, so that it keeps all angles.
bool KeepsAngles(const glm::mat3& matrix);
/// Turned about the vertical alone, and scaled alike along every axis, so that each face leans up or down as much as
/// before.
bool IsUpright(const glm::mat3& matrix);

/// A mesh as a drawable hands it in. What it points to must last until the picture is drawn.
struct PlacedMesh {
  const Mesh* mesh = nullptr;
  std::span<const Ref<Material>> materials;
  Mat4 local_to_world{1};
  Bounds bounds;               ///< In the world.
  const Mat4* pose = nullptr;  ///< For a skinned mesh, in place of `local_to_world`: a matrix for each bone.
  bool casts_shadows = true;
  bool receives_shadows = true;
  /// Ground, on which most else stands: drawn after the other solids, so that what hides it spares its shading.
  bool lies_under = false;
};

/// Gathers what one camera draws in one picture: culls it, and orders it so that it takes few draw calls.
class DrawQueue {
 public:
  /// Starts a picture. `shadow` is null if what this camera draws casts none.
  void Begin(const View& camera_view, const Lighting& scene_lighting, const SunShadow* shadow);

  void Add(const PlacedMesh& placed);
  void Add(const Effect& effect, const Bounds& bounds);

  /// Orders what was added. What no shadow can fall on is shaded without reading the map: the one that this queue
  /// fills or, for a queue with none of its own, that of `world`, sorted before it.
  void Sort(const DrawQueue* world = nullptr);

  const View& CameraView() const { return view_; }
  /// Of the picture's lamps, those whose light shows in `bounds`.
  LampSet LampsReaching(const Bounds& bounds) const;
  /// Equal states are neighbours.
  std::span<const MeshDraw> ShadowCasters() const { return casters_; }
  /// The corners of the part of the view where shadows may fall: between the lowest and the highest shadowed things,
  /// short of the fog's end. None if nothing in view is shadowed.
  std::span<const Vec3> ShadedCorners() const { return shaded_corners_; }
  std::span<const MeshDraw> Solids() const { return solids_; }
  /// In drawing order.
  std::span<const MeshDraw> SeeThrough() const { return see_through_; }
  /// Far to near.
  void PaintEffects(TriangleList& list) const;

 private:
  struct PossibleCaster {
    MeshDraw draw;
    Bounds bounds;
  };

  struct QueuedEffect {
    const Effect* effect;
    float distance;
  };

  /// A draw that may read the shadow map, by its place in its list.
  struct Receiver {
    bool see_through;
    std::size_t index;
    Bounds bounds;
  };

  bool Sees(const Bounds& bounds) const;
  bool MayCastIntoMap(const Bounds& bounds) const;
  bool CastsShadowInView(const Bounds& bounds) const;
  /// Whether the sun's shadows may fall on any part of what lies in the bounds.
  bool MayBeShaded(const Bounds& bounds) const;
  /// Whether the shadow of anything in the map may: the map's casters are known once it is sorted.
  bool MayBeShadedByCasters(const Bounds& bounds) const;
  void AddSurface(MeshDraw draw, const Material& material, const PlacedMesh& placed);
  void AddOutline(MeshDraw draw, const Color& color, float width);

  View view_;
  const Lighting* lighting_ = nullptr;
  Frustum frustum_{Mat4(1)};
  const SunShadow* shadow_ = nullptr;
  std::optional<Frustum> shadow_box_;
  /// Decided once all is added, when the lowest place that a shadow can fall on is known.
  std::vector<PossibleCaster> possible_casters_;
  float lowest_receiver_ = 0;
  float highest_receiver_ = 0;
  float shadow_reach_ = 0;         ///< Metres round a shadowed point where the shadow map is read for it.
  std::vector<float> lamp_reach_;  ///< How far from each lamp its light shows.
  std::vector<MeshDraw> casters_;
  Mat4 to_sun_space_{1};  ///< Across the sun's rays in x and y, and towards the sun in z.
  /// The casters' bounds in the sun's space.
  std::vector<Bounds> caster_spans_;
  std::vector<Receiver> receivers_;
  std::vector<Vec3> shaded_corners_;
  std::vector<MeshDraw> solids_;
  std::vector<MeshDraw> see_through_;
  std::vector<QueuedEffect> effects_;
};

}  // namespace engine
