/*
 * Keeps the music volume and the window's state in static fields and mirrors them in one JSON
 * file. Loading starts from the defaults and takes the file's values all together or not at all.
 * SetMusicVolume saves on each call, while FrameUpdate compares the window with the stored state
 * and saves only on a difference.
 */
#include "progression/PlayerSettings.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "progression/JsonSaveFile.h"

namespace df {
namespace {

// Rejects instead of clamping: a missing key, 1280.0 or a side of 300 returns false, which makes
// LoadData's decode fail and the whole file count as unusable.
bool Side(const nlohmann::json& content, const char* key, int& out) {
    const auto found = content.find(key);
    if (found == content.end() || !found->is_number_integer()) return false;
    const int64_t value = found->get<int64_t>();
    if (value < PlayerSettings::kMinSide || value > PlayerSettings::kMaxSide) return false;
    out = int(value);
    return true;
}

}  // namespace

void PlayerSettings::ResetStaticState() {
    musicVolume = kDefaultMusicVolume;
    fullscreen = false;
    windowWidth = kDefaultWidth;
    windowHeight = kDefaultHeight;
}

void PlayerSettings::LoadData() {
    ResetStaticState();
    // Read into locals first, because a valid volume may be followed by a bad height, and the
    // fields must not end up half loaded.
    float volume = kDefaultMusicVolume;
    bool full = false;
    int width = kDefaultWidth, height = kDefaultHeight;
    const bool read = JsonSaveFile::Load(kFile, [&](const nlohmann::json& content) {
        if (!content.is_object()) return false;
        const auto music = content.find("musicVolume");
        const auto screen = content.find("fullscreen");
        if (music == content.end() || !music->is_number() || !std::isfinite(music->get<double>())) return false;
        if (screen == content.end() || !screen->is_boolean()) return false;
        // Unlike the window sides, the volume is pulled into range: 1.7 loads as 1.
        volume = Mathf::Clamp01(music->get<float>());
        full = screen->get<bool>();
        return Side(content, "windowWidth", width) && Side(content, "windowHeight", height);
    });
    if (!read) return;
    musicVolume = volume;
    fullscreen = full;
    windowWidth = width;
    windowHeight = height;
}

void PlayerSettings::SaveData() {
    JsonSaveFile::Save(kFile, {{"musicVolume", musicVolume},
                               {"fullscreen", fullscreen},
                               {"windowWidth", windowWidth},
                               {"windowHeight", windowHeight}});
}

void PlayerSettings::SetMusicVolume(float volume) {
    musicVolume = Mathf::Clamp01(volume);
    SaveData();
}

// The size is the windowed one: a fullscreen window keeps the size it will come back to.
void PlayerSettings::FrameUpdate() {
    const bool full = Screen::fullScreen;
    const bool sized = !full && Screen::windowWidth > 0 &&
                       (Screen::windowWidth != windowWidth || Screen::windowHeight != windowHeight);
    // Without this return the file would be written on every frame.
    if (full == fullscreen && !sized) return;
    fullscreen = full;
    if (sized) {
        windowWidth = std::clamp(Screen::windowWidth, kMinSide, kMaxSide);
        windowHeight = std::clamp(Screen::windowHeight, kMinSide, kMaxSide);
    }
    SaveData();
}

}  // namespace df
