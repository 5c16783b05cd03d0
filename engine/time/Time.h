// The game clocks. Counted in integer microseconds so waits end on the step they should.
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
    static float deltaTime;           // scaled; equals fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime;
    static float fixedDeltaTime;
    static float timeScale;
    static float maximumDeltaTime;    // of scaled time in one frame
    static int frameCount;

    static float time() { return TicksToSeconds(inFixedStep ? fixedTicks : scaledTicks); }
    static float unscaledTime() { return TicksToSeconds(unscaledTicks); }
    static float fixedTime() { return TicksToSeconds(fixedTicks); }
    static Ticks Now(Clock clock) { return clock == Clock::scaled ? (inFixedStep ? fixedTicks : scaledTicks) : unscaledTicks; }

    // Driven by the frame loop.
    static void BeginFrame(float realSeconds);
    static bool BeginFixedStep();  // false when no full step is left this frame
    static void EndFixedStep();
    static void Reset();

    static Ticks scaledTicks, unscaledTicks, fixedTicks;
    static bool inFixedStep;

private:
    static float frameDeltaTime;
};

}  // namespace df
