/*
 * Fixes the order in which the engine's systems run within a frame, from time and input through
 * physics, game hooks and animation to destruction, layout and sound.
 */
#include "engine/runtime/runtime.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

void RunPhysicsSteps() {
  // A frame may hold no step, one or several, so input is bracketed for each step separately.
  while (Time::NextPhysicsStep()) {
    Input::BeginPhysicsStep();
    Physics::BeginStep();
    Scheduler::Run(Scheduler::kPhysicsStep);
    Physics::Step(Time::kPhysicsStep);
    RoutineRunner::Run(Wait::Moment::kPhysicsStep);
    Input::EndPhysicsStep();
  }
  // Places bodies between steps by the part of a step that is left over.
  Physics::Interpolate(Time::PhysicsStepFraction());
}

}  // namespace

void Runtime::RunFrame(float real_seconds) {
  Time::BeginFrame(real_seconds);
  Input::BeginFrame();
  ui::Interface::DispatchPointers();
  Scheduler::RunFirstFrames();
  RunPhysicsSteps();

  Scheduler::Run(Scheduler::kFrame);
  RoutineRunner::Run(Wait::Moment::kRoutines);
  Animator::UpdateAll();
  Scheduler::Run(Scheduler::kLateFrame);
  RoutineRunner::Run(Wait::Moment::kEndOfFrame);

  Lifecycle::EndFrame();
  // A new scene is set up before it is first drawn.
  if (Scene::LoadRequested()) Scheduler::RunFirstFrames();
  // Layout follows destruction and scene loading, so that it works on the tree that will be drawn.
  ui::Interface::LayOut();
  Audio::Update();
}

}  // namespace engine
