// Reading effect descriptions: every field, colour keys, and bad values that warn and keep their defaults.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "scene/EffectSpec.h"
#include "tests/TestAssets.h"

namespace df {
namespace {

// The log buffer is shared by the whole process, so it is emptied before each test and the line
// counts start from zero.
struct EffectSpecTest : ::testing::Test {
    EffectSpecTest() { LogBuffer::Clear(); }
};

TEST_F(EffectSpecTest, ReadsTheEffectAndEveryEmitterField) {
    // The first emitter sets its fields to explicit values, and the second is left empty to show
    // what an emitter gets without attributes of its own.
    const auto description = ParseEffectSpec(R"(
        <effect sound="Clips/boom" scale="2" order="7">
          <emitter name="fire" position="0 1 0" rotation="-90 0 0" shape="cone" radius="0.3" angle="40" duration="0.5"
                   rate="12" burst="3 5" lifetime="0.2 0.4" speed="1 2" size="0.5" gravity="1.5" grow="1 0.2"
                   colors="#ffffff #ff000080@0.25 #0000ff00" blend="alpha" order="9" max="50" sprite="Sprite/x" stretch="0.05">
            <burst time="0.2" count="4" cycles="2" interval="0.1"/>
          </emitter>
          <emitter/>
        </effect>)",
                                      "test");
    // The checks below read through the result, so the test has to stop here if there is none.
    ASSERT_TRUE(description);
    EXPECT_EQ(description->sound, "Clips/boom");
    EXPECT_EQ(description->scale, 2);
    ASSERT_EQ(description->emitters.size(), 2u);
    const EmitterSpec& e = description->emitters[0];
    EXPECT_EQ(e.name, "fire");
    EXPECT_EQ(e.position, Vec3(0, 1, 0));
    EXPECT_EQ(e.rotation, Vec3(-90, 0, 0));
    EXPECT_EQ(e.shape, ParticleShape::cone);
    // Exact comparison works because the parsed text and the literal round to the same float.
    EXPECT_EQ(e.radius, 0.3f);
    EXPECT_EQ(e.angle, 40);
    EXPECT_EQ(e.duration, 0.5f);
    EXPECT_EQ(e.rate, 12);
    ASSERT_EQ(e.bursts.size(), 2u);
    // The burst attribute comes first in the list and fires at time 0, with "3 5" as its least and
    // greatest count. The burst element follows, and its single count of 4 fills both ends.
    EXPECT_EQ(e.bursts[0].time, 0);
    EXPECT_EQ(e.bursts[0].minCount, 3);
    EXPECT_EQ(e.bursts[0].maxCount, 5);
    EXPECT_EQ(e.bursts[1].time, 0.2f);
    EXPECT_EQ(e.bursts[1].minCount, 4);
    EXPECT_EQ(e.bursts[1].maxCount, 4);
    EXPECT_EQ(e.bursts[1].cycles, 2);
    EXPECT_EQ(e.bursts[1].interval, 0.1f);
    EXPECT_EQ(e.lifetime.min, 0.2f);
    EXPECT_EQ(e.lifetime.max, 0.4f);
    EXPECT_EQ(e.speed.max, 2);
    // One number stands for both ends of a range.
    EXPECT_EQ(e.size.min, 0.5f);
    EXPECT_EQ(e.size.max, 0.5f);
    EXPECT_EQ(e.gravity, 1.5f);
    EXPECT_EQ(e.growStart, 1);
    EXPECT_EQ(e.growEnd, 0.2f);  // a shrink is fine: grow is not a range
    ASSERT_EQ(e.colors.size(), 3u);
    // The last two hex digits are alpha: 80 is 128, so the expected value is 128/255.
    EXPECT_EQ(e.colors[1].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(e.colors[1].time, 0.25f);
    EXPECT_EQ(e.colors[2].time, 1);  // keys without a time spread evenly
    EXPECT_EQ(e.blend, BlendMode::alpha);
    EXPECT_EQ(e.sortingOrder, 9);
    EXPECT_EQ(e.maxParticles, 50);
    EXPECT_EQ(e.sprite, "Sprite/x");
    EXPECT_EQ(e.stretch, 0.05f);
    // The first emitter has an order of 9 and keeps it. This one has none and gets the 7 of its
    // effect.
    EXPECT_EQ(description->emitters[1].sortingOrder, 7) << "an emitter takes the effect's order by default";
    EXPECT_TRUE(description->emitters[1].bursts.empty());
    EXPECT_TRUE(LogBuffer::Lines().empty());
}

TEST_F(EffectSpecTest, ABadValueWarnsOnceAndKeepsTheDefault) {
    // A default-constructed emitter supplies the expected values, so the cases need no copies of
    // the default numbers.
    const EmitterSpec defaults;
    // Pairs one faulty attribute with a check that the field it aimed at is unchanged. The checks
    // capture nothing, so plain function pointers can hold them.
    struct Case {
        const char* attribute;
        bool (*kept)(const EmitterSpec&, const EmitterSpec&);
    };
    // The colour cases break different rules: a digit that is not hex, key times that run
    // backwards, and four keys where three are accepted. A negative burst count is the exception
    // to dropping the value: the burst stays, with a count of 1. An unknown attribute has no field
    // to compare, so its check is always true and the log line alone decides.
    const Case cases[] = {
        {R"(lifetime="0.5 0.2")",
         [](const EmitterSpec& e, const EmitterSpec& d) { return e.lifetime.max == d.lifetime.max; }},
        {R"(speed="fast")", [](const EmitterSpec& e, const EmitterSpec& d) { return e.speed.min == d.speed.min; }},
        {R"(size="1 2 3")", [](const EmitterSpec& e, const EmitterSpec& d) { return e.size.max == d.size.max; }},
        {R"(position="1 2")", [](const EmitterSpec& e, const EmitterSpec& d) { return e.position == d.position; }},
        {R"(shape="cube")", [](const EmitterSpec& e, const EmitterSpec& d) { return e.shape == d.shape; }},
        {R"(blend="screen")", [](const EmitterSpec& e, const EmitterSpec& d) { return e.blend == d.blend; }},
        {R"(colors="#ffffff #zz0000")",
         [](const EmitterSpec& e, const EmitterSpec& d) { return e.colors.size() == d.colors.size(); }},
        {R"(colors="#ffffff@0.8 #000000@0.2")",
         [](const EmitterSpec& e, const EmitterSpec& d) { return e.colors[0].time == d.colors[0].time; }},
        {R"(colors="#111111 #222222 #333333 #444444")",
         [](const EmitterSpec& e, const EmitterSpec& d) { return e.colors.size() == d.colors.size(); }},
        {R"(angle="95")", [](const EmitterSpec& e, const EmitterSpec& d) { return e.angle == d.angle; }},
        {R"(burst="-2")",
         [](const EmitterSpec& e, const EmitterSpec&) { return e.bursts.size() == 1 && e.bursts[0].minCount == 1; }},
        {R"(gravity="nan")", [](const EmitterSpec& e, const EmitterSpec& d) { return e.gravity == d.gravity; }},
        {R"(colour="#ffffff")", [](const EmitterSpec&, const EmitterSpec&) { return true; }},  // a misspelt name
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below belongs to this attribute.
        LogBuffer::Clear();
        const auto description = ParseEffectSpec(std::string("<effect><emitter ") + c.attribute + "/></effect>", "test");
        ASSERT_TRUE(description) << c.attribute;
        ASSERT_EQ(description->emitters.size(), 1u);
        EXPECT_TRUE(c.kept(description->emitters[0], defaults)) << c.attribute;
        // Exactly one line: a bad value may neither pass in silence nor be reported twice.
        EXPECT_EQ(LogBuffer::Lines().size(), 1u) << c.attribute;
    }
}

TEST_F(EffectSpecTest, UnreadableXmlGivesNoneAndAnEffectWithoutEmittersWarns) {
    // The first text breaks off inside a tag. The next one is well formed but has the wrong root
    // element. Both give no description at all.
    EXPECT_FALSE(ParseEffectSpec("<effect><emitter", "test"));
    EXPECT_FALSE(ParseEffectSpec("<sound/>", "test"));
    // Drops whatever the two failed reads wrote, so that the single line counted below comes from
    // the empty effect.
    LogBuffer::Clear();
    const auto empty = ParseEffectSpec("<effect/>", "test");
    // An effect without emitters is still a valid result, unlike the two above. It is just worth a
    // warning.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->emitters.empty());
    EXPECT_EQ(LogBuffer::Lines().size(), 1u);
}

TEST_F(EffectSpecTest, EveryEffectOfTheGameReadsCleanly) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestAssetsDir() / "Effects")) {
        // The file name is passed along as the label of the text, as "test" is in the other cases.
        const auto description = ParseEffectSpec(ReadTextFile(entry.path()), entry.path().filename().string());
        ASSERT_TRUE(description) << entry.path();
        EXPECT_FALSE(description->emitters.empty()) << entry.path();
        ++files;
    }
    // Without this count an empty folder would pass the loop unnoticed. It has to change when an
    // effect file is added or removed.
    EXPECT_EQ(files, 14);
    for (const LogLine& line : LogBuffer::Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace df
