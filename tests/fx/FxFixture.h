// A fresh scene and clocks for the effect and sound tests, a recording sound device, the game's assets
// and the options back at their defaults.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "progression/DataManager.h"
#include "progression/OptionsManager.h"
#include "tests/TestAssets.h"

namespace df::test {

struct FxTest : ::testing::Test {
    FxTest() {
        Time::Reset();
        Input::Reset();
        Tween::Clear();
        Random::InitState(1);
        LogBuffer::Clear();
        Resources::SetRoot(TestAssetsDir());
        DataManager::ResetStaticState();
        OptionsManager::ResetStaticState();
        auto device = std::make_unique<NullAudioDevice>();
        audio = device.get();
        AudioDevice::Install(std::move(device));
        scene = std::make_unique<Scene>();
    }
    ~FxTest() override {
        scene.reset();
        AudioDevice::Install(nullptr);
    }

    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) scene->Tick(seconds);
    }
    // Whole frames until that much scaled time has passed.
    void Seconds(float seconds) { Frames(int(seconds / 0.02f + 0.5f)); }

    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> names;
        for (const auto& played : audio->played) names.push_back(played.clip);
        return names;
    }

    std::unique_ptr<Scene> scene;
    NullAudioDevice* audio = nullptr;
};

}  // namespace df::test
