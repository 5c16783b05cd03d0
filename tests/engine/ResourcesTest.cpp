#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace df {
namespace {

struct Assets : ::testing::Test {
    Assets() { Resources::SetRoot(DEEPFIELD_SOURCE_ASSETS); }
};

TEST_F(Assets, SpritesKnowTheirDeclaredSizeAndAreLoadedOnce) {
    const Sprite* coin = Resources::LoadSprite("Sprite/pickups/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(coin->width, 0);
    EXPECT_GT(coin->height, 0);
    EXPECT_NE(coin->texture, 0u);
    EXPECT_EQ(Resources::LoadSprite("Sprite/pickups/coin"), coin);
}

TEST_F(Assets, ClipsAreSynthesisedFromTheirPresetsAndFamiliesLoadAsAFolder) {
    const AudioClip* gold = Resources::LoadClip("Clips/gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name, "gold");
    EXPECT_GT(gold->samples.size(), 1000u);
    EXPECT_EQ(Resources::LoadAllClips("Clips/baseHitted").size(), 3u);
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
