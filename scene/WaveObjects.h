// The scene objects of the waves: the level manager, the wave director and the base with its body,
// shadow, weapons root and life display, after registering the templates they spawn. The main
// scene builds them once and wires the rest (the robot manager, the weapons under weaponsRoot).
#pragma once

namespace df {

class Scene;
class LevelManager;
class MonsterManager;
class Base;

struct WaveObjects {
    LevelManager* levelManager = nullptr;
    MonsterManager* monsterManager = nullptr;
    Base* base = nullptr;  // its weaponsRoot is where the weapon roster puts the weapons
};

WaveObjects BuildWaveObjects(Scene& scene);

}  // namespace df
