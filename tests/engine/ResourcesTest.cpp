/*
 * Loads sprites, clips and text by resource path and checks sharing, late synthesis and the
 * handling of missing assets. Paths are resolved against a root that the fixture sets before each
 * test. Clips start as XML presets and become samples on the first request. A failed load gives
 * null and leaves a log entry.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthPresetXml.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace df {
namespace {

struct Assets : ::testing::Test {
    // The root is static, so setting it here also undoes the temporary root that the lazy clip
    // test leaves behind.
    Assets() { Resources::SetRoot(DEEPFIELD_SOURCE_ASSETS); }
};

TEST_F(Assets, SpritesKnowTheirDeclaredSizeAndAreLoadedOnce) {
    const Sprite* coin = Resources::LoadSprite("Sprite/pickups/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(coin->width, 0);
    EXPECT_GT(coin->height, 0);
    EXPECT_NE(coin->texture, 0u);
    // The same pointer shows that the second load reused the first sprite.
    EXPECT_EQ(Resources::LoadSprite("Sprite/pickups/coin"), coin);
}

TEST_F(Assets, ClipsAreSynthesisedFromTheirPresetsAndFamiliesLoadAsAFolder) {
    const AudioClip* gold = Resources::LoadClip("Clips/gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name, "gold");
    EXPECT_GT(gold->samples().size(), 1000u);
    EXPECT_EQ(Resources::LoadAllClips("Clips/baseHitted").size(), 3u);
}

// A run without sound plays clips on the null device, which never asks for samples: nothing is synthesised.
TEST_F(Assets, AClipIsSynthesisedOnlyWhenItsSamplesAreAskedFor) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("deepfield-lazy-clip-" + std::to_string(::getpid()));
    fs::create_directories(root / "Clips");
    // A copy under a name no other test here loads, so its samples cannot have been made earlier.
    fs::copy_file(fs::path(DEEPFIELD_SOURCE_ASSETS) / "Clips/gold.xml", root / "Clips/lazyGold.xml");
    Resources::SetRoot(root);
    const AudioClip* clip = Resources::LoadClip("Clips/lazyGold");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->made());
    NullAudioDevice device;
    device.Play(*clip, 1, false);
    EXPECT_FALSE(clip->made()) << "the null device only records the name";
    const auto preset = ParsePreset(Resources::LoadText("Clips/lazyGold")->text, "Clips/lazyGold");
    ASSERT_TRUE(preset);
    // Asking for the samples is what makes them, so the checks that made() is false have to come
    // first. Rendering the parsed preset directly gives the reference.
    EXPECT_EQ(clip->samples(), RenderPreset(*preset).samples) << "the same sound as made at once";
    EXPECT_TRUE(clip->made());
    fs::remove_all(root);
}

TEST_F(Assets, MissingAssetsLogAndGiveNone) {
    LogBuffer::Clear();
    EXPECT_EQ(Resources::LoadSprite("Sprite/none"), nullptr);
    EXPECT_EQ(Resources::LoadClip("Clips/none"), nullptr);
    EXPECT_EQ(Resources::LoadText("../../etc/passwd"), nullptr) << "resource paths stay inside the assets";
    EXPECT_TRUE(LogBuffer::Contains("Sprite/none"));
}

}  // namespace
}  // namespace df
