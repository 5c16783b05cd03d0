#include "app/CommandLine.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace df {

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode) {
    CommandLine options;
    CLI::App app{"Deepfield: an incremental tower defence in space."};
    app.set_version_flag("--version", std::string("deepfield ") + DEEPFIELD_VERSION);
    app.add_flag("--headless", options.headless, "Run without a window or sound, as fast as the machine allows");
    app.add_option("--seconds", options.seconds, "Headless: real seconds of game to run")->check(CLI::PositiveNumber);
    app.add_option("--frame-step", options.frameStep, "Headless: seconds per frame")->check(CLI::Range(0.001f, 0.333f));
    app.add_option("--script", options.script, "Headless: input script to play")->check(CLI::ExistingFile);
    app.add_option("--dump-state", options.dumpState, "Headless: write a JSON summary of the game state at the end");
    app.add_option("--screenshot", options.screenshot, "Render offscreen and write a PNG after --frames frames");
    app.add_option("--frames", options.frames, "Frames to run before the screenshot")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the random generator, for runs that replay exactly");
    app.add_option("--data-dir", options.dataDir, "Folder for save files (default: the XDG data folder)");
    app.add_option("--assets", options.assets, "Folder of the game's assets");
    app.add_option("--platform", options.platform, "Framing and hint wording")->check(CLI::IsMember({"desktop", "android"}));
    app.add_option("--scene", options.scene, "Scene to play (main, demo, or a test scene)");
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        exitCode = app.exit(error);
        return std::nullopt;
    }
    options.seedGiven = app.count("--seed") > 0;
    exitCode = 0;
    return options;
}

}  // namespace df
