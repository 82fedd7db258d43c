// What the renderer's components and assets do with no window.

#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/raster.h"
#include "engine/render/sun_shadow.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_list.h"
#include "support/fixture.h"

namespace engine {
namespace {

using support::Build;

MATCHER_P(IsAt, point, "") { return Distance(arg, point) < 0.01F; }

TEST(Camera, ConvertsBetweenWorldScreenAndRaysWhateverItsScale) {
  Screen::Reset(800, 400);
  const Ref<Camera> camera =
      Build<Camera>("{position: [1, 2, 3], rotation: 90, scale: [3, 1, 2], components: {Camera: {field_of_view: 90}}}");
  // Turned by 90 degrees, the camera looks along +x with -z to its right, so this offset of (10,
  // 5, -10) is 10 deep, 10 right and 5 up. At that depth a 90 degree view reaches 10 up and, at
  // 800 by 400, 20 sideways: x = 400 + 400 * 10 / 20 = 600 and y = 200 + 200 * 5 / 10 = 300.
  const Vec3 up_and_right(11, 7, -7);
  EXPECT_THAT(camera->WorldToScreenPoint(up_and_right), IsAt(Vec3(600, 300, 10)));
  EXPECT_THAT(camera->ScreenToWorldPoint({600, 300, 10}), IsAt(up_and_right));
  const Ray ray = camera->ScreenPointToRay({600, 300});
  EXPECT_THAT(ray.PointAt(Distance(ray.origin, up_and_right)), IsAt(up_and_right));
  // This point is 10 behind the camera. Dividing by the negative depth mirrors it through the
  // centre, so right and up give 0.25 instead of 0.75.
  EXPECT_THAT(camera->WorldToViewportPoint({-9, 7, -7}), IsAt(Vec3(0.25F, 0.25F, -10)));
}

TEST(Material, ACopyKeepsWhatWasSetByNameAndThenGoesItsOwnWay) {
  const Ref<Material> original = Material::Create();
  EXPECT_FALSE(original->HasProperty("_FOV"));
  original->SetFloat("_FOV", 45);
  // A value set by name also drives typed state: this zero turns writes_depth off in the copy, and
  // _ASEOutlineWidth below arrives in outline_width.
  original->SetInt("_ZWrite", 0);
  const Ref<Material> copy = original->Copy();
  copy->SetFloat("_ASEOutlineWidth", 0.01F);
  EXPECT_EQ(copy->GetFloat("_FOV"), 45);
  EXPECT_FALSE(copy->CurrentBlending().writes_depth);
  EXPECT_EQ(copy->outline_width, 0.01F);
  EXPECT_EQ(original->outline_width, 0);
  EXPECT_TRUE(copy->HasProperty("_Color"));
  EXPECT_FALSE(Content::Load<Material>("materials/outline")->HasProperty("_Color"));
}

TEST(Mesh, FindsATrianglesSlotAndRefusesIndicesOutOfRange) {
  MeshData data = Mesh::Cube()->Data();
  // Each pair is a first index and a count. Triangle 1 starts at index 3, in slot 0; triangle 2
  // starts at index 6, in slot 1. The 36 indices make 12 triangles, so -1 and 12 lie just outside
  // and have no slot.
  data.sub_meshes = {{0, 6}, {6, 30}};
  const Ref<Mesh> mesh = Mesh::Create(data);
  for (const auto& [triangle, slot] : {std::pair(-1, -1), {1, 0}, {2, 1}, {12, -1}}) {
    EXPECT_EQ(mesh->Data().SlotOfTriangle(triangle), slot);
  }
  // Index 24 is one past the cube's last vertex. The count of 12 afterwards shows that refused
  // data leaves the mesh as it was.
  data.AddTriangle(0, 1, 24);
  EXPECT_THROW(mesh->SetData(data), Error);
  EXPECT_EQ(mesh->Data().TriangleCount(), 12);
}

TEST(ParticleSystem, EmitsForItsDurationWithoutTouchingTheGamesRandomNumbers) {
  Random::Seed(7);
  // A burst of 5 and 21 * 0.5 = 10.5 over the duration make 15 whole particles. At 0.9 s emission
  // is over but all are still alive; by 1.6 s the system has removed itself and the reference is
  // empty.
  const Ref<ParticleSystem> system = Build<ParticleSystem>(
      "components: {ParticleSystem: {burst: 5, rate: 21, loop: false, duration: 0.5, destroy_when_done: true}}");
  support::StepSeconds(0.9F);
  EXPECT_EQ(system->ParticleCount(), 15);
  support::StepSeconds(0.7F);
  EXPECT_FALSE(system);
  // The shared generator still gives the first value of a fresh stream with the same seed, so the
  // particles drew nothing from it.
  EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

TEST(ParticleSystem, PlaysAndStopsWithThoseBelowIt) {
  const Ref<ParticleSystem> flames = Build<ParticleSystem>(R"(
    components: {ParticleSystem: {rate: 30, play_on_enable: false}}
    children: [{components: {ParticleSystem: {rate: 30, play_on_enable: false}}}])");
  const Ref<ParticleSystem> smoke = flames->Owner()->Child(0)->GetComponent<ParticleSystem>();
  support::Step(10);
  EXPECT_FALSE(smoke->IsPlaying());
  flames->Play();
  support::StepSeconds(3);
  flames->Stop();
  // Three seconds at 30 a second emit about 90; only those of the last second are still alive.
  // Stop ends the emission and leaves them to run out.
  EXPECT_NEAR(smoke->ParticleCount(), 30, 1);
  support::StepSeconds(1.1F);
  EXPECT_FALSE(smoke->IsPlaying());
}

TEST(Terrain, IsShapedAndPaintedAsAuthored) {
  const Ref<Terrain> terrain = Build<Terrain>(R"(
    position: [100, 1, 0]
    components:
      Terrain:
        size: [40, 80]
        hills: [[0, 20, 15, 6]]
        flats: [[0, -20, 5, 2]]
        layers: [{}, {spots: [[10, -20, 4]]}, {paths: [[[-20, 0], [20, 0]]]}])");
  // In the terrain's own space this is (2, -21), about 2.2 from the middle of the flat, whose
  // height 2 plus the terrain's y of 1 is exact. The hill's top, 6 + 1 = 7, still carries
  // roughness.
  EXPECT_FLOAT_EQ(terrain->HeightAt({102, 0, -21}), 3);
  EXPECT_NEAR(terrain->HeightAt({100, 0, 20}), 7, terrain->roughness);
  EXPECT_THAT(terrain->Surface()->LocalBounds().Size() * Vec3(1, 0, 1), IsAt(Vec3(40, 0, 80)));

  const auto weights_at = [&](float x, float z) {
    const Vec2 cell = Vec2(x - terrain->Corner().x, z - terrain->Corner().z) / terrain->size;
    const glm::ivec2 index = cell * Vec2(terrain->WeightMapSize());
    return terrain->LayerWeights(index.x, index.y);
  };
  EXPECT_THAT(weights_at(90, -20), testing::ElementsAre(1, 0, 0));
  EXPECT_THAT(weights_at(110, -20), testing::ElementsAre(0, 1, 0));
  // The helper does not clamp, so x = 500 gives an index far past the map. LayerWeights answers
  // with the edge, which the path reaches at z = 0.
  EXPECT_THAT(weights_at(500, 0), testing::ElementsAre(0, 0, 1));
}

TEST(Raster, HalvesByTheMeanOfEachSquareAndKeepsAnOddEdge) {
  Raster image(3, 2);
  image.At(0, 0) = {0, 0, 0, 0};
  image.At(1, 0) = {255, 10, 0, 255};
  image.At(0, 1) = {255, 10, 0, 255};
  image.At(1, 1) = {1, 11, 0, 255};
  image.At(2, 0) = {90, 90, 90, 90};
  const Raster half = image.HalfSize();
  ASSERT_EQ(half.Width(), 1);
  ASSERT_EQ(half.Height(), 1);
  // Red is (0 + 255 + 255 + 1) / 4 = 127.75, rounded to 128; green is 31 / 4, rounded to 8; alpha
  // is 765 / 4, rounded to 191. The third column has no part in the mean.
  EXPECT_EQ(half.At(0, 0), (PackedColor{128, 8, 0, 191}));
  EXPECT_EQ(half.HalfSize().Width(), 1) << "a pixel is as small as it gets";
}

TEST(TriangleList, LeavesOutWhatOpaqueUprightRectanglesAddedLaterHide) {
  // The colours label what should become of each piece. The uv is the position over 100, so a
  // corner made by cutting can be checked against where it lies.
  const auto corners = [](Rect area, PackedColor color) {
    std::array<FlatVertex, 4> quad;
    const Vec2 points[] = {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
    for (int i = 0; i < 4; ++i) quad[i] = {Vec3(points[i], 0), points[i] / 100.0F, color};
    return quad;
  };
  const PackedColor hidden{255, 0, 0, 255};
  const PackedColor cut{0, 0, 255, 128};
  const PackedColor kept{0, 255, 0, 128};
  const Rect cover{{10, 10}, {50, 50}};
  const Ref<Texture> sheet = Texture::Blank(4, 4);
  TriangleList list;
  list.AddQuad(sheet, corners({{10, 10}, {20, 50}}, hidden));
  list.AddQuad({}, corners({{0, 0}, {60, 40}}, cut));
  const FlatVertex inside[] = {{{20, 20, 0}, {}, hidden}, {{30, 20, 0}, {}, hidden}, {{20, 30, 0}, {}, hidden}};
  list.Add(sheet, inside, std::array<std::uint32_t, 3>{0, 1, 2});
  std::array<FlatVertex, 4> shaded = corners({{40, 40}, {45, 70}}, kept);
  // The cover reaches this quad only up to y = 50. One corner of another colour keeps it from
  // being cut, so both its corners at y = 40 must survive.
  shaded[2].color = {9, 9, 9, 128};
  list.AddQuad(sheet, shaded);
  const std::array<FlatVertex, 4> white = corners(cover, {255, 255, 255, 255});
  list.Add(sheet, white, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3}, true);
  list.AddQuad(sheet, corners({{0, 0}, {100, 100}}, kept));  // Translucent: it hides nothing.
  list.LeaveOutHidden();

  float cut_area = 0;
  int shaded_corners = 0;
  for (const FlatVertex& corner : list.Vertices()) {
    EXPECT_NE(corner.color, hidden) << "what lies wholly under the cover is left out";
    if (corner.color == cut) {
      EXPECT_LT(glm::distance(corner.uv * 100.0F, Vec2(corner.position)), 1e-3F) << "the texture stays in place";
    }
    shaded_corners += corner.color == kept && corner.position.y == 40 && corner.position.x >= 40;
  }
  const auto indices = list.Indices();
  for (size_t i = 0; i < indices.size(); i += 3) {
    const FlatVertex& a = list.Vertices()[indices[i]];
    const Vec2 ab = Vec2(list.Vertices()[indices[i + 1]].position - a.position);
    const Vec2 ac = Vec2(list.Vertices()[indices[i + 2]].position - a.position);
    if (a.color != cut) continue;
    cut_area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
    const Vec2 middle = Vec2(a.position) + (ab + ac) / 3.0F;
    EXPECT_FALSE(cover.Contains(middle)) << "nothing is drawn under the cover";
  }
  // The cover overlaps the quad over x 10 to 50 and y 10 to 40. What is left makes three
  // rectangles, hence the 3 * 6 indices below.
  EXPECT_FLOAT_EQ(cut_area, 60 * 40 - 40 * 30);
  EXPECT_EQ(shaded_corners, 2) << "a quad of many colours is kept whole";
  // With the first textured quad gone, the untextured one leads; the three pieces after it share
  // the sheet and so one batch.
  ASSERT_EQ(list.Batches().size(), 2);
  EXPECT_FALSE(list.Batches()[0].texture) << "the order is kept";
  EXPECT_EQ(list.Indices().size(), 3 * 6 + 6 + 6 + 6);
}

TEST(SunShadow, FollowsTheCameraInWholeTexels) {
  SunShadow shadow(1000);
  const auto texel_of_origin = [&](Vec3 eye) {
    shadow.Follow({.eye = eye}, Normalized(Vec3(1, 2, 3)), 40);
    // The fourth column is where the world's origin lands in the map, here turned into texels.
    return Vec2(shadow.WorldToMap()[3]) * 1000.0F;
  };
  const Vec2 before = texel_of_origin(kZero);
  const Vec2 shift = texel_of_origin({1.234F, 0.5F, 2.345F}) - before;
  // Without this, a map that stood still would pass the rounding check.
  EXPECT_GT(Length(shift), 1);
  EXPECT_THAT(shift, IsAt(glm::round(shift)));
}

TEST(SunShadow, FindsTheTexelsUnderPointsWithAMarginAndNoMoreThanTheMap) {
  SunShadow shadow(1000);
  shadow.Follow({.eye = kZero}, Vec3(0, 1, 0), 40);  // The sun overhead: the map's x and y are the world's x and z.
  const float texel = shadow.TexelMetres();
  // The map moves in whole texels, so the origin is at a corner of one.
  const glm::ivec2 origin(glm::round(Vec2(shadow.WorldToMap() * Vec4(kZero, 1)) * 1000.0F));
  const auto at = [&](float x, float z) { return Vec3(x * texel, 3, z * texel); };
  struct Case {
    std::vector<Vec3> points;
    float margin;
    glm::ivec4 expected;  // Of the origin's texel; then the size.
  };
  // The lone point at 10.5 lies in texel 10. In the second case the margin widens x to -7.5 and
  // 12.5, which touches texels -8 to 12, 21 in all; the other axis runs from 18.5 to 32.5, texels
  // 18 to 32, 15 in all. Height makes no difference under an overhead sun.
  const std::vector<Case> cases = {
      {{at(10.5F, 20.5F)}, 0, {10, 20, 1, 1}},
      {{at(10.5F, 20.5F), at(-5.5F, 30.5F) + Vec3(0, -12, 0)}, 2, {-8, 18, 21, 15}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shadow.TexelsCovering(c.points, c.margin), c.expected + glm::ivec4(origin, 0, 0)) << c.points.size();
  }
  EXPECT_EQ(shadow.TexelsCovering({}, 4), glm::ivec4(0));
  const std::vector<Vec3> wide = {{-1000, 0, -1000}, {1000, 0, 1000}};
  EXPECT_EQ(shadow.TexelsCovering(wide, 4), glm::ivec4(0, 0, 1000, 1000));
  const std::vector<Vec3> beyond = {{1000, 0, 1000}, {1100, 0, 1000}};
  const glm::ivec4 none = shadow.TexelsCovering(beyond, 4);
  // An empty rectangle may have either side zero, so only the product is checked.
  EXPECT_EQ(none.z * none.w, 0) << "nothing of it is in the map";
}

}  // namespace
}  // namespace engine
