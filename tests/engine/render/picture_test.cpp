// These tests draw small scenes and read the pixels.

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/prelude.h"
#include "engine/render/effects/post_process.h"
#include "engine/render/environment.h"
#include "engine/render/lamp.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model/model.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_list.h"
#include "support/fixture.h"
#include "support/glade.h"

namespace engine {
namespace {

using support::Build;

// Compares red, green and blue as a distance, so alpha plays no part and small errors of rounding
// pass.
MATCHER_P(LooksLike, color, "") { return Distance(arg, color.Rgb()) < 0.06F; }

// The parameter of the fixture: the suites at the end run the tests once with each value.
enum class Passes { kForSoftware, kForHardware };

/// A camera 5 m before the origin, with a black sky and no sun.
class Picture : public testing::TestWithParam<Passes> {
 protected:
  Picture() {
    // Under another name the software driver is given the passes meant for graphics cards.
    if (GetParam() == Passes::kForHardware) setenv("force_gl_renderer", "Card", 1);
    // The order matters: the window takes its size from the screen, and the renderer can make its
    // OpenGL objects only once the window has given it a context.
    Screen::Reset(320, 180);
    Window::OpenOffscreen();
    Renderer::Start();
    // With no clouds and a black sky, a pixel that nothing covers reads as black, which many tests
    // below count on.
    camera = Build<Camera>(R"(
      position: [0, 0, -5]
      components: {Camera: {}, Environment: {clouds: 0, day: {zenith: "#000", horizon: "#000"}}})");
  }

  // Each cube gets a material of its own, so a test can change one through SharedMaterial without
  // touching the others.
  static Ref<MeshRenderer> Cube(Vec3 position, Color color, Vec3 scale = kOne) {
    const Ref<MeshRenderer> cube = SceneObject::Create("Cube")->AddComponent<MeshRenderer>();
    cube->Owner()->SetLocalPose(position, kIdentity, scale);
    cube->model = Mesh::Cube();
    cube->SetSharedMaterial(Material::Create());
    cube->SharedMaterial()->color = color;
    return cube;
  }

  /// It shows its exact colour.
  static Ref<MeshRenderer> GlowingCube(Vec3 position, Color color, Vec3 scale = kOne) {
    const Ref<MeshRenderer> cube = Cube(position, color, scale);
    cube->SharedMaterial()->glow = 1;
    return cube;
  }

  // Captures a new frame on every call, so it shows changes made to the scene just before. Screen
  // points count upwards from the bottom and picture rows downwards from the top, so at a height
  // of 180 a y of 0 reads row 179.
  static Vec3 Pixel(Vec2 screen) {
    const Raster picture = Renderer::Capture();
    return Unpack(picture.At(FloorToInt(screen.x), picture.Height() - 1 - FloorToInt(screen.y))).Rgb();
  }

  // Reads whatever covers that point as the fixture's camera sees it, which may be something
  // nearer than the point itself.
  Vec3 At(Vec3 world) const { return Pixel(camera->WorldToScreenPoint(world)); }

  Ref<Camera> camera;
};

TEST_P(Picture, ShowsThingsWhereTheCameraSaysUntilTheyAreHidden) {
  const Vec3 place(2, 1, 0);
  const Ref<MeshRenderer> cube = GlowingCube(place, kRed);
  // Twice as far from the camera on the same line of sight: (2, 1, 5) from the eye becomes (4, 2,
  // 10), which is (4, 2, 5) in the world. So the red cube hides it exactly.
  GlowingCube(place * 2.0F + Vec3(0, 0, 5), kBlue);
  EXPECT_THAT(At(place), LooksLike(kRed));
  cube->SetEnabled(false);
  EXPECT_THAT(At(place), LooksLike(kBlue));
  cube->SetEnabled(true);
  // Drawn at 0.6 of the window's size, the cube must still be found at the same screen point.
  Screen::SetResolution(192, 108);
  EXPECT_THAT(At(place), LooksLike(kRed));
  DestroyImmediately(cube->Owner());
  EXPECT_THAT(At(place), LooksLike(kBlue));
}

TEST_P(Picture, WhatIsGoneLeavesNoTraceWhereTheSkyOrTheBackgroundShows) {
  for (const float pitch : {-20.0F, 70.0F}) {  // Up at the sky, and down where none of it is drawn.
    camera->Owner()->SetLocalEulerAngles({pitch, 0, 0});
    const Vec3 place = camera->Owner()->Position() + camera->Forward() * 5.0F;
    // Taken before the cube exists, since the background differs between the two pitches.
    const Vec3 empty = At(place);
    const Ref<MeshRenderer> cube = GlowingCube(place, kRed);
    EXPECT_THAT(At(place), LooksLike(kRed)) << pitch;
    DestroyImmediately(cube->Owner());
    // Where no sky is drawn, nothing but clearing removes the last frame; without it the red would
    // stay.
    EXPECT_THAT(At(place), LooksLike(Color(empty.r, empty.g, empty.b))) << pitch;
  }
}

TEST_P(Picture, ShowsTheOutsideOfAMeshAlsoWhenItIsMirrored) {
  const Ref<MeshRenderer> shell = GlowingCube(kZero, kRed, Vec3(2));
  GlowingCube(kZero, kBlue);
  EXPECT_THAT(At(kZero), LooksLike(kRed));
  // A negative scale reverses the winding of the triangles. If culling did not follow, the shell's
  // front would vanish and the blue cube inside would show.
  shell->Owner()->SetLocalScale({-2, 2, 2});
  EXPECT_THAT(At(kZero), LooksLike(kRed));
}

TEST_P(Picture, BatchesCopiesOfAMaterialAndCullsWhatIsOutOfView) {
  // The first 1000 stand 25 m ahead of the camera and the other 2000 behind it. Their colours and
  // materials differ, yet they must still go out together.
  for (int i = 0; i < 3000; ++i) Cube({i % 10 - 5, i / 10 % 10 - 5, i < 1000 ? 20 : -20}, kRed * Random::Value());
  Renderer::DrawFrame();
  EXPECT_LE(Renderer::Statistics().draw_calls, 3);
  // Cubes of 12 triangles each; the small tolerance leaves room for what the frame draws besides
  // them.
  EXPECT_NEAR(Renderer::Statistics().triangles, 1000 * 12, 2);
}

TEST_P(Picture, TheSunCastsShadowsEvenOfWhatIsOutOfView) {
  // The light travels equally along +x and +z, so the caster at (-6, 0, -6) throws its shadow on
  // the origin. The wall is 1 m deep around z = 0.5, which puts its face at z = 0, where the
  // pixels are read.
  const Ref<Light> sun = Build<Light>("{rotation: [0, 45, 0], components: {Light: {type: directional}}}");
  Cube({0, 0, 0.5F}, kGray, {20, 20, 1});
  const Ref<MeshRenderer> caster = Cube({-6, 0, -6}, kGray);
  ASSERT_FALSE(caster->IsVisible());
  const float lit = At({3, 0, 0}).g;
  EXPECT_LT(At(kZero).g, lit - 0.1F);
  // At zero strength the shadowed spot must match the lit one, which shows that the difference
  // came from the shadow and not from the angle of view.
  sun->shadow_strength = 0;
  EXPECT_NEAR(At(kZero).g, lit, 0.01F);
}

TEST_P(Picture, ShadowsFallOnWhatReachesIntoTheMapFromFarBeyondIt) {
  Build<Light>("{rotation: [0, 45, 0], components: {Light: {type: directional}}}");
  // It ends at x = -200 + 210 = 10, so both points read below lie on it.
  Cube({-200, 0, 0.5F}, kGray, {420, 20, 1});  // Its middle is far outside the shadow map; its end passes the view.
  Cube({-6, 0, -6}, kGray);
  EXPECT_LT(At(kZero).g, At({3, 0, 0}).g - 0.1F);
}

TEST_P(Picture, ShadowsFallOnWhatCastsNoneAndOnHeldItems) {
  Build<Light>("{rotation: [0, 45, 0], components: {Light: {type: directional}}}");
  Cube({0, 0, 0.5F}, kGray, {20, 20, 1})->cast_shadows = false;
  const Ref<MeshRenderer> caster = Cube({-6, 0, -6}, kGray);  // Its shadow crosses the receiver on its way to the wall.
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "in the world");
    const Ref<MeshRenderer> receiver = Cube({-1.5F, 0, -1.5F}, kGray, Vec3(0.3F));
    receiver->cast_shadows = false;
    Ref<Camera> seen_by = camera;
    if (held) {
      seen_by = Build<Camera>("{position: [0, 0, -5], components: {Camera: {field_of_view: 40}}}");
      seen_by->held_items = receiver->Owner();
    }
    // The middle of the receiver's front face, 0.15 m before its centre. It is projected by the
    // camera that draws it, since the held item has a field of view of its own.
    const Vec2 face(seen_by->WorldToScreenPoint({-1.5F, 0, -1.65F}));
    const float shaded = Pixel(face).g;
    // The same pixel is read with and without the caster, so nothing but its shadow can make the
    // difference. The caster is switched on again for the next round.
    caster->SetEnabled(false);
    EXPECT_LT(shaded, Pixel(face).g - 0.1F);
    caster->SetEnabled(true);
    if (held) DestroyImmediately(seen_by->Owner());
    DestroyImmediately(receiver->Owner());
  }
}

TEST_P(Picture, FogReachesTheFarEndOfWhatBeginsBeforeIt) {
  camera->Owner()->SetLocalPose({0, 10, -5}, Euler(20, 0, 0), kOne);
  Environment::Current()->fog_start = 26;
  Environment::Current()->fog_end = 45;
  // From 12 to 44 m away, its middle nearer than the fog's start; the fog is as black as the sky.
  GlowingCube({0, -1.5F, 17}, kRed, {4, 1, 40});
  // The three points lie about 17, 41 and 27 m from the eye, in the order tested: before the fog,
  // near its full depth and just inside it.
  EXPECT_THAT(At({0, -1, 8}), LooksLike(kRed));
  EXPECT_LT(At({0, -1, 34}).r, 0.15F);
  EXPECT_GT(At({0, -1, 20}).r, At({0, -1, 34}).r + 0.5F) << "the fog thickens with distance";
}

TEST_P(Picture, DrawsNoShadowThatFallsOutOfView) {
  // A low sun behind the camera: shadows fall ahead of what casts them, and reach no lower than the floor.
  Build<Light>("{rotation: [20, 0, 0], components: {Light: {type: directional}}}");
  // Casting none itself, the floor adds no triangles of a shadow pass to the count that the rest
  // is compared with.
  Cube({0, -1.05F, 5}, kGray, {40, 0.1F, 40})->cast_shadows = false;
  Renderer::DrawFrame();
  const int bare_floor = Renderer::Statistics().triangles;

  // Its top is 0.3 m above the floor, and at 20 degrees its shadow runs 0.3 / tan(20°), about 0.82
  // m, forward. From z = -5.85 that ends near -5.03, just behind the camera at -5.
  const Ref<MeshRenderer> behind = Cube({0, -0.85F, -6}, kGray, Vec3(0.3F));
  ASSERT_FALSE(behind->IsVisible());
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Statistics().triangles, bare_floor) << "its shadow lies behind the camera";

  // From 5 m above the floor the shadow travels about 13.7 m forward and lands near z = 11.7, well
  // in view.
  const Ref<MeshRenderer> above = Cube({0, 4, -2}, kGray, Vec3(0.3F));
  ASSERT_FALSE(above->IsVisible());
  Renderer::DrawFrame();
  EXPECT_GT(Renderer::Statistics().triangles, bare_floor) << "its shadow lies on the floor in view";
}

TEST_P(Picture, DrawsNoShadowThatPassesOutsideACornerOfTheView) {
  // Looking down on a floor, with the sun low over the right and the back: a post's shadow falls across a corner of the
  // view towards the left and the front.
  camera->Owner()->SetLocalPose({0, 10, 0}, Euler(90, 0, 0), kOne);
  // This turns the light so that it falls 1 m for each metre that it moves to -x and to +z. The
  // shadow of a point at height h is therefore shifted by h both ways.
  Build<Light>("{rotation: [35.26, -45, 0], components: {Light: {type: directional}}}");
  Cube({0, -0.05F, 0}, kGray, {60, 0.1F, 60})->cast_shadows = false;
  Renderer::DrawFrame();
  const int bare_floor = Renderer::Statistics().triangles;
  // Half the vertical field of view is 30 degrees, so from 10 m up the view reaches about 5.8 m
  // along z and 10.3 m along x.
  const Vec2 corner = Vec2(camera->Aspect(), 1) * (10 * std::tan(30 * kDegToRad));  // Of the floor in view.

  // Measured from the corner, the shadow starts at (2, -0.5) and runs to (0, 1.5) for the post's 2
  // m. That line passes 1.5 / √2, about 1.06 m, outside the corner.
  const Ref<MeshRenderer> past = Cube({corner.x + 2, 1, corner.y - 0.5F}, kGray, {0.2F, 2, 0.2F});
  ASSERT_FALSE(past->IsVisible());
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Statistics().triangles, bare_floor) << "its shadow passes the corner a metre away";

  past->Owner()->SetLocalPosition({corner.x + 0.5F, 1, corner.y - 1.5F});
  ASSERT_FALSE(past->IsVisible());
  Renderer::DrawFrame();
  EXPECT_GT(Renderer::Statistics().triangles, bare_floor) << "its shadow crosses the corner";
  // The shadow now starts at (0.5, -1.5) from the corner, and the part cast from 1 m up lands at
  // (-0.5, -0.5), inside the view. A metre nearer the middle the floor is lit.
  const Vec3 halfway(corner.x - 0.5F, 0, corner.y - 0.5F);
  EXPECT_LT(At(halfway).g, At(halfway - Vec3(0, 0, 1)).g - 0.1F);
}

TEST_P(Picture, LeavesOutTheFacesTurnedFromTheEyeOrTheSun) {
  // The sun stands 20 degrees up behind the camera.
  Build<Light>("{rotation: [20, 0, 0], components: {Light: {type: directional}}}");
  const Ref<MeshRenderer> floor = Cube({0, -1.05F, 5}, kGray, {40, 0.1F, 40});
  floor->cast_shadows = false;
  floor->SharedMaterial()->mottle = 0.1F;  // So that it is drawn apart from the cubes.
  Renderer::DrawFrame();
  const int bare_floor = Renderer::Statistics().triangles;
  // Counts what a frame draws beyond the bare floor, in the eye's pass and the shadow pass
  // together.
  const auto added = [&] {
    Renderer::DrawFrame();
    return Renderer::Statistics().triangles - bare_floor;
  };

  // The eye sees the front and, edge-on, four sides; the sun sees the top and the front, and two sides edge-on.
  const Ref<MeshRenderer> lone = Cube({0, 0, 2}, kGray, Vec3(0.5F));
  EXPECT_EQ(added(), 10 + 8);
  const Ref<MeshRenderer> second = Cube({1, 0, 2}, kGray, Vec3(0.5F));
  second->Owner()->SetEulerAngles({0, 45, 0});
  // For the eye both cubes go out whole, 12 each, as they reach up to its height; for the sun each
  // loses its bottom.
  EXPECT_EQ(added(), 2 * 12 + 2 * 10) << "copies drawn together leave out only the undersides of upright ones";
  DestroyImmediately(second->Owner());

  // One triangle that faces along its own x, turned so that it faces the camera and the sun.
  MeshData data;
  // The normals given here point along +x, and the order of the corners winds the triangle to
  // match.
  data.AddTriangle(data.AddVertex({0, 1, 0}, kRight), data.AddVertex({0, 0, 1}, kRight),
                   data.AddVertex({0, 0, -1}, kRight));
  const Ref<MeshRenderer> sheet = Cube({-1, 0, 2}, kGray);
  sheet->model = Mesh::Create(std::move(data));
  sheet->Owner()->SetEulerAngles({0, 90, 0});
  // The sheet's single triangle counts twice, once for the eye and once for the sun.
  EXPECT_EQ(added(), 10 + 8 + 2);
  sheet->Owner()->SetEulerAngles({0, -90, 0});
  EXPECT_EQ(added(), 10 + 8) << "turned away from both";
  DestroyImmediately(sheet->Owner());
  DestroyImmediately(lone->Owner());

  // Wholly below the eye, upright copies also leave out for it the faces that lean further down than it stands above
  // them: here their bottoms.
  Cube({-1, -0.8F, -2}, kGray, Vec3(0.3F));
  Cube({1, -0.8F, -2}, kGray, Vec3(0.3F))->Owner()->SetEulerAngles({0, 30, 0});
  // Ten of the 12 triangles of each cube, in each of the two passes.
  EXPECT_EQ(added(), 2 * 10 + 2 * 10);
}

TEST_P(Picture, DrawsAModelOfFacesSeenFromBothSidesOnceAndLightsTheSideSeen) {
  // The sun stands 20 degrees up behind the camera.
  Build<Light>("{rotation: [20, 0, 0], components: {Light: {type: directional}}}");
  const Ref<MeshRenderer> sheet = Cube(kZero, kGray);
  // The colour does not vary, so that any difference after the half turn comes from the lighting
  // alone.
  const Ref<Model> model = Content::BuildAsset<Model>("solids: ['sheet -1,-1,0 1,-1,0 1,1,0 -1,1,0 white vary=0']");
  ASSERT_EQ(model->Data().TriangleCount(), 2);
  sheet->model = model;
  const Vec3 front = At(kZero);
  sheet->Owner()->SetEulerAngles({0, 180, 0});
  // The side now seen must be lit by a normal that points to the eye; with the stored one, one of
  // the two views would be shaded as if turned from the sun.
  EXPECT_LT(Distance(At(kZero), front), 0.02F);
  EXPECT_GT(front.g, 0.4F) << "lit by the sun";
}

TEST_P(Picture, LampsLightWhatIsInTheirRangeAndCone) {
  Cube({0, 0, 0.5F}, kGray, {20, 20, 1});
  const float dark = At(kZero).r;
  // The lamp hangs 1 m before the wall. The point at x = 1.5 is about 1.8 m from it and lit, the
  // one at 4.5 about 4.6 m away and past the range of 4.
  const Ref<Light> lamp = Build<Light>("{position: [0, 0, -1], components: {Light: {range: 4}}}");
  EXPECT_GT(At({1.5F, 0, 0}).r, dark + 0.06F);
  EXPECT_NEAR(At({4.5F, 0, 0}).r, dark, 0.01F);
  lamp->type = LightType::kSpot;
  EXPECT_GT(At(kZero).r, dark + 0.06F);
  // Seen from the lamp, this point lies about 56 degrees off the axis, outside the cone though
  // within the range.
  EXPECT_NEAR(At({1.5F, 0, 0}).r, dark, 0.01F);
  // Listed before the spot lamp, for it reaches nearer the camera.
  const Ref<Light> point = Build<Light>("{position: [-3, 0, -4.5], components: {Light: {range: 5}}}");
  EXPECT_NEAR(At({1.5F, 0, 0}).r, dark, 0.01F) << "a spot lamp keeps its cone beside a point lamp";
  DestroyImmediately(point->Owner());

  for (int i = 0; i < 20; ++i) Instantiate(lamp, {0, 2, -1}, kIdentity);
  // Made after the twenty others but about 3.4 m from the camera against their 4.5, so picking
  // lamps by age instead of distance would lose it.
  Instantiate(lamp, {1.5F, 0, -2}, kIdentity);
  EXPECT_GT(At({1.5F, 0, 0}).r, dark + 0.03F) << "of too many lamps, the nearest to the camera count";
}

TEST_P(Picture, EachOfManyLampsOnOneMeshLightsItsOwnSpotAndNoMore) {
  Cube({0, 0, 0.5F}, kGray, {20, 20, 1});
  const float dark = At(kZero).r;
  std::vector<Vec3> spots;  // Two rows on the wall, far enough apart that no lamp reaches the next spot.
  // From 0.4 m before the wall a range of 1 reaches √(1 - 0.16), about 0.92 m, across it, while
  // the columns are 1.6 m apart and the rows 3 m.
  for (int i = 0; i < Lamp::kMaxInView; ++i)
    spots.emplace_back(-4 + 1.6F * static_cast<float>(i % 6), i < 6 ? 1.5F : -1.5F, 0);
  int lit = 0;
  for (const int count : {1, 3, 5, 9, 12}) {
    // The lamps stay from one count to the next, so each round adds only those still wanting.
    for (; lit < count; ++lit) {
      // Every third a spot lamp, which a program shades apart from the others.
      Build<Light>(fmt::format("{{position: [{}, {}, -0.4], components: {{Light: {{type: {}, range: 1}}}}}}",
                               spots[lit].x, spots[lit].y, lit % 3 == 1 ? "spot" : "point"));
    }
    // Every spot is checked for each count, the dark ones too, so that a lamp given to the wrong
    // place or counted past the end would show.
    for (int i = 0; i < Lamp::kMaxInView; ++i) {
      if (i < count) {
        EXPECT_GT(At(spots[i]).r, dark + 0.04F) << "lamp " << i << " of " << count;
      } else {
        EXPECT_NEAR(At(spots[i]).r, dark, 0.01F) << "no lamp at " << i << " of " << count;
      }
    }
  }
}

TEST_P(Picture, CopiesOfOneMaterialAreEachLitByTheLampsThatReachThem) {
  const Ref<Material> shared = Material::Create();
  shared->color = kGray;
  std::vector<Vec3> faces;
  for (const float x : {-3.0F, 0.0F, 3.0F}) {
    const Ref<MeshRenderer> cube = Cube({x, 0, 0.5F}, kGray);
    // With one material the cubes can be drawn together, which is where one cube's lamps could
    // leak to another.
    cube->SetSharedMaterial(shared);
    faces.emplace_back(x, 0, 0);
  }
  const float dark = At(faces[1]).r;
  for (const int lit : {0, 2}) {
    // Half a metre before the face, a range of 1.2 covers about 1.1 m of it, and the nearest edge
    // of the next cube is 2.5 m away.
    Build<Light>(fmt::format("{{position: [{}, 0, -0.5], components: {{Light: {{range: 1.2}}}}}}", faces[lit].x));
  }
  EXPECT_GT(At(faces[0]).r, dark + 0.04F);
  EXPECT_NEAR(At(faces[1]).r, dark, 0.01F);
  EXPECT_GT(At(faces[2]).r, dark + 0.04F);
}

TEST_P(Picture, CopiesOutsideASpotLampsConeAreShadedWithoutIt) {
  const Ref<Material> shared = Material::Create();
  shared->color = kGray;
  for (const float x : {-4.0F, 0.0F, 4.0F}) Cube({x, 0, 0.5F}, kGray)->SetSharedMaterial(shared);
  Renderer::DrawFrame();
  // Counted without a lamp, when nothing yet tells the three cubes apart.
  const int together = Renderer::Statistics().draw_calls;
  const float dark = At(kZero).r;
  // In range of all three, but its cone, 1.7 m wide at their faces, takes in only the middle one.
  Build<Light>("{position: [0, 0, -3], components: {Light: {type: spot, range: 6, spot_angle: 60}}}");
  // This also draws the lit frame, so the statistics read below already include the lamp.
  EXPECT_GT(At(kZero).r, dark + 0.06F);
  EXPECT_NEAR(At({4, 0, 0}).r, dark, 0.01F);
  EXPECT_EQ(Renderer::Statistics().draw_calls, together + 1) << "the copies beside it go in a call of their own";
}

TEST_P(Picture, TerrainIsDrawnInTilesOfTwelveMetresWhateverItsCells) {
  // Each pixel is shaded for every lamp that reaches its tile, so that tiles may not grow with the cells.
  camera->Owner()->SetLocalPosition({0, 70, 0});
  camera->Owner()->SetLocalEulerAngles({90, 0, 0});
  Renderer::DrawFrame();
  // The calls of a frame without terrain, taken off below so that only the tiles are counted.
  const int without = Renderer::Statistics().draw_calls;
  for (const float cell_size : {2.0F, 4.0F, 6.0F}) {
    const Ref<Terrain> terrain = Build<Terrain>(
        fmt::format("{{components: {{Terrain: {{size: [48, 48], cell_size: {}, layers: [{{}}]}}}}}}", cell_size));
    Renderer::DrawFrame();
    // A side of 48 m holds 4 tiles of 12 m, so 4 * 4 = 16. The tiles take 6, 3 or 2 cells a side
    // as the cells grow.
    EXPECT_EQ(Renderer::Statistics().draw_calls - without, 16) << "cells of " << cell_size << " m";
    DestroyImmediately(terrain->Owner());
  }
}

TEST_P(Picture, ATileThatLampsReachIsDrawnInPiecesEachLitByItsOwn) {
  camera->Owner()->SetLocalPosition({0, 70, 0});
  camera->Owner()->SetLocalEulerAngles({90, 0, 0});
  Build<Terrain>("{components: {Terrain: {size: [48, 48], cell_size: 2, roughness: 0, layers: [{color: white}]}}}");
  Renderer::DrawFrame();
  const int whole = Renderer::Statistics().draw_calls;
  const Vec3 unlit = At({6, 0, 6});
  // Two small lamps in one tile, over pieces of their own.
  for (const float x : {2.0F, 10.0F})
    Build<Light>(fmt::format("{{position: [{}, 0.5, 2], components: {{Light: {{range: 1.5}}}}}}", x));
  Renderer::DrawFrame();
  // The tile falls into 3 * 3 = 9 pieces, drawn in place of one call: 8 more. The other tiles,
  // which no lamp reaches, stay whole.
  EXPECT_EQ(Renderer::Statistics().draw_calls - whole, 8) << "a tile of 12 m, in pieces of 4 m";
  for (const float x : {2.0F, 10.0F}) EXPECT_GT(At({x, 0, 2}).r, unlit.r + 0.1F) << "under the lamp at " << x;
  EXPECT_THAT(At({6, 0, 6}), LooksLike(Color(unlit.r, unlit.g, unlit.b))) << "between them, and with no seams";
  EXPECT_THAT(At({4, 0, 4}), LooksLike(Color(unlit.r, unlit.g, unlit.b))) << "at a corner of four pieces";
}

TEST_P(Picture, AMaterialFadesOnceItsBlendingIsSetByName) {
  const Ref<Material> material = GlowingCube(kZero, kRed.WithAlpha(0.5F))->SharedMaterial();
  GlowingCube({0, 0, 2}, kBlue);
  // The alpha of 0.5 has no effect until blending is set; the cube still hides the blue one behind
  // it.
  EXPECT_THAT(At(kZero), LooksLike(kRed));
  material->SetInt("_SrcBlend", 5);
  material->SetInt("_DstBlend", 10);
  material->SetInt("_ZWrite", 0);
  material->SetKeyword("_ALPHABLEND_ON", true);
  // Half the red cube lies over half of the blue one, which now shows because it is drawn first
  // and is not cut off.
  EXPECT_THAT(At(kZero), LooksLike(Lerp(kRed, kBlue, 0.5F)));
}

TEST_P(Picture, AnOutlineRimsItsMeshWithoutCoveringIt) {
  GlowingCube(kZero, kRed);
  const Ref<Material> outline = Cube(kZero, kGreen)->SharedMaterial();
  outline->shading = Shading::kOutline;
  // The cube's side is at x = 0.5, so the rim runs to 0.6. Of the points read, 0.4 is on the cube,
  // 0.57 in the rim and 1 outside both.
  outline->outline_width = 0.1F;
  EXPECT_THAT(At({0.4F, 0, -0.5F}), LooksLike(kRed));
  EXPECT_THAT(At({0.57F, 0, -0.5F}), LooksLike(kGreen));
  EXPECT_THAT(At({1, 0, -0.5F}), LooksLike(kBlack));
}

TEST_P(Picture, HeldItemsShowThroughWallsWithTheirOwnFieldOfView) {
  // The wall's face is half a metre before the camera, and the red cube is far behind it.
  GlowingCube({0, 0, -4}, kBlue, {9, 9, 1});
  const Ref<Camera> held_camera = Build<Camera>("{position: [0, 0, -5], components: {Camera: {field_of_view: 25}}}");
  held_camera->held_items = GlowingCube({1, 0, 0}, kRed, Vec3(0.3F))->Owner();
  EXPECT_EQ(Camera::Main(), camera);
  // The narrower field of 25 degrees puts the item's middle near x = 241 on the screen, where the
  // main camera puts the same point near 191. The next line checks that the item is not drawn
  // there as well.
  EXPECT_THAT(Pixel(held_camera->WorldToScreenPoint({1, 0, 0})), LooksLike(kRed));
  EXPECT_THAT(At({1, 0, 0}), LooksLike(kBlue));
}

TEST_P(Picture, ASkinnedMeshFollowsTheBonesOfItsName) {
  MeshData data = Mesh::Cube()->Data();
  data.bones = {{"Hips"}, {"Hand", {0, -1, 0}}};
  // Every vertex hangs on the hand, so the cube moves as one piece.
  for (Vertex& vertex : data.vertices) vertex.bone = 1;
  // The renderer's own object stands far behind the camera, and only the hand brings the mesh into
  // view. Culling by the object's own place would lose it.
  const Ref<SkinnedMeshRenderer> skin = Build<SkinnedMeshRenderer>(R"(
    position: [0, 0, -50]
    children:
      - components: {SkinnedMeshRenderer: {materials: [{color: "#f00", glow: 1}]}}
      - {name: Hips, children: [{name: Hand, position: [1, 0, 50], rotation: [0, 0, -90]}]})");
  skin->model = Mesh::Create(data);
  // At rest the cube's middle is 1 m above the hand. The hand is at (1, 0, 0) in the world and
  // turned by -90 degrees, which takes up to +x, so the middle lands at x = 2.
  EXPECT_THAT(At({2, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(At({1, 1, 0}), LooksLike(kBlack));

  // Now the middle is 2 m below the hand at rest, which the turn takes to -x: 1 - 2 = -1. The data
  // could be changed here because the first mesh was made from a copy.
  data.bones[1].rest_position = {0, 2, 0};
  skin->model = Mesh::Create(data);
  EXPECT_THAT(At({-1, 0, 0}), LooksLike(kRed));
}

/// Pixels that are neither black nor white.
int Greys(const Raster& picture) {
  // Judges by green alone, which serves for the white square on black that it is used on.
  return static_cast<int>(std::ranges::count_if(std::span(picture.Pixels(), picture.Width() * picture.Height()),
                                                [](PackedColor pixel) { return pixel.g > 25 && pixel.g < 230; }));
}

TEST_P(Picture, SmoothsSlantedEdgesAndLeavesFlatColourExactUpToTheBorder) {
  const Ref<MeshRenderer> square = GlowingCube(kZero, kWhite, Vec3(2));
  const int straight_greys = Greys(Renderer::Capture());
  square->Owner()->SetLocalRotation(Euler(0, 0, 30));
  EXPECT_GT(Greys(Renderer::Capture()), 100);
  EXPECT_THAT(At(kZero), LooksLike(kWhite));
  // Without multisampling, only the corners of a square upright on the screen are smoothed: an edge is blended along
  // itself, never across.
  if (GetParam() == Passes::kForSoftware) {
    EXPECT_LT(straight_greys, 12);
  }

  // Large enough to fill the whole view, so even the corner pixels must be pure white; smoothing
  // that took in anything from beyond the border would darken them.
  square->Owner()->SetLocalPose({0, 0, 5}, kIdentity, {40, 40, 1});
  for (const auto& [x, y] : {std::pair(0, 0), {319, 0}, {0, 179}, {319, 179}}) {
    EXPECT_THAT(Pixel({x, y}), LooksLike(kWhite)) << x << ", " << y;
  }
}

TEST_P(Picture, ProfilesDrainColourAndBlurWhatIsOutOfFocus) {
  Screen::Reset(1280, 720);
  GlowingCube(kZero, kRed);
  const Ref<PostProcessProfile> profile =
      Build<PostProcessVolume>(
          "components: {PostProcessVolume: {profile: {depth_of_field: {active: true, sharp_to: 20}}}}")
          ->profile;
  // Two centimetres inside the cube's edge, so even a slight blur mixes in the black beside it.
  const Vec3 near_edge(0.48F, 0, -0.5F);
  EXPECT_THAT(At(near_edge), LooksLike(kRed));
  // The cube's face is 4.5 m away, so it was sharp up to 20 m and is now out of focus.
  profile->depth_of_field.sharp_to = 1;
  EXPECT_LT(At(near_edge).r, 0.85F);
  profile->color_grading.saturation = -100;
  // Without saturation only brightness is left, and pure red counts for about 0.3 of white's.
  EXPECT_THAT(At(kZero), LooksLike(kWhite * 0.3F));
}

TEST_P(Picture, VignettesAreLaidOnInOrderUnderTheOverlayAlsoWhereOutOfFocus) {
  GlowingCube(kZero, kGreen, {3, 3, 1});
  const Ref<PostProcessProfile> profile =
      Build<PostProcessVolume>("components: {PostProcessVolume: {profile: {}}}")->profile;
  const Vignette blood{
      .middle = {160, 90}, .half_size = {160, 90}, .paint = {0.6F, 0.05F, 0, 0.75F}, .start = 0.55F, .end = 1.4F};
  const Vignette cold{
      .middle = {160, 90}, .half_size = {200, 120}, .paint = {0, 0.1F, 0.4F, 0.5F}, .start = 0.2F, .end = 1};
  const Rect panel{{0, 0}, {40, 30}};  // White, where the tint is strongest.
  for (const bool out_of_focus : {false, true}) {
    profile->depth_of_field = {.active = out_of_focus, .sharp_to = 1};
    // Without a painter the capture gives the picture beneath the overlay, already blurred when
    // out of focus, as the base for the expected colours.
    Renderer::SetOverlayPainter({});
    const Raster under = Renderer::Capture();
    Renderer::SetOverlayPainter([&](TriangleList& list) {
      list.AddVignette(blood);
      list.AddVignette(cold);
      EXPECT_FALSE(list.TakesVignette()) << "one more would cost every pixel again";
      const PackedColor white = Pack(kWhite);
      // Added after the vignettes, so it must cover them and stay pure white.
      list.AddQuad({}, {{{{0, 0, 0}, {0, 0}, white},
                         {{0, panel.max.y, 0}, {0, 1}, white},
                         {Vec3(panel.max, 0), {1, 1}, white},
                         {{panel.max.x, 0, 0}, {1, 0}, white}}});
    });
    const Raster over = Renderer::Capture();
    // Reads a sparse grid: 15 rows by 20 columns are enough to follow the smooth tint.
    for (int y = 1; y < over.Height(); y += 12) {
      for (int x = 1; x < over.Width(); x += 16) {
        const Vec2 pixel = Vec2(x, y) + 0.5F;
        Vec3 expected = Unpack(under.At(x, under.Height() - 1 - y)).Rgb();
        for (const Vignette& vignette : {blood, cold}) {
          const float from_middle = glm::length((pixel - vignette.middle) / vignette.half_size);
          const Vec4 paint = vignette.paint * glm::smoothstep(vignette.start, vignette.end, from_middle);
          // The paint's colour is added as it stands and the picture beneath is dimmed by its
          // alpha. At full strength a green of 1 becomes 0.05 + 0.25 = 0.3 under the first and 0.1
          // + 0.3 * 0.5 = 0.25 under the second, so the order counts.
          expected = Vec3(paint) + expected * (1 - paint.a);
        }
        if (panel.Contains(pixel)) expected = kOne;
        EXPECT_LT(Distance(Unpack(over.At(x, over.Height() - 1 - y)).Rgb(), expected), 0.02F)
            << x << ", " << y << (out_of_focus ? " out of focus" : "");
      }
    }
  }
}

TEST_P(Picture, ParticlesLinesAndTrailsShareOneDrawCall) {
  Renderer::DrawFrame();
  const int empty_calls = Renderer::Statistics().draw_calls;
  Build("components: {ParticleSystem: {burst: 1, speed: 0, size: 1, shape: dot, glows: true, colors: ['#f00']}}");
  Build("components: {LineRenderer: {points: [[-3, 2, 0], [3, 2, 0]], width: 0.5, additive: true, color: '#0f0'}}");
  const Ref<SceneObject> arrow = Build(
      "{position: [-3, -2, 0], components: {TrailRenderer: {lifetime: 2, width: 0.5, glows: true, color: '#00f'}}}");
  // Lets the trail take its first point at the left; moved before any step, the arrow would leave
  // nothing across the middle.
  support::Step();
  arrow->Translate({6, 0, 0});
  support::Step();
  EXPECT_THAT(At(kZero), LooksLike(kRed));
  EXPECT_THAT(At({0, 2, 0}), LooksLike(kGreen));
  EXPECT_THAT(At({0, -2, 0}), LooksLike(kBlue));
  // Measured against the empty scene, although the line is additive and the others come from
  // different components.
  EXPECT_EQ(Renderer::Statistics().draw_calls, empty_calls + 1);
  // Just over the trail's lifetime of 2 seconds, while the arrow stands still.
  support::StepSeconds(2.1F);
  EXPECT_THAT(At({0, -2, 0}), LooksLike(kBlack));
}

TEST_P(Picture, TheSkyDarkensUpwardsAndShowsTheSunWhereverPartOfItIsAboveTheHorizon) {
  Environment& environment = *Environment::Current();
  environment.day.zenith = kBlue;
  environment.day.horizon = Color{0.5F, 0.5F, 0.5F};
  const Color disc{1, 0.98F, 0.9F};
  camera->Owner()->SetPose(kZero, Euler(-20, 0, 0));  // The horizon crosses the picture low down.
  const View view = camera->CurrentView();
  // A far point at the camera's own height, so it lands on the horizon.
  const float horizon = camera->WorldToScreenPoint(Vec3(0, 0, 100)).y;
  ASSERT_GT(horizon, 10);

  const Vec3 below = Pixel({160, horizon - 3});
  const Vec3 above = Pixel({160, horizon + 3});
  const Vec3 top = Pixel({160, 178});
  EXPECT_THAT(below, LooksLike(environment.day.horizon)) << "nothing is drawn there but the fog's colour";
  EXPECT_THAT(above, LooksLike(environment.day.horizon));
  EXPECT_GT(top.b - top.r, above.b - above.r + 0.2F);

  const Ref<Light> sun = Build<Light>("{components: {Light: {type: directional, intensity: 0}}}");
  const auto rising = [](float degrees) { return Euler(-degrees, 0, 0) * kForward; };
  // A way the picture's right side leans from, by `degrees`.
  const auto beside = [&](float degrees) {
    // The half size is the tangent of half the view's angle, so the arc tangent gives the
    // direction of the right border, and the degrees go on from there.
    const float angle = std::atan(view.half_size.x) + glm::radians(degrees);
    return view.forward * std::cos(angle) + view.right * std::sin(angle);
  };
  const struct {
    Vec3 to_sun;
    Vec2 look;  // From the sun's middle, in pixels.
    bool shows;
  } cases[] = {
      {rising(35), {0, 0}, true},  {beside(1), {-2, 0}, true},  // Its middle out of the picture.
      {beside(4), {-2, 0}, false}, {rising(-1), {0, 4}, true},  // Its middle below the horizon.
      {rising(-4), {0, 4}, false},
  };
  for (const auto& [to_sun, look, shows] : cases) {
    // The light shines away from the sun, so its object looks along the opposite of the way to it.
    sun->Owner()->SetRotation(LookRotation(-to_sun));
    const Vec2 middle(camera->WorldToScreenPoint(to_sun * 100.0F));
    // With the sun's middle just past the right side, this falls back to the last column, where
    // the edge of the disc should still show.
    const Vec2 at = glm::clamp(middle + look, Vec2(0), Vec2(319, 179));
    EXPECT_EQ(Distance(Pixel(at), disc.Rgb()) < 0.06F, shows) << "the sun's middle at " << middle.x << ", " << middle.y;
  }
}

TEST_P(Picture, AnOvercastSkyIsGreyInPatches) {
  Environment& environment = *Environment::Current();
  environment.day.zenith = kBlue;
  environment.day.horizon = Color{0.5F, 0.5F, 0.5F};
  camera->Owner()->SetPose(kZero, Euler(-60, 0, 0));
  // Of pixels across the top of the picture: the most that blue stands out, and the least and most green.
  const auto across_the_top = [] {
    // The least starts at the highest value and the others at the lowest, so the first pixel
    // replaces them.
    Vec3 found(0, 1, 0);
    for (int x = 0; x < 320; x += 8) {
      const Vec3 pixel = Pixel({x, 170});
      found = {std::max(found.x, pixel.b - pixel.r), std::min(found.y, pixel.g), std::max(found.z, pixel.g)};
    }
    return found;
  };
  const Vec3 clear = across_the_top();
  environment.clouds = 1;
  const Vec3 overcast = across_the_top();
  EXPECT_LT(overcast.x, clear.x - 0.4F);
  EXPECT_GT(overcast.z - overcast.y, 0.03F) << "the clouds are thicker in places";
}

TEST_P(Picture, TheOverlayShowsAPngAndItsUpdatesAlsoInANewContext) {
  Raster file(1, 2, Pack(kRed));
  file.At(0, 1) = Pack(kBlue.WithAlpha(0.5F));
  // Done before the root is read, so that the picture is saved into the empty content and found
  // there by its name.
  support::UseEmptyContent();
  file.SavePng(std::filesystem::path(Content::Root()) / "textures/flag.png");
  const Ref<Texture> flag = Content::Load<Texture>("flag");
  Renderer::SetOverlayPainter([&](TriangleList& list) {
    // In a texture v = 1 is the top, so the file's first row, the red one, shows in the upper
    // half.
    list.AddQuad(flag, {{{{0, 0, 0}, {0, 0}}, {{0, 99, 0}, {0, 1}}, {{99, 99, 0}, {1, 1}}, {{99, 0, 0}, {1, 0}}}});
  });
  EXPECT_THAT(Pixel({50, 74}), LooksLike(kRed));
  EXPECT_THAT(Pixel({50, 24}), LooksLike(kBlue * 0.5F));
  // Halfway between the rows, red and blue already multiplied by its alpha of 0.5 mix to half of
  // each: 0.5 red and 0.25 blue.
  EXPECT_THAT(Pixel({50, 49}), LooksLike(Color{0.5F, 0, 0.25F}));  // Enlarged pictures and text are smooth.

  const PackedColor green = Pack(kGreen);
  // Rows count from the bottom here, so row 1 is the upper one, and row 2 below is out of range.
  flag->Update(0, 1, 1, 1, std::as_bytes(std::span(&green, 1)));
  EXPECT_THAT(Pixel({50, 74}), LooksLike(kGreen));
  EXPECT_THROW(flag->Update(0, 2, 1, 1, std::as_bytes(std::span(&green, 1))), Error);

  // The renderer stops before its context closes and starts after the new one opens. The texture
  // must then show its updated green, not the red of the file.
  Renderer::Stop();
  Window::Close();
  Window::OpenOffscreen();
  Renderer::Start();
  EXPECT_THAT(Pixel({50, 74}), LooksLike(kGreen));
}

TEST_P(Picture, ABlankTextureShowsWhatItIsGivenAndSaysWhenItHasLostThatWithTheContext) {
  constexpr int kRows = 1024;
  const Ref<Texture> sheet = Texture::Blank(1, kRows);
  const PackedColor red = Pack(kRed);
  const PackedColor green = Pack(kGreen);
  const auto fill = [&] {
    sheet->Update(0, 0, 1, 1, std::as_bytes(std::span(&red, 1)));
    sheet->Update(0, 200, 1, 1, std::as_bytes(std::span(&green, 1)));
  };
  fill();
  EXPECT_EQ(sheet->Height(), kRows);
  EXPECT_THROW(sheet->Update(0, kRows, 1, 1, std::as_bytes(std::span(&green, 1))), Error);
  Renderer::SetOverlayPainter([&](TriangleList& list) {
    for (const auto& [left, row] : {std::pair(0.0F, 0), std::pair(50.0F, 200)}) {
      // All corners share the middle of one texel, 200.5 / 1024 for row 200, so smoothing takes in
      // nothing from the rows beside it.
      const Vec2 uv(0.5F, (static_cast<float>(row) + 0.5F) / kRows);
      list.AddQuad(sheet,
                   {{{{left, 0, 0}, uv}, {{left, 99, 0}, uv}, {{left + 50, 99, 0}, uv}, {{left + 50, 0, 0}, uv}}});
    }
  });
  EXPECT_THAT(Pixel({25, 50}), LooksLike(kRed));
  EXPECT_THAT(Pixel({75, 50}), LooksLike(kGreen));
  EXPECT_FALSE(sheet->IsLost());

  Renderer::Stop();
  Window::Close();
  Window::OpenOffscreen();
  Renderer::Start();
  // Unlike the texture loaded from a file above, a blank one does not bring back its content;
  // whoever filled it has to ask and fill it again.
  EXPECT_TRUE(sheet->IsLost());
  fill();
  EXPECT_FALSE(sheet->IsLost());
  EXPECT_THAT(Pixel({25, 50}), LooksLike(kRed));
  EXPECT_THAT(Pixel({75, 50}), LooksLike(kGreen));
}

TEST_P(Picture, AGladeIsCheapToDrawByDayAndReadableByNight) {
  Screen::Reset(1280, 720);
  // Replaces the fixture's camera, so that At reads through the one of the glade.
  camera = support::BuildGlade();
  support::StepSeconds(3);
  const auto save = [](std::string_view name) {
    // Keeps the pictures of the two suites apart; with one name the second run would overwrite the
    // first.
    const char* ending = GetParam() == Passes::kForHardware ? "_multisampled" : "";
    Renderer::SaveScreenshot(support::ProjectFolder() / fmt::format("build/screens/glade_{}{}.png", name, ending));
    EXPECT_LT(Renderer::Statistics().draw_calls, 150) << name;
  };
  const auto save_both_views = [&](std::string_view time) {
    camera->Owner()->SetPose({-3, 1.7F, -8}, Euler(3, 20, 0));
    save(fmt::format("{}_on_foot", time));
    camera->Owner()->SetPose({2, 12, -9}, Euler(50, 0, 0));
    save(fmt::format("{}_from_above", time));
  };
  const Vec3 unlit_grass(8, 0, -3.5F);
  save_both_views("day");
  // Read from the view from above, in which save_both_views leaves the camera. The night value is
  // read from the same pose, so the two can be divided.
  const float by_day = At(unlit_grass).g;

  Environment::Current()->ambient_intensity = 0.5F;
  const Ref<Light> sun = Scene::FindObject("Sun")->GetComponent<Light>();
  sun->intensity = 0.2F;
  sun->shadow_strength = 0;
  Instantiate(Content::Template("effects/rainfall"));
  support::StepSeconds(1);
  save_both_views("night");
  // Night must leave between a quarter and a half of the day's green: clearly darker, but still
  // readable.
  EXPECT_THAT(At(unlit_grass).g / by_day, testing::AllOf(testing::Gt(0.25F), testing::Lt(0.5F)));
}

// Both suites run the same tests; the parameter reaches the fixture's constructor before the
// window opens.
INSTANTIATE_TEST_SUITE_P(Software, Picture, testing::Values(Passes::kForSoftware));
INSTANTIATE_TEST_SUITE_P(Hardware, Picture, testing::Values(Passes::kForHardware));

}  // namespace
}  // namespace engine
