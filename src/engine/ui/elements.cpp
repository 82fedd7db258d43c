/*
 * Flattens the object trees of all canvases into one list, which serves both painting and pointer
 * tests. LayersInOrder sorts the canvases and gives each a starting state; Collect then walks down
 * from each, parents before children, so later elements lie on top. The state is passed by value,
 * so what one branch changes does not reach its siblings.
 */
#include "engine/ui/elements.h"

#include <algorithm>
#include <tuple>

#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine::ui {
namespace {

/// What an object passes down to its children.
struct Inherited {
  Mat4 to_screen;
  Area clip;
  GroupState group;
  bool masked = false;
  bool in_world = false;
};

void Collect(SceneObject& object, Inherited state, std::vector<Element>& elements) {
  const Projection projection(state.to_screen);
  if (const Ref<Graphic> graphic = object.GetComponent<Graphic>(); graphic && graphic->IsEnabled()) {
    const Area area = graphic->GetRect()->LocalArea();
    elements.push_back({graphic, area, projection, state.clip, state.group, state.masked, state.in_world});
  }
  if (const Ref<Mask> mask = object.GetComponent<Mask>(); mask && mask->IsEnabled()) {
    // The object's own graphic is already in the list, so a mask cuts only its descendants. Nested
    // masks intersect: 0 to 100 and 50 to 200 leave 50 to 100.
    state.clip = Intersection(state.clip, projection.ScreenBounds(Rect::Of(object)->LocalArea()));
    state.masked = true;
  }
  for (const Ref<SceneObject>& child : object.Children()) {
    // A nested canvas is a layer of its own, so walking it here would list its elements twice.
    if (!child->IsActiveSelf() || child->GetComponent<Canvas>()) continue;
    Inherited below = state;
    below.to_screen = state.to_screen * LocalMatrix(*child);
    below.group = state.group.Below(*child);
    Collect(*child, below, elements);
  }
}

/// A canvas about to be walked.
struct Layer {
  Ref<Canvas> canvas;
  Inherited state;

  auto SortKey() const {
    // Within one order, world canvases come first and so lie beneath the others, the farthest
    // first: depths 8 and 3 give the keys -8 and -3. Remaining ties keep the order of Canvas::All.
    return std::tuple(canvas->order, !state.in_world, state.in_world ? -Projection(state.to_screen).Depth() : 0);
  }
};

std::vector<Layer> LayersInOrder() {
  std::vector<Layer> layers;
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    const SceneObject& object = *canvas->Owner();
    const Ref<Canvas> root = Canvas::RootOf(object);
    layers.push_back({canvas,
                      {.to_screen = root->ToScreen(object),
                       .clip = {Vec2(0), Screen::Size()},
                       .group = GroupState::Of(object),
                       .in_world = root->mode == CanvasMode::kWorld}});
  }
  std::ranges::stable_sort(layers, {}, &Layer::SortKey);
  return layers;
}

}  // namespace

float Element::Opacity() const { return group.alpha * graphic->color.a * graphic->Tint().a; }

std::vector<Element> CollectElements() {
  std::vector<Element> elements;
  for (const Layer& layer : LayersInOrder()) Collect(*layer.canvas->Owner(), layer.state, elements);
  return elements;
}

}  // namespace engine::ui
