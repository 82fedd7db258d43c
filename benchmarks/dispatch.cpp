// What the frame loop adds to calling the components' hooks.

#include "budget.h"
#include "engine/prelude.h"
#include "support/fixture.h"

/// The least that could stand in for a component. It is visible to other files, or the compiler would see that it has
/// one subclass and call that directly.
struct PlainObject {
  virtual ~PlainObject() = default;
  virtual void OnFrame() = 0;
};

namespace {

constexpr int kComponents = 10'000;

class FrameCounter : public engine::Component {
  void OnFrame() override { benchmark::DoNotOptimize(++frames); }

  int frames = 0;
};

struct PlainCounter : PlainObject {
  void OnFrame() override { benchmark::DoNotOptimize(++frames); }

  int frames = 0;
};

void FrameOfComponents(TimedLoop& loop) {
  for (int i = 0; i < kComponents; ++i) engine::SceneObject::Create("Counter")->AddComponent<FrameCounter>();
  support::Step();
  for ([[maybe_unused]] auto iteration : loop) support::Step();
  engine::Scene::Clear();
}

void LoopOfVirtualCalls(TimedLoop& loop) {
  std::vector<std::unique_ptr<PlainObject>> objects;
  objects.reserve(kComponents);
  for (int i = 0; i < kComponents; ++i) objects.push_back(std::make_unique<PlainCounter>());
  for ([[maybe_unused]] auto iteration : loop) {
    for (const auto& object : objects) object->OnFrame();
  }
}

const Budget kDispatch("dispatch", AtMost(3), FrameOfComponents, LoopOfVirtualCalls);

}  // namespace
