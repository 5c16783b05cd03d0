// Plays short clips by name at the player's volume, so gameplay code never holds a clip itself.
#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace df {

class AudioManager : public Component {
public:
    static inline AudioManager* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The clip "Clips/" + name, then independently "Sounds/" + name; a name in neither plays nothing.
    static void PlayClip(std::string_view clipName);
    // One clip drawn at random from the folder "Clips/" + name, at the player's volume × volome.
    static void PlayClips(std::string_view clipFileName, float volome = 0.75f);
};

}  // namespace df
