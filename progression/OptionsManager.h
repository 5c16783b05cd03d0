// The player's options: music, damage numbers, effects, camera shake, volume, view range and
// language. It drives the options panel's controls and saves every change at once.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "progression/SaveRecords.h"

namespace df {

class Slider;
class Text;
class Toggle;

class OptionsManager : public Component {
public:
    static inline OptionsManager* instance = nullptr;

    static constexpr OptionsData kDefaults{.bgmOn = true,
                                           .damageValueTextOn = false,
                                           .effectOn = true,
                                           .camShakeOn = true,
                                           .audioVolumeValue = 0.75f,
                                           .viewRangeValue = 1,
                                           .languageIndex = 1};
    // What the sliders offer; a loaded record is clamped to these.
    static constexpr float kVolumeMin = 0, kVolumeMax = 1;
    static constexpr float kViewRangeMin = 0.75f, kViewRangeMax = 1.5f;
    static inline bool bgmOn = kDefaults.bgmOn;
    static inline bool damageValueTextOn = kDefaults.damageValueTextOn;
    static inline bool effectOn = kDefaults.effectOn;
    static inline bool camShakeOn = kDefaults.camShakeOn;
    static inline float audioVolumeValue = kDefaults.audioVolumeValue;
    static inline float viewRangeValue = kDefaults.viewRangeValue;
    static inline int32_t languageIndex = kDefaults.languageIndex;

    // Set in the scene.
    Ref<Toggle> bgmOnToggle, damageValueTextOnToggle, effectOnToggle, camShakeOnToggle;
    Ref<Slider> audioVolumeValueSlider, viewRangeValueSlider;
    Ref<Slider> musicVolumeSlider;  // the music's own volume, kept with our settings
    std::vector<Ref<Text>> languageTexts;  // one per language, by languageIndex

    static constexpr Color kLanguageColor{1, 1, 1, 1};
    static constexpr Color kChosenLanguageColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr std::string_view kEmptyDataPanelTemplate = "Prefab/UI/EmptyDataPanelPrefab";
    static constexpr int32_t kLanguageCount = 3;

    // What the layers above hear; the scene subscribes them.
    Signal<> languageChosen;      // the language is loaded (Awake) or picked: texts are read in it from now on
    Signal<> languageChanged;     // a language button, once the language is chosen
    Signal<> musicToggled;
    Signal<> musicVolumeChanged;
    Signal<> viewRangeChanged;
    Signal<> emptyDataAsked;      // the wipe dialog opened over the options

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The defaults of a first start or a wipe: kDefaults in the player's language.
    static OptionsData FreshOptions();
    // Without an options file, the defaults are set and saved, so a first start writes the file.
    // The default language is the system's when it is known.
    static void LoadData();
    static void ResetData();
    // The options language index of a language tag ("en-US", "zh-Hant-TW"); fallback for an empty tag.
    static int32_t LanguageIndexOf(std::string_view languageTag, int32_t fallback);
    static void SaveData();
    void UpdateToggles();

    void BGMToggleClick(bool on);
    void DamageValueTextToggleClick(bool on);
    void EffectToggleClick(bool on);
    void CamShakeToggleClick(bool on);
    void AudioValueSliderChange(float value);
    void MusicVolumeSliderChange(float value);
    void ViewRangeSliderChange(float value);
    void LanguageButtonClick(int32_t index);
    void EmptyDataButtonClick();
    void QuitButtonClick();

    // The options record and the static fields map by name both ways.
    static OptionsData CurrentOptionsData();
    static void ApplyOptionsData(const OptionsData& data);
    // The defaults, as at program start; not saved.
    static void ResetStaticState() { ApplyOptionsData(kDefaults); }
};

}  // namespace df
