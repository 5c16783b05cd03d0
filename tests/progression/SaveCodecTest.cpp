/*
 * Checks EncodeRecord and DecodeRecord against byte streams laid out independently of them, so
 * that a mistake made the same way in both cannot cancel itself out. Two records are compared with
 * literal bytes. The Stream builder is then checked against one of those literals, which lets it
 * stand in for them in the long GameData record and in the read tests. Those tests change one
 * thing in a good stream, such as its order, its names, a value or its length, and expect either
 * the full record back or no record with a fitting reason in the error string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "progression/SaveCodec.h"
#include "tests/progression/SaveTestSupport.h"

namespace df {
namespace {

using test::Bytes;
using test::ByteVector;
using test::Flag;
using test::Int;
using test::Stream;

// The values follow the field order of the record, which is also the member order in the bytes
// below. Both floats are exact in binary, so they can be compared with plain equality.
OptionsData SampleOptions() { return {true, false, true, true, 0.75f, 1.0f, 1}; }

// SampleOptions() written out byte by byte.
const ByteVector kOptionsBytes = Bytes()
    .raw({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0})  // header: root 1, version 1.0
    .raw({0x0C, 0x02, 0, 0, 0}).str(test::kGameLibrary)                            // library 2
    .raw({0x05, 0x01, 0, 0, 0}).str("OptionsData").raw({0x07, 0, 0, 0})            // object 1, 7 members
    .str("bgmOn").str("damageValueTextOn").str("effectOn").str("camShakeOn")
    .str("audioVolumeValue").str("viewRangeValue").str("languageIndex")
    .raw({0, 0, 0, 0, 0, 0, 0})                                                    // all primitive
    .raw({1, 1, 1, 1, 11, 11, 8})                                                  // bool x4, float x2, int
    .raw({0x02, 0, 0, 0})                                                          // in library 2
    .raw({1, 0, 1, 1})
    .raw({0x00, 0x00, 0x40, 0x3F})  // 0.75
    .raw({0x00, 0x00, 0x80, 0x3F})  // 1.0
    .raw({0x01, 0, 0, 0})
    .raw({0x0B});  // message end

TEST(SaveCodecGolden, OptionsDataMatchesHandLaidBytes) {
    EXPECT_EQ(EncodeRecord(SampleOptions()), kOptionsBytes);
    std::string error;
    EXPECT_EQ(DecodeRecord<OptionsData>(kOptionsBytes, error), SampleOptions()) << error;
}

TEST(SaveCodecGolden, HistoryDataMatchesHandLaidBytes) {
    const HistoryData history{true, false, true, false, false, true};
    // The stream names the record HistroryData, unlike the C++ type. That spelling is part of the
    // format: correcting it on one side only would make the encoder and these bytes disagree, and
    // a decoder expecting another name would refuse existing files.
    const ByteVector expected = Bytes()
        .raw({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0})
        .raw({0x0C, 0x02, 0, 0, 0}).str(test::kGameLibrary)
        .raw({0x05, 0x01, 0, 0, 0}).str("HistroryData").raw({0x06, 0, 0, 0})
        .str("openingAnimationShowed").str("tipUpgradeWithDiamondShowed").str("tipUpgradeWithGoldShowed")
        .str("tipLunchShipShowed").str("tipChangeGameSpeedShowed").str("tipSkipAnimationShowed")
        .raw({0, 0, 0, 0, 0, 0})
        .raw({1, 1, 1, 1, 1, 1})
        .raw({0x02, 0, 0, 0})
        .raw({1, 0, 1, 0, 0, 1})
        .raw({0x0B});
    EXPECT_EQ(EncodeRecord(history), expected);
    std::string error;
    EXPECT_EQ(DecodeRecord<HistoryData>(expected, error), history) << error;
}

// In file order, because the stream built from this list is compared byte for byte with the
// encoder's output. The position also decides the value: even positions are on.
const char* const kGameDataFlags[] = {"weaponGunUnlocked", "weaponMissileUnlocked", "weaponLaserUnlocked",
                                      "weaponLightningUnlocked", "weaponTeslaTowerUnlocked",
                                      "miningIgnoreMonsterPermanent"};
// In file order, and in step with the pointer list in SampleGameData: entry k here and pointer k
// there must mean the same field, since both get 100 + k. The names go into the stream letter for
// letter, so a spelling such as miningDiamonRobotLevelPermanent has to stay.
const char* const kGameDataLevels[] = {
    "gunSpeedLevelPermanent", "gunDamageLevelPermanent", "gunSplitLevelPermanent", "gunRangeLevelPermanent",
    "gunNumLevelPermanent", "gunPenetrateLevelPermanent", "gunCatapultLevelPermanent",
    "missileSpeedLevelPermanent", "missileDamageLevelPermanent", "missileRadiusLevelPermanent",
    "missileCountLevelPermanent", "lightningSpeedLevelPermanent", "lightningLengthLevelPermanent",
    "lightningDamageLevelPermanent", "laserCountLevelPermanent", "laserSpeedLevelPermanent",
    "laserDamageLevelPermanent", "laserLengthLevelPermanent", "teslaTowerSpeedLevelPermanent",
    "teslaTowerLengthLevelPermanent", "teslaTowerDamageLevelPermanent", "teslaTowerTriggerAgainLevelPermanent",
    "miningSpeedLevelPermanent", "miningGoldRobotLevelPermanent", "miningDiamonRobotLevelPermanent",
    "miningMovingSpeedLevelPermanent", "miningMineralValueLevelPermanent", "baseLifeMaxLevelPermanent",
    "baseLifeRestoreLevelPermanent", "baseDiamondsResetLevelPermanent", "baseRelicChooseCountLevelPermanent",
    "baseDiamondKeepPercentLevelPermanent", "baseIntervalBetweenWavesLevelPermanent",
    "baseWaveSkipperLevelPermanent", "baseSetSailLevelPermanent"};

// Counts 340 and 70000, flags alternating from on, level k (in file order) equal to 100 + k.
GameData SampleGameData() {
    // The three flags not set below must start as false in a new GameData, because the stream
    // holds 0 for them. 340 does not fit in one byte and 70000 does not fit in two, so a count cut
    // to a smaller size would show.
    GameData data;
    data.motherShipDiamondCount = 340;
    data.diamondsInventoryCount = 70000;
    data.weaponGunUnlocked = data.weaponLaserUnlocked = data.weaponTeslaTowerUnlocked = true;
    // Pointers let one loop give each of the 35 levels its own value, 100 to 134. Two levels
    // swapped in the encoder or the decoder then cannot go unnoticed, as they could with equal
    // values.
    int32_t* levels[] = {
        &data.gunSpeedLevelPermanent, &data.gunDamageLevelPermanent, &data.gunSplitLevelPermanent,
        &data.gunRangeLevelPermanent, &data.gunNumLevelPermanent, &data.gunPenetrateLevelPermanent,
        &data.gunCatapultLevelPermanent, &data.missileSpeedLevelPermanent, &data.missileDamageLevelPermanent,
        &data.missileRadiusLevelPermanent, &data.missileCountLevelPermanent, &data.lightningSpeedLevelPermanent,
        &data.lightningLengthLevelPermanent, &data.lightningDamageLevelPermanent, &data.laserCountLevelPermanent,
        &data.laserSpeedLevelPermanent, &data.laserDamageLevelPermanent, &data.laserLengthLevelPermanent,
        &data.teslaTowerSpeedLevelPermanent, &data.teslaTowerLengthLevelPermanent,
        &data.teslaTowerDamageLevelPermanent, &data.teslaTowerTriggerAgainLevelPermanent,
        &data.miningSpeedLevelPermanent, &data.miningGoldRobotLevelPermanent, &data.miningDiamonRobotLevelPermanent,
        &data.miningMovingSpeedLevelPermanent, &data.miningMineralValueLevelPermanent,
        &data.baseLifeMaxLevelPermanent, &data.baseLifeRestoreLevelPermanent, &data.baseDiamondsResetLevelPermanent,
        &data.baseRelicChooseCountLevelPermanent, &data.baseDiamondKeepPercentLevelPermanent,
        &data.baseIntervalBetweenWavesLevelPermanent, &data.baseWaveSkipperLevelPermanent,
        &data.baseSetSailLevelPermanent};
    for (int32_t k = 0; k < int32_t(std::size(levels)); ++k) *levels[k] = 100 + k;
    return data;
}

std::vector<test::StreamMember> SampleGameDataMembers() {
    // The two counts come first, then 6 flags, then 35 levels: 43 members, the order in which the
    // encoder must write them.
    std::vector<test::StreamMember> members = {Int("motherShipDiamondCount", 340), Int("diamondsInventoryCount", 70000)};
    for (size_t i = 0; i < std::size(kGameDataFlags); ++i) members.push_back(Flag(kGameDataFlags[i], i % 2 == 0));
    for (size_t k = 0; k < std::size(kGameDataLevels); ++k) members.push_back(Int(kGameDataLevels[k], int32_t(100 + k)));
    return members;
}

TEST(SaveCodecGolden, GameDataMatchesHandLaidBytes) {
    const ByteVector expected = Stream{.className = "GameData", .members = SampleGameDataMembers()}.Build();
    EXPECT_EQ(EncodeRecord(SampleGameData()), expected);
    std::string error;
    EXPECT_EQ(DecodeRecord<GameData>(expected, error), SampleGameData()) << error;
}

// Anchors the builder to the literal bytes. The GameData test and the read tests trust its output,
// so if this one fails, look here before looking at the codec. The floats are given as raw bytes,
// lowest first: 0.75 is 0x3F400000, hence 00 00 40 3F.
TEST(SaveCodecGolden, HandLaidStreamBuilderAgreesWithLiteralBytes) {
    const Stream options{.className = "OptionsData",
                         .members = {Flag("bgmOn", true), Flag("damageValueTextOn", false), Flag("effectOn", true),
                                     Flag("camShakeOn", true),
                                     {"audioVolumeValue", test::kSingle, {0x00, 0x00, 0x40, 0x3F}},
                                     {"viewRangeValue", test::kSingle, {0x00, 0x00, 0x80, 0x3F}},
                                     Int("languageIndex", 1)}};
    EXPECT_EQ(options.Build(), kOptionsBytes);
}

TEST(SaveCodecRead, MembersInAnyOrderFillTheirOwnFields) {
    auto members = SampleGameDataMembers();
    // After the reversal and the rotation by 17, the stream starts with what was member 25,
    // laserLengthLevelPermanent, and the two counts stand in the middle. A decoder that filled
    // fields by position instead of by name would mix them up.
    std::reverse(members.begin(), members.end());
    std::rotate(members.begin(), members.begin() + 17, members.end());
    std::string error;
    EXPECT_EQ(DecodeRecord<GameData>(Stream{.className = "GameData", .members = members}.Build(), error),
              SampleGameData())
        << error;
}

TEST(SaveCodecRead, AcceptsAnyLibraryAndANamespacedClass) {
    struct Case {
        std::string library;
        std::string className;
    };
    // A length is stored in groups of 7 bits, lowest first, with the top bit set while more
    // follow: 300 = 2 * 128 + 44 becomes AC 02. In the last case only the part after the final dot
    // has to match the record name. The refusal test has the counterpart, MyOptionsData, where no
    // dot separates the extra letters.
    for (const auto& c : {Case{"Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "GameData"},
                          Case{std::string(300, 'L'), "GameData"},  // a two-byte length prefix
                          Case{"", "Deepfield.Progress.GameData"}}) {
        std::string error;
        const Stream stream{.library = c.library, .className = c.className, .members = SampleGameDataMembers()};
        EXPECT_EQ(DecodeRecord<GameData>(stream.Build(), error), SampleGameData()) << c.className << ": " << error;
    }
}

TEST(SaveCodecRead, EncodingIsStableAndRoundTripsExtremes) {
    // The largest float is still finite and must be accepted, while the refusal test turns away
    // infinity. The smallest int has only its sign bit set, so it is stored as 00 00 00 80.
    const OptionsData extremes{false, true, false, false, -0.0f, std::numeric_limits<float>::max(),
                               std::numeric_limits<int32_t>::min()};
    // Equal records must give equal bytes, with nothing in the stream depending on when or how
    // often it is encoded.
    EXPECT_EQ(EncodeRecord(extremes), EncodeRecord(extremes));
    std::string error;
    EXPECT_EQ(DecodeRecord<OptionsData>(EncodeRecord(extremes), error), extremes) << error;
}

// SampleOptions() as a stream that each case below damages in one way.
Stream OptionsStream() {
    return {.className = "OptionsData",
            .members = {Flag("bgmOn", true), Flag("damageValueTextOn", false), Flag("effectOn", true),
                        Flag("camShakeOn", true), {"audioVolumeValue", test::kSingle, {0x00, 0x00, 0x40, 0x3F}},
                        {"viewRangeValue", test::kSingle, {0x00, 0x00, 0x80, 0x3F}}, Int("languageIndex", 1)}};
}

// Each call starts from a new good stream, so damages never add up between cases. The change is
// made to the description and not to finished bytes, so the rest of the stream is still laid out
// properly around it.
ByteVector Damaged(const std::function<void(Stream&)>& damage) {
    Stream stream = OptionsStream();
    damage(stream);
    return stream.Build();
}

// Overwrites bytes without moving any, for damage inside a finished stream. The vector is taken by
// value, so kOptionsBytes stays intact for the other cases. The replacement must fit between at
// and the end, as std::copy does not check.
ByteVector WithBytesAt(ByteVector bytes, size_t at, std::initializer_list<uint8_t> replacement) {
    std::copy(replacement.begin(), replacement.end(), bytes.begin() + std::ptrdiff_t(at));
    return bytes;
}

struct RefusalCase {
    const char* what;
    ByteVector bytes;
    const char* reason;  // a fragment of the error
};

TEST(SaveCodecRead, RefusesAnythingButTheExpectedRecord) {
    // Points at the length byte of the class name. The lone 1 is the length prefix of the library
    // name, which is right only while that name is shorter than 128 bytes. Adding 12 skips the
    // class name's own length byte and its 11 letters, OptionsData, and lands on the member count.
    const size_t classNameAt = 17 + 5 + 1 + test::kGameLibrary.size() + 5;  // header, library, class id
    // The last three cases claim sizes the data does not have. FF FF FF 7F is a member count of
    // 2147483647, and FF FF FF FF 07 is the same number as a string length; both must be refused
    // instead of being used to reserve memory or to read on. In FF FF FF FF FF the fifth group
    // still announces a sixth, more than a 32-bit length can need. For the floats, 7FC00000 is not
    // a number and 7F800000 is infinity.
    const RefusalCase cases[] = {
        {"empty", {}, "ends early"},
        {"text", Bytes().str("just some text in a file"), "stream header"},
        {"other record", EncodeRecord(HistoryData{}), "'HistroryData' record"},
        {"suffix is no namespace", Damaged([](Stream& s) { s.className = "MyOptionsData"; }), "'MyOptionsData'"},
        {"member missing", Damaged([](Stream& s) { s.members.pop_back(); }), "member count"},
        {"member extra", Damaged([](Stream& s) { s.members.push_back(Int("fps", 60)); }), "member count"},
        {"member renamed", Damaged([](Stream& s) { s.members[0].name = "musicOn"; }), "unknown member 'musicOn'"},
        {"member twice", Damaged([](Stream& s) { s.members[1].name = "bgmOn"; }), "'bgmOn' twice"},
        {"int stored as float",
         Damaged([](Stream& s) { s.members[6] = {"languageIndex", test::kSingle, {0, 0, 0x80, 0x3F}}; }),
         "'languageIndex' has the wrong type"},
        {"bool stored as int", Damaged([](Stream& s) { s.members[0] = Int("bgmOn", 1); }), "'bgmOn' has the wrong type"},
        {"string member", Damaged([](Stream& s) { s.members[2].binaryType = 1; }), "'effectOn' is not a plain value"},
        {"format version 2", Damaged([](Stream& s) { s.majorVersion = 2; }), "version"},
        {"object is not the root", Damaged([](Stream& s) { s.objectId = 7; }), "root"},
        {"unknown library", Damaged([](Stream& s) { s.classLibraryId = 9; }), "unknown library"},
        {"bool neither 0 nor 1", Damaged([](Stream& s) { s.members[3].value = {2}; }), "'camShakeOn' has an impossible"},
        {"NaN volume", Damaged([](Stream& s) { s.members[4].value = {0x00, 0x00, 0xC0, 0x7F}; }), "impossible value"},
        {"infinite view range", Damaged([](Stream& s) { s.members[5].value = {0x00, 0x00, 0x80, 0x7F}; }),
         "impossible value"},
        {"second object", Damaged([](Stream& s) { s.end = {0x0C, 2, 0, 0, 0, 0, 0x0B}; }), "more than one object"},
        {"bytes after the end", Damaged([](Stream& s) { s.end = {0x0B, 0x00}; }), "after its end"},
        {"no end", Damaged([](Stream& s) { s.end = {}; }), "ends early"},
        {"huge member count", WithBytesAt(kOptionsBytes, classNameAt + 12, {0xFF, 0xFF, 0xFF, 0x7F}), "member count"},
        {"huge string length", WithBytesAt(kOptionsBytes, classNameAt, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
         "implausibly long"},
        {"length of six groups", WithBytesAt(kOptionsBytes, classNameAt, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "malformed"},
    };
    for (const auto& c : cases) {
        // A new string per case, so that the reason of an earlier case cannot satisfy this one.
        std::string error;
        EXPECT_EQ(DecodeRecord<OptionsData>(c.bytes, error), std::nullopt) << c.what;
        // The reason shows that the stream was refused for the damage made here and not for some
        // side effect of it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SaveCodecRead, RefusesEveryTruncation) {
    // Runs from no bytes at all up to one byte short, where only the end mark is missing. The full
    // size is left out because it decodes.
    for (size_t size = 0; size < kOptionsBytes.size(); ++size) {
        std::string error;
        // The good bytes go on in memory right behind the span. A decoder that read past the
        // span's size would therefore find a complete record and fail this test.
        const std::span<const uint8_t> prefix(kOptionsBytes.data(), size);
        EXPECT_EQ(DecodeRecord<OptionsData>(prefix, error), std::nullopt) << size;
        EXPECT_NE(error.find("ends early"), std::string::npos) << size << ": " << error;
    }
}

TEST(SaveCodecRead, UnprintableNamesAreMaskedInTheReason) {
    std::string error;
    // The line break and the byte 01 each become one question mark, so a name from a damaged file
    // cannot split the message over two lines.
    DecodeRecord<OptionsData>(Damaged([](Stream& s) { s.className = "Op\ntions\x01"; }), error);
    EXPECT_NE(error.find("'Op?tions?'"), std::string::npos) << error;
}

}  // namespace
}  // namespace df
