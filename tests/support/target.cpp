/*
 * Turns a description of something on the screen into a pixel to press and a verdict on whether
 * the press would arrive. Each `Target` holds a function that searches anew at every `Locate`, so
 * it follows things that move, appear or vanish. The searches share two checks: the point must be
 * on the screen for objects and world points, and an interface raycast decides what is reachable.
 */
#include "support/target.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_audit.h"

namespace support {
namespace {

using namespace engine;
using Place = Target::Place;

constexpr Vec2 kMiddle{0.5F, 0.5F};

bool IsOnScreen(Vec2 point) { return Rect{{0, 0}, Screen::Size()}.Contains(point); }

/// Whether a press at `point` goes to `element`, a part of it, what holds it, or what lies beside it in its holder.
bool Reaches(Vec2 point, Ref<SceneObject> element) {
  const std::vector<ui::Hit> hits = ui::Interface::Raycast(point);
  if (hits.empty()) return false;
  const Ref<SceneObject> top = hits.front().object;
  // The topmost hit may be a label inside a button, the button around a label, or a sibling such
  // as a slider's handle over its track; each counts as reaching the element.
  return element->IsWithin(top) || top->IsWithin(element) || top->Parent() == element->Parent();
}

std::optional<Place> LocateText(const std::string& wanted) {
  std::optional<Place> best;
  int best_rank = 0;
  for (const ui::VisibleText& shown : ui::VisibleTexts()) {
    if (shown.text.find(wanted) == std::string::npos) continue;
    const Vec2 point = shown.screen_area.Center();
    const bool reachable = Reaches(point, shown.source->Owner());
    // An exact match outweighs reachability: a covered "Close" ranks 2, a reachable "Close all"
    // ranks 1. Among equal ranks the later text wins.
    const int rank = (shown.text == wanted ? 2 : 0) + (reachable ? 1 : 0);
    if (rank < best_rank) continue;
    best = Place{point, reachable};
    best_rank = rank;
  }
  return best;
}

std::optional<Place> LocateInWorld(Vec3 world_point) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreenPoint(world_point);
  // A depth of zero or less lies at or behind the camera, where the projected x and y mean
  // nothing.
  if (point.z <= 0 || !IsOnScreen(Vec2(point))) return std::nullopt;
  return Place{Vec2(point), ui::Interface::Raycast(Vec2(point)).empty()};
}

std::optional<Place> LocateObject(Ref<SceneObject> object, Vec2 share) {
  if (!object || !object->IsActive()) return std::nullopt;
  const Ref<ui::Rect> rect = object->GetComponent<ui::Rect>();
  if (!rect) return LocateInWorld(object->Position());
  const Rect area = rect->ScreenArea();
  // With a lower left of (100, 50), a size of (200, 40) and a share of (0.5, 0.5), the point is
  // (200, 70).
  const Vec2 point = area.min + area.Size() * share;
  if (!IsOnScreen(point)) return std::nullopt;
  return Place{point, Reaches(point, object)};
}

// The leading slash makes whole names match: "/Close" fits "/Shop/Close" but not "/ShopClose". The
// name is compared first, which spares building most paths. An inactive object hides its whole
// subtree.
void CollectNamed(Ref<SceneObject> object, const std::string& path_end, std::vector<Ref<SceneObject>>& found) {
  if (!object->IsActive()) return;
  if (path_end.ends_with(object->GetName()) && ("/" + object->Path()).ends_with(path_end)) found.push_back(object);
  for (const Ref<SceneObject> child : object->Children()) CollectNamed(child, path_end, found);
}

/// Hidden panels are often still active, so of several objects of that name the first that can be reached wins.
std::optional<Place> LocateNamed(const std::string& path, Vec2 share) {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<SceneObject> root : Scene::Roots()) CollectNamed(root, "/" + path, objects);
  std::optional<Place> covered;
  for (const Ref<SceneObject> object : objects) {
    std::optional<Place> place = LocateObject(object, share);
    if (place && place->reachable) return place;
    // Remembers the first place that is on the screen but covered, the answer if none can be
    // reached.
    if (!covered) covered = place;
  }
  return covered;
}

}  // namespace

Target::Target(std::string description, std::function<std::optional<Place>()> locate)
    : description(std::move(description)), locate(std::move(locate)) {}

Target::Target(const std::string& text)
    : Target(fmt::format("the text \"{}\"", text), [text] { return LocateText(text); }) {}

// Taken as given: no check for the screen's edges, and `reachable` keeps its default of true.
Target::Target(Vec2 screen_point) : Target("a screen point", [screen_point] { return Place{screen_point}; }) {}

Target::Target(Vec3 point)
    : Target(fmt::format("the point ({}, {}, {})", point.x, point.y, point.z),
             [point] { return LocateInWorld(point); }) {}

Target::Target(Ref<SceneObject> object) : Target(Within(object, kMiddle)) {}

Target Target::Within(Ref<SceneObject> element, Vec2 share) {
  return {fmt::format("the object {}", element->Path()), [=] { return LocateObject(element, share); }};
}

Target Target::Named(const std::string& path, Vec2 share) {
  return {fmt::format("an object named \"{}\"", path), [=] { return LocateNamed(path, share); }};
}

}  // namespace support
