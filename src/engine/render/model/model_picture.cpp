#include "engine/render/model/model_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/model/model.h"

namespace engine {
namespace {

constexpr int kSamples = 3;              ///< To a pixel, each way.
constexpr float kMargin = 0.05f;         ///< Share of the picture, on each side.
constexpr float kOutlineWidth = 0.018f;  ///< Share of the picture.
constexpr float kNothing = std::numeric_limits<float>::max();

const Vec3 kOutlineColor{0.16f, 0.11f, 0.08f};
const Vec3 kToLight = glm::normalize(Vec3(0.3f, 0.72f, -0.68f));  ///< In the view's space.
const Vec3 kLitTint{1.18f, 1.15f, 1.07f};
const Vec3 kShadeTint{0.46f, 0.47f, 0.56f};

struct Sample {
  Vec3 color{0};
  float depth = kNothing;
};

/// A square of samples with a depth test. Its y runs down.
class Canvas {
 public:
  explicit Canvas(int size) : size_(size), samples_(static_cast<size_t>(size) * size) {}

  void Fill(const Vec3 (&corners)[3], const Vec3 (&colors)[3]) {
    const float area = Edge(corners[0], corners[1], corners[2]);
    if (area <= 0) return;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(corners[0], glm::min(corners[1], corners[2]))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(corners[0], glm::max(corners[1], corners[2]))), size_ - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 point{x + 0.5f, y + 0.5f};
        const Vec3 weights = Vec3(Edge(corners[1], corners[2], point), Edge(corners[2], corners[0], point),
                                  Edge(corners[0], corners[1], point)) /
                             area;
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        const float depth = glm::dot(weights, Vec3(corners[0].z, corners[1].z, corners[2].z));
        if (depth < At(x, y).depth) At(x, y) = {glm::mat3(colors[0], colors[1], colors[2]) * weights, depth};
      }
    }
  }

  /// Grows a dark rim round what is drawn. Straight and diagonal steps in turn keep it nearly round.
  void Outline(int width) {
    for (int step = 1; step <= width; ++step) {
      const float rim_depth = kNothing / 2 * (1 + static_cast<float>(step) / (width + 1));
      const int skew = step % 2;
      for (int y = 1; y < size_ - 1; ++y) {
        for (int x = 1; x < size_ - 1; ++x) {
          if (At(x, y).depth != kNothing) continue;
          const float nearest = std::min({At(x - 1, y - skew).depth, At(x + 1, y + skew).depth,
                                          At(x + skew, y - 1).depth, At(x - skew, y + 1).depth});
          if (nearest < rim_depth) At(x, y) = {kOutlineColor, rim_depth};
        }
      }
    }
  }

  Raster Resolve() {
    Raster image(size_ / kSamples, size_ / kSamples);
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) image.At(x, y) = Average(x * kSamples, y * kSamples);
    }
    return image;
  }

 private:
  static float Edge(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  }

  Sample& At(int x, int y) { return samples_[y * size_ + x]; }

  PackedColor Average(int left, int top) {
    Vec4 sum{0};
    for (int i = 0; i < kSamples * kSamples; ++i) {
      const Sample& sample = At(left + i % kSamples, top + i / kSamples);
      if (sample.depth != kNothing) sum += Vec4(sample.color, 1);
    }
    // Clear pixels hold the rim's colour, so that filtering brings in no fringe.
    const Vec3 color = sum.w > 0 ? Vec3(sum) / sum.w : kOutlineColor;
    return Pack({color.r, color.g, color.b, sum.w / (kSamples * kSamples)});
  }

  int size_;
  std::vector<Sample> samples_;
};

/// Every vertex's place on a canvas that the mesh fills.
std::vector<Vec3> Project(const MeshData& mesh, Quat to_view, int canvas_size) {
  std::vector<Vec3> points;
  Vec3 low{kNothing};
  Vec3 high{-kNothing};
  for (const Vertex& vertex : mesh.vertices) {
    points.push_back(to_view * vertex.position * Vec3(1, -1, 1));
    low = glm::min(low, points.back());
    high = glm::max(high, points.back());
  }
  const float scale = canvas_size * (1 - 2 * kMargin) / std::max({high.x - low.x, high.y - low.y, 1e-6f});
  for (Vec3& point : points) point = (point - (low + high) / 2.f) * scale + canvas_size / 2.f;
  return points;
}

/// `side` is -1 for the back of a face.
Vec3 Shade(const Vertex& vertex, Quat to_view, float side) {
  const Color color = Unpack(vertex.color);
  // Light wraps round past the edge of the lit side, which keeps the facets in shade apart.
  const float light = std::clamp(glm::dot(to_view * vertex.normal * side, kToLight) * 0.65f + 0.35f, 0.f, 1.f);
  const Vec3 tint = glm::mix(glm::mix(kShadeTint, kLitTint, light), Vec3(1), vertex.glow / 255.f);
  return glm::min(Vec3(color.r, color.g, color.b) * tint, Vec3(1));
}

}  // namespace

Raster DrawMeshPicture(const MeshData& mesh, int size, const PictureView& view) {
  const Quat to_view = glm::inverse(Euler(Vec3(view.pitch, 180 + view.yaw, 0))) * Euler(view.mesh_turn);
  const std::vector<Vec3> points = Project(mesh, to_view, size * kSamples);
  Canvas canvas(size * kSamples);
  for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    // The canvas fills a triangle only from its front, so a two-sided one is also given back to front.
    for (const float side : {1.f, -1.f}) {
      if (side < 0 && !mesh.two_sided) break;
      Vec3 corners[3];
      Vec3 colors[3];
      for (int i = 0; i < 3; ++i) {
        const std::uint32_t index = mesh.indices[first + (side > 0 ? i : 2 - i)];
        corners[i] = points[index];
        colors[i] = Shade(mesh.vertices[index], to_view, side);
      }
      canvas.Fill(corners, colors);
    }
  }
  if (view.outlined) canvas.Outline(static_cast<int>(size * kSamples * kOutlineWidth));
  return canvas.Resolve();
}

Raster DrawModelPicture(Model& model, int size) {
  return DrawMeshPicture(model.Data(), size, {.mesh_turn = model.picture_turn});
}

}  // namespace engine
