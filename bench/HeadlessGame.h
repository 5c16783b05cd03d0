// The main scene from a first start, headless and silent, its saves in a fresh temporary folder,
// played by an input script frame by frame as the headless run plays it.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "scene/Scenes.h"
#include "tests/TestAssets.h"

namespace df::bench {

constexpr float kFrameStep = 0.02f;  // as the headless run steps
constexpr uint64_t kSeed = 1;

// The player's part of a first start: taps through the opening lines, launches the ship and sets
// the game speed (Tab once for x2, twice for x4).
inline std::string OpeningScript(int speed) {
    std::string script;
    for (int t = 4; t <= 16; ++t) script += std::to_string(t) + " point 960 540\n";
    script += "20 click ShipGoButton\n";
    if (speed >= 2) script += "20.5 key Tab\n";
    if (speed >= 4) script += "20.6 key Tab\n";
    return script;
}

class HeadlessGame {
public:
    explicit HeadlessGame(const std::string& scriptText)
        : data_(std::filesystem::temp_directory_path() / ("deepfield-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(data_);
        LogBuffer::SetEcho(false);
        Application::SetPersistentDataPath(data_.string());
        Random::InitState(kSeed);
        Resources::SetRoot(TestAssetsDir());
        RegisterScenes();
        AudioDevice::Install(std::make_unique<NullAudioDevice>());
        Graphics::enabled = false;
        script_ = InputScript::Parse(scriptText);
        ready_ = script_ && SceneManager::LoadNow("main");
        if (ready_) script_->FeedEachStep();
    }
    ~HeadlessGame() {
        Input::SetFeeder(nullptr);
        SceneManager::Unload();
        std::filesystem::remove_all(data_);
        Graphics::enabled = true;
        LogBuffer::SetEcho(true);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool ready() const { return ready_; }
    // Frames until done() or the real-time budget, in seconds since the start.
    template <typename Done>
    void PlayUntil(Done done, float realSeconds) {
        while (TicksToSeconds(Time::frameTicks) < realSeconds && !done()) SceneManager::Tick(kFrameStep);
    }

private:
    std::filesystem::path data_;
    std::optional<InputScript> script_;
    bool ready_ = false;
};

}  // namespace df::bench
