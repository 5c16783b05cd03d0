// The background music: it plays only while the music option is on and a round is being played.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace df {

class AudioSource;

class BGMPlayer : public Component {
public:
    Ref<AudioSource> musicSource;  // its clip and looping are set by the scene

    void Awake() override { LoadData(); }
    // Reads the music option again, then starts the music from its beginning or stops it.
    void LoadData();
    // The player's music volume, without restarting the music.
    void UpdateVolume();

private:
    bool bgmOn = false;
};

}  // namespace df
