/*
 * Builds a fixed outdoor scene for the renderer: a hand-placed camp from a template, then plants
 * strewn over its terrain. The plants are placed by a seeded stream and become children of the
 * glade, standing at the ground's height.
 */
#include "support/glade.h"

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"

namespace support {
namespace {

using namespace engine;

// The pond's centre, x 11 and z 6, stands here in the terrain's flats, in its sand and in the
// water's position, and again in BuildGlade. Change them together.
constexpr std::string_view kGlade = R"(
extends: lighting/daylight
children:
  - {name: Camera, position: [-3, 1.7, -8], rotation: [3, 20, 0], components: {Camera: {}}}
  - name: Ground
    components:
      Terrain:
        size: [130, 130]
        rim_height: 9
        flats: [[0, 0, 9, 0], [11, 6, 3, -1.6]]
        layers:
          - {color: grass}
          - {color: leaf, cover: 0.35}
          - {color: sand, spots: [[11, 6, 7]]}
          - {color: dirt, spots: [[0, 0, 2.5]], paths: [[[-2, -30], [-3, -6], [0, 0], [-4, 5]]], path_width: 1.8}
          - {color: stone, steeper_than: 36}
  - name: Pond
    position: [11, -0.45, 6]
    components: {MeshRenderer: {model: {solids: ["cylinder 8,.02 white sides=12"]}, materials: [materials/water]}}
  - {position: [-5, 0, 8], rotation: 160, components: {MeshRenderer: {model: buildings/cottage}}}
  - {position: [4, 0, -3], rotation: 250, components: {MeshRenderer: {model: constructions/workbench}}}
  - {position: [-4, 0, 2], components: {MeshRenderer: {model: props/lantern_post}}}
  - {position: [-4, 2, 1.5], components: {Light: {color: lamp, range: 6}}}
  - {position: [-2, 0, -1], components: {MeshRenderer: {model: constructions/chest_closed, materials: [materials/outline]}}}
  - {position: [-2, 0, -1], components: {MeshRenderer: {model: constructions/chest_closed}}}
  - {position: [2, 0, 5], components: {MeshRenderer: {model: constructions/well, materials: [{blend: fade, color: [0.6, 1, 0.6, 0.5]}]}}}
  - {position: [0, 0.2, -4], components: {MeshRenderer: {model: items/apple, materials: [{outline_width: 0.0065, highlight: 1}]}}}
  - {components: {MeshRenderer: {model: constructions/fire_pit}}}
  - {extends: effects/flames, position: [0, 0.3, 0]}
  - {position: [0, 1, 0], components: {Light: {color: flame, range: 8, intensity: 1.5}}}
)";

struct Scatter {
  std::string_view model;
  int count;
  float clearing;  ///< Metres about the camp that stay free of it.
};

// The counts are tries, 2720 in all; those that land in a clearing or by the pond are dropped, not
// repeated.
constexpr Scatter kScatters[] = {
    {"nature/pine", 130, 16},      {"nature/oak", 60, 13},           {"nature/birch", 40, 12},  {"nature/bush", 90, 8},
    {"nature/oak_autumn", 20, 14}, {"nature/rock_mossy", 50, 8},     {"nature/grass", 2000, 3}, {"nature/fern", 150, 6},
    {"nature/flowers_red", 90, 4}, {"nature/flowers_yellow", 90, 4},
};

}  // namespace

Ref<Camera> BuildGlade() {
  const Ref<SceneObject> glade = Content::Build(kGlade);
  const Ref<Terrain> ground = glade->GetComponentInChildren<Terrain>();
  // A fixed seed gives the same wood each time. All plants share the stream, so changing a count
  // or a clearing also moves the plants that come after.
  RandomStream random(1);
  for (const Scatter& scatter : kScatters) {
    for (int i = 0; i < scatter.count; ++i) {
      // Braces fix the order of the two draws, x before z; as arguments in parentheses they could
      // be drawn either way round.
      Vec3 at{random.Range(-60.0F, 60.0F), 0, random.Range(-60.0F, 60.0F)};
      // The height is still 0, so both distances are measured on the flat. A plant at x 9, z 4 is
      // about 2.8 from the pond's centre and is dropped.
      if (Length(at) < scatter.clearing || Distance(at, Vec3(11, 0, 6)) < 7) continue;
      at.y = ground->HeightAt(at);
      const Ref<SceneObject> plant = SceneObject::Create("Plant", glade);
      plant->SetPose(at, Euler(0, random.Range(0.0F, 360.0F), 0));
      plant->AddComponent<MeshRenderer>()->model = Content::Load<Mesh>(scatter.model);
    }
  }
  return glade->GetComponentInChildren<Camera>();
}

}  // namespace support
