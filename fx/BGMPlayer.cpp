/*
 * Applies the music option, the volume and the game state to one audio source.
 */
#include "fx/BGMPlayer.h"

#include "engine/audio/AudioSource.h"
#include "progression/GameState.h"
#include "progression/OptionsManager.h"
#include "progression/PlayerSettings.h"

namespace df {

void BGMPlayer::LoadData() {
    bgmOn = OptionsManager::bgmOn;
    if (!musicSource) return;
    musicSource->SetEnabled(bgmOn);
    // Enabling and volume come before Play, so the music starts at the player's current loudness.
    musicSource->volume = PlayerSettings::musicVolume;
    const bool playing =
        CurrentGameState::Is(GameState::playing);
    if (bgmOn && playing)
        musicSource->Play();
    else
        musicSource->Stop();
}

void BGMPlayer::UpdateVolume() {
    if (AudioSource* source = musicSource) source->volume = PlayerSettings::musicVolume;
}

}  // namespace df
