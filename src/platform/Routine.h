#pragma once
#include <exception>
#include <utility>

#include "platform/Coroutine.h"

struct RoutineEntry;

// A timed routine: a member coroutine of a component that waits with `co_await WaitFrame{}` or
// `co_await WaitSeconds{s}` and is resumed by the engine's scheduler on later frames.
class Routine {
  public:
    struct promise_type {
        RoutineEntry* entry = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, nullptr); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Resume in the next frame's routine step.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

// Resume in the first later frame whose time is at least now + seconds.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};
