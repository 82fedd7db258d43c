// Draws models or templates to a labelled contact sheet. Run it from the project's root.

#include <fmt/format.h>
#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/words.h"
#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/model.h"
#include "engine/render/model/model_picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace engine;

constexpr char kUsage[] = R"(usage: preview OUT.png [--views | --icons | --template | --states] NAME...
Each NAME is a model or a folder below content/models, or with --template a template.
  --views     each model from four sides
  --icons     as the interface pictures them
  --template  lit and shadowed, as in the game
  --states    a row of poses for each TEMPLATE,STATE[,PARAMETER=VALUE...]
)";

constexpr int kSheetWidth = 1600;
constexpr int kLargestCell = 640;
constexpr int kLineHeight = 11;
// Two lines of text, for the name and the measurements, and 4 pixels of room.
constexpr int kLabelHeight = 2 * kLineHeight + 4;
constexpr Color kPaper{0.78f, 0.8f, 0.76f};
constexpr PackedColor kInk{20, 20, 20};
constexpr Vec3 kTemplateView{28, 210, 0};
constexpr Vec3 kStateView{12, 235, 0};
constexpr int kStateFrames = 9;

constexpr char kStage[] = R"(
children:
  - {name: Camera, components: {Camera: {field_of_view: 35}, Environment: {fog_start: 150, fog_end: 300, shadow_distance: 60}}}
  - {name: Sun, rotation: [50, 150, 0], components: {Light: {type: directional}}}
  - {name: Ground, components: {MeshRenderer: {model: {solids: ["cylinder 200,.1 grass at=0,-.05,0"]}}}}
)";

/// Square pictures in rows, each above its label.
class Sheet {
 public:
  // Needs at least one column, as the width is divided by it. Rows are rounded up: 5 pictures in 3
  // columns get cells of 533 pixels and 2 rows, a sheet of 1599 by 1118.
  Sheet(int count, int columns)
      : columns_(columns),
        cell_(std::min(kSheetWidth / columns, kLargestCell)),
        raster_(columns * cell_, (count + columns - 1) / columns * (cell_ + kLabelHeight), Pack(kPaper)) {}
  // Chooses somewhat more columns than rows. For 5 pictures √7 = 2.65 gives 3 columns; for a
  // single one √1.4 would give 2, so the count is the upper limit.
  explicit Sheet(int count) : Sheet(count, std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.4f))))) {}

  int CellSize() const { return cell_; }
  void Save(const std::string& file) const { raster_.SavePng(file); }

  // Fills the cells from left to right and row by row. The picture must measure at least CellSize
  // both ways, and there is room for no more pictures than the constructor was told.
  void Add(const Raster& picture, const std::string& name, int triangles, Vec3 size) {
    const int left = added_ % columns_ * cell_;
    const int top = added_ / columns_ * (cell_ + kLabelHeight);
    ++added_;
    for (int y = 0; y < cell_; ++y) {
      for (int x = 0; x < cell_; ++x) {
        const Color color = Unpack(picture.At(x, y));
        // Lays the picture over the paper by its alpha, so the sheet itself stays opaque.
        raster_.At(left + x, top + y) = Pack(Lerp(kPaper, color.WithAlpha(1), color.a));
      }
    }
    Write(name, left, top + cell_);
    Write(fmt::format("{} tris  {:.2f} {:.2f} {:.2f}", triangles, size.x, size.y, size.z), left,
          top + cell_ + kLineHeight);
  }

 private:
  /// The corners of one stroke of a letter, as the font writes them.
  struct Stroke {
    // The font writes 16 bytes for a corner: three floats for the position and four bytes of
    // colour. The last component is therefore not a number to reckon with.
    Vec4 corners[4];
  };

  // Takes a copy of the text, as it replaces letters and the font wants a buffer that is not
  // const.
  void Write(std::string text, int left, int top) {
    constexpr int kIndent = 4;
    constexpr int kMostStrokes = 1000;
    // The font knows printable ASCII only. Other bytes become question marks one by one, so a
    // Chinese character in UTF-8 shows as three.
    std::ranges::replace_if(
        text, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    std::vector<Stroke> strokes(kMostStrokes);
    // The call returns how many strokes it wrote, and the rest of the buffer is cut off.
    strokes.resize(
        stb_easy_font_print(kIndent, 0, text.data(), nullptr, strokes.data(), kMostStrokes * sizeof(Stroke)));
    for (const Stroke& stroke : strokes) {
      for (int y = stroke.corners[0].y; y < stroke.corners[2].y; ++y) {
        // Corners 0 and 2 are opposite ends of the stroke. Stopping at cell_ cuts a long label off
        // before it runs into the next cell.
        for (int x = stroke.corners[0].x; x < std::min<int>(stroke.corners[2].x, cell_); ++x) {
          raster_.At(left + x, top + y) = kInk;
        }
      }
    }
  }

  // The order matters: members are initialised as declared, and raster_ is sized with cell_.
  int columns_;
  int cell_;
  int added_ = 0;
  Raster raster_;
};

std::vector<Ref<Model>> FindModels(std::span<const std::string> names) {
  std::vector<Ref<Model>> models;
  for (const std::string& name : names) {
    // A name is tried as a model first and as a folder only if there is no such model.
    const Ref<Model> single = Content::Load<Model>(name);
    const std::vector<Ref<Model>> found = single ? std::vector{single} : Content::LoadAll<Model>(name);
    if (found.empty()) throw Error(fmt::format("there is no model or folder '{}'", name));
    models.insert(models.end(), found.begin(), found.end());
  }
  return models;
}

void AddModel(Sheet& sheet, Model& model, const Raster& picture) {
  sheet.Add(picture, model.GetName(), model.Data().TriangleCount(), model.LocalBounds().Size());
}

Sheet DrawModels(const std::vector<Ref<Model>>& models, bool as_icons) {
  Sheet sheet(models.size());
  for (const Ref<Model>& model : models) {
    AddModel(sheet, *model,
             as_icons ? DrawModelPicture(*model, sheet.CellSize())
                      : DrawMeshPicture(model->Data(), sheet.CellSize(), {.outlined = false}));
  }
  return sheet;
}

Sheet DrawViews(const std::vector<Ref<Model>>& models) {
  const PictureView views[] = {{0, 0, {}, false}, {90, 0, {}, false}, {210, 24, {}, false}, {30, 55, {}, false}};
  // As many columns as views, so that each model fills a row of its own.
  Sheet sheet(models.size() * std::size(views), std::size(views));
  for (const Ref<Model>& model : models) {
    for (const PictureView& view : views)
      AddModel(sheet, *model, DrawMeshPicture(model->Data(), sheet.CellSize(), view));
  }
  return sheet;
}

Ref<SceneObject> InstantiateNamed(std::string_view name) {
  const Ref<SceneObject> original = Content::Template(name);
  if (!original) throw Error(fmt::format("there is no template '{}'", name));
  return Instantiate(original);
}

/// What an object shows.
struct Extent {
  Bounds bounds = Bounds::Empty();
  int triangles = 0;
};

Extent Measure(const SceneObject& object) {
  Extent extent;
  for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
    // A renderer without a model shows nothing and must not stretch the bounds.
    if (!renderer->model) continue;
    extent.bounds.Add(renderer->WorldBounds());
    extent.triangles += renderer->model->Data().TriangleCount();
  }
  // The camera is placed by these bounds, so an object without any cannot be pictured.
  if (extent.bounds.IsEmpty()) throw Error(fmt::format("'{}' shows no model", object.GetName()));
  return extent;
}

void BuildStage(const Bounds& bounds, Vec3 view_angles, float ground_height) {
  const Ref<SceneObject> stage = Content::Build(kStage);
  const Ref<SceneObject> eye = stage->Find("Camera");
  const float half_angle = glm::radians(eye->GetComponent<Camera>()->field_of_view / 2);
  eye->SetEulerAngles(view_angles);
  // Steps back until the sphere around the bounds just fits the cone of view: at 35 degrees the
  // distance is radius / sin 17.5° = 3.33 radii. The angles must be set first, since Forward
  // follows from them.
  eye->SetPosition(bounds.Center() - eye->Forward() * glm::length(bounds.Extents()) / std::sin(half_angle));
  stage->Find("Ground")->SetPosition(kUp * ground_height);
}

void AddTemplate(Sheet& sheet, const std::string& name) {
  const Extent extent = Measure(*InstantiateNamed(name));
  // The ground sinks to the lowest point of a template that reaches below 0, and otherwise stays
  // at 0, so a floating one is seen to float.
  BuildStage(extent.bounds, kTemplateView, std::min(extent.bounds.min.y, 0.f));
  sheet.Add(Renderer::Capture(), name, extent.triangles, extent.bounds.Size());
}

/// Cuts to the state on whichever layer has it.
void ShowState(Animator& animator, Name state, float time) {
  // Tries the state on one layer after another and reads back whether it took hold. A current
  // state with id 0 marks the end of the layers.
  for (int layer = 0; animator.CurrentState(layer).id != 0; ++layer) {
    animator.Play(state, layer, time);
    if (animator.CurrentState(layer).name == state) return;
  }
  throw Error(fmt::format("there is no state '{}'", state.Text()));
}

/// Adds a row of pictures for "TEMPLATE,STATE,PARAMETER=VALUE,...".
void AddState(Sheet& sheet, const std::string& request) {
  // "fox,Run,Speed=2" gives the template fox, the state Run and one setting, the parameter Speed
  // at 2.
  const std::vector<std::string_view> words = animation::SplitTrimmed(request, ",");
  if (words.size() < 2) throw Error(fmt::format("'{}' names no state", request));
  const Ref<SceneObject> figure = InstantiateNamed(words[0]);
  const Ref<Animator> animator = figure->GetComponentInChildren<Animator>();
  for (const std::string_view setting : std::span(words).subspan(2)) {
    const std::vector<std::string_view> sides = animation::SplitTrimmed(setting, "=");
    animator->SetFloat(Name(sides.front()), animation::NumberIn(sides.back(), Node()));
  }
  const auto measure_at = [&](int frame) {
    // Nine frames spread the time evenly from 0 to 1: frame 0 is 0, frame 4 is 0.5 and frame 8 is
    // 1.
    ShowState(*animator, Name(words[1]), static_cast<float>(frame) / (kStateFrames - 1));
    return Measure(*figure);
  };
  Bounds swept = Bounds::Empty();
  // A first pass gathers the room that the whole movement takes. The camera is then placed once,
  // so the poses of a row share one scale and can be compared.
  for (int frame = 0; frame < kStateFrames; ++frame) swept.Add(measure_at(frame).bounds);
  BuildStage(swept, kStateView, 0);
  for (int frame = 0; frame < kStateFrames; ++frame) {
    const Extent extent = measure_at(frame);
    sheet.Add(Renderer::Capture(), std::string(words[1]), extent.triangles, extent.bounds.Size());
  }
}

Sheet DrawLit(Sheet sheet, std::span<const std::string> names, void (*add)(Sheet&, const std::string&)) {
  // The screen must have the size of a cell, since Sheet::Add reads that many pixels from each
  // capture.
  Screen::Reset(sheet.CellSize(), sheet.CellSize());
  Window::OpenOffscreen();
  Renderer::Start();
  for (const std::string& name : names) {
    add(sheet, name);
    // Clears away the figure, camera and ground, or they would appear in the next picture.
    Scene::Clear();
  }
  Renderer::Stop();
  Window::Close();
  return sheet;
}

Sheet Draw(const std::string& mode, std::span<const std::string> names) {
  if (mode == "--template") return DrawLit(Sheet(names.size()), names, AddTemplate);
  if (mode == "--states") return DrawLit(Sheet(names.size() * kStateFrames, kStateFrames), names, AddState);
  if (mode == "--views") return DrawViews(FindModels(names));
  // Without an option the mode is empty and the models are drawn plainly, so here a mode that is
  // not empty means icons.
  if (mode == "--icons" || mode.empty()) return DrawModels(FindModels(names), !mode.empty());
  throw Error(fmt::format("unknown option '{}'", mode));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const bool has_mode = words.size() > 1 && words[1].starts_with("--");
  const size_t first_name = has_mode ? 2 : 1;
  // An output and at least one name are required: "out.png --views" has two words, none of them a
  // name, and prints the usage.
  if (words.size() <= first_name) {
    fmt::print(stderr, kUsage);
    return 2;
  }
  try {
    Content::SetRoot(std::filesystem::absolute("content"));
    // Save runs after the whole sheet is drawn, so an unknown name leaves no file written.
    Draw(has_mode ? words[1] : "", std::span(words).subspan(first_name)).Save(words[0]);
  } catch (const Error& error) {
    Log::Error("{}", error.what());
  }
  // Errors that were logged without being thrown count too, so a sheet may be saved and the exit
  // code still be 1.
  return Log::ErrorCount() == 0 ? 0 : 1;
}
