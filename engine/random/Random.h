// The game's seedable generators, so a run replays exactly from its seed.
// Gameplay draws from one stream; purely visual draws (particles) from another, so the look of
// an effect never changes what the game does.
#pragma once
#include <cstdint>

#include "engine/math/Vec.h"

namespace df {

class RandomStream {
public:
    void Seed(uint64_t seed);
    uint32_t NextUInt();
    float value();                 // [0, 1], both ends possible
    float Range(float a, float b);  // closed
    int Range(int a, int b);       // b excluded; a when the range is empty
    Vec3 insideUnitSphere();
    Vec2 insideUnitCircle();

private:
    uint32_t state_[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};
};

class Random {
public:
    static void InitState(uint64_t seed);  // seeds both streams
    static float value() { return game().value(); }
    static float Range(float a, float b) { return game().Range(a, b); }
    static int Range(int a, int b) { return game().Range(a, b); }
    static Vec3 insideUnitSphere() { return game().insideUnitSphere(); }
    static Vec2 insideUnitCircle() { return game().insideUnitCircle(); }
    static uint32_t NextUInt() { return game().NextUInt(); }

    static RandomStream& game();
    static RandomStream& effects();
};

}  // namespace df
