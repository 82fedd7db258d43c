/*
 * Builds models from short text descriptions and checks the meshes that result: volume, triangle
 * counts, bounds, colours, bones and the errors for bad lines. ModelOf wraps a single solid in the
 * smallest description, while tests that need a skeleton or an included model write content files
 * first and then build from them. The last tests draw models into small pictures and go through
 * the shipped models.
 */
#include "engine/render/model/model.h"

#include "engine/render/model/model_picture.h"
#include "support/fixture.h"

namespace engine {
namespace {

// The line goes between single quotes in the YAML, so it must not hold one itself.
Ref<Model> ModelOf(std::string_view line) { return Content::BuildAsset<Model>(fmt::format("solids: ['{}']", line)); }

/// Positive when the triangles face outward.
float Volume(const MeshData& mesh, Vec3 seen_from) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position - seen_from; };
    // Each triangle spans a tetrahedron with the viewpoint, and its signed volume is a sixth of
    // the triple product. Parts outside the solid are added by near faces and taken off by far
    // ones, so on a closed surface the viewpoint drops out.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-4f); }

TEST(Model, SolidsAreClosedAndFaceOutward) {
  // With four sides, a round of radius r has a square section of area 2r². So the cylinder 1,3
  // holds 2 * 3 = 6 and the cone a third of that, 2. The lathe is 2 * 4 * 2 = 16 less a hole of 2
  // * 1 * 1 = 2, which gives 14. The box with mirror=xz becomes four boxes of volume 1, and its
  // negative scale must not turn them inside out.
  const std::pair<const char*, float> kVolumes[] = {
      {"box 1,2,3", 6},
      {"box 2 bevel=.1", 7.885f},
      {"box 1 at=2,0,0 mirror=xz scale=-1,1,1", 4},
      {"box 2 taper=0", 8 / 3.f},
      {"wedge 1,2,3", 3},
      {"roof 1,2,3", 3},
      {"cylinder 1,3 sides=4 axis=x", 6},
      {"cone 1,3 sides=4 axis=z", 2},
      {"dome 1 sides=4 rings=2", 1.138f},
      {"blob 1", 2.536f},
      {"blob 1 detail=2", 2.943f},
      {"torus 2,1 sides=4", 16},
      {"lathe 2,0 2,2 1,2 1,1 sides=4", 14},
      {"extrude 0,0 2,0 2,1 1,1 1,2 0,2 depth=1", 3},
      {"extrude 0,2 1,2 1,1 2,1 2,0 0,0 depth=1 axis=x", 3},
      {"limb 0,0,0 3,0,0 r=1 sides=4", 6},
      {"leaf 0,0,0 0,1,0 0,2,1 r=1,0 fold=.3 top=snow", 0},  // Painted by facing, it keeps both sides.
  };
  for (const auto& [line, volume] : kVolumes) {
    const MeshData& mesh = ModelOf(fmt::format("{} wood", line))->Data();
    ASSERT_GT(mesh.TriangleCount(), 0) << line;
    // Only a closed surface gives the same volume from any point.
    EXPECT_NEAR(Volume(mesh, {0, 0, 0}), volume, 0.01f) << line;
    EXPECT_NEAR(Volume(mesh, {3, 5, 7}), volume, 0.01f) << line;
  }
  // No volume is given for the roughened sphere; that two viewpoints agree shows that the
  // roughness opened no gaps.
  const MeshData& rough = ModelOf("sphere 1 rough=.2 stone")->Data();
  EXPECT_NEAR(Volume(rough, {0, 0, 0}), Volume(rough, {3, 5, 7}), 0.001f);
}

TEST(Model, LeavesOutTheEndsThatAreHidden) {
  // Four sides of two triangles and two ends of two make 12, and an open end takes off 2. The
  // lathe closes to a point on the axis, so its upper band needs one triangle for each of 5 sides:
  // 10 + 5 = 15.
  const std::pair<const char*, int> kCounts[] = {
      {"cylinder 1,2 sides=4", 12},
      {"cylinder 1,2 sides=4 open=bottom", 10},
      {"cylinder 1,2 sides=4 open=both", 8},
      {"box 1 open=top", 10},
      {"limb 0,0,0 0,1,0 sides=3 open=both", 6},
      {"lathe .2,0 .2,1 0,1.5 sides=5 open=bottom", 15},
  };
  for (const auto& [line, triangles] : kCounts) {
    EXPECT_EQ(ModelOf(fmt::format("{} wood", line))->Data().TriangleCount(), triangles) << line;
  }
  // The sides keep the colours that they had.
  const MeshData& closed = ModelOf("cylinder 1,2 sides=4 wood vary=.5")->Data();
  const MeshData& open = ModelOf("cylinder 1,2 sides=4 wood vary=.5 open=both")->Data();
  // Comparing index by index relies on the closed mesh listing its sides before its ends.
  for (size_t i = 0; i < open.indices.size(); ++i) {
    EXPECT_EQ(open.vertices[open.indices[i]].color, closed.vertices[closed.indices[i]].color) << i;
  }
}

TEST(Model, KeepsOneTriangleOfEachFaceIfAllAreSeenFromBothSides) {
  struct Case {
    const char* solids;
    int triangles;
    bool two_sided;
  };
  // A sheet of three corners is one triangle, or two with its back. The backs are dropped only if
  // the whole mesh can do without them: a box beside the sheet, or paint that depends on facing,
  // keeps both.
  const Case kCases[] = {
      {"['leaf 0,0,0 0,1,0 leaf r=.1', 'sheet 0,0,0 1,0,0 0,0,1 white ring=3']", 2 + 3, true},
      {"['sheet 0,0,0 1,0,0 0,0,1 white', 'box 1 wood']", 2 + 12, false},
      {"['sheet 0,0,0 1,0,0 0,0,1 white top=snow']", 2, false},
  };
  for (const auto& [solids, triangles, two_sided] : kCases) {
    const MeshData& mesh = Content::BuildAsset<Model>(fmt::format("solids: {}", solids))->Data();
    EXPECT_EQ(mesh.TriangleCount(), triangles) << solids;
    EXPECT_EQ(mesh.two_sided, two_sided) << solids;
  }
}

TEST(Model, StandsTurnsAndThenRepeats) {
  // The box stands with its foot at y = 1 and turns about that foot, so its height of 4 comes to
  // lie along z from 0 to 4. Three copies 2 apart then end at x = 4 + 0.5.
  const Bounds bounds = ModelOf("box 1,4,1 wood on=0,1,0 turn=90,0,0 repeat=3:2,0,0")->LocalBounds();
  ExpectNear(bounds.min, {-0.5f, 0.5f, 0});
  ExpectNear(bounds.max, {4.5f, 1.5f, 4});
}

TEST(Model, IncludesAnotherInNewColoursAndSlots) {
  support::WriteContent("models/part.yaml", "solids: [box 1 wood*.5 vary=0]");
  const Ref<Model> model = ModelOf("model part swap=wood:#ff0000 slot=1 glow=1");
  const MeshData& mesh = model->Data();
  // Half of the swapped red, 127.5, rounds to 128: the factor in the included file still applies
  // after the swap.
  EXPECT_EQ(mesh.vertices[0].color, (PackedColor{128, 0, 0}));
  EXPECT_EQ(mesh.vertices[0].glow, 255);
  EXPECT_EQ(mesh.SlotOfTriangle(0), 1);
}

TEST(Model, MirroredSolidsFollowTheJointOnTheirOwnSide) {
  support::WriteContent("models/body.yaml", "joints: ['Hips - 0,1,0', 'RightLeg Hips 1,1,0 mirror=x']");
  const Ref<Model> boots = Content::BuildAsset<Model>(
      "{skeleton: body, solids: [with bone=RightLeg mirror=x, 'box .1 leather at=1,0,0 repeat=2:.2,0,0']}");
  // Two boxes from the repeat, each mirrored, at 12 triangles apiece.
  ASSERT_EQ(boots->Data().TriangleCount(), 4 * 12);
  for (const Vertex& vertex : boots->Data().vertices) {
    const MeshBone& bone = boots->Data().bones[vertex.bone];
    EXPECT_EQ(bone.name, vertex.position.x > 0 ? "RightLeg" : "LeftLeg");
    // The farthest corner is at 1 + 0.2 + 0.05 = 1.25, so 0.25 from the joint at 1; the joint of
    // the other side would be over 2 away.
    EXPECT_NEAR(bone.rest_position.x, vertex.position.x, 0.3f);
  }
}

TEST(Model, ReportsEachBadLineAndKeepsTheRest) {
  const std::pair<const char*, const char*> kMistakes[] = {
      {"cube 1 wood", "unknown shape 'cube'"},
      {"box 1,2 wood", "expected 3 numbers"},
      {"box 1", "the box has no colour"},
      {"box 1 woood", "expected a colour"},
      {"box 1 wood bevle=1", "unknown option 'bevle'"},
      {"cone 1,1 wood sides=2", "expected a whole number"},
      {"cylinder 1,1 wood open=side", "expected bottom, top or both"},
      {"limb 0,0,0 wood", "too few measures"},
      {"box 1 wood bone=Tail", "unknown joint 'Tail'"},
      {"model nowhere", "expected the path of a model"},
      {"model bad", "the model would include itself"},
  };
  std::string text = "joints: ['Hips - 0,0,0']\nsolids:\n  - box 1 wood\n";
  int line_number = 3;
  for (const auto& [line, message] : kMistakes) {
    text += fmt::format("  - {}\n", line);
    support::ExpectError(fmt::format("bad.yaml:{}:5: {}", ++line_number, message));
  }
  support::WriteContent("models/bad.yaml", text);
  EXPECT_EQ(Content::Load<Model>("bad")->Data().TriangleCount(), 12);
}

TEST(Model, PictureShowsTheFrontWhateverTheSize) {
  // The red box stands further along +z, the side that the picture must show; the blue one peeps
  // out behind it.
  support::WriteContent("models/token.yaml", "solids: ['box 1 color=#0000ff', 'box 1 color=#ff0000 at=0,0,.5']");
  for (const char* scale : {".01", "100"}) {
    const Raster picture = DrawModelPicture(*ModelOf(fmt::format("model token scale={}", scale)), 64);
    EXPECT_EQ(picture.At(0, 0).a, 0);
    EXPECT_GT(picture.At(44, 40).r, 100);
    EXPECT_GT(picture.At(10, 26).b, 100);
  }
}

TEST(Model, PictureShowsAFaceSeenFromBothSidesFromEither) {
  // The same square wound both ways, so one of the two has its back to the viewer.
  for (const char* corners : {"-1,-1,0 1,-1,0 1,1,0 -1,1,0", "-1,1,0 1,1,0 1,-1,0 -1,-1,0"}) {
    const Raster picture = DrawModelPicture(*ModelOf(fmt::format("sheet {} white", corners)), 64);
    EXPECT_GT(picture.At(32, 32).a, 0) << corners;
  }
}

TEST(Model, EveryShippedModelBuildsWithSoundNormals) {
  const std::vector<Ref<Model>> models = Content::LoadAll<Model>();
  ASSERT_FALSE(models.empty());
  for (const Ref<Model>& model : models) {
    // A zero or undefined normal fails this too, since neither compares as close to length 1.
    const auto is_sound = [](const Vertex& vertex) { return std::abs(glm::length(vertex.normal) - 1) < 0.01f; };
    EXPECT_TRUE(std::ranges::all_of(model->Data().vertices, is_sound)) << model->File();
  }
}

}  // namespace
}  // namespace engine
