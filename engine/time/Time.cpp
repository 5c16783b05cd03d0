#include "engine/time/Time.h"

#include <algorithm>

namespace df {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::fixedDeltaTime = 0.02f;
float Time::timeScale = 1;
float Time::maximumDeltaTime = 0.3333333f;
int Time::frameCount = 0;
Ticks Time::scaledTicks = 0, Time::unscaledTicks = 0, Time::fixedTicks = 0;
bool Time::inFixedStep = false;
float Time::frameDeltaTime = 0;

void Time::BeginFrame(float realSeconds) {
    const Ticks real = std::max<Ticks>(0, SecondsToTicks(realSeconds));
    const Ticks scaled = std::min(SecondsToTicks(double(realSeconds) * std::max(0.0f, timeScale)),
                                  SecondsToTicks(maximumDeltaTime));
    unscaledTicks += real;
    scaledTicks += std::max<Ticks>(0, scaled);
    unscaledDeltaTime = TicksToSeconds(real);
    frameDeltaTime = deltaTime = TicksToSeconds(std::max<Ticks>(0, scaled));
    ++frameCount;
}

bool Time::BeginFixedStep() {
    const Ticks step = SecondsToTicks(fixedDeltaTime);
    if (step <= 0 || fixedTicks + step > scaledTicks) return false;
    fixedTicks += step;
    inFixedStep = true;
    deltaTime = fixedDeltaTime;
    return true;
}

void Time::EndFixedStep() {
    inFixedStep = false;
    deltaTime = frameDeltaTime;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = frameDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    frameCount = 0;
    scaledTicks = unscaledTicks = fixedTicks = 0;
    inFixedStep = false;
}

}  // namespace df
