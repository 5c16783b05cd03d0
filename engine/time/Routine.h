// Timed sequences as C++20 coroutines owned by a component.
//
//   Routine Panel::Show() { co_await Wait(1.0f); ...; co_await WaitRealtime(0.05f); }
//   StartCoroutine(Show());
//
// A routine may co_await another Routine, which runs as part of it.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/ObjectPool.h"
#include "engine/time/Coroutine.h"
#include "engine/time/Time.h"

namespace df {

class Component;
struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        coro::coroutine_handle<> continuation;

        // Frames come from the object pool: a crowd of slowed monsters starts hundreds a step.
        static void* operator new(size_t size) { return ObjectPool::Allocate(size); }
        static void operator delete(void* frame, size_t size) { ObjectPool::Free(frame, size); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// What a suspended routine waits for. Every wait lasts at least until the next step (a tick, or a
// paused frame).
enum class WaitKind { none, time, frame, until };

// Every step looks at every suspended routine: what that look reads comes first, on one cache line,
// and the states lie together in the object pool.
struct RoutineState {
    DF_POOLED_ALLOCATION

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { SetWait(WaitKind::none, clock); }

    void SetWait(WaitKind kind, Clock waitClock) {
        realTimeWaits += int(kind == WaitKind::time && waitClock == Clock::unscaled) - int(waitsOnRealTime());
        wait = kind;
        clock = waitClock;
    }
    bool waitsOnRealTime() const { return wait == WaitKind::time && clock == Clock::unscaled; }
    // In every scene: a step's real-time pass has nothing to look at while there are none.
    static inline int realTimeWaits = 0;

    bool done = false;
    bool stopped = false;
    bool running = false;
    bool resumedFromDeadline = false;  // a wait begun now counts from the deadline that ended the last one
    WaitKind wait = WaitKind::none;
    Clock clock = Clock::scaled;
    Ticks until = 0;  // deadline of a time wait
    int64_t suspendedStep = 0;
    coro::coroutine_handle<> leaf;
    std::function<bool()> condition;
    uint64_t id = 0;
    Component* owner = nullptr;  // cleared when the owner stops its routines
    Routine::Handle root;
};

struct TimeAwaiter {
    Ticks duration;
    Clock clock;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct FrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline TimeAwaiter Wait(float seconds) { return {SecondsToTicks(seconds), Clock::scaled}; }
inline TimeAwaiter WaitRealtime(float seconds) { return {SecondsToTicks(seconds), Clock::unscaled}; }
inline FrameAwaiter NextFrame() { return {}; }
inline UntilAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

// Handle returned by StartCoroutine, for StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace df
