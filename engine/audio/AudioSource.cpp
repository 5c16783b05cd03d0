/*
 * Plays a source's clip on whichever device is installed at the time of the call. The voice id is
 * kept so that the sound can later be stopped, queried or changed in volume.
 */
#include "engine/audio/AudioSource.h"

namespace df {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // The old voice must end before its id is overwritten, or a loop could no longer be stopped.
    Stop();
    if (clip) voice_ = AudioDevice::current().Play(*clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice_) AudioDevice::current().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && AudioDevice::current().IsPlaying(voice_); }

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice_) AudioDevice::current().SetVolume(voice_, volume);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    // The voice id is dropped, so Stop does not reach a one-shot.
    if (oneShot) AudioDevice::current().Play(*oneShot, volume * volumeScale, false);
}

void AudioSource::PlayClipAtPoint(const AudioClip* clip, Vec3, float volume) {
    if (clip) AudioDevice::current().Play(*clip, volume, false);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace df
