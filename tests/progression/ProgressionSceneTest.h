// A fresh data folder and a fresh scene per test, with the process-wide progress, options and
// history back at their program-start values before and after.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "progression/DataManager.h"
#include "progression/HistoryManager.h"
#include "progression/PlayerSettings.h"
#include "progression/RunHistory.h"
#include "progression/OptionsManager.h"
#include "progression/SaveSystem.h"
#include "tests/progression/SaveTestSupport.h"
#include "text/LanguageManager.h"

namespace df::test {

class ProgressionSceneTest : public SaveFolderTest {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        SaveFolderTest::SetUp();
        ResetProcessState();
        scene = std::make_unique<Scene>();
    }
    void TearDown() override {
        scene.reset();
        ResetProcessState();
        SaveFolderTest::TearDown();
    }

    // A new object carrying one component; its Awake runs at once unless a build scope is open.
    template <typename T>
    T* Make(const std::string& name, Transform* parent = nullptr) {
        return scene->CreateGameObject(name, parent)->AddComponent<T>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->Tick(kFrame);
    }
    // Down for one frame, then up.
    void PressKey(Key key) {
        Input::FeedKey(key, true);
        Frames(1);
        Input::FeedKey(key, false);
        Frames(1);
    }

    std::unique_ptr<Scene> scene;

private:
    static void ResetProcessState() {
        Time::Reset();
        Input::Reset();
        Tween::Clear();
        EventSystem::Reset();
        DataManager::ResetStaticState();
        OptionsManager::ResetStaticState();
        HistoryManager::ResetStaticState();
        RunHistory::ResetStaticState();
        PlayerSettings::ResetStaticState();
        LanguageManager::ResetStaticState();
        SaveSystem::historyDataSource = nullptr;
        SaveSystem::optionsDataSource = nullptr;
        SaveSystem::ResetStatus();
    }
};

}  // namespace df::test
