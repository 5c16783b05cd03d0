// Settings of ours kept beside the three record files, in a file of their own: the music volume
// and the window (its size and fullscreen). Process-wide; loaded before the window opens and when
// the scene is created, saved at once when the player changes one.
#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace df {

class PlayerSettings : public Component {
public:
    static constexpr std::string_view kFile = "/settings.json";
    static constexpr float kDefaultMusicVolume = 0.6f;
    static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
    static constexpr int kMinSide = 320, kMaxSide = 16384;

    static inline float musicVolume = kDefaultMusicVolume;
    static inline bool fullscreen = false;
    static inline int windowWidth = kDefaultWidth, windowHeight = kDefaultHeight;

    void Awake() override { LoadData(); }
    void FrameUpdate() override;  // the window as the player left it

    static void LoadData();  // without a usable file, the defaults
    static void SaveData();
    static void SetMusicVolume(float volume);  // and saves
    static void ResetStaticState();
};

}  // namespace df
