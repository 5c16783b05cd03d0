// Where clips are played. The backend's device mixes them; the null device only records them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace df {

// A sound by name. Its samples are made the first time they are asked for: a device that only
// records what plays (a run without sound) never asks, so nothing is synthesised for it.
class AudioClip {
public:
    using Maker = std::function<std::vector<float>()>;
    AudioClip(std::string name, int sampleRate, Maker make)
        : name(std::move(name)), sampleRate(sampleRate), make_(std::move(make)) {}

    std::string name;
    int sampleRate = 44100;

    const std::vector<float>& samples() const;  // mono, -1..1
    float length() const { return samples().empty() ? 0.0f : float(samples().size()) / float(sampleRate); }
    bool made() const { return !make_; }

private:
    mutable Maker make_;
    mutable std::vector<float> samples_;
};

using VoiceId = uint32_t;  // 0 means no voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Mutes everything, for example while the window has lost focus.
    virtual void SetMuted(bool muted) = 0;

    static AudioDevice& current();
    static void Install(std::unique_ptr<AudioDevice> device);
};

// Records every play, for tests and the state dump.
class NullAudioDevice final : public AudioDevice {
public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
    };
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;
    void SetMuted(bool) override {}

    std::vector<Played> played;

private:
    std::vector<VoiceId> looping_;
    VoiceId next_ = 1;
};

}  // namespace df
