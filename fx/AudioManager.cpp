#include "fx/AudioManager.h"

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "fx/MainCam.h"
#include "progression/OptionsManager.h"

namespace df {
namespace {
// Clips are looked up once per name: the families are played on every monster death.
std::map<std::string, std::vector<const AudioClip*>, std::less<>> singles, families;

// A clip that may be missing: absence is normal here, so it is probed before loading to keep the log quiet.
const AudioClip* OptionalClip(const std::string& path) {
    return Resources::Resolve(path, {".xml"}).empty() ? nullptr : Resources::LoadClip(path);
}

const std::vector<const AudioClip*>& SingleClips(std::string_view name) {
    if (auto found = singles.find(name); found != singles.end()) return found->second;
    std::vector<const AudioClip*> clips;
    for (const char* folder : {"Clips/", "Sounds/"})
        if (const AudioClip* clip = OptionalClip(folder + std::string(name))) clips.push_back(clip);
    return singles.emplace(std::string(name), std::move(clips)).first->second;
}

const std::vector<const AudioClip*>& FamilyClips(std::string_view name) {
    if (auto found = families.find(name); found != families.end()) return found->second;
    std::vector<const AudioClip*> clips = Resources::LoadAllClips("Clips/" + std::string(name));
    if (clips.empty()) LogWarningf("the clip family \"{}\" holds no clip", name);
    return families.emplace(std::string(name), std::move(clips)).first->second;
}

// Heard at full strength wherever the camera is.
void PlayAtCamera(const AudioClip* clip, float volume) {
    const Vec3 at = MainCam::instance ? MainCam::instance->transform().position() : Vec3{};
    AudioSource::PlayClipAtPoint(clip, at, volume);
}
}  // namespace

void AudioManager::PlayClip(std::string_view clipName) {
    for (const AudioClip* clip : SingleClips(clipName)) PlayAtCamera(clip, OptionsManager::audioVolumeValue);
}

void AudioManager::PlayClips(std::string_view clipFileName, float volome) {
    const std::vector<const AudioClip*>& clips = FamilyClips(clipFileName);
    if (clips.empty()) return;
    PlayAtCamera(clips[size_t(Random::Range(0, int(clips.size())))], OptionsManager::audioVolumeValue * volome);
}

}  // namespace df
