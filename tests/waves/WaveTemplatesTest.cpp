// The wave templates: every monster data file builds its kind with both looks, every template
// runs a few frames without a warning, and bad data files are refused with one line.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteRenderer.h"
#include "tests/waves/WavesFixture.h"
#include "waves/MonsterBomb.h"
#include "waves/MonsterDig.h"
#include "waves/MonsterOX.h"
#include "waves/MonsterShooter.h"

namespace df::test {
namespace {

// Checks the monster data files against the code that turns them into monsters. The files on disk
// are parsed and also spawned by name, so that the parsed values can be compared with the finished
// object; then they run together with the other wave templates while the log is watched. The
// parser is also fed short XML strings directly, which needs no scene and no files.
struct WaveTemplatesTest : WavesTest {};

// Maps the kind written in a data file to the C++ class that must have been built. A failed
// dynamic_cast gives null and so false, as does an unknown kind; "Monster" is accepted by name
// alone, since a pointer to any of the classes fits it.
bool IsKind(const Monster* monster, const std::string& kind) {
    if (kind == "MonsterBomb") return dynamic_cast<const MonsterBomb*>(monster);
    if (kind == "MonsterDig") return dynamic_cast<const MonsterDig*>(monster);
    if (kind == "MonsterOX") return dynamic_cast<const MonsterOX*>(monster);
    if (kind == "MonsterShooter") return dynamic_cast<const MonsterShooter*>(monster);
    return kind == "Monster";
}

TEST_F(WaveTemplatesTest, EveryMonsterFileBuildsItsKindWithTwoLooks) {
    const auto files = Resources::LoadAllText("Monsters");
    ASSERT_GE(files.size(), 9u);
    std::set<std::string> kinds;
    for (const TextAsset* file : files) {
        const auto data = ParseMonsterTemplate(file->text, file->name);
        ASSERT_TRUE(data) << file->name;
        kinds.insert(data->kind);
        Monster* monster = Spawn(file->name, {8, 0, 0});
        ASSERT_NE(monster, nullptr) << file->name;
        EXPECT_TRUE(IsKind(monster, data->kind)) << file->name;
        ASSERT_NE(monster->level1Sprite, nullptr) << file->name;
        ASSERT_NE(monster->level2Sprite, nullptr) << file->name;
        EXPECT_NE(monster->level1Sprite->path, monster->level2Sprite->path) << file->name;
        // The swap multiplies the scale by the whole quotient of the widths: it must not be 0.
        EXPECT_GE(int(monster->level1Sprite->width) / int(monster->level2Sprite->width), 1) << file->name;
        EXPECT_GT(monster->monsterHeight, 0) << file->name;
        // A file without lifeMax leaves the optional empty, and the monster must then have the
        // default of 3.
        EXPECT_EQ(monster->lifeMax, data->lifeMax.value_or(3)) << file->name;
    }
    // Comparing whole sets fails both when a kind is used by no file and when a file brings in a
    // further kind.
    EXPECT_EQ(kinds, (std::set<std::string>{"Monster", "MonsterBomb", "MonsterDig", "MonsterOX", "MonsterShooter"}));
}

TEST_F(WaveTemplatesTest, EveryTemplateRunsWithoutAWarning) {
    LogBuffer::Clear();
    for (const TextAsset* file : Resources::LoadAllText("Monsters")) Spawn(file->name, {6, 0, 6});
    for (const char* path : {"Prefab/LifeSlider", "Prefab/MonsterBullets/MonsterShooterBullet", "Prefab/Coin",
                             "Prefab/DiamondDrop", "Prefab/BaseDestroyedRuin", "Prefab/GetMineralValueText"})
        EXPECT_NE(Instantiate(Resources::LoadTemplate(path), {1, 0, 1}, Quat::identity()), nullptr) << path;
    // The second batch is spawned with the director in its second cycle, so both cycles are
    // covered. It stands on the opposite side of the base, and the frames run only after both
    // batches exist.
    director->roundIndex = 2;
    for (const TextAsset* file : Resources::LoadAllText("Monsters")) Spawn(file->name, {-6, 0, -6});
    Seconds(2);
    // Only the warning level fails the test; lines of other levels may appear.
    for (const LogLine& line : LogBuffer::Lines()) EXPECT_NE(line.level, LogLevel::warning) << line.text;
}

// The cases are, in order: an unknown kind, zero life, a fractional life, a speed that is no
// number, an infinite interval, missing sprites, a wrong root element and an element that is never
// closed.
TEST(MonsterTemplateData, BadFilesAreRefusedWithOneLine) {
    // The leading space lets this string be appended straight after an element name or another
    // attribute.
    const std::string sprites = R"( level1Sprite="Sprite/monsters/mite1" level2Sprite="Sprite/monsters/mite2")";
    for (const std::string& xml : {std::string("<monster kind=\"Dragon\"") + sprites + "/>",
                                  std::string("<monster lifeMax=\"0\"") + sprites + "/>",
                                  std::string("<monster lifeMax=\"2.5\"") + sprites + "/>",
                                  std::string("<monster speed=\"fast\"") + sprites + "/>",
                                  std::string("<monster attackInterval=\"inf\"") + sprites + "/>",
                                  std::string("<monster lifeMax=\"3\"/>"), std::string("<creature") + sprites + "/>",
                                  std::string("<monster") + sprites}) {
        // Cleared for each case, so the one line counted below belongs to this string and not to
        // an earlier one.
        LogBuffer::Clear();
        EXPECT_FALSE(ParseMonsterTemplate(xml, "bad")) << xml;
        EXPECT_EQ(LogBuffer::Lines().size(), 1u) << xml;
    }
    // The two sprites are enough for a valid file.
    const auto plain = ParseMonsterTemplate("<monster" + sprites + "/>", "plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->kind, "Monster");
    EXPECT_FALSE(plain->lifeMax) << "absent values keep the kind's defaults";
}

}  // namespace
}  // namespace df::test
