// Scenes by name, and the one that is running. Loading happens between frames.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace df {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder build);
    static bool Has(const std::string& name);
    // Asks for the scene to be (re)built once the current frame is over.
    static void LoadScene(std::string name);
    static const std::string& activeSceneName();
    static Scene* activeScene();

    // Builds the scene at once: every Awake runs before this returns, Starts on the first frame.
    static bool LoadNow(const std::string& name);
    // One frame, then a requested load, if any.
    static void Tick(float realSeconds, const std::function<void()>& render = {});
    // Builds the scene asked for during the frame; true when it did.
    static bool ApplyPendingLoad();
    static void Unload();
};

}  // namespace df
