#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <span>

#include "engine/render/gl/noise_texture.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/resource.h"
#include "engine/render/gl/view_uniforms.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// Held items take this nearest part of the depth range and the world the rest, so that no wall cuts them.
constexpr float kHeldDepthShare = 0.05F;

/// `kPresent` copies a scene as large as the screen, `kPresentScaled` one of another size.
enum class Shader { kMesh, kDepth, kFlat, kSky, kBlur, kFocus, kPresent, kPresentScaled };

/// Optional parts of the shaders. Each combination in use is compiled on its own, so that none pays for the others.
enum Feature : unsigned {
  kSkinned = 1 << 0,
  kTextured = 1 << 1,
  kCutout = 1 << 2,
  kShadowed = 1 << 3,
  kLamps = 1 << 4,
  kMottled = 1 << 5,
  kWater = 1 << 6,
  kOutline = 1 << 7,
  kAdditive = 1 << 8,
  kInWorld = 1 << 9,
  kTwoSided = 1 << 10,
  kStars = 1 << 11,      ///< Of the sky.
  kBeforeFog = 1 << 12,  ///< Wholly nearer than the fog's start.
  kSunDisc = 1 << 13,    ///< Of the sky, where the sun may show.
};

/// The features of a program that shades `lamps` lamps, the first `spots` of them spot lamps, with `kLamps` among them.
/// Lamps are shaded by a loop unrolled for their number, which a software driver runs much faster than one that counts
/// at run time; so that few programs are made, some numbers are rounded up, and the places left over are filled with
/// dark point lamps. Point lamps cost less, for they have no cone, but every program shades its first lamp as a spot:
/// a point lamp's cone takes in everything, and the programs without spots would double those that a scene makes.
unsigned WithLamps(unsigned features, int lamps, int spots = 0);
/// How many lamps a program of these features shades.
int LampsShadedBy(unsigned features);
/// How many of them are spot lamps.
int SpotsShadedBy(unsigned features);
/// The features of a finishing program that also lays on `count` vignettes, and how many a program lays on.
unsigned WithVignettes(unsigned features, int count);
int VignettesLaidBy(unsigned features);

/// Replaces the contents of a buffer that is refilled for every pass, and leaves it bound.
void Stream(unsigned target, const Resource& buffer, std::span<const std::byte> bytes);
/// Colour is blended by the two factors; the target's alpha is kept.
void EnableBlending(unsigned source_factor, unsigned destination_factor);
void SetEnabled(unsigned capability, bool enabled);

/// What all passes share: programs, the view's uniforms, and the count of what was drawn.
class Device {
 public:
  /// Each program takes a megabyte or more of the driver's memory, and a lit scene may need a hundred as the view
  /// moves: the device keeps those used most lately, and makes the others again when they are needed.
  static constexpr std::size_t kMostPrograms = 48;

  explicit Device(std::size_t most_programs = kMostPrograms);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  /// True where the processor draws, and sharpness must be traded for speed.
  bool IsSoftware() const { return is_software_; }

  /// Starts counting what a picture draws.
  void BeginPicture();

  /// Any program that was not used in this picture may go when another is made.
  Program& Use(Shader shader, unsigned features = 0);
  std::size_t ProgramsKept() const { return programs_.size(); }
  void SetView(const ViewUniforms& view);

  /// Draws from the bound vertex array.
  void DrawIndexed(std::uint32_t first_index, std::uint32_t index_count, int instances = 1);
  /// Runs the program in use on every pixel of the target.
  void CoverTarget();

  RenderStatistics statistics;

 private:
  std::string Defines(Shader shader, unsigned features) const;
  /// Hands a software driver what has been drawn, unless it has not yet filled enough of what it was handed before.
  void HandOver();

  bool is_software_;
  std::chrono::steady_clock::time_point handed_over_;
  /// Of each hand-over that the driver's threads may not have filled yet, oldest first.
  std::deque<void*> handed_;
  struct KeptProgram {
    Program program;
    std::uint64_t last_used = 0;  ///< The picture.
  };
  /// Before a program is made, those least lately used go until fewer than `most_programs_` are kept.
  void MakeRoom();

  std::size_t most_programs_;
  std::uint64_t picture_ = 0;
  std::map<std::pair<Shader, unsigned>, KeptProgram> programs_;
  Resource view_buffer_{Kind::kBuffer};
  Resource no_vertices_{Kind::kVertexArray};
  NoiseTextures noise_;
};

}  // namespace engine::gl
