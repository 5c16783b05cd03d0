// A fresh scene and clocks for each engine test, plus a component that records its hooks.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"

namespace df::test {

struct EngineTest : ::testing::Test {
    EngineTest() {
        Time::Reset();
        Input::Reset();
        Tween::Clear();
        Random::InitState(1);
        scene = std::make_unique<Scene>();
    }
    ~EngineTest() override { scene.reset(); }

    // Whole frames of the given real length.
    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) scene->Tick(seconds);
    }

    std::unique_ptr<Scene> scene;
};

// Writes "name.Hook" into a shared journal for each lifecycle call.
struct Recorder : Component {
    Recorder(std::vector<std::string>& journal, std::string label) : journal(journal), label(std::move(label)) {}
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }

    std::vector<std::string>& journal;
    std::string label;
};

}  // namespace df::test
