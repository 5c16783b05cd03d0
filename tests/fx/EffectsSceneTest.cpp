// The effects showcase runs headless: every effect builds without a word, glows additively in the game's
// palette, and comes back after it has gone.
#include <cstring>

#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldRenderer.h"
#include "scene/EffectsScene.h"
#include "tests/fx/FxFixture.h"

namespace df::test {
namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba Unpack(uint32_t packed) {
    uint8_t bytes[4];
    std::memcpy(bytes, &packed, 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

struct EffectsSceneTest : FxTest {
    EffectsSceneTest() {
        Screen::width = 1280;
        Screen::height = 720;
        Scene::BuildScope scope(*scene);
        BuildEffectsScene(*scene);
    }

    // Whether some vertex drawn with additive blending has a visible colour the test accepts.
    bool Glows(bool (*accept)(Rgba)) const {
        const DrawList& frame = Graphics::frame();
        for (const DrawBatch& batch : frame.batches) {
            if (batch.blend != BlendMode::additive) continue;
            for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                const Rgba c = Unpack(frame.vertices[frame.indices[i]].color);
                if (c.a > 100 && accept(c)) return true;
            }
        }
        return false;
    }

    size_t LiveEffects() const {
        size_t count = 0;
        for (GameObject* root : scene->roots()) count += root->GetComponentInChildren<ParticleSystem>() != nullptr;
        return count;
    }
};

TEST_F(EffectsSceneTest, EveryEffectBuildsWithoutAWarningAndGlowsInThePalette) {
    Frames(6);
    for (const LogLine& line : LogBuffer::Lines()) EXPECT_NE(line.level, LogLevel::warning) << line.text;
    EXPECT_EQ(LiveEffects(), 14u);
    EXPECT_TRUE(Glows([](Rgba c) { return c.r > 200 && c.g > 150 && c.b < 130; })) << "warm gold";
    EXPECT_TRUE(Glows([](Rgba c) { return c.r > 200 && c.g < 150 && c.b > 150; })) << "hot magenta";
    EXPECT_TRUE(Glows([](Rgba c) { return c.r < 170 && c.g > 180 && c.b > 200; })) << "cyan";
}

TEST_F(EffectsSceneTest, TheEffectsComeBackAfterTheyHaveGone) {
    Seconds(5.1f);  // every effect of the first round is over, the second round is on
    const size_t live = LiveEffects();
    EXPECT_GT(live, 0u);
    EXPECT_LE(live, 14u);
}

}  // namespace
}  // namespace df::test
