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
};

}  // namespace df::test
