/*
 * Gives the physics tests a tolerant vector matcher and short builders for boxes, meshes, grids
 * and floors. The builders create scene objects and return the collider, through which a test
 * reaches the object to move it. AddSeamedFloor builds the same level surface in three ways, so
 * that one parameterized test can run on them all.
 */
#pragma once

#include <functional>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "engine/render/mesh.h"
#include "support/fixture.h"

namespace engine::physics_test {

using support::Build;
using support::Step;
using support::StepSeconds;

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
  *result_listener << fmt::format("it is ({}, {}, {})", arg.x, arg.y, arg.z);
  return Distance(arg, expected) <= tolerance;
}

// The size goes into the object's scale, so a later SetLocalPose or SetLocalScale replaces it.
inline Ref<BoxCollider> AddBox(Vec3 center, Vec3 size, Vec3 angles = kZero) {
  const Ref<SceneObject> object = SceneObject::Create("Box");
  object->SetLocalPose(center, Euler(angles), size);
  return object->AddComponent<BoxCollider>();
}

/// Its top is at height 0.
inline Ref<BoxCollider> AddFloor() { return AddBox({0, -0.5F, 0}, {400, 1, 400}); }

inline Ref<MeshCollider> AddMesh(Ref<Mesh> mesh, bool convex = false) {
  const Ref<MeshCollider> collider = SceneObject::Create("Mesh")->AddComponent<MeshCollider>();
  collider->SetMesh(mesh);
  collider->SetConvex(convex);
  return collider;
}

/// Triangles over 40 by 40 squares of 1 m about the origin.
inline Ref<MeshCollider> AddGrid(const std::function<float(float x, float z)>& height) {
  // 41 vertices a side bound 40 squares, at coordinates -20 to 20.
  constexpr int kSide = 41;
  MeshData data;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Vec2 at(i % kSide - kSide / 2, i / kSide - kSide / 2);
    data.AddVertex({at.x, height(at.x, at.y), at.y}, kUp);
    // The first column and row have no square behind them. Vertex 42, at (-19, -19), is the first
    // to close one, with triangles (0, 41, 42) and (0, 42, 1), both wound to face up.
    if (i % kSide == 0 || i < kSide) continue;
    data.AddTriangle(i - kSide - 1, i - 1, i);
    data.AddTriangle(i - kSide - 1, i, i - kSide);
  }
  return AddMesh(Mesh::Create(std::move(data)));
}

/// The ways in which a level floor at height 0 can be put together.
enum class FloorKind { kTriangles, kBoxes, kPrisms };

inline void AddSeamedFloor(FloorKind kind) {
  if (kind == FloorKind::kTriangles) {
    AddGrid([](float, float) { return 0.0F; });
    return;
  }
  for (int x = -20; x < 20; ++x) {
    const Ref<Collider> strip =
        kind == FloorKind::kBoxes ? Ref<Collider>(AddBox(kZero, kOne)) : Ref<Collider>(AddMesh(Mesh::Cube(), true));
    // A height of 10 centred at -5 puts the top at 0. Strips centred on whole x meet at the
    // halves, such as 0.5.
    strip->Owner()->SetLocalPose(Vec3(x, -5, 0), kIdentity, {1, 10, 300});
  }
}

inline const auto kEveryFloor = testing::Values(FloorKind::kTriangles, FloorKind::kBoxes, FloorKind::kPrisms);

}  // namespace engine::physics_test
