#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// A function that waits and resumes over several frames. It does nothing until `Component::StartRoutine` starts it or
/// another routine awaits it. Pass its arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Hands control back to the routine that awaited this one.
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  friend class RoutineRunner;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Names a started routine. Stopping one that has ended is harmless.
struct RoutineHandle {
  uint64_t id = 0;

  bool IsRunning() const;
};

/// What a routine can `co_await`; use the classes below. Each has a constructor, because g++ 12 destroys an aggregate
/// temporary twice inside `co_await`.
class Wait {
 public:
  enum class Moment { kRoutines, kPhysicsStep, kEndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> frame);
  void await_resume() const {}

 protected:
  explicit Wait(Moment moment = Moment::kRoutines) : moment_(moment) {}

  double game_deadline_ = 0;
  double real_deadline_ = 0;
  std::function<bool()> condition_;

 private:
  friend class RoutineRunner;

  Moment moment_;
};

/// Until the next frame, also at time scale 0.
struct NextFrame : Wait {
  NextFrame() {}
};

/// For scaled time; at least until the next frame.
struct Seconds : Wait {
  explicit Seconds(float seconds);
};

/// For real time, which goes on at time scale 0.
struct RealSeconds : Wait {
  explicit RealSeconds(float seconds);
};

/// Until the condition holds; it is first asked in the next frame. Keep a capturing lambda in a local variable and pass
/// that, for the same compiler fault.
struct Until : Wait {
  explicit Until(std::function<bool()> condition) { condition_ = std::move(condition); }
};

/// Until the next physics step has been simulated.
struct NextPhysicsStep : Wait {
  NextPhysicsStep() : Wait(Moment::kPhysicsStep) {}
};

/// Until the late hooks have run.
struct EndOfFrame : Wait {
  EndOfFrame() : Wait(Moment::kEndOfFrame) {}
};

}  // namespace engine
