/*
 * Links nested timed sequences and records what they wait for. Awaiting a routine gives the child
 * its parent as continuation and the shared RoutineState, whose leaf is the innermost running
 * routine. When a child ends, control passes straight to its parent; when the outermost ends, the
 * state is marked done. The waits just fill in that state and do nothing without one.
 */
#include "engine/time/Routine.h"

#include <exception>

#include "engine/platform/Log.h"

namespace df {

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        if (promise.state) promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    if (promise.state) promise.state->done = true;
    return coro::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        LogError(fmt::format("timed sequence failed: {}", error.what()));
    } catch (...) {
        LogError("timed sequence failed");
    }
    if (state) state->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = parent;
    // Passed on at the await because a routine starts suspended, so the child cannot reach a wait
    // before this is set.
    child.state = parent.promise().state;
    if (child.state) child.state->leaf = handle_;
    return handle_;
}

namespace {
// Only a time wait names a clock; the others keep the last one.
void Suspend(RoutineState& state, WaitKind kind, Clock clock) {
    state.SetWait(kind, clock);
    state.suspendedStep = Time::stepCount;
}
}  // namespace

// Drift-free: waits in a row end where their durations add up, not where each was noticed.
void TimeAwaiter::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* state = h.promise().state;
    if (!state) return;
    // Must be worked out before Suspend overwrites the clock. Example: a 50 ms wait noticed at 60
    // ms, followed by another 50 ms wait, ends at 100 ms and not 110.
    const bool chained = state->resumedFromDeadline && state->clock == clock;
    const Ticks from = chained ? state->until : Time::Now(clock);
    Suspend(*state, WaitKind::time, clock);
    state->resumedFromDeadline = false;
    state->until = from + duration;
}

void FrameAwaiter::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineState* state = h.promise().state) Suspend(*state, WaitKind::frame, state->clock);
}

void UntilAwaiter::await_suspend(Routine::Handle h) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    Suspend(*state, WaitKind::until, state->clock);
    // Reached only when await_ready found the condition false.
    state->condition = std::move(condition);
}

}  // namespace df
