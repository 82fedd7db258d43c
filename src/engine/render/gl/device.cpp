#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/render/lamp.h"
#include "engine/render/mesh_data.h"

namespace engine::gl {
namespace {

/// How often a software driver is handed what has been drawn so far.
constexpr std::chrono::microseconds kHandOverEvery{1000};
/// The driver holds each hand-over in memory, with copies of what it draws from, until its threads have filled it.
/// While they are behind by this many, they have work enough, and what is drawn meanwhile waits for the next.
constexpr std::size_t kMostHandedUnfilled = 3;

struct ShaderFiles {
  std::string_view vertex;
  std::string_view fragment;
};

/// In the order of `Shader`.
constexpr std::array<ShaderFiles, 8> kShaderFiles = {{
    {"mesh.vert", "mesh.frag"},
    {"mesh.vert", "depth.frag"},
    {"flat.vert", "flat.frag"},
    {"sky.vert", "sky.frag"},
    {"screen.vert", "blur.frag"},
    {"screen.vert", "focus.frag"},
    {"screen.vert", "present.frag"},
    {"screen.vert", "present.frag"},
}};

/// In the order of `Feature`'s bits.
constexpr std::array kFeatureNames = {"SKINNED",   "TEXTURED", "CUTOUT",     "SHADOWED", "LAMPS",
                                      "MOTTLED",   "WATER",    "OUTLINE",    "ADDITIVE", "IN_WORLD",
                                      "TWO_SIDED", "STARS",    "BEFORE_FOG", "SUN_DISC"};

constexpr std::array kLampsShaded = {1, 2, 3, 4, 5, 6, 8, 10, 12};
/// Above the features' bits, the index in `kLampsShaded` of how many lamps a program shades, and above that how many
/// spot lamps are among them.
constexpr unsigned kLampsShift = 16;
constexpr unsigned kSpotsShift = 20;
constexpr unsigned kVignettesShift = 24;
constexpr unsigned kCountMask = 0xF;

bool DriverIsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace

unsigned WithLamps(unsigned features, int lamps, int spots) {
  const auto enough = std::ranges::lower_bound(kLampsShaded, lamps);
  const auto index =
      static_cast<unsigned>(std::min(enough - kLampsShaded.begin(), std::ptrdiff_t{kLampsShaded.size() - 1}));
  const auto spotted = static_cast<unsigned>(std::clamp(std::max(spots, 1), 0, std::min(lamps, kLampsShaded.back())));
  return features | kLamps | (index << kLampsShift) | (spotted << kSpotsShift);
}

int LampsShadedBy(unsigned features) { return kLampsShaded[(features >> kLampsShift) & kCountMask]; }

int SpotsShadedBy(unsigned features) { return static_cast<int>((features >> kSpotsShift) & kCountMask); }

unsigned WithVignettes(unsigned features, int count) {
  return (features & ~(kCountMask << kVignettesShift)) |
         (static_cast<unsigned>(std::clamp(count, 0, int{kCountMask})) << kVignettesShift);
}

int VignettesLaidBy(unsigned features) { return static_cast<int>((features >> kVignettesShift) & kCountMask); }

void Stream(unsigned target, const Resource& buffer, std::span<const std::byte> bytes) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, bytes.size(), bytes.data(), GL_STREAM_DRAW);
}

void EnableBlending(unsigned source_factor, unsigned destination_factor) {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(source_factor, destination_factor, GL_ZERO, GL_ONE);
}

void SetEnabled(unsigned capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

Device::Device(std::size_t most_programs)
    : is_software_(DriverIsSoftware()), most_programs_(most_programs), noise_(CreateNoiseTextures()) {
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  SetView({});
}

Device::~Device() {
  for (void* fence : handed_) glDeleteSync(static_cast<GLsync>(fence));
}

Program& Device::Use(Shader shader, unsigned features) {
  auto entry = programs_.find({shader, features});
  if (entry == programs_.end()) {
    MakeRoom();
    const ShaderFiles& files = kShaderFiles[static_cast<int>(shader)];
    entry = programs_.try_emplace({shader, features}, Program(files.vertex, files.fragment, Defines(shader, features)))
                .first;
  }
  entry->second.last_used = picture_;
  entry->second.program.Use();
  return entry->second.program;
}

void Device::MakeRoom() {
  while (programs_.size() >= most_programs_) {
    const auto oldest = std::ranges::min_element(programs_, {}, [](const auto& kept) { return kept.second.last_used; });
    // What this picture uses may still be held by a pass.
    if (oldest->second.last_used == picture_) return;
    programs_.erase(oldest);
  }
}

std::string Device::Defines(Shader shader, unsigned features) const {
  std::string defines =
      fmt::format("#define MAX_BONES {}\n#define HELD_DEPTH_SHARE {}\n", MeshData::kMaxBones, kHeldDepthShare);
  if (features & kLamps) {
    defines += fmt::format("#define LAMPS_SHADED {}\n#define SPOTS_SHADED {}\n", LampsShadedBy(features),
                           SpotsShadedBy(features));
  }
  if (const int vignettes = VignettesLaidBy(features)) defines += fmt::format("#define VIGNETTES {}\n", vignettes);
  defines += is_software_ ? "#define SMOOTH_EDGES\n" : "#define SOFT_SHADOWS\n";
  if (shader == Shader::kDepth) defines += "#define DEPTH_ONLY\n";
  if (shader == Shader::kPresentScaled) defines += "#define SCALED\n";
  for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
    if (features & (1u << bit)) defines += fmt::format("#define {}\n", kFeatureNames[bit]);
  }
  return defines;
}

void Device::SetView(const ViewUniforms& view) {
  Stream(GL_UNIFORM_BUFFER, view_buffer_, std::as_bytes(std::span(&view, 1)));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_buffer_.Id());
}

void Device::BeginPicture() {
  statistics = {};
  ++picture_;
  handed_over_ = std::chrono::steady_clock::now();
}

void Device::DrawIndexed(std::uint32_t first_index, std::uint32_t index_count, int instances) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound index buffer as a pointer.
  const auto* offset = reinterpret_cast<const void*>(first_index * sizeof(std::uint32_t));
  glDrawElementsInstanced(GL_TRIANGLES, index_count, GL_UNSIGNED_INT, offset, instances);
  ++statistics.draw_calls;
  statistics.triangles += index_count / 3 * instances;
  // A software driver works out each call's triangles on the calling thread and fills their pixels on threads of its
  // own, but only once it is handed them: at the latest when the target changes or the picture is shown. Handed them
  // as they come, its threads fill the first while this one works out the rest. Each hand-over costs them a little,
  // so it is not done after every call.
  if (is_software_ && std::chrono::steady_clock::now() - handed_over_ >= kHandOverEvery) HandOver();
}

void Device::HandOver() {
  while (!handed_.empty() &&
         glClientWaitSync(static_cast<GLsync>(handed_.front()), 0, 0) != static_cast<GLenum>(GL_TIMEOUT_EXPIRED)) {
    glDeleteSync(static_cast<GLsync>(handed_.front()));
    handed_.pop_front();
  }
  if (handed_.size() >= kMostHandedUnfilled) return;
  handed_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
  handed_over_ = std::chrono::steady_clock::now();
}

void Device::CoverTarget() {
  glDisable(GL_CULL_FACE);
  glBindVertexArray(no_vertices_.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++statistics.draw_calls;
  ++statistics.triangles;
}

}  // namespace engine::gl
