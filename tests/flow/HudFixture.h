// A 1920 x 1080 canvas in a fresh scene with a recording sound device, the game's assets, English
// texts and a fresh save folder, for the heads-up widgets built by the game's own builders; and a
// player's pointer and keys.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/TestAssets.h"
#include "tests/progression/ProgressionSceneTest.h"
#include "text/LanguageManager.h"

namespace df::test {

class HudTest : public ProgressionSceneTest {
protected:
    void SetUp() override {
        ProgressionSceneTest::SetUp();
        Screen::width = 1920;
        Screen::height = 1080;
        Application::platform = RuntimePlatform::desktop;
        Resources::SetRoot(TestAssetsDir());
        LanguageManager::currentLanguage = "english";
        LogBuffer::Clear();
        auto device = std::make_unique<NullAudioDevice>();
        audio = device.get();
        AudioDevice::Install(std::move(device));
        canvasObject = scene->CreateGameObject("MainCanvas");
        canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        ProgressionSceneTest::TearDown();
        AudioDevice::Install(nullptr);
        Application::platform = RuntimePlatform::desktop;
        Screen::width = 1920;
        Screen::height = 1080;
    }

    Transform& canvas() { return canvasObject->transform(); }

    // Whole frames of that much real time; scaled time follows the time scale.
    void Seconds(float seconds) { Frames(int(seconds / kFrame + 0.5f)); }

    // A press and release of the primary button where the element is drawn.
    void ClickOn(GameObject& element) {
        Frames(1);  // laid out
        const auto at = EventSystem::ScreenPointOf(element);
        ASSERT_TRUE(at) << element.name << " is not on screen";
        Input::FeedPointer(*at);
        Input::FeedMouseButton(0, true);
        Frames(1);
        Input::FeedMouseButton(0, false);
        Frames(1);
    }
    // A click anywhere: down for one frame, then up.
    void ClickAnywhere() {
        Input::FeedMouseButton(0, true);
        Frames(1);
        Input::FeedMouseButton(0, false);
        Frames(1);
    }

    int PlayedCount(const std::string& clip) const {
        int n = 0;
        for (const auto& played : audio->played) n += played.clip == clip ? 1 : 0;
        return n;
    }

    GameObject* canvasObject = nullptr;
    NullAudioDevice* audio = nullptr;
};

}  // namespace df::test
