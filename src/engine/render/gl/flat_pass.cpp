/*
 * Draws a triangle list by refilling one vertex and one index buffer, then issuing a draw for each
 * batch in list order. The public methods differ in the depth test, the features and the screen
 * size that they hand to Draw.
 */
#include "engine/render/gl/flat_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_list.h"

namespace engine::gl {

// The vertex array remembers these pointers along with the buffer, so they are set only once.
// Colour bytes are normalized: 255 reads as 1.
FlatPass::FlatPass(Device& device) : device_(device) {
  glBindVertexArray(vertex_array_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  PointAttribute(0, 3, GL_FLOAT, false, sizeof(FlatVertex), offsetof(FlatVertex, position));
  PointAttribute(1, 2, GL_FLOAT, false, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  PointAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void FlatPass::DrawInWorld(const TriangleList& list) {
  glEnable(GL_DEPTH_TEST);
  Draw(list, kInWorld, {});
}

void FlatPass::DrawOverlay(const TriangleList& list, const Vec2& screen_size) {
  glDisable(GL_DEPTH_TEST);
  Draw(list, 0, screen_size);
}

void FlatPass::Draw(const TriangleList& list, unsigned features, const Vec2& screen_size) {
  if (list.Batches().empty()) return;
  glBindVertexArray(vertex_array_.Id());
  Stream(GL_ARRAY_BUFFER, vertices_, std::as_bytes(list.Vertices()));
  // The index buffer's binding belongs to the vertex array, which must therefore be bound first.
  Stream(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(list.Indices()));
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // Source colour is added unscaled, so it must already be multiplied by its alpha.
  EnableBlending(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const TriangleList::Batch& batch : list.Batches()) {
    Program& program = device_.Use(Shader::kFlat, batch.texture ? features | kTextured : features);
    // Uniforms belong to a program, and textured and plain batches use different ones, so this is
    // set for each batch.
    glUniform2f(program.Uniform("u_screen_size"), screen_size.x, screen_size.y);
    if (batch.texture) batch.texture->Bind();
    device_.DrawIndexed(batch.first_index, batch.index_count);
  }
}

}  // namespace engine::gl
