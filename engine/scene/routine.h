#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace zestivo {

/// Names a started routine. Never reused; the default names none.
enum class RoutineId : uint64_t { None = 0 };

/// What a suspended routine is waiting for. Made by the functions below.
struct Wait {
  enum class Kind { Frame, PhysicsStep, GameSeconds, RealSeconds, Condition };

  Kind kind = Kind::Frame;
  double until = 0;
  const std::function<bool()>* condition = nullptr;

  /// Whether a routine that began to wait in an earlier frame may go on now. Never, for a physics step.
  bool IsOver() const;
};

/// A coroutine that a component runs across frames; see `Component::StartRoutine`. It may `co_await` the waits below
/// and other routines. Take parameters by value, and write routines as functions: a closure's captures die too early.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine* awaited = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  /// Runs to the next wait or to the end.
  void Resume();
  bool IsDone() const { return _handle.done(); }
  const Wait& Waiting() const;
  void RethrowFailure() const;

  bool await_ready() {
    Resume();
    return IsDone();
  }
  void await_suspend(Handle caller) { caller.promise().awaited = this; }
  void await_resume() const { RethrowFailure(); }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

class [[nodiscard]] TimedWait {
 public:
  TimedWait(Wait::Kind kind, double until) : _wait{kind, until} {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const { routine.promise().wait = _wait; }
  void await_resume() const {}

 private:
  Wait _wait;
};

TimedWait NextFrame();
TimedWait NextPhysicsStep();
TimedWait Seconds(float seconds);
TimedWait RealSeconds(float seconds);

/// Waits until the condition holds, asking once a frame. No frame is lost when it already does.
class [[nodiscard]] Until {
 public:
  explicit Until(const std::function<bool()>& condition) : _condition(condition) {}
  template <class Closure>
  explicit Until(Closure closure) : _condition(closure) {
    // GCC 12 mishandles the captures of a closure made inside a co_await expression.
    static_assert(std::is_trivially_copyable_v<Closure>, "Capture by reference, or pass a named std::function");
  }

  bool await_ready() const { return _condition(); }
  void await_suspend(Routine::Handle routine) const {
    routine.promise().wait = {Wait::Kind::Condition, 0, &_condition};
  }
  void await_resume() const {}

 private:
  std::function<bool()> _condition;
};

}  // namespace zestivo
