// A round kept across starts, end to end through the real input path: quit between waves and
// resume, return from the offer instead, a kill during a wave, the diamonds of a return saved
// whenever the game is closed, and a damaged round file.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "progression/SaveCodec.h"
#include "engine/platform/SafeFile.h"
#include "tests/app/JourneyScript.h"

namespace {

using df::test::JourneyScript;
using df::test::KeptGame;

// Drives the game through scripted input and checks two witnesses after each stage: the JSON state
// dump a run returns and the round.fun file in the data folder. Consecutive Run calls on one
// KeptGame share that folder, so they stand for closing the game and starting it again, and their
// order matters. The script builders extend one another, so the later times hang on
// kFifthWaveCleared and move with it. KeptRound reads the file between runs, while the game is not
// running, except in the kill test, which polls it during play.
constexpr int kFourTimes = 2;

// At ×4 the relic offer after the fourth wave is tapped through by about 40 s and a card taken at
// 41 s; the fifth wave is over at about 42.9 s and the sixth begins at about 45.9 s (the options
// opened before then hold it).
constexpr float kRelicTaken = 41;
// Falls in the gap between the fifth wave's end at about 42.9 s and the sixth's start at about
// 45.9 s; the purchase that begins here takes 0.6 s, until 44.3 s.
constexpr float kFifthWaveCleared = 43.7f;
// The confirming click. The options open 0.6 s earlier, at 44.6 s, after the upgrade tree is
// closed and before the sixth wave can begin, so the round is kept with wave index 5.
constexpr float kQuit = 45.2f;

JourneyScript UpToTheFifthWave() {
    JourneyScript script;
    script.ThroughTheOpening().LaunchAtFourTimes(12);
    // Five taps, at 38, 38.5, 39, 39.5 and 40 s. A step of 0.5 is exact in a float, so the last
    // tap at 40 is not lost to rounding.
    for (float at = 38; at <= 40; at += 0.5f) script.Line(at, "point", "960 300");  // "relic", line by line
    script.Click(kRelicTaken, "RelicBootyContainer");
    // Space opens the upgrade tree and the second Space closes it again; left open, it would be in
    // the way of the clicks that callers add after this.
    script.Key(kFifthWaveCleared, "Space").Click(kFifthWaveCleared + 0.3f, "gunSpeed").Key(kFifthWaveCleared + 0.6f, "Space");
    return script;
}

// Escape, the options' quit button, and yes: the game ends and keeps the round.
JourneyScript QuitAfterTheFifthWave() {
    JourneyScript script = UpToTheFifthWave();
    script.Key(kQuit - 0.6f, "Escape").Click(kQuit - 0.3f, "MainCanvas/OptionPanel/quitButton").Click(kQuit, "confirmButton");
    return script;
}

// Gives the decoded round, or nothing when the file cannot be read or its bytes do not decode. The
// decoder's error text is dropped, so an empty result alone does not tell a missing file from a
// damaged one.
std::optional<df::RoundData> KeptRound(const KeptGame& game) {
    const auto file = df::SafeFile::Read((game.data() / "round.fun").string());
    std::string error;
    return file.status == df::SafeFile::ReadStatus::ok ? df::DecodeRecord<df::RoundData>(file.bytes, error)
                                                       : std::nullopt;
}

// Four starts on one data folder: play and quit, look at the offer, accept it and compare at once,
// then accept it again and play on. The dump of the quit is the yardstick for the later ones.
TEST(JourneyKeptRound, QuitAfterTheFifthWaveAndTheNextStartResumesTheSixthWithEverything) {
    KeptGame game;
    auto quit = game.Run(60, QuitAfterTheFifthWave());
    ASSERT_EQ(quit.exitCode, 0) << quit.log;
    ASSERT_TRUE(quit.dump.is_object()) << quit.log;
    // The run was allowed 60 s and the quit is confirmed at 45.2 s, so a time under 50 shows that
    // the button ended it and not the time limit.
    ASSERT_LT(quit.dump["engine"]["unscaledTime"].get<float>(), 50) << "the quit ended the game";
    nlohmann::json left = quit.dump;
    // Wave indices count from 0, so 5 is the sixth wave, the one the offer's text and globalWave
    // call 6.
    ASSERT_EQ(left["waves"]["waveIndex"], 5);
    ASSERT_EQ(left["registry"]["stats"]["gunSpeed"]["level"], 1) << "bought with gold";
    int relics = 0;
    // Summing over all counters makes the check independent of which relic the card held.
    for (const auto& [name, count] : left["relics"]["counters"].items()) relics += count.get<int>();
    ASSERT_EQ(relics, 1) << "the card taken after the fourth wave";
    const auto kept = KeptRound(game);
    ASSERT_TRUE(kept.has_value());
    EXPECT_FALSE(kept->shipReturning);
    EXPECT_EQ(kept->waveIndex, 5) << "the wave about to be played";
    EXPECT_EQ(kept->coinCount, left["wallet"]["coinCount"].get<int>());
    EXPECT_EQ(kept->diamondCount, left["wallet"]["diamondCount"].get<int>());

    // No script, so the offer stays unanswered; the round must outlast this start for the next run
    // to accept it.
    auto offered = game.Run(1);
    ASSERT_TRUE(offered.dump.is_object()) << offered.log;
    EXPECT_EQ(offered.dump["game"]["thisGameState"], "inSpace");
    ASSERT_TRUE(offered.dump["game"]["confirmation"].is_object());
    EXPECT_EQ(offered.dump["game"]["confirmation"]["title"], "继续上次的回合？") << "in the player's language";
    EXPECT_NE(offered.dump["game"]["confirmation"]["text"].get<std::string>().find("第 6 波"), std::string::npos);

    JourneyScript resume;
    resume.Click(0.5f, "confirmButton");
    // Ends 0.1 s after the click, before the countdown runs out, so that the wallet and the stats
    // can be compared before the battle changes them.
    auto resumed = game.Run(0.6f, resume);
    ASSERT_TRUE(resumed.dump.is_object()) << resumed.log;
    nlohmann::json dump = resumed.dump;
    EXPECT_EQ(dump["game"]["thisGameState"], "playing");
    EXPECT_EQ(dump["waves"]["waveIndex"], 5);
    EXPECT_EQ(dump["waves"]["monstersAlive"], 0) << "the wave begins after a short countdown";
    EXPECT_EQ(dump["wallet"]["coinCount"], left["wallet"]["coinCount"]);
    EXPECT_EQ(dump["wallet"]["diamondCount"], left["wallet"]["diamondCount"]);
    EXPECT_EQ(dump["registry"]["stats"], left["registry"]["stats"]) << "every level and unlock of the round";
    EXPECT_EQ(dump["relics"]["counters"], left["relics"]["counters"]);
    EXPECT_EQ(dump["game"]["gameSpeedState"], kFourTimes);
    for (const char* weapons : {"guns", "lightningFenceOn", "missileLunchers", "laserSpawnerOn", "teslaTowerOn"})
        EXPECT_EQ(dump["weapons"][weapons], left["weapons"][weapons]) << weapons;

    // Starts anew from the same kept round and not from where the previous run stopped; the 2 s
    // after the click leave time for the countdown and the first monsters.
    auto playing = game.Run(2.5f, resume);
    ASSERT_TRUE(playing.dump.is_object()) << playing.log;
    EXPECT_EQ(playing.dump["waves"]["globalWave"], 6) << "the sixth wave is on";
    EXPECT_GT(playing.dump["waves"]["monstersAlive"].get<int>(), 0);
}

TEST(JourneyKeptRound, ReturningFromTheOfferDeliversTheCarriedDiamondsForGood) {
    KeptGame game;
    auto quit = game.Run(60, QuitAfterTheFifthWave());
    ASSERT_TRUE(quit.dump.is_object()) << quit.log;
    const int carried = quit.dump["wallet"]["diamondCount"];
    // With nothing carried, the delivery checks below would compare 0 with 0 and prove nothing.
    ASSERT_GT(carried, 0);

    JourneyScript home;
    home.Click(0.5f, "cancelButton");
    // Leaves 2.5 s after the refusal for the diamonds to move into the mothership's store.
    auto delivered = game.Run(3, home);
    ASSERT_TRUE(delivered.dump.is_object()) << delivered.log;
    EXPECT_EQ(delivered.dump["wallet"]["motherShipDiamondCount"], carried);
    EXPECT_EQ(delivered.dump["wallet"]["diamondCount"], 0);
    EXPECT_EQ(delivered.dump["game"]["thisGameState"], "inSpace");
    EXPECT_TRUE(delivered.dump["voyage"]["shipGoButtonShown"].get<bool>());
    EXPECT_FALSE(KeptRound(game).has_value());

    // A further start without input shows what reached the disk, not just the memory of the run
    // that delivered.
    auto later = game.Run(1);
    ASSERT_TRUE(later.dump.is_object()) << later.log;
    EXPECT_EQ(later.dump["wallet"]["motherShipDiamondCount"], carried) << "saved";
    EXPECT_TRUE(later.dump["game"]["confirmation"].is_null()) << "nothing left to offer";
    EXPECT_EQ(later.dump["registry"]["stats"]["gunSpeed"]["level"], 0) << "the gold upgrades stayed on the planet";
}

// The round file holds the round as its current wave began; a game killed in the middle of that
// wave starts there again.
TEST(JourneyKeptRound, AGameKilledDuringAWaveResumesFromThatWavesStart) {
    KeptGame game;
    JourneyScript script;
    script.ThroughTheOpening().LaunchAtFourTimes(12);
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the child starts.
    std::ofstream(game.dir() / "script.txt") << script.text();
    // Forked by hand because the test needs the process id to kill the game while it plays.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string data = game.data().string(), scriptFile = (game.dir() / "script.txt").string();
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        // The limit of 3600 s keeps the game from ending by itself before the kill.
        execl(DEEPFIELD_EXE, DEEPFIELD_EXE, "--headless", "--scene", "main", "--seed", "1", "--seconds", "3600",
              "--data-dir", data.c_str(), "--script", scriptFile.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the test program's exit
        // handlers in the child, and the normal exit then fails the WIFSIGNALED check below.
        _exit(127);
    }
    // Wait for the third wave's start, then kill the game in the middle of it.
    std::optional<df::RoundData> kept;
    // Polls for about 30 s at least, 6000 times 5 ms, until the file holds index 2, the third
    // wave. An empty result just means another try.
    for (int tries = 0; tries < 6000 && !(kept && kept->waveIndex >= 2); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        kept = KeptRound(game);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(child, SIGKILL);
    int status = 0;
    // Reaps the child and makes sure it is gone before the file is read for the last time.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "killed, not ended";
    // Read again because the game ran on after the last poll and may have saved a later wave;
    // hence also the check for at least 2 and not exactly 2.
    kept = KeptRound(game);
    ASSERT_TRUE(kept.has_value()) << "a round file survives the kill whole";
    ASSERT_GE(kept->waveIndex, 2);
    EXPECT_FALSE(kept->shipReturning);

    JourneyScript resume;
    resume.Click(0.5f, "confirmButton");
    auto resumed = game.Run(0.6f, resume);
    ASSERT_TRUE(resumed.dump.is_object()) << resumed.log;
    EXPECT_EQ(resumed.dump["game"]["thisGameState"], "playing");
    EXPECT_EQ(resumed.dump["waves"]["waveIndex"], kept->waveIndex);
    EXPECT_EQ(resumed.dump["waves"]["cycle"], kept->roundIndex);
    EXPECT_EQ(resumed.dump["wallet"]["coinCount"], kept->coinCount);
    EXPECT_EQ(resumed.dump["wallet"]["diamondCount"], kept->diamondCount);
}

// Five waves at ×4, the launch back, the flight home skipped: the diamonds move into the store one
// batch a tenth of a second.
constexpr float kLaunchedBack = kFifthWaveCleared + 1.5f;
// The click on the ship that skips the flight home, at 45.7 s; the transfer starts from here.
constexpr float kDockedAt = kLaunchedBack + 0.5f;

JourneyScript HomeWithTheDiamonds() {
    JourneyScript script = UpToTheFifthWave();
    script.ClickDuring(kFifthWaveCleared + 1, kLaunchedBack, "LunchButton");
    script.Click(kDockedAt, "ChildShip");
    return script;
}

TEST(JourneyKeptRound, EveryDiamondOfAReturnIsSavedWheneverTheGameIsClosed) {
    struct Case {
        const char* when;
        float seconds;
    };
    // The runs end at about 45.4, 45.85 and 48.7 s: before the docking click, one or two batches
    // into the transfer, and long after it.
    for (const Case c : {Case{"during the flight home", kDockedAt - 0.3f}, {"during the transfer", kDockedAt + 0.15f},
                         {"after the transfer", kDockedAt + 3}}) {
        SCOPED_TRACE(c.when);
        KeptGame game;
        auto closed = game.Run(c.seconds, HomeWithTheDiamonds());
        ASSERT_TRUE(closed.dump.is_object()) << closed.log;
        // In the middle of the transfer the diamonds are split between ship and mothership, so
        // only the sum is the same at every closing time.
        const int carried = closed.dump["wallet"]["diamondCount"].get<int>() +
                            closed.dump["wallet"]["motherShipDiamondCount"].get<int>();
        ASSERT_GT(carried, 1) << "more than one batch";
        auto next = game.Run(2);
        ASSERT_TRUE(next.dump.is_object()) << next.log;
        EXPECT_EQ(next.dump["registry"]["motherShipDiamondCount"], carried);
        EXPECT_EQ(next.dump["wallet"]["motherShipDiamondCount"], carried);
        EXPECT_EQ(next.dump["wallet"]["diamondsInventoryCount"], carried);
        EXPECT_TRUE(next.dump["game"]["confirmation"].is_null()) << "a finished round is not offered";
        EXPECT_FALSE(KeptRound(game).has_value());
    }
}

TEST(JourneyKeptRound, ADamagedRoundFileIsKeptAsideAndTheGameStartsAsUsual) {
    KeptGame game;
    JourneyScript script;
    script.ThroughTheOpening();
    // Plays the opening through first, so that the later start is an ordinary one. The bad file is
    // written after this run, so this run cannot replace it.
    game.Run(JourneyScript::kOpeningOver, script);
    std::ofstream(game.data() / "round.fun", std::ios::binary) << "not a round";
    auto started = game.Run(1);
    ASSERT_EQ(started.exitCode, 0) << started.log;
    ASSERT_TRUE(started.dump.is_object()) << started.log;
    EXPECT_TRUE(started.dump["game"]["confirmation"].is_null());
    EXPECT_TRUE(started.dump["voyage"]["shipGoButtonShown"].get<bool>());
    int lines = 0, aside = 0;
    std::istringstream log(started.log);
    // Counts lines, not mentions: a line that names both round.fun and its renamed copy still adds
    // 1.
    for (std::string line; std::getline(log, line);) lines += line.find("round.fun") != std::string::npos;
    for (const auto& entry : std::filesystem::directory_iterator(game.data()))
        aside += entry.path().filename().string().starts_with("round.fun.bad-");
    EXPECT_EQ(lines, 1) << started.log;
    EXPECT_EQ(aside, 1);
}

}  // namespace
