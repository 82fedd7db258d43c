#pragma once

#include <cstdint>

namespace engine::gl {

enum class Kind { kBuffer, kVertexArray, kTexture, kSampler, kRenderbuffer, kFramebuffer, kProgram };

/// Owns one OpenGL object. It may outlive the context, as assets do: it then reads as false and frees nothing.
class Resource {
 public:
  Resource() = default;
  explicit Resource(Kind kind);
  Resource(Resource&& other) noexcept;
  Resource& operator=(Resource&& other) noexcept;
  ~Resource();

  /// To be called when the context goes away.
  static void AbandonAll();

  explicit operator bool() const;
  unsigned Id() const { return id_; }

 private:
  Kind kind_ = Kind::kBuffer;
  unsigned id_ = 0;
  std::uint32_t context_ = 0;
};

}  // namespace engine::gl
