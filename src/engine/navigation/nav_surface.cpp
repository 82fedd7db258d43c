/*
 * Keeps the navigation mesh in step with the fixed colliders of the scene. The first use, or else
 * the first frame, bakes everything at once. Afterwards reported changes are gathered, compared
 * with the stored shapes and turned into dirty tiles, which a worker bakes again while the old
 * mesh goes on answering. Finished tiles are put in during a later frame, or at once when the
 * caller chooses to wait. One rebake runs at a time, and tiles dirtied meanwhile wait for the
 * next.
 */
#include "engine/navigation/nav_surface.h"

#include <atomic>
#include <future>
#include <set>
#include <unordered_map>

#include "engine/navigation/mesh_baker.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/tile_baker.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"

namespace engine {
namespace {

constexpr int kOrder = -100;  // Ahead of the game, whose created hooks may ask for paths.

Ref<NavSurface> current;

bool IsFixedSolid(const Collider& collider) {
  return collider.Owner()->IsStatic() && collider.IsActiveAndEnabled() && !collider.IsTrigger() &&
         !collider.AttachedBody();
}

/// Nothing when the collider has no surface.
std::shared_ptr<const BakeShape> ShapeOf(Collider& collider) {
  auto shape = std::make_shared<BakeShape>(BakeShape{
      .corners = collider.WorldTriangles(), .convex = collider.Shape(kOne).kind != ColliderShape::Kind::kTriangles});
  for (const Vec3& corner : shape->corners) shape->bounds.Add(corner);
  return shape->corners.empty() ? nullptr : shape;
}

/// Whether a shape that moved by this little may keep the ground baked for it. The shake of a hit stays within it.
bool IsNearlyUnmoved(const Bounds& before, const Bounds& now, float cell_size) {
  const float tolerance = cell_size / 2;
  return glm::all(glm::lessThanEqual(glm::abs(before.min - now.min), Vec3(tolerance))) &&
         glm::all(glm::lessThanEqual(glm::abs(before.max - now.max), Vec3(tolerance)));
}

bool Overlaps(const TileRange& range, glm::ivec2 place) {
  return glm::all(glm::lessThanEqual(range.first, place)) && glm::all(glm::lessThanEqual(place, range.last));
}

}  // namespace

/// Tiles being baked again on a worker, with copies of all that it reads.
struct NavSurface::Rebake {
  Rebake(const TileGrid& grid, const BakeSettings& settings) : grid(grid), settings(settings) {}
  ~Rebake() { cancelled = true; }  // Then `tiles`, the first member to go, waits for the worker.

  const TileGrid grid;
  const BakeSettings settings;
  std::vector<glm::ivec2> places;
  // Shared, so a shape dropped from the baked state lives on while the worker reads it.
  std::vector<std::shared_ptr<const BakeShape>> shapes;
  std::atomic<bool> cancelled = false;
  // It comes from std::async, whose future blocks when destroyed. It must stay the last member, so
  // that the others are still there for the worker.
  std::future<std::vector<BakedTile>> tiles;
};

/// What the mesh was baked from, and what has changed since.
struct NavSurface::Baked {
  std::optional<TileGrid> grid;                                      ///< None when there was nothing to bake.
  std::unordered_map<int, std::shared_ptr<const BakeShape>> shapes;  ///< By the instance id of the collider.
  std::unordered_map<int, Ref<Collider>> changed;                    ///< Likewise.
  std::set<std::pair<int, int>> dirty;                               ///< Tiles to bake again: column, row.
  std::unique_ptr<Rebake> rebake;
};

ENGINE_REGISTER(NavSurface);

void NavSurface::Describe(Type<NavSurface>& type) {
  type.Order(kOrder);
  type.Field("layers", &NavSurface::layers);
  type.Field("center", &NavSurface::center);
  type.Field("size", &NavSurface::size);
  type.Field("agent_radius", &NavSurface::agent_radius);
  type.Field("agent_height", &NavSurface::agent_height);
  type.Field("step_height", &NavSurface::step_height);
  type.Field("max_slope", &NavSurface::max_slope);
  type.Field("cell_size", &NavSurface::cell_size);
}

Ref<NavSurface> NavSurface::Current() { return current; }

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

void NavSurface::Bake() {
  // Dropping the old state also cancels a rebake in progress and waits for its worker.
  baked_ = std::make_unique<Baked>();
  std::vector<const BakeShape*> shapes;
  for (const Ref<Collider>& collider : Scene::FindAll<Collider>()) {
    if (!IsFixedSolid(*collider) || !layers.Contains(collider->Owner()->Layer())) continue;
    if (std::shared_ptr<const BakeShape> shape = ShapeOf(*collider)) {
      shapes.push_back(shape.get());
      baked_->shapes.emplace(collider.InstanceId(), std::move(shape));
    }
  }
  BakedMesh baked = BakeMesh(shapes, *this);
  // Asked before `baked` is moved into the mesh.
  const bool walkable = !baked.tiles.empty();
  if (baked.grid.cell_size > 0) baked_->grid = baked.grid;
  mesh_ = baked_->grid ? std::make_unique<NavMesh>(std::move(baked)) : nullptr;
  if (!walkable) Log::Warning("{} found no walkable ground; is the floor marked static?", Path());
}

void NavSurface::BakeChanges() {
  if (!baked_) return Bake();
  // The running job holds the one slot that StartRebake fills, so it is brought in first.
  if (baked_->rebake) FinishRebake();
  TakeChanges();
  if (!baked_ || baked_->dirty.empty()) return;
  StartRebake();
  FinishRebake();
}

NavMesh* NavSurface::GetMesh() {
  // A query before the first frame bakes here, and OnFirstFrame then finds it done. The result is
  // null when there was nothing to bake.
  if (!baked_) Bake();
  return mesh_.get();
}

void NavSurface::NoteChange(Collider& collider) {
  // The first entry for an id is kept. The collider is examined later, in TakeChanges, so repeated
  // changes count once.
  if (baked_) baked_->changed.emplace(collider.GetHandle().InstanceId(), &collider);
}

void NavSurface::TakeChanges() {
  if (baked_->changed.empty()) return;
  // Taken out first, since Bake replaces the baked state and would destroy the map under the loop.
  const auto changed = std::exchange(baked_->changed, {});
  if (!baked_->grid) {
    // Without a grid there are no tiles to mend, so a fixed collider brings a full bake.
    for (const auto& [id, collider] : changed) {
      if (collider && IsFixedSolid(*collider)) return Bake();
    }
    return;
  }
  for (const auto& [id, collider] : changed) {
    const auto old = baked_->shapes.find(id);
    const bool counts = collider && IsFixedSolid(*collider) && layers.Contains(collider->Owner()->Layer());
    const std::shared_ptr<const BakeShape> now = counts ? ShapeOf(*collider) : nullptr;
    const bool had = old != baked_->shapes.end();
    // The stored bounds are left as they were, so small moves add up: with cells of 0.1, a move of
    // 0.03 metres is ignored, but a second the same way makes 0.06, over the limit of 0.05.
    if (had && now && IsNearlyUnmoved(old->second->bounds, now->bounds, baked_->grid->cell_size)) continue;
    if (had) {
      MarkDirty(old->second->bounds);
      baked_->shapes.erase(old);
    }
    if (now) {
      MarkDirty(now->bounds);
      baked_->shapes.emplace(id, now);
    }
  }
}

void NavSurface::MarkDirty(const Bounds& bounds) {
  const TileRange range = baked_->grid->TilesNear(bounds);
  for (int row = range.first.y; row <= range.last.y; ++row) {
    for (int column = range.first.x; column <= range.last.x; ++column) baked_->dirty.emplace(column, row);
  }
}

void NavSurface::StartRebake() {
  auto rebake = std::make_unique<Rebake>(*baked_->grid, *this);
  // Emptying the set leaves marks made during the rebake for the next one.
  for (const auto& [column, row] : std::exchange(baked_->dirty, {})) rebake->places.emplace_back(column, row);
  std::vector<std::pair<int, std::shared_ptr<const BakeShape>>> near;
  // A tile is baked from scratch, so unchanged shapes that reach it must come along; those near
  // none of the places are left out.
  for (const auto& [id, shape] : baked_->shapes) {
    const TileRange range = rebake->grid.TilesNear(shape->bounds);
    if (std::ranges::any_of(rebake->places, [&](glm::ivec2 place) { return Overlaps(range, place); })) {
      near.emplace_back(id, shape);
    }
  }
  std::ranges::sort(near, {}, [](const auto& entry) { return entry.first; });  // The same result on every run.
  for (auto& entry : near) rebake->shapes.push_back(std::move(entry.second));

  // The job's address holds while its pointer is moved into the baked state below.
  rebake->tiles = std::async(std::launch::async, [job = rebake.get()] {
    std::vector<const BakeShape*> shapes;
    for (const auto& shape : job->shapes) shapes.push_back(shape.get());
    return BakeTiles(shapes, job->grid, job->settings, job->places, job->cancelled);
  });
  baked_->rebake = std::move(rebake);
}

void NavSurface::FinishRebake() {
  // Moved out first, so the slot is free even when `get` rethrows an error from the worker.
  const std::unique_ptr<Rebake> rebake = std::move(baked_->rebake);
  std::vector<BakedTile> tiles = rebake->tiles.get();  // Waits for the worker if it is not done.
  mesh_->ReplaceTiles(rebake->places, tiles);
}

void NavSurface::OnCreated() {
  Collider::StaticChanged().Add(this, &NavSurface::NoteChange);
  if (IsEnabled()) current = this;
}

void NavSurface::OnFrame() {
  if (!baked_) return;
  const std::unique_ptr<Rebake>& rebake = baked_->rebake;
  if (rebake && rebake->tiles.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishRebake();
  TakeChanges();
  // TakeChanges may have replaced the baked state and left `rebake` dangling, so the member is
  // read anew.
  if (baked_ && !baked_->rebake && !baked_->dirty.empty()) StartRebake();
}

void NavSurface::OnDestroyed() { Collider::StaticChanged().Remove(this); }

void NavSurface::OnEnabled() { current = this; }

void NavSurface::OnFirstFrame() {
  if (!baked_) Bake();
}

void NavSurface::OnDisabled() {
  // A surface enabled later has taken the place and keeps it: with A then B enabled, disabling A
  // leaves B.
  if (current == this) current = nullptr;
}

}  // namespace engine
