/*
 * Creates and deletes GL objects, marking each with the number of the context it was made in.
 * AbandonAll moves that number on, after which older objects read as false and their destructors
 * leave GL alone.
 */
#include "engine/render/gl/resource.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {
namespace {

// Starts at 1 so that a default Resource, with context 0, reads as false.
std::uint32_t current_context = 1;

}  // namespace

Resource::Resource(Kind kind) : kind_(kind), context_(current_context) {
  switch (kind_) {
    case Kind::kBuffer: glGenBuffers(1, &id_); break;
    case Kind::kVertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::kTexture: glGenTextures(1, &id_); break;
    case Kind::kSampler: glGenSamplers(1, &id_); break;
    case Kind::kRenderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::kFramebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::kProgram: id_ = glCreateProgram(); break;
  }
}

Resource::Resource(Resource&& other) noexcept { *this = std::move(other); }

// What this object held passes to the other one and is deleted when that is destroyed.
Resource& Resource::operator=(Resource&& other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(id_, other.id_);
  std::swap(context_, other.context_);
  return *this;
}

Resource::~Resource() {
  // After a context is lost, its ids may name different objects in the next one, so they must not
  // be deleted there.
  if (!*this) return;
  switch (kind_) {
    case Kind::kBuffer: glDeleteBuffers(1, &id_); break;
    case Kind::kVertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::kTexture: glDeleteTextures(1, &id_); break;
    case Kind::kSampler: glDeleteSamplers(1, &id_); break;
    case Kind::kRenderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::kFramebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::kProgram: glDeleteProgram(id_); break;
  }
}

void Resource::AbandonAll() { ++current_context; }

Resource::operator bool() const { return context_ == current_context; }

}  // namespace engine::gl
