/*
 * Keeps one pipeline and draws pictures through it, to the window or to an off-screen target. Both
 * ways run through one helper, which has the overlay painted afresh, drops its hidden parts and
 * hands it to the pipeline. The pipeline's existence is what counts as started, so without it
 * drawing is skipped and capturing throws.
 */
#include "engine/render/renderer.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/pipeline.h"

namespace engine {
namespace {

std::unique_ptr<gl::Pipeline> pipeline;
std::function<void(TriangleList&)> overlay_painter;
TriangleList overlay;

gl::RenderTarget DrawOn(gl::RenderTarget::Layout layout) {
  overlay.Clear();
  if (overlay_painter) overlay_painter(overlay);
  overlay.LeaveOutHidden();
  gl::RenderTarget target(layout);
  target.Resize({Screen::Width(), Screen::Height()});
  pipeline->Draw(target, Screen::RenderScale(), overlay);
  return target;
}

}  // namespace

void Renderer::Start() {
  // A second call keeps the pipeline that is already there.
  if (!pipeline) pipeline = std::make_unique<gl::Pipeline>();
}

void Renderer::Stop() {
  pipeline.reset();
  gl::Resource::AbandonAll();
}

bool Renderer::IsStarted() { return pipeline != nullptr; }

void Renderer::WarmUpShaders() {
  if (pipeline) pipeline->WarmUp();
}

void Renderer::DrawFrame() {
  if (pipeline) DrawOn(gl::RenderTarget::Layout::kWindow);
}

Raster Renderer::Capture() {
  if (!pipeline) throw Error("there is no window to draw a picture with");
  // The target is a temporary that lives until its pixels have been read.
  return DrawOn(gl::RenderTarget::Layout::kColor).ReadPixels();
}

void Renderer::SaveScreenshot(const std::filesystem::path& png_file) { Capture().SavePng(png_file); }

RenderStatistics Renderer::Statistics() { return pipeline ? pipeline->Statistics() : RenderStatistics(); }

void Renderer::SetOverlayPainter(std::function<void(TriangleList&)> painter) { overlay_painter = std::move(painter); }

}  // namespace engine
