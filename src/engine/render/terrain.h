#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/drawable.h"

namespace engine {

class Material;
class Mesh;
class Texture;

/// A round part of a terrain, written `[x, z, radius]` or `[x, z, radius, height]`.
struct TerrainSpot {
  float x = 0;
  float z = 0;
  float radius = 0;
  float height = 0;

  static void Describe(Type<TerrainSpot>& type);
};

/// One kind of ground. The first layer covers everything; each later one is painted over those before it.
struct TerrainLayer {
  Color color;
  Ref<Texture> texture;     ///< Tells code what the ground is made of. It is not drawn.
  float cover = 0;          ///< Share of the ground that it takes in scattered patches.
  float steeper_than = 90;  ///< Degrees. It covers such slopes.
  std::vector<TerrainSpot> spots;
  std::vector<std::vector<Vec2>> paths;  ///< Each a line through [x, z] points.
  float path_width = 3;

  static void Describe(Type<TerrainLayer>& type);
};

/// Rolling ground, centred on its object, which must be neither turned nor scaled. It is shaped once, on first use.
/// Authored places are relative to the object.
class Terrain : public Drawable {
 public:
  Vec2 size{100, 100};
  float cell_size = 2.5F;
  float roughness = 0.6F;  ///< Metres from trough to crest of the ground's own undulation.
  float rim_height = 0;    ///< The edges rise by this much, to close the view.
  float rim_width = 15;
  std::vector<TerrainSpot> hills;  ///< A negative height makes a hollow.
  std::vector<TerrainSpot> flats;  ///< Levelled to their height, for building on.
  std::vector<TerrainLayer> layers;
  float mottle = 0.16F;  ///< As a material's.

  static void Describe(Type<Terrain>& type);

  /// The whole ground, relative to the object.
  Ref<Mesh> Surface();
  /// The height of the ground in the world, exact at the corners of cells.
  float HeightAt(const Vec3& world) const;

  /// Where cell (0, 0) of the weight map begins in the world.
  Vec3 Corner() const { return Position() - Vec3(size.x, 0, size.y) / 2.0F; }
  /// Cells along x and along z.
  glm::ivec2 WeightMapSize() const;
  /// Each layer's share of a cell, adding up to 1. A cell outside the map counts as the nearest inside.
  std::vector<float> LayerWeights(int map_x, int map_z) const;

  void Submit(DrawQueue& queue) override;

 private:
  glm::ivec2 CellCounts() const;
  float LocalHeight(const Vec2& at) const;
  float Coverage(std::size_t layer_index, const Vec2& at) const;
  Ref<Mesh> BuildCells(glm::ivec2 first, glm::ivec2 end) const;
  Ref<Material> PaintLayers() const;

  /// Where lamps reach a tile, it may be drawn as its pieces instead, each lit only by the lamps that reach it.
  struct Tile {
    Ref<Mesh> whole;
    std::vector<Ref<Mesh>> pieces;
  };

  Ref<Mesh> surface_;
  std::vector<Tile> tiles_;
  Ref<Material> material_;
};

}  // namespace engine
