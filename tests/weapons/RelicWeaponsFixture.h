// The battlefield of the weapon tests with the relic weapons' templates, and a relic weapon built at a
// place with its relic counter set.
#pragma once
#include "scene/RelicTemplates.h"
#include "tests/weapons/WeaponsFixture.h"

namespace df::test {

struct RelicWeaponsTest : WeaponsTest {
    RelicWeaponsTest() { RegisterRelicTemplates(); }

    // Built, counted and past its Start.
    template <typename T>
    T* RelicWeapon(int32_t RelicManager::*counter, int32_t count, Vec3 position = {}) {
        relics->*counter = count;
        GameObject* object = scene->CreateGameObject("relicWeapon");
        object->transform().SetPosition(position);
        T* weapon = object->AddComponent<T>();
        Frames(1);
        return weapon;
    }

    // Far outside the gun range, so never in view.
    static constexpr Vec3 kOutOfView{40, 0, 0};
};

}  // namespace df::test
