// Every clip preset the game ships: present for every name the game plays, clean, audible and never clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SynthPresetXml.h"
#include "engine/platform/Log.h"
#include "tests/TestAssets.h"
#include "tests/audio/AudioMeasures.h"

namespace df {
namespace {

namespace fs = std::filesystem;

fs::path ClipsDir() { return TestAssetsDir() / "Clips"; }

std::vector<fs::path> AllPresetFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(ClipsDir()))
        if (entry.is_regular_file() && entry.path().extension() == ".xml") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

Pcm RenderFile(const fs::path& file) {
    LogBuffer::Clear();
    const auto preset = ParsePreset(ReadTextFile(file), file.stem().string());
    EXPECT_TRUE(preset) << file;
    EXPECT_TRUE(LogBuffer::Lines().empty()) << file << ": " << LogBuffer::Lines().front().text;
    return preset ? RenderPreset(*preset) : Pcm{};
}

// Played by name through the audio manager: single clips, then families of variants.
const char* const kSingleClips[] = {"childShipSlowDown", "dialogue", "gold", "diamond", "showUpgrade",
                                    "hideUpgrade", "rootContainer", "upgradeCompleted", "upgradeFail"};
const char* const kClipFamilies[] = {"baseHitted", "monsterDeadBody"};
// Attached by the scene to templates: the ship's engine, the gun bullet and the effects that make a sound.
const char* const kTemplateClips[] = {"childShipEngine", "gunShot", "bulletHit", "lightningFenceHit",
                                      "teslaTowerHitEffect", "missileExplosion", "stunedMissileExplosion",
                                      "mushRoomExplosion", "topLaserHitEffect", "monsterBombExplosionEffect",
                                      "digOutEffect", "baseExplosionEffect", "shipLandedEffect"};

TEST(ClipPresets, TheAssetsFolderIsFound) {
    ASSERT_FALSE(TestAssetsDir().empty()) << "no assets/Clips above the working directory or the test binary";
    EXPECT_GT(AllPresetFiles().size(), 20u);
}

TEST(ClipPresets, EveryClipTheGamePlaysHasAPreset) {
    for (const char* name : kSingleClips) EXPECT_TRUE(fs::is_regular_file(ClipsDir() / (std::string(name) + ".xml"))) << name;
    for (const char* name : kTemplateClips) EXPECT_TRUE(fs::is_regular_file(ClipsDir() / (std::string(name) + ".xml"))) << name;
}

TEST(ClipPresets, EveryFamilyHoldsSeveralDistinctVariants) {
    for (const char* family : kClipFamilies) {
        SCOPED_TRACE(family);
        ASSERT_TRUE(fs::is_directory(ClipsDir() / family));
        std::set<std::vector<float>> sounds;
        int variants = 0;
        for (const auto& entry : fs::directory_iterator(ClipsDir() / family)) {
            sounds.insert(RenderFile(entry.path()).samples);
            ++variants;
        }
        EXPECT_GE(variants, 2);
        EXPECT_EQ(int(sounds.size()), variants);
    }
}

TEST(ClipPresets, EveryPresetReadsCleanlyAndRendersAudibleWithoutClipping) {
    for (const fs::path& file : AllPresetFiles()) {
        SCOPED_TRACE(file.filename().string());
        const Pcm pcm = RenderFile(file);
        ASSERT_FALSE(pcm.samples.empty());
        EXPECT_LE(PeakLevel(pcm), 1.0f);
        EXPECT_GT(PeakLevel(pcm), 0.1f);
        EXPECT_GT(RmsLevel(pcm), 0.03f);
        EXPECT_LT(pcm.DurationSeconds(), 3.0f);  // clips are short; the music is made elsewhere
    }
}

// A one-shot that starts or stops away from zero clicks; a loop joins no sharper than its own sharpest edge.
TEST(ClipPresets, EveryPresetHasCleanEdges) {
    for (const fs::path& file : AllPresetFiles()) {
        SCOPED_TRACE(file.filename().string());
        LogBuffer::Clear();
        const auto preset = ParsePreset(ReadTextFile(file), file.stem().string());
        ASSERT_TRUE(preset);
        const Pcm pcm = RenderPreset(*preset);
        if (preset->loop) {
            EXPECT_LE(test::SeamStray(pcm), test::StrayQuantile(pcm, 1.0f));
        } else {
            EXPECT_LT(std::abs(pcm.samples.front()), 0.02f);
            EXPECT_LT(std::abs(pcm.samples.back()), 0.01f);
        }
    }
}

TEST(ClipPresets, RenderingIsRepeatable) {
    for (const fs::path& file : AllPresetFiles()) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(RenderFile(file).samples, RenderFile(file).samples);
    }
}

}  // namespace
}  // namespace df
