/*
 * Takes the scene from a cleared target to the output. BeginScene binds the target that the scene
 * is then drawn on: `scene_` itself on a software driver, else `multisampled_`, which Finish first
 * copies to `scene_`. Finish covers the output with that picture and, with depth of field, blends
 * a small blurred copy over it. LayOn only stores the vignettes, as numbers ready for the programs
 * that write to the output.
 */
#include "engine/render/gl/finishing_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/effects/post_process.h"
#include "engine/render/view.h"

namespace engine::gl {
namespace {

constexpr int kBlurredRows = 240;  // Fixed, so that the blur looks the same at any resolution.

// While bound to a unit, a sampler overrides the filters of the texture there, so the scene's
// texture keeps its own for the blur.
Resource NearestSampler() {
  Resource sampler(Kind::kSampler);
  glSamplerParameteri(sampler.Id(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(sampler.Id(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(sampler.Id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler.Id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sampler;
}

}  // namespace

FinishingPass::FinishingPass(Device& device) : device_(device), nearest_sampler_(NearestSampler()) {}

void FinishingPass::BeginScene(glm::ivec2 size, const Vec3& background) {
  scene_.Resize(size);
  RenderTarget& target = device_.IsSoftware() ? scene_ : multisampled_;
  target.Resize(size);
  target.Bind();
  // glClear leaves depth untouched while depth writes are off, as FlatPass leaves them.
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void FinishingPass::LayOn(std::span<const Vignette> vignettes) {
  // Vignettes beyond the array's size are dropped; an empty span ends the laying on.
  vignette_count_ = static_cast<int>(std::min(vignettes.size(), vignette_paints_.size()));
  for (int i = 0; i < vignette_count_; ++i) {
    const Vignette& vignette = vignettes[i];
    vignette_paints_[i] = vignette.paint;
    vignette_areas_[i] = Vec4(vignette.middle, 1.0F / vignette.half_size);
    // With start 0.6 and end 1.0, scale is 2.5 and shift -1.5, so distance 0.8 gives a share of
    // 0.5. The two must differ.
    const float scale = 1.0F / (vignette.end - vignette.start);
    vignette_reaches_[i] = Vec2(scale, -vignette.start * scale);
  }
}

void FinishingPass::Finish(const RenderTarget& output, const DepthOfField& focus, const View& world, const View& held) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  if (!device_.IsSoftware()) multisampled_.CopyTo(scene_, focus.active);
  // Comes after the copy, for it reads `scene_`, and before the output is bound, for it binds
  // targets of its own.
  if (focus.active) BlurScene();

  output.Bind();
  BindTexture(TextureUnit::kMain, scene_.ColorTexture());
  constexpr auto kMainUnit = static_cast<unsigned>(TextureUnit::kMain);
  if (scene_.Size() == output.Size()) {
    UseLayingOn(Shader::kPresent);
    glBindSampler(kMainUnit, nearest_sampler_.Id());
  } else {
    const Vec2 texel = 1.0F / Vec2(scene_.Size());
    glUniform2f(UseLayingOn(Shader::kPresentScaled).Uniform("u_step"), texel.x, texel.y);
  }
  device_.CoverTarget();
  glBindSampler(kMainUnit, 0);  // Whatever else is drawn filters its textures.
  if (!focus.active) return;

  // The blurred picture goes over one that already has its vignettes, so it needs them too, or
  // they would fade where it covers. Held items and the world have separate parts of the depth
  // range, hence two pairs of clip planes.
  Program& program = UseLayingOn(Shader::kFocus);
  glUniform4f(program.Uniform("u_clip_planes"), held.near_clip, held.far_clip, world.near_clip, world.far_clip);
  glUniform2f(program.Uniform("u_sharp_range"), focus.sharp_from, focus.sharp_to);
  BindTexture(TextureUnit::kMain, blurred_.ColorTexture());
  BindTexture(TextureUnit::kDepth, scene_.DepthTexture());
  EnableBlending(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  device_.CoverTarget();
}

void FinishingPass::BlurScene() {
  // The width keeps the scene's shape, rounded down: 1920 by 1080 gives 426 by 240. The scene's
  // height must not be zero.
  const glm::ivec2 size(kBlurredRows * scene_.Size().x / scene_.Size().y, kBlurredRows);
  half_blurred_.Resize(size);
  blurred_.Resize(size);
  Blur(scene_, half_blurred_, {1, 0});
  Blur(half_blurred_, blurred_, {0, 1});
}

void FinishingPass::Blur(const RenderTarget& from, const RenderTarget& to, const Vec2& direction) {
  to.Bind();
  // One texel of the target along the blurred axis and zero along the other: {1, 0} at 426 columns
  // gives {1/426, 0}.
  const Vec2 step = direction / Vec2(to.Size());
  glUniform2f(device_.Use(Shader::kBlur).Uniform("u_step"), step.x, step.y);
  BindTexture(TextureUnit::kMain, from.ColorTexture());
  device_.CoverTarget();
}

Program& FinishingPass::UseLayingOn(Shader shader) {
  Program& program = device_.Use(shader, WithVignettes(0, vignette_count_));
  if (vignette_count_ == 0) return program;
  glUniform4fv(program.Uniform("u_vignette_paints"), vignette_count_, &vignette_paints_[0].x);
  glUniform4fv(program.Uniform("u_vignette_areas"), vignette_count_, &vignette_areas_[0].x);
  glUniform2fv(program.Uniform("u_vignette_reach"), vignette_count_, &vignette_reaches_[0].x);
  return program;
}

}  // namespace engine::gl
