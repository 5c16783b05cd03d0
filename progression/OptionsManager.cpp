/*
 * Holds the options in static fields, converts them to and from an OptionsData record, and
 * connects them to the panel's controls and to listeners. Awake loads the record, or creates one
 * from the defaults, and then announces the language and sets the controls. Most control handlers
 * store the new value, save it, and then raise a signal if one belongs to it, so listeners find
 * the static field already updated. The music volume takes another path, through PlayerSettings.
 */
#include "progression/OptionsManager.h"

#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/StateDump.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progression/LoadClamp.h"
#include "progression/PlayerSettings.h"
#include "progression/RecordJson.h"
#include "progression/SaveSystem.h"

namespace df {

void OptionsManager::Awake() {
    instance = this;
    LoadData();
    // Raised after LoadData, so that listeners find the loaded languageIndex and not the
    // compiled-in default.
    languageChosen.Raise();
    UpdateToggles();
    StateDump::Register("options", [] { return RecordToJson(CurrentOptionsData()); });
}

void OptionsManager::LoadData() {
    if (const auto data = SaveSystem::LoadOptionsData())
        ApplyOptionsData(*data);
    else
        ResetData();
}

OptionsData OptionsManager::FreshOptions() {
    OptionsData options = kDefaults;
    options.languageIndex = LanguageIndexOf(Application::systemLanguage, kDefaults.languageIndex);
    return options;
}

void OptionsManager::ResetData() {
    ApplyOptionsData(FreshOptions());
    SaveData();
}

// Compares the tag in lower case with dashes. A script subtag is tested before the region and wins
// over it: "zh_TW" becomes "zh-tw" and gives 2, "zh-Hans-HK" gives 1, plain "zh" gives 1. Tags of
// other languages, such as "fr-FR", give English, 0.
int32_t OptionsManager::LanguageIndexOf(std::string_view languageTag, int32_t fallback) {
    if (languageTag.empty()) return fallback;
    std::string tag;
    // The cast is needed because std::tolower is undefined for negative char values other than
    // EOF.
    for (char c : languageTag) tag += c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    constexpr int32_t english = 0, chinese = 1, chineseTraditional = 2;
    if (tag != "zh" && !tag.starts_with("zh-")) return english;
    if (tag.find("-hant") != std::string::npos) return chineseTraditional;
    if (tag.find("-hans") != std::string::npos) return chinese;
    for (std::string_view region : {"-tw", "-hk", "-mo"})
        if (tag.ends_with(region)) return chineseTraditional;
    return chinese;
}

void OptionsManager::SaveData() {
    SaveSystem::optionsDataSource = &CurrentOptionsData;  // how the save system snapshots the options
    SaveSystem::SaveOptionsData();
}

// Without notifying: the controls only show what is already stored.
void OptionsManager::UpdateToggles() {
    const std::pair<Toggle*, bool> toggles[] = {{bgmOnToggle, bgmOn},
                                                {damageValueTextOnToggle, damageValueTextOn},
                                                {effectOnToggle, effectOn},
                                                {camShakeOnToggle, camShakeOn}};
    for (auto [toggle, on] : toggles)
        if (toggle) toggle->SetIsOnWithoutNotify(on);
    if (Slider* slider = audioVolumeValueSlider) slider->SetValueWithoutNotify(audioVolumeValue);
    if (Slider* slider = viewRangeValueSlider) slider->SetValueWithoutNotify(viewRangeValue);
    if (Slider* slider = musicVolumeSlider) slider->SetValueWithoutNotify(PlayerSettings::musicVolume);
    // Every text goes back to the plain colour first, so the previous choice loses its highlight.
    // The index is then checked against the texts set in the scene, which may be fewer than
    // kLanguageCount.
    for (Text* text : languageTexts)
        if (text) text->color = kLanguageColor;
    if (languageIndex >= 0 && size_t(languageIndex) < languageTexts.size())
        if (Text* chosen = languageTexts[size_t(languageIndex)]) chosen->color = kChosenLanguageColor;
}

void OptionsManager::BGMToggleClick(bool on) {
    bgmOn = on;
    SaveData();
    musicToggled.Raise();
}

void OptionsManager::DamageValueTextToggleClick(bool on) {
    damageValueTextOn = on;
    SaveData();
}

void OptionsManager::EffectToggleClick(bool on) {
    effectOn = on;
    SaveData();
}

void OptionsManager::CamShakeToggleClick(bool on) {
    camShakeOn = on;
    SaveData();
}

void OptionsManager::AudioValueSliderChange(float value) {
    audioVolumeValue = value;
    SaveData();
}

void OptionsManager::MusicVolumeSliderChange(float value) {
    // No SaveData here: this value is not part of the options record, and SetMusicVolume clamps it
    // and saves it in the settings file.
    PlayerSettings::SetMusicVolume(value);
    musicVolumeChanged.Raise();
}

void OptionsManager::ViewRangeSliderChange(float value) {
    viewRangeValue = value;
    SaveData();
    viewRangeChanged.Raise();
}

void OptionsManager::LanguageButtonClick(int32_t index) {
    Log("change language");
    languageIndex = index;
    SaveData();
    UpdateToggles();
    // Same order as at start: languageChosen comes first, so texts can already be read in the new
    // language when languageChanged is heard.
    languageChosen.Raise();
    languageChanged.Raise();
}

void OptionsManager::EmptyDataButtonClick() {
    // Nothing is wiped here. The dialog is created as a sibling of this panel and placed at their
    // parent's origin.
    if (GameObject* dialog = Instantiate(Resources::LoadTemplate(kEmptyDataPanelTemplate), transform().parent()))
        dialog->transform().SetLocalPosition(Vec3::zero());
    emptyDataAsked.Raise();
}

void OptionsManager::QuitButtonClick() { Application::RequestQuit(); }

OptionsData OptionsManager::CurrentOptionsData() {
    // Filled by position, so the order must match the members of OptionsData; two swapped bools
    // would still compile and exchange their options.
    return {bgmOn, damageValueTextOn, effectOn, camShakeOn, audioVolumeValue, viewRangeValue, languageIndex};
}

void OptionsManager::ApplyOptionsData(const OptionsData& data) {
    // One clamp serves all three numbers and logs when it goes out of scope. A viewRangeValue of 3
    // becomes 1.5, a languageIndex of 7 becomes 2, and a NaN volume becomes 0.75. The file itself
    // is not rewritten here.
    LoadClamp clamp(SaveSystem::kOptionsFile.substr(1));
    bgmOn = data.bgmOn;
    damageValueTextOn = data.damageValueTextOn;
    effectOn = data.effectOn;
    camShakeOn = data.camShakeOn;
    audioVolumeValue = clamp.Float("audioVolumeValue", data.audioVolumeValue, kVolumeMin, kVolumeMax,
                                   kDefaults.audioVolumeValue);
    viewRangeValue = clamp.Float("viewRangeValue", data.viewRangeValue, kViewRangeMin, kViewRangeMax,
                                 kDefaults.viewRangeValue);
    languageIndex = clamp.Int("languageIndex", data.languageIndex, 0, kLanguageCount - 1);
}

}  // namespace df
