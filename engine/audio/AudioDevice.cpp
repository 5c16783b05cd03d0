/*
 * Holds the one process-wide device that clips are played on, makes a clip's samples on demand,
 * and keeps the null device's record of plays and looping voices.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <utility>

namespace df {
namespace {
std::unique_ptr<AudioDevice>& Slot() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}
}  // namespace

const std::vector<float>& AudioClip::samples() const {
    // The exchange empties make_ before the maker runs, so later calls return the stored samples.
    if (make_) samples_ = std::exchange(make_, nullptr)();
    return samples_;
}

AudioDevice& AudioDevice::current() { return *Slot(); }
void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    // A null argument installs a silent device, so current() still has something to dereference.
    Slot() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

VoiceId NullAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    played.push_back({clip.name, volume, loop});
    const VoiceId voice = next_++;
    if (loop) looping_.push_back(voice);  // one-shots end at once: nothing is really playing
    return voice;
}

void NullAudioDevice::Stop(VoiceId voice) { std::erase(looping_, voice); }

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace df
