#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace df {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::fixedDeltaTime = 0.02f;
float Time::timeScale = 1;
float Time::maximumDeltaTime = 0.3333333f;
int Time::frameCount = 0;
int64_t Time::stepCount = 0;
Ticks Time::scaledTicks = 0, Time::unscaledTicks = 0, Time::frameTicks = 0, Time::frameDeltaTicks = 0;
bool Time::inFixedStep = false;
int Time::ticksThisFrame = 0;

namespace {
int MaxTicksPerFrame() { return std::max(1, int(Time::maximumDeltaTime / Time::fixedDeltaTime + 1e-4f)); }
}  // namespace

void Time::BeginFrame(float realSeconds) {
    frameDeltaTicks = std::isfinite(realSeconds) ? std::max<Ticks>(0, SecondsToTicks(realSeconds)) : 0;
    frameTicks += frameDeltaTicks;
    deltaTime = 0;
    ticksThisFrame = 0;
    ++frameCount;
}

void Time::StepRealClockTo(Ticks real) {
    unscaledDeltaTime = TicksToSeconds(real - unscaledTicks);
    unscaledTicks = real;
}

// A tick costs fixedDeltaTime / timeScale of real time, at the scale in force when it starts, so a
// change of speed takes effect from the next tick, wherever the frame boundaries fall.
bool Time::BeginTick() {
    const Ticks step = SecondsToTicks(fixedDeltaTime);
    if (paused() || step <= 0) return false;
    const Ticks realCost = std::max<Ticks>(1, SecondsToTicks(double(fixedDeltaTime) / double(timeScale)));
    if (unscaledTicks + realCost > frameTicks) return false;
    if (ticksThisFrame >= MaxTicksPerFrame()) {
        // A stall: the whole ticks still owed are dropped, the part of one kept.
        StepRealClockTo(frameTicks - (frameTicks - unscaledTicks) % realCost);
        return false;
    }
    StepRealClockTo(unscaledTicks + realCost);
    scaledTicks += step;
    deltaTime = fixedDeltaTime;
    ++ticksThisFrame;
    ++stepCount;
    return true;
}

void Time::EndTick() {
    inFixedStep = false;
    deltaTime = 0;
}

// While paused no time is owed: the next tick counts from the moment the game runs again.
void Time::BeginPausedStep() {
    StepRealClockTo(frameTicks);
    deltaTime = 0;
    ++stepCount;
}

void Time::EndFrameSteps() {
    deltaTime = 0;
    unscaledDeltaTime = TicksToSeconds(frameDeltaTicks);
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    frameCount = 0;
    stepCount = 0;
    scaledTicks = unscaledTicks = frameTicks = frameDeltaTicks = 0;
    inFixedStep = false;
    ticksThisFrame = 0;
}

}  // namespace df
