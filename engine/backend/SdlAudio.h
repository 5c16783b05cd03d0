// The sound device through SDL_mixer: clips are converted once to the device's format and mixed on channels.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"

namespace df {

class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the default sound device; null with one log line when there is none.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMuted(bool muted) override;

private:
    struct Converted {
        const AudioClip* clip;
        const float* samples;
        size_t count;
        std::string name;
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioDevice(int frequency, Uint16 format, int channels);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    int frequency_;
    Uint16 format_;
    int channels_;
    std::vector<std::unique_ptr<Converted>> converted_;
    std::vector<VoiceId> channelVoice_;  // the voice each mixer channel plays
    uint32_t nextSerial_ = 1;
};

}  // namespace df
