// A sound source on an object, and one-shot clips.
#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    void SetVolume(float value);
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);

    // A clip played once at a point; the game has no positional sound, so only the volume counts.
    static void PlayClipAtPoint(const AudioClip* clip, Vec3 position, float volume = 1);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceId voice_ = 0;
};

}  // namespace df
