// Reading clip presets: every field by name, and a bad value costs one log line and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/SynthPresetXml.h"
#include "engine/platform/Log.h"

namespace df {
namespace {

// Parses short preset texts and checks both the resulting preset and the number of warnings left
// in the log. The log buffer is shared by the whole program, so the fixture empties it before each
// test, and the loops empty it again before each case. ParsePreset gives an empty result only when
// there is no sound element to read; a bad attribute still yields a preset. Adding a second
// warning for the same fault would break the counts here.
int WarningCount() {
    int count = 0;
    for (const LogLine& line : LogBuffer::Lines()) count += line.level == LogLevel::warning;
    return count;
}

class SynthPresetXml : public testing::Test {
protected:
    void SetUp() override { LogBuffer::Clear(); }
};

TEST_F(SynthPresetXml, ReadsEveryFieldByItsName) {
    const auto p = ParsePreset(R"(<!-- a test sound -->
        <sound wave="triangle" baseFrequency="880" frequencySlide="-1.5" deltaSlide="0.25" vibratoDepth="0.5"
               vibratoSpeed="6" changeSemitones="7" changeTime="0.08" duty="0.3" dutySweep="0.1" attack="0.01"
               sustain="0.2" punch="0.4" decay="0.3" lowPass="3000" lowPassSweep="-2" highPass="120" repeat="0.15"
               noiseMix="0.2" seed="42" loop="true" volume="0.6"/>)");
    // Stops the test here on failure, because the lines below dereference p.
    ASSERT_TRUE(p);
    EXPECT_EQ(WarningCount(), 0);
    EXPECT_EQ(p->wave, Wave::triangle);
    // The float fields are compared in one loop; wave, seed and loop have other types and are
    // checked on their own.
    const std::pair<float, float> fields[] = {
        {p->baseFrequency, 880.0f}, {p->frequencySlide, -1.5f}, {p->deltaSlide, 0.25f}, {p->vibratoDepth, 0.5f},
        {p->vibratoSpeed, 6.0f}, {p->changeSemitones, 7.0f}, {p->changeTime, 0.08f}, {p->duty, 0.3f},
        {p->dutySweep, 0.1f}, {p->attack, 0.01f}, {p->sustain, 0.2f}, {p->punch, 0.4f},
        {p->decay, 0.3f}, {p->lowPass, 3000.0f}, {p->lowPassSweep, -2.0f}, {p->highPass, 120.0f},
        {p->repeat, 0.15f}, {p->noiseMix, 0.2f}, {p->volume, 0.6f}};
    for (const auto& [read, written] : fields) EXPECT_FLOAT_EQ(read, written);
    EXPECT_EQ(p->seed, 42u);
    EXPECT_TRUE(p->loop);
}

TEST_F(SynthPresetXml, AttributesLeftOutKeepTheirDefaultsQuietly) {
    const auto p = ParsePreset(R"(<sound wave="sine"/>)");
    ASSERT_TRUE(p);
    EXPECT_EQ(WarningCount(), 0);
    // Compared with a default-built preset, not with literals, so changing a default does not
    // break this test.
    const SynthPreset defaults;
    EXPECT_EQ(p->wave, Wave::sine);
    EXPECT_EQ(p->baseFrequency, defaults.baseFrequency);
    EXPECT_EQ(p->volume, defaults.volume);
    EXPECT_EQ(p->loop, defaults.loop);
}

TEST_F(SynthPresetXml, EachBadValueLogsOneLineAndKeepsTheDefault) {
    struct Case {
        const char* attribute;
        const char* text;
    };
    // The cases cover words, trailing text, values out of range, an empty value and an unknown
    // attribute name. "nan" and "inf" are listed because common number parsers accept them as
    // floats.
    const Case cases[] = {
        {"baseFrequency", "loud"}, {"baseFrequency", "5"},   {"baseFrequency", "440Hz"}, {"duty", "1.5"},
        {"volume", "-0.1"},        {"attack", "nan"},        {"decay", "inf"},            {"sustain", ""},
        {"wave", "sawtooth"},      {"loop", "yes"},          {"seed", "-3"},              {"frequncy", "440"},
    };
    const SynthPreset defaults;
    // Comparing rendered sound catches a change in whichever field affects the samples, without
    // listing the fields again.
    const Pcm reference = RenderPreset(defaults);
    for (const auto& [attribute, text] : cases) {
        SCOPED_TRACE(std::string(attribute) + "=" + text);
        LogBuffer::Clear();
        const auto p = ParsePreset("<sound " + std::string(attribute) + "=\"" + text + "\"/>", "testClip");
        ASSERT_TRUE(p);
        EXPECT_EQ(WarningCount(), 1);
        EXPECT_TRUE(LogBuffer::Contains("testClip"));
        EXPECT_TRUE(LogBuffer::Contains(attribute));
        EXPECT_EQ(RenderPreset(*p).samples, reference.samples);  // nothing else changed
    }
}

TEST_F(SynthPresetXml, SeveralBadValuesLogOneLineEachAndKeepTheGoodOnes) {
    // duty and volume are bad, which makes two warnings; wave and baseFrequency must still be
    // taken.
    const auto p = ParsePreset(R"(<sound wave="noise" duty="2" baseFrequency="300" volume="x"/>)");
    ASSERT_TRUE(p);
    EXPECT_EQ(WarningCount(), 2);
    EXPECT_EQ(p->wave, Wave::noise);
    EXPECT_EQ(p->baseFrequency, 300.0f);
}

TEST_F(SynthPresetXml, TextWithoutASoundGivesNoneAndOneLine) {
    // In order: empty text, text that is not markup, a tag that never closes, and well-formed XML
    // with a different root element.
    for (const char* text : {"", "not xml at all <", "<sound wave=\"sine\"", "<music tempo=\"60\"/>"}) {
        SCOPED_TRACE(text);
        LogBuffer::Clear();
        EXPECT_FALSE(ParsePreset(text));
        EXPECT_EQ(WarningCount(), 1);
    }
}

}  // namespace
}  // namespace df
