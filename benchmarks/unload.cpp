// Unloading a scene must take time in proportion to its size, not to the square of it.

#include "budget.h"
#include "engine/prelude.h"
#include "support/fixture.h"

namespace {

/// Is listed for two hooks and has a routine waiting, all of which unloading has to undo.
class BusyComponent : public engine::Component {
  void OnFirstFrame() override {
    After(engine::kInfinity, [] {});
  }
  void OnFrame() override {}
  void OnPhysicsStep() override {}
};

Budget::Timed Unloading(int objects) {
  return [objects](TimedLoop& loop) {
    support::WriteContent("scenes/empty.yaml", "");
    for ([[maybe_unused]] auto iteration : loop) {
      loop.PauseTiming();
      for (int i = 0; i < objects; ++i) engine::SceneObject::Create("Busy")->AddComponent<BusyComponent>();
      support::Step();
      loop.ResumeTiming();
      support::LoadScene("empty");
    }
  };
}

const Budget kUnload("unload", AtMost(15), Unloading(20'000), Unloading(2'000));

}  // namespace
