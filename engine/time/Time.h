// The game clocks. Counted in integer microseconds so waits end on the tick they should.
//
// Gameplay advances in fixed ticks of scaled time (fixedDeltaTime); a display frame runs as many
// ticks as the real time owed since the last one, at the time scale in force at each tick. The real
// clock of the game's own work (real-time waits, unscaled tweens) moves with the steps: to the real
// moment each tick stands for, or to the frame's end while paused. engine/FRAME_LOOP.md tells the
// whole loop.
#pragma once
#include <cstdint>

namespace df {

using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 1'000'000;
inline Ticks SecondsToTicks(double seconds) { return Ticks(seconds * double(kTicksPerSecond) + (seconds >= 0 ? 0.5 : -0.5)); }
inline float TicksToSeconds(Ticks ticks) { return float(double(ticks) / double(kTicksPerSecond)); }

enum class Clock { scaled, unscaled };

class Time {
public:
    static float deltaTime;           // scaled: the tick inside a tick, 0 outside ticks and while paused
    static float unscaledDeltaTime;   // real seconds since the last step; in FrameUpdate, of the frame
    static float fixedDeltaTime;      // the tick, in scaled seconds
    static float timeScale;
    static float maximumDeltaTime;    // of scaled time in one frame
    static int frameCount;            // display frames
    static int64_t stepCount;         // gameplay steps: ticks, and paused frames (Update with deltaTime 0)

    static float time() { return TicksToSeconds(scaledTicks); }
    static float unscaledTime() { return TicksToSeconds(unscaledTicks); }
    static float fixedTime() { return TicksToSeconds(scaledTicks); }
    static Ticks Now(Clock clock) { return clock == Clock::scaled ? scaledTicks : unscaledTicks; }
    static bool paused() { return !(timeScale > 0); }

    // Driven by the frame loop.
    static void BeginFrame(float realSeconds);
    static bool BeginTick();  // false when no whole tick is owed this frame
    static void EndTick();
    static void BeginPausedStep();
    static void EndFrameSteps();  // the frame's own work: deltaTime 0, unscaledDeltaTime of the frame
    static void Reset();

    static Ticks scaledTicks;
    // The real moment the current step stands for: a tick's end on the real clock, so scripted input
    // and real-time animation land on the same tick whatever the frame rate; the frame's end while
    // paused. At most a tick behind frameTicks.
    static Ticks unscaledTicks;
    static Ticks frameTicks;  // real time of the display frames so far
    static bool inFixedStep;  // inside the FixedUpdate phase of a tick
    static int ticksThisFrame;

private:
    static Ticks frameDeltaTicks;
    static void StepRealClockTo(Ticks real);
};

}  // namespace df
