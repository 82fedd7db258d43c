/*
 * Shapes ground from noise, a rim, hills and flats, and draws it as tiles that share one painted
 * texture. Everything rests on two functions of a place: `LocalHeight` gives meshes and height
 * queries their shape, and `Coverage` gives the layer weights from which the texture is mixed. The
 * first `Submit` builds the texture, tiles and pieces and keeps them; later ones just choose, tile
 * by tile, between the whole and its pieces. `Surface` builds and keeps a mesh of its own, so
 * fields must be set before either is first called.
 */
#include "engine/render/terrain.h"

#include <algorithm>

#include "engine/core/parallel.h"
#include "engine/math/noise.h"
#include "engine/prelude.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Tiles are culled and lit one by one, and each pixel is shaded for every lamp that reaches its tile; so a tile that
// lamps reach is drawn as smaller pieces where the lamps spared outweigh the draw calls added.
constexpr float kTileMetres = 12;
constexpr float kPieceMetres = 4;
constexpr float kWeightCellSize = 0.4F;
constexpr float kUndulationLength = 14;
constexpr float kPatchLength = 11;
constexpr float kFlatBlendWidth = 5;
constexpr float kLayerBlendWidth = 0.5F;

float NoiseAt(const Vec2& at, float length, float seed) {
  // The seed shifts where the noise is sampled, so that different uses do not rise and fall
  // together at the same place.
  return PerlinNoise(at.x / length + 17.3F * seed, at.y / length + 5.7F * seed);
}

float DistanceTo(const TerrainSpot& spot, const Vec2& at) { return Distance(Vec2(spot.x, spot.z), at); }

// At least one cell, however short the length. For 12 metres in cells of 2.5, 4.8 rounds to 5.
int CellsAlong(float metres, float cell_size) { return std::max(RoundToInt(metres / cell_size), 1); }

float DistanceToSegment(const Vec2& from, const Vec2& to, const Vec2& at) {
  const float length_squared = LengthSquared(to - from);
  // Two equal points have no direction to project on, so the distance is then taken to the point
  // itself.
  return Distance(at, Lerp(from, to, length_squared > 0 ? Dot(at - from, to - from) / length_squared : 0));
}

/// How many metres inside the layer's spots and paths a place lies; negative outside.
float DepthInPaint(const TerrainLayer& layer, const Vec2& at) {
  // A layer without spots or paths stays at minus infinity, which `Coverage` turns into 0 unless
  // patches or slopes raise it.
  float depth = -kInfinity;
  for (const TerrainSpot& spot : layer.spots) depth = std::max(depth, spot.radius - DistanceTo(spot, at));
  for (const std::vector<Vec2>& path : layer.paths) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      // On a path 3 wide, a place 1 metre from the line is 1.5 - 1 = 0.5 metres inside.
      depth = std::max(depth, layer.path_width / 2 - DistanceToSegment(path[i - 1], path[i], at));
    }
  }
  return depth;
}

// All three corners get the facet's own normal, so the ground looks faceted. The uv runs from 0 to
// 1 across the terrain: on a side of 100, x = -50 gives 0 and x = 50 gives 1.
void AddFacet(MeshData& data, const std::array<Vec3, 3>& corners, const Vec2& terrain_size) {
  const Vec3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
  for (const Vec3& corner : corners) {
    data.indices.push_back(data.AddVertex(corner, normal, Vec2(corner.x, corner.z) / terrain_size + 0.5F));
  }
}

}  // namespace

ENGINE_REGISTER(Terrain);

void TerrainSpot::Describe(Type<TerrainSpot>& type) {
  type.Field("x", &TerrainSpot::x);
  type.Field("z", &TerrainSpot::z);
  type.Field("radius", &TerrainSpot::radius);
  type.Field("height", &TerrainSpot::height);
}

void TerrainLayer::Describe(Type<TerrainLayer>& type) {
  type.Field("color", &TerrainLayer::color);
  type.Field("texture", &TerrainLayer::texture);
  type.Field("cover", &TerrainLayer::cover);
  type.Field("steeper_than", &TerrainLayer::steeper_than);
  type.Field("spots", &TerrainLayer::spots);
  type.Field("paths", &TerrainLayer::paths);
  type.Field("path_width", &TerrainLayer::path_width);
}

void Terrain::Describe(Type<Terrain>& type) {
  type.Field("size", &Terrain::size);
  type.Field("cell_size", &Terrain::cell_size);
  type.Field("roughness", &Terrain::roughness);
  type.Field("rim_height", &Terrain::rim_height);
  type.Field("rim_width", &Terrain::rim_width);
  type.Field("hills", &Terrain::hills);
  type.Field("flats", &Terrain::flats);
  type.Field("layers", &Terrain::layers).Required();
  type.Field("mottle", &Terrain::mottle);
}

Ref<Mesh> Terrain::Surface() {
  if (!surface_) surface_ = BuildCells({0, 0}, CellCounts());
  return surface_;
}

float Terrain::HeightAt(const Vec3& world) const {
  // Only the position is taken off, so a turned or scaled object would give wrong heights.
  const Vec3 local = world - Position();
  return Position().y + LocalHeight({local.x, local.z});
}

glm::ivec2 Terrain::WeightMapSize() const { return glm::max(glm::round(size / kWeightCellSize), 1.0F); }

std::vector<float> Terrain::LayerWeights(int map_x, int map_z) const {
  const Vec2 cell = glm::clamp(glm::ivec2(map_x, map_z), glm::ivec2(0), WeightMapSize() - 1);
  // Samples the middle of the cell. On 100 metres with 250 cells, cell 0 lies at (0.5 / 250 - 0.5)
  // * 100 = -49.8.
  const Vec2 at = ((cell + 0.5F) / Vec2(WeightMapSize()) - 0.5F) * size;
  std::vector<float> weights(layers.size());
  float uncovered = 1;
  // From the top layer down, each takes its coverage of what those above left. Coverages of 1, 0.5
  // and 0.2 give weights of 0.4, 0.4 and 0.2. The first layer's coverage is 1, so it takes the
  // whole rest and the sum stays 1.
  for (std::size_t layer = layers.size(); layer-- > 0;) {
    weights[layer] = uncovered * Coverage(layer, at);
    uncovered -= weights[layer];
  }
  return weights;
}

void Terrain::Submit(DrawQueue& queue) {
  // The material doubles as the mark that tiles and pieces have been built.
  if (!material_) {
    material_ = PaintLayers();
    tiles_.clear();
    const glm::ivec2 cells = CellCounts();
    // With cells of 2.5 metres, a tile is 5 cells wide and a piece 2, so a full tile splits into 2
    // + 2 + 1 cells each way, nine pieces in all.
    const int cells_per_tile = CellsAlong(kTileMetres, cell_size);
    // No smaller, for small pieces cost more in draw calls than they spare.
    const int cells_per_piece = std::min(std::max(CeilToInt(kPieceMetres / cell_size), 1), cells_per_tile);
    for (int z = 0; z < cells.y; z += cells_per_tile) {
      for (int x = 0; x < cells.x; x += cells_per_tile) {
        const glm::ivec2 end = glm::min(glm::ivec2(x, z) + cells_per_tile, cells);
        Tile& tile = tiles_.emplace_back(BuildCells({x, z}, end));
        // A single piece would repeat the whole tile; with no pieces stored, the tile is drawn
        // whole.
        if (cells_per_piece == cells_per_tile) continue;
        for (int piece_z = z; piece_z < end.y; piece_z += cells_per_piece) {
          for (int piece_x = x; piece_x < end.x; piece_x += cells_per_piece) {
            tile.pieces.push_back(
                BuildCells({piece_x, piece_z}, glm::min(glm::ivec2(piece_x, piece_z) + cells_per_piece, end)));
          }
        }
      }
    }
  }
  const Mat4& to_world = Owner()->WorldMatrix();
  const auto add = [&](const Mesh& mesh, const Bounds& bounds) {
    queue.Add({.mesh = &mesh,
               .materials = {&material_, 1},
               .local_to_world = to_world,
               .bounds = bounds,
               .casts_shadows = false,
               .lies_under = true});
  };
  std::vector<Bounds> piece_bounds;
  for (const Tile& tile : tiles_) {
    const Bounds bounds = tile.whole->LocalBounds().Transformed(to_world);
    const std::size_t lamps = queue.LampsReaching(bounds).count();
    piece_bounds.clear();
    // Pieces hold about as many pixels as each other, and each costs a draw call, about as much as a lamp on them.
    std::size_t cost_in_pieces = 0;
    if (lamps > 0) {
      for (const Ref<Mesh>& piece : tile.pieces) {
        piece_bounds.push_back(piece->LocalBounds().Transformed(to_world));
        cost_in_pieces += queue.LampsReaching(piece_bounds.back()).count() + 1;
      }
    }
    // Say two lamps reach a tile of nine pieces, so the whole costs 2 * 9 = 18. If the pieces
    // count five lamp hits between them, they cost 5 + 9 = 14 and are drawn instead. Without lamps
    // `piece_bounds` is empty and the whole is drawn.
    if (!piece_bounds.empty() && cost_in_pieces <= lamps * piece_bounds.size()) {
      for (std::size_t i = 0; i < tile.pieces.size(); ++i) add(*tile.pieces[i], piece_bounds[i]);
    } else {
      add(*tile.whole, bounds);
    }
  }
}

// The count is rounded and `BuildCells` divides the size by it, so cells stretch or shrink a
// little to fill the ground exactly.
glm::ivec2 Terrain::CellCounts() const { return glm::max(glm::round(size / cell_size), 1.0F); }

float Terrain::LocalHeight(const Vec2& at) const {
  const Vec2 to_edge = size / 2.0F - glm::abs(at);
  // Varies the rim's height along the edge, from 0.55 to 1.45 times `rim_height` for noise from 0
  // to 1.
  const float ruggedness = 0.55F + 0.9F * NoiseAt(at, kUndulationLength * 0.7F, 2);
  float height = (NoiseAt(at, kUndulationLength, 1) - 0.5F) * 2 * roughness;
  // The rise is full at the nearest edge and gone `rim_width` inside it; halfway between, it is
  // half.
  height += rim_height * ruggedness * SmoothStep(0, 1, InverseLerp(rim_width, 0, std::min(to_edge.x, to_edge.y)));
  for (const TerrainSpot& hill : hills)
    height += SmoothStep(0, hill.height, InverseLerp(hill.radius, 0, DistanceTo(hill, at)));
  // Flats come after the rim and hills so that they level those too. The ground returns to its own
  // height over `kFlatBlendWidth` beyond the radius, and where flats overlap the later one has the
  // last word.
  for (const TerrainSpot& flat : flats) {
    height = SmoothStep(flat.height, height, (DistanceTo(flat, at) - flat.radius) / kFlatBlendWidth);
  }
  return height;
}

float Terrain::Coverage(std::size_t layer_index, const Vec2& at) const {
  // Full coverage here is what makes the weights in `LayerWeights` add up to 1.
  if (layer_index == 0) return 1;
  const TerrainLayer& layer = layers[layer_index];
  float depth = DepthInPaint(layer, at);
  if (layer.cover > 0) {
    // The noise seldom leaves 0.25..0.75, and changes by about 1 in a patch's length.
    const float noise = NoiseAt(at, kPatchLength, static_cast<float>(layer_index + 2));
    // Turns the noise into rough metres inside a patch, to compare with painted depth. A cover of
    // 0.5 sets the threshold at 0.5, so noise of 0.4 gives 0.1 * 11 = 1.1 metres.
    depth = std::max(depth, (Lerp(0.25F, 0.75F, layer.cover) - noise) * kPatchLength);
  }
  if (layer.steeper_than < 90) {
    const float height = LocalHeight(at);
    // Height differences over one metre along x and z are the gradient, whose length is the
    // tangent of the slope's angle.
    const Vec2 slope(LocalHeight(at + Vec2(1, 0)) - height, LocalHeight(at + Vec2(0, 1)) - height);
    depth = std::max(depth, (std::atan(Length(slope)) * kRadToDeg - layer.steeper_than) / 6);
  }
  // Shifts the border by up to 0.6 metres either way for noise from 0 to 1, so that painted shapes
  // do not end in clean lines.
  const float fraying = (NoiseAt(at, 1.6F, 0) - 0.5F) * 1.2F;
  // On the border itself the share is 0.5; it reaches 1 at 0.25 metres inside and 0 at 0.25
  // outside.
  return Clamp01((depth + fraying) / kLayerBlendWidth + 0.5F);
}

Ref<Mesh> Terrain::BuildCells(glm::ivec2 first, glm::ivec2 end) const {
  // A corner depends on its place in the whole grid alone, so neighbouring tiles and pieces, built
  // apart, meet without cracks.
  const auto corner = [&](int x, int z) {
    const Vec2 at = (Vec2(x, z) / Vec2(CellCounts()) - 0.5F) * size;
    return Vec3(at.x, LocalHeight(at), at.y);
  };
  MeshData data;
  for (int z = first.y; z < end.y; ++z) {
    for (int x = first.x; x < end.x; ++x) {
      // This order makes normals point up: (0, 0, 1) x (1, 0, 1) = (0, 1, 0) on level ground.
      // Rotating the array keeps the winding and changes just the diagonal.
      std::array around = {corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)};
      // Diagonals alternate, or slopes would look combed.
      std::rotate(around.begin(), around.begin() + (x + z) % 2, around.end());
      AddFacet(data, {around[0], around[1], around[2]}, size);
      AddFacet(data, {around[0], around[2], around[3]}, size);
    }
  }
  return Mesh::Create(std::move(data));
}

Ref<Material> Terrain::PaintLayers() const {
  Raster picture(WeightMapSize().x, WeightMapSize().y);
  // Each row writes its own pixels and nothing else shared, so rows can run in parallel.
  ParallelFor(picture.Height(), [&](std::size_t row) {
    const int z = static_cast<int>(row);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::vector<float> weights = LayerWeights(x, z);
      Vec3 mixed;
      for (std::size_t layer = 0; layer < layers.size(); ++layer) mixed += layers[layer].color.Rgb() * weights[layer];
      // Row 0 holds the lowest z, which is the bottom row that `Texture::Create` expects and
      // matches v = 0 in `AddFacet`.
      picture.At(x, z) = Pack({mixed.r, mixed.g, mixed.b});
    }
  });
  const Ref<Material> material = Material::Create();
  material->texture = Texture::Create(std::move(picture));
  material->mottle = mottle;
  return material;
}

}  // namespace engine
