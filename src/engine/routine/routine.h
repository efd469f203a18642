// Routines: coroutines that run at once up to their first wait and go on in later frames.
//
//     Routine Beacon::Blink() { lamp->SetActive(true); co_await Seconds(0.5f); lamp->SetActive(false); }
//     RoutineHandle blinking = StartRoutine(Blink());
//
// A routine can await the waits below, another Routine (which runs as part of it) or a RoutineHandle. Its
// parameters are taken by value, and it is never a lambda with captures: both would dangle at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class RunningRoutine;

// Why a routine is suspended.
struct Wait {
    enum class Kind { Frame, Scaled, Unscaled, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    bool (*isOver)(void*) = nullptr;  // for a Condition, called with context
    void* context = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const {}
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// Timed waits last until the next frame at least.
inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Unscaled, seconds};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// Tests its condition at once, then once a frame.
template <class Condition>
class Until {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}

    bool await_ready() { return static_cast<bool>(condition()); }
    void await_suspend(std::coroutine_handle<> routine) {
        const auto isOver = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        Wait{Wait::Kind::Condition, 0, isOver, this}.await_suspend(routine);
    }
    void await_resume() const {}

private:
    Condition condition;
};

// A started routine. It tests true until the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

    explicit operator bool() const { return static_cast<bool>(routine); }
    // Does nothing once the routine is over. A routine that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([running = routine] { return !running; });
    }

private:
    Ref<RunningRoutine> routine;
};

}  // namespace engine
