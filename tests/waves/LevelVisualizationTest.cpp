// The level preview lays out the monsters of the first waves, one row per wave, and empties again.
#include <gtest/gtest.h>

#include "tests/waves/WavesFixture.h"
#include "waves/LevelVisualization.h"
#include "waves/MonsterLevel.h"

namespace df::test {
namespace {

// Checks the preview against the wave text it was built from. GetWaveContents fills both the wave
// strings and one flat list of monsters; the test parses each string again and walks the list in
// step with it, then empties the preview.
struct LevelVisualizationTest : WavesTest {
    LevelVisualization* preview = scene->CreateGameObject("Preview")->AddComponent<LevelVisualization>();
};

TEST_F(LevelVisualizationTest, EachWaveIsARowOfItsMonstersInOrder) {
    game->thisGameState = GameManager::GameState::inSpace;  // the director stays still
    preview->waveCountMax = 3;
    preview->GetWaveContents();
    ASSERT_EQ(preview->waveContents.size(), 3u);
    // Runs on across all waves, since monsterList has no division into rows.
    size_t next = 0;
    for (size_t wave = 0; wave < preview->waveContents.size(); ++wave) {
        const auto groups = ParseWaveContent(preview->waveContents[wave]);
        ASSERT_TRUE(groups) << preview->waveContents[wave];
        // Real positions start at 0, so a negative value marks a row without monsters so far.
        float lastX = -1;
        for (const WaveGroupText& group : *groups)
            for (int32_t k = 0; k < group.monsterCount; ++k) {
                ASSERT_LT(next, preview->monsterList.size());
                const Vec3 at = preview->monsterList[next++]->transform().localPosition();
                EXPECT_FLOAT_EQ(at.y, -LevelVisualization::kRowStep * float(wave));
                if (lastX < 0) EXPECT_FLOAT_EQ(at.x, 0) << "each row starts at the left";
                else EXPECT_GT(at.x, lastX);
                lastX = at.x;
            }
    }
    // Nothing may be left over beyond the monsters named in the text.
    EXPECT_EQ(next, preview->monsterList.size());

    preview->EmptyMonsters();
    EXPECT_TRUE(preview->monsterList.empty());
    // The list empties at once, the objects only with the next frame.
    Frames(1);
    EXPECT_EQ(MonsterCount(), 0u);
}

}  // namespace
}  // namespace df::test
