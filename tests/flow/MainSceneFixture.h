// The game's own scene, loaded through the scene manager over a fresh data folder, and unloaded after.
#pragma once
#include "engine/core/SceneManager.h"
#include "scene/MainScene.h"
#include "tests/progression/ProgressionSceneTest.h"

namespace df::test {

class MainSceneFixture : public ProgressionSceneTest {
protected:
    void SetUp() override {
        ProgressionSceneTest::SetUp();
        scene.reset();  // the scene manager owns the scene
    }
    void TearDown() override {
        SceneManager::Unload();
        ProgressionSceneTest::TearDown();
    }
    // Builds the main scene and plays that many frames.
    bool LoadMainScene(int frames = 1) {
        SceneManager::Register("main-scene-test", BuildMainScene);
        if (!SceneManager::LoadNow("main-scene-test")) return false;
        Ticks(frames);
        return true;
    }
    void Ticks(int frames) {
        for (int i = 0; i < frames; ++i) SceneManager::Tick(kFrame);
    }
};

}  // namespace df::test
