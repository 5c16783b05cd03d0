// Offscreen screenshot runs of the executable: a scripted run plays exactly like the headless one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The fixture starts the real executable through the shell in a temporary folder of its own, then
// reads back what it wrote: its exit code, its combined output, the dumped state and the picture.
// Tests first write a script if they need one, then call Run(), and only afterwards use the
// readers. Output from several runs in one test gathers in a single file, which serves as the
// failure message.
struct ScreenshotRun : ::testing::Test {
    // The process id separates parallel test processes, and the test name separates tests within
    // one process. The name is available because the fixture is built while its test is current.
    fs::path dir = fs::temp_directory_path() / ("deepfield-shot-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ScreenshotRun() { fs::create_directories(dir); }
    ~ScreenshotRun() override { fs::remove_all(dir); }

    // Each run gets its own data folder, so both runs start as a first start. Under the sanitizers
    // SDL's and the font library's caches would read as leaks at exit and fail the run.
    int Run(const std::string& name, const std::string& arguments) {
        // Options already in the environment are kept: "a=1" becomes "a=1:detect_leaks=0", and an
        // unset variable gives just "detect_leaks=0". The arguments pass through the shell, so a
        // value with spaces must be quoted by the caller.
        const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " +
                                    std::string(DEEPFIELD_EXE) + " --data-dir " + (dir / (name + "-data")).string() +
                                    " " + arguments + " >>" + (dir / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        // The raw status packs more than the exit code. Anything but a normal exit becomes -1,
        // which matches neither the 0 nor the 2 that tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    nlohmann::json Dump(const std::string& name) const {
        std::ifstream in(dir / name);
        // With exceptions turned off, a missing or broken file gives a discarded value that is not
        // an object, so the test can report it with the run's output.
        nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        if (dump.is_object()) dump.erase("engine");  // frame counts and wall time belong to the run
        return dump;
    }
    std::string Output() const {
        std::ifstream in(dir / "out.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool IsPng(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        char magic[8] = {};
        in.read(magic, sizeof magic);
        // A missing file leaves the signature bytes at zero, so the comparison fails before
        // file_size could throw. The size limit rules out a file that is little more than a
        // header.
        return std::string(magic, sizeof magic) == "\x89PNG\r\n\x1a\n" && fs::file_size(dir / name) > 10'000;
    }
};

TEST_F(ScreenshotRun, AScriptedRunPlaysLikeTheHeadlessRunAndWritesThePicture) {
    std::ofstream script(dir / "script.txt");
    for (int t = 4; t <= 16; ++t) script << t << " point 960 540\n";  // through the opening lines
    script << "20 click ShipGoButton\n";
    // Closing flushes the script to disk before another process reads it.
    script.close();
    // Both runs share these arguments, so only the mode and the output paths differ between them.
    const std::string run = "--scene main --seed 3 --seconds 40 --script " + Path("script.txt");
    ASSERT_EQ(Run("headless", "--headless " + run + " --dump-state " + Path("headless.json")), 0) << Output();
    ASSERT_EQ(Run("shot", run + " --screenshot " + Path("shot.png") + " --dump-state " + Path("shot.json")), 0)
        << Output();
    EXPECT_TRUE(IsPng("shot.png"));
    const nlohmann::json headless = Dump("headless.json"), shot = Dump("shot.json");
    ASSERT_TRUE(shot.is_object()) << Output();
    EXPECT_EQ(shot["game"]["thisGameState"], "playing") << "the launch click was followed";
    EXPECT_EQ(shot, headless) << "the same seed and script must give the same state";
}

TEST_F(ScreenshotRun, WithoutAScriptTheGivenFramesAreDrawn) {
    ASSERT_EQ(Run("frames", "--scene demo --seed 1 --frames 3 --screenshot " + Path("demo.png")), 0) << Output();
    EXPECT_TRUE(IsPng("demo.png"));
}

TEST_F(ScreenshotRun, ThePictureHasTheSizeAskedForAndABadSizeIsRefused) {
    const auto pngSize = [this](const std::string& name) {  // width and height from the IHDR chunk
        std::ifstream in(dir / name, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        // PNG stores numbers with the highest byte first: the bytes 0, 0, 5, 0 give 5 << 8 = 1280.
        // Width starts at 16, after the 8-byte signature and the chunk's 4-byte length and 4-byte
        // type.
        const auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
        return std::pair{be32(16), be32(20)};
    };
    ASSERT_EQ(Run("small", "--scene demo --frames 2 --screenshot-size 1280x720 --screenshot " + Path("small.png")), 0)
        << Output();
    EXPECT_EQ(pngSize("small.png"), (std::pair{1280, 720}));
    // The list covers missing, extra, negative, too small, too large and non-numeric parts. The
    // single quotes below keep "1280 x 720" together as one argument.
    for (const char* bad : {"1280", "1280x", "x720", "1280x720x1", "-1280x720", "100x100", "99999x720", "axb", "1280 x 720"}) {
        EXPECT_NE(Run("bad", std::string("--scene demo --frames 2 --screenshot-size '") + bad + "' --screenshot " +
                                 Path("bad.png")),
                  0)
            << bad;
        EXPECT_FALSE(fs::exists(dir / "bad.png")) << bad;
    }
}

TEST_F(ScreenshotRun, ABadScriptStopsTheRunWithoutAPicture) {
    // The temporary stream is destroyed at the end of this statement, so the file is complete
    // before the run starts.
    std::ofstream(dir / "bad.txt") << "1.0 jump now\n";
    EXPECT_EQ(Run("bad", "--scene demo --seconds 2 --script " + Path("bad.txt") + " --screenshot " + Path("bad.png")), 2);
    EXPECT_FALSE(fs::exists(dir / "bad.png"));
    EXPECT_NE(Output().find("line 1"), std::string::npos) << Output();
}

}  // namespace
