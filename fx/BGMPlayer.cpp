#include "fx/BGMPlayer.h"

#include "engine/audio/AudioSource.h"
#include "flow/GameManager.h"
#include "progression/OptionsManager.h"

namespace df {

void BGMPlayer::LoadData() {
    bgmOn = OptionsManager::bgmOn;
    if (!musicSource) return;
    musicSource->SetEnabled(bgmOn);
    const bool playing =
        GameManager::instance && GameManager::instance->thisGameState == GameManager::GameState::playing;
    if (bgmOn && playing)
        musicSource->Play();
    else
        musicSource->Stop();
}

}  // namespace df
