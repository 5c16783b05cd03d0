// A battlefield with the wave objects of the real scene, the managers they call, and test monsters.
#pragma once
#include <string>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "flow/GameManager.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "progression/OptionsManager.h"
#include "relics/RelicManager.h"
#include "scene/WaveObjects.h"
#include "scene/WaveTemplates.h"
#include "tests/TestAssets.h"
#include "tests/engine/EngineFixture.h"
#include "waves/Base.h"
#include "waves/LevelManager.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"

namespace df::test {

// Builds a small battlefield for each test and hands out pointers to its managers, director and
// base. The order of the constructor matters: the asset root and the static data are set before
// objects are made, and the managers exist before the wave objects that call them. One frame then
// runs so that tests begin with started objects; it also uses up one step of the director's first
// pause.
struct WavesTest : EngineTest {
    WavesTest() {
        Resources::SetRoot(TestAssetsDir());
        // Static data outlives a scene, so levels and unlocks set by an earlier test in the same
        // process would otherwise leak into this one.
        DataManager::ResetStaticState();
        OptionsManager::damageValueTextOn = false;
        LogBuffer::Clear();
        GameObject* managers = scene->CreateGameObject("Managers");
        game = managers->AddComponent<GameManager>();
        relics = managers->AddComponent<RelicManager>();
        wallet = managers->AddComponent<CoinsManager>();
        const WaveObjects waves = BuildWaveObjects(*scene);
        // Spawn puts "Monsters/" before the name, so this template is reached as Spawn("walker",
        // ...).
        RegisterMonsterTemplate("walker", Walker(3));
        levels = waves.levelManager;
        // With random content off, tests can rely on the level named by levelContentName.
        levels->randomLevelContent = false;
        director = waves.monsterManager;
        base = waves.base;
        Frames(1);  // every Start has run
    }

    // A plain monster template with the given life and the mite's two looks.
    static MonsterTemplateData Walker(int lifeMax, std::string kind = "Monster") {
        MonsterTemplateData data;
        data.kind = std::move(kind);
        data.lifeMax = lifeMax;
        data.level1Sprite = "Sprite/monsters/mite1";
        data.level2Sprite = "Sprite/monsters/mite2";
        return data;
    }

    template <typename T = Monster>
    T* Spawn(const std::string& name, Vec3 position) {
        GameObject* made = Instantiate(Resources::LoadTemplate("Monsters/" + name), position, Quat::identity());
        return made ? made->GetComponent<T>() : nullptr;
    }

    // Physics steps of 0.02 s, one per frame.
    void Seconds(float seconds) { Frames(int(seconds / 0.02f + 0.5f)); }

    size_t MonsterCount() { return scene->FindObjectsOfType<Monster>().size(); }

    GameManager* game = nullptr;
    RelicManager* relics = nullptr;
    CoinsManager* wallet = nullptr;
    LevelManager* levels = nullptr;
    MonsterManager* director = nullptr;
    Base* base = nullptr;
};

}  // namespace df::test
