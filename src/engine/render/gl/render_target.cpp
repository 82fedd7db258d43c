/*
 * Gives each layout its framebuffer and attachments, then binds, copies and reads them. Resize
 * does the allocating, so it comes before the other calls; they take the viewport and copy
 * rectangles from the size it stored. The attaching helpers work on whichever framebuffer is
 * bound, which Resize sees to. A window target keeps an empty Resource, whose id 0 is GL's default
 * framebuffer.
 */
#include "engine/render/gl/render_target.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/program.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  // Every ES 3 device has this many.

}  // namespace

Resource CreateTexture(glm::ivec2 size, unsigned format, unsigned filter) {
  Resource texture(Kind::kTexture);
  BindTexture(TextureUnit::kMain, texture);
  // This storage is immutable, so a new size takes a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void RenderTarget::Resize(glm::ivec2 new_size) {
  // GL refuses storage without any pixels. As size_ starts at 0, a first call with 0x0 becomes
  // 1x1, differs from it and still allocates.
  new_size = glm::max(new_size, 1);
  if (new_size == size_) return;
  size_ = new_size;
  // The window brings its own storage; just the size is kept, for the viewport and copies.
  if (layout_ == Layout::kWindow) return;

  // The assignment swaps, so the old framebuffer is deleted along with the temporary.
  framebuffer_ = Resource(Kind::kFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  if (layout_ == Layout::kMultisampled) {
    color_ = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    depth_ = AttachSamples(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
  } else if (layout_ == Layout::kShadowMap) {
    AttachDepthTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, GL_LINEAR);
    // Acts on the depth texture that CreateTexture left bound. Without the comparison, ES 3 treats
    // a depth texture with linear filtering as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  } else {
    AttachColorTexture();
    if (layout_ == Layout::kColorAndDepth)
      AttachDepthTexture(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, GL_NEAREST);
  }
}

void RenderTarget::AttachColorTexture() {
  color_ = CreateTexture(size_, GL_RGBA8, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
}

void RenderTarget::AttachDepthTexture(unsigned attachment, unsigned format, unsigned filter) {
  depth_ = CreateTexture(size_, format, filter);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, depth_.Id(), 0);
}

// Colour and depth both get kSamples here, since a framebuffer is complete only if its attachments
// agree on the sample count.
Resource RenderTarget::AttachSamples(unsigned attachment, unsigned format) const {
  Resource buffer(Kind::kRenderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::CopyTo(const RenderTarget& other, bool with_depth) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_.Id());
  // GL accepts depth only with GL_NEAREST, and resolves samples only between equal rectangles, so
  // both uses need targets of one size.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, other.size_.x, other.size_.y,
                    GL_COLOR_BUFFER_BIT | (with_depth ? GL_DEPTH_BUFFER_BIT : 0),
                    size_ == other.size_ ? GL_NEAREST : GL_LINEAR);
}

// GL cannot read pixels from a multisampled framebuffer: copy such a target to a plain one first.
Raster RenderTarget::ReadPixels() const {
  Bind();
  Raster picture(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels());
  // GL delivers the bottom row first.
  picture.FlipVertically();
  return picture;
}

}  // namespace engine::gl
