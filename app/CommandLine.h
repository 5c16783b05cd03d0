// The options of the deepfield executable.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sim/SimOptions.h"

namespace df {

struct CommandLine {
    bool headless = false;
    float seconds = 10;
    float frameStep = 0.02f;
    std::string script;
    std::string dumpState;
    std::string screenshot;
    int frames = 60;
    int screenshotWidth = 1920, screenshotHeight = 1080;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string assets;
    std::string platform = "desktop";
    std::string scene = "main";
    bool fullscreen = false;
    bool dev = false;  // test-only keys and panels
    bool simulate = false;  // the "sim" subcommand
    SimOptions sim;
};

// None when the program should stop: after --help or --version (exitCode 0) or a bad option (exitCode 2).
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode);

}  // namespace df
