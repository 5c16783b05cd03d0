/*
 * Checks how options travel between the panel's controls, the static fields of OptionsManager and
 * the options file. Building the panel loads the file, or writes the defaults when there is none
 * that can be used; the tests then work a control and read the file back. A restart is imitated by
 * replacing the scene and building the panel again. Two tests do without a scene and check how the
 * system's locale becomes a language tag and the tag an options index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/OptionPanel.h"
#include "progression/EmptyDataPanel.h"
#include "progression/OptionsManager.h"
#include "scene/ConfirmDialogs.h"
#include "scene/ProgressionPanels.h"
#include "tests/LocaleEnvironment.h"
#include "tests/progression/ProgressionSceneTest.h"

namespace df {
namespace {

using O = OptionsManager;

// The options panel as the game builds it, on a canvas.
class OptionsManagerTest : public test::ProgressionSceneTest {
protected:
    // As a scene load builds it: every Awake once the whole panel exists.
    void BuildPanel() {
        // The scope ends with this function, so the Awakes have run and the options are loaded by
        // the time BuildPanel returns.
        Scene::BuildScope build(*scene);
        canvas = scene->CreateGameObject("MainCanvas");
        canvas->AddComponent<Canvas>();
        options = BuildOptionsPanel(canvas->transform());
    }
    // Reads the file anew on each call, so it tells what reached the disk and not what the static
    // fields hold.
    std::optional<OptionsData> Saved() const { return SaveSystem::LoadOptionsData(); }

    // Both objects belong to the current scene. After a test replaces the scene, these pointers
    // may be used again only once BuildPanel has run.
    GameObject* canvas = nullptr;
    OptionsManager* options = nullptr;
};

TEST_F(OptionsManagerTest, FirstStartWritesTheDefaultsAndShowsThem) {
    O::bgmOn = false;  // whatever the process held, an empty folder means defaults
    O::languageIndex = 0;
    BuildPanel();

    EXPECT_TRUE(std::filesystem::exists(File(SaveSystem::kOptionsFile)));
    // This equals kDefaults only because no system language is set here; otherwise the language
    // index could differ.
    EXPECT_EQ(Saved(), O::kDefaults);
    EXPECT_EQ(O::CurrentOptionsData(), O::kDefaults);
    EXPECT_TRUE(options->bgmOnToggle->isOn());
    EXPECT_FALSE(options->damageValueTextOnToggle->isOn());
    EXPECT_TRUE(options->effectOnToggle->isOn());
    EXPECT_TRUE(options->camShakeOnToggle->isOn());
    EXPECT_FLOAT_EQ(options->audioVolumeValueSlider->value(), O::kDefaults.audioVolumeValue);
    EXPECT_FLOAT_EQ(options->viewRangeValueSlider->value(), O::kDefaults.viewRangeValue);
    // Asserted before indexing, since a shorter list would be read past its end below.
    ASSERT_EQ(options->languageTexts.size(), 3u);
    EXPECT_EQ(options->languageTexts[0]->color, O::kLanguageColor);
    // The default language is index 1, so the middle text alone has the chosen colour.
    EXPECT_EQ(options->languageTexts[1]->color, O::kChosenLanguageColor);
    EXPECT_EQ(options->languageTexts[2]->color, O::kLanguageColor);
    EXPECT_EQ(WarningCount(), 0u);
}

TEST(OptionsLanguageTest, ALanguageTagPicksItsOptionsLanguage) {
    struct Case {
        const char* tag;
        int32_t index;
    };
    // The 7 is a fallback that no tag maps to, so it shows up only for the empty tag. A script
    // decides before a region: zh-Hant-CN gives 2 and zh-Hans-TW gives 1. Without a script, TW, HK
    // and MO give 2 and other Chinese tags 1. Case and the choice of dash or underscore make no
    // difference, and "zhx" is not taken for "zh". Everything else is 0.
    for (auto [tag, index] : {Case{"", 7}, {"en-US", 0}, {"fr", 0}, {"zhx", 0}, {"zh", 1}, {"zh-CN", 1}, {"ZH_cn", 1},
                              {"zh-SG", 1}, {"zh-TW", 2}, {"zh-hk", 2}, {"zh-MO", 2}, {"zh-Hant", 2},
                              {"zh-Hant-CN", 2}, {"zh-Hans-TW", 1}, {"zh_TW", 2}, {"zh_HK", 2}, {"zh_SG", 1},
                              {"C", 0}, {"POSIX", 0}})
        EXPECT_EQ(O::LanguageIndexOf(tag, 7), index) << tag;
}

// The desktop game's system language, as setlocale reads the variables: LC_ALL over LC_MESSAGES
// over LANG, an empty one counting as unset.
TEST(OptionsLanguageTest, TheLocaleLanguageIsTheFirstVariableSetWithoutItsCodeset) {
    struct Case {
        const char *lcAll, *lcMessages, *lang, *language;
    };
    // The first variable that is not empty is taken and cut at a dot or an at sign. In the second
    // case LC_ALL is empty, so LC_MESSAGES wins over LANG and "zh_HK.Big5-HKSCS" becomes "zh_HK".
    for (const Case c : {Case{"zh_TW.UTF-8", "en_US", "zh_CN", "zh_TW"}, {"", "zh_HK.Big5-HKSCS", "en_US", "zh_HK"},
                         {"", "", "zh_SG.GB2312", "zh_SG"}, {"", "", "de_DE@euro", "de_DE"}, {"", "", "C.UTF-8", "C"},
                         {"", "", "", ""}}) {
        // Lives for one pass of the loop, so each case sees its own three variables.
        const test::LocaleEnvironment locale(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(Application::LocaleLanguage(), c.language) << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
    }
}

TEST_F(OptionsManagerTest, AFirstStartTakesTheSystemLanguageAndASavedChoiceWins) {
    Application::systemLanguage = "en-GB";
    // A destructor clears the language even if the test is left early. Other tests count on it
    // being empty when they expect the plain defaults.
    struct Restore {
        ~Restore() { Application::systemLanguage.clear(); }
    } restore;
    BuildPanel();
    EXPECT_EQ(O::languageIndex, 0);
    EXPECT_EQ(Saved()->languageIndex, 0);
    EXPECT_EQ(options->languageTexts[0]->color, O::kChosenLanguageColor);

    // The system language is still en-GB, which by itself would give index 0 again at the second
    // build.
    options->LanguageButtonClick(2);
    scene = std::make_unique<Scene>();
    BuildPanel();
    EXPECT_EQ(O::languageIndex, 2) << "the saved choice, not the system's language";
}

TEST_F(OptionsManagerTest, EachControlSavesItsOptionAtOnceAndARestartKeepsIt) {
    BuildPanel();
    // Each toggle is moved away from its default, so one that failed to save would show up in the
    // comparison.
    options->bgmOnToggle->SetIsOn(false);
    options->damageValueTextOnToggle->SetIsOn(true);
    options->effectOnToggle->SetIsOn(false);
    options->camShakeOnToggle->SetIsOn(false);
    options->audioVolumeValueSlider->SetValue(0.3f);
    options->viewRangeValueSlider->SetValue(1.25f);
    // The order is music, damage texts, effects, camera shake, volume, view range, language. The
    // language was not touched, so it is still that of a first start.
    const OptionsData changed{false, true, false, false, 0.3f, 1.25f, O::FreshOptions().languageIndex};
    EXPECT_EQ(Saved(), changed);

    // Without this reset the new panel could show values left in memory instead of those in the
    // file.
    O::ResetStaticState();
    scene = std::make_unique<Scene>();
    BuildPanel();
    EXPECT_EQ(O::CurrentOptionsData(), changed);
    EXPECT_FALSE(options->bgmOnToggle->isOn());
    EXPECT_TRUE(options->damageValueTextOnToggle->isOn());
    EXPECT_FLOAT_EQ(options->audioVolumeValueSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(options->viewRangeValueSlider->value(), 1.25f);
}

TEST_F(OptionsManagerTest, ALanguageButtonSwitchesTheLanguageAndRecolours) {
    BuildPanel();
    LogBuffer::Clear();
    // Clicks the button that holds the text, so the wiring from button to language index is tested
    // as well as the handler.
    options->languageTexts[0]->GetComponentInParent<Button>()->onClick.Invoke();

    EXPECT_TRUE(LogBuffer::Contains("change language"));
    EXPECT_EQ(O::languageIndex, 0);
    EXPECT_EQ(Saved()->languageIndex, 0);
    EXPECT_EQ(LanguageManager::currentLanguage, LanguageManager::languageNames[0]);
    EXPECT_EQ(options->languageTexts[0]->color, O::kChosenLanguageColor);
    EXPECT_EQ(options->languageTexts[1]->color, O::kLanguageColor);
}

// Values no control can set are pulled back into the controls' ranges, named in one line.
TEST_F(OptionsManagerTest, SavedValuesOutOfRangeLoadClampedWithOneLine) {
    struct Case {
        OptionsData saved;
        OptionsData loaded;
        const char* named;
    };
    // Each row breaks a single field and expects the nearest limit, with the others unchanged.
    // With three languages the index runs from 0 to 2, so 7 becomes 2 and -3 becomes 0; a volume
    // of 4 becomes 1. The 1e30 row looks only for the field's name, which leaves open how so large
    // a number is printed.
    const Case cases[] = {
        {{true, false, true, true, 0.5f, 1, 7}, {true, false, true, true, 0.5f, 1, 2}, "languageIndex 7 to 2"},
        {{true, false, true, true, 0.5f, 1, -3}, {true, false, true, true, 0.5f, 1, 0}, "languageIndex -3 to 0"},
        {{true, false, true, true, 4, 1, 1}, {true, false, true, true, O::kVolumeMax, 1, 1}, "audioVolumeValue 4 to 1"},
        {{true, false, true, true, -1, 1, 1}, {true, false, true, true, O::kVolumeMin, 1, 1}, "audioVolumeValue -1 to 0"},
        {{true, false, true, true, 0.5f, 1e30f, 1}, {true, false, true, true, 0.5f, O::kViewRangeMax, 1}, "viewRangeValue"},
        {{true, false, true, true, 0.5f, 0, 1}, {true, false, true, true, 0.5f, O::kViewRangeMin, 1}, "viewRangeValue 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // SaveOptionsData writes whatever this function returns, which brings values into the file
        // that the controls would not let through.
        SaveSystem::optionsDataSource = [&] { return c.saved; };
        SaveSystem::SaveOptionsData();
        LogBuffer::Clear();
        scene = std::make_unique<Scene>();
        BuildPanel();
        EXPECT_EQ(O::CurrentOptionsData(), c.loaded);
        EXPECT_EQ(WarningCount(), 1u);
        EXPECT_TRUE(LogBuffer::Contains(std::string("options.fun: values out of range were clamped: ") + c.named));
        ASSERT_EQ(options->languageTexts.size(), 3u);
        // The index has to be clamped before it picks a text: 7 would lie outside the three.
        EXPECT_EQ(options->languageTexts[size_t(c.loaded.languageIndex)]->color, O::kChosenLanguageColor);
    }
}

// Garbage, and a record whose volume is no number: both are kept aside and the defaults written.
TEST_F(OptionsManagerTest, AnUnusableFileIsKeptAsideAndTheDefaultsWritten) {
    // Three bytes that do not make up an options record.
    const auto garbage = [this] { test::WriteBytes(File(SaveSystem::kOptionsFile), {0x00, 0x01, 0x02}); };
    // A complete record with NaN as its volume. NaN compares false with both limits, so clamping
    // could not bring it into range, and the whole record is dropped, its other values included.
    const auto noNumber = [] {
        SaveSystem::optionsDataSource = [] {
            return OptionsData{false, true, true, true, std::numeric_limits<float>::quiet_NaN(), 1.2f, 2};
        };
        SaveSystem::SaveOptionsData();
    };
    // The two lambdas have different types; wrapping them in std::function lets one list hold
    // both.
    for (const auto& write : {std::function<void()>(garbage), std::function<void()>(noNumber)}) {
        // Emptied for each pass, or files kept from the pass before would upset the count of two
        // below.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        scene = std::make_unique<Scene>();
        write();
        // A stray value in memory, to show that the defaults replace it and it is not written out.
        O::audioVolumeValue = 0.1f;
        LogBuffer::Clear();
        BuildPanel();
        EXPECT_EQ(O::CurrentOptionsData(), O::FreshOptions());
        EXPECT_EQ(Saved(), O::FreshOptions());
        EXPECT_EQ(FolderEntries().size(), 2u) << "the unusable file is kept beside the new one";
        EXPECT_EQ(WarningCount(), 1u);
    }
}

TEST_F(OptionsManagerTest, EmptyDataOpensTheConfirmationBesideThePanelAndClosesIt) {
    // The dialog is made from this template, so it must be registered before the click.
    RegisterEmptyDataPanelTemplate();
    BuildPanel();
    OptionPanel* panel = options->GetComponent<OptionPanel>();
    // The panel is opened first, so the zero scale checked at the end is a real change.
    panel->transform().SetLocalScale(1);
    options->EmptyDataButtonClick();

    EmptyDataPanel* dialog = scene->FindObjectOfType<EmptyDataPanel>();
    ASSERT_NE(dialog, nullptr);
    // The dialog hangs on the canvas and not on the panel; as a child of the panel it would shrink
    // to nothing with it.
    EXPECT_EQ(dialog->transform().parent(), &canvas->transform());
    EXPECT_EQ(dialog->transform().localPosition(), Vec3::zero());
    EXPECT_EQ(panel->transform().localScale(), Vec3::zero());
}

}  // namespace
}  // namespace df
