#include "app/CommandLine.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Version.h"

namespace df {
namespace {

void AddSimCommand(CLI::App& app, SimOptions& sim) {
    CLI::App* command = app.add_subcommand("sim", "Play the main scene headless with a bot and report every run");
    command->fallthrough();  // --seed, --data-dir and --frame-step may follow "sim"
    command->add_option("--policy", sim.policy, "How the bot spends")->check(CLI::IsMember({"greedy", "planner"}));
    command->add_option("--until", sim.until, "Stop at the purchase of setSail, after --runs runs, or at --max-hours")
            ->check(CLI::IsMember({"setSail", "runs", "time"}));
    command->add_option("--runs", sim.runs, "Runs to play with --until runs")->check(CLI::PositiveNumber);
    command->add_option("--max-hours", sim.maxGameHours, "Game time at x1 after which the simulation stops")
            ->check(CLI::PositiveNumber);
    command->add_option("--speed", sim.speed, "Game speed the bot picks with Tab")->check(CLI::IsMember({1, 2, 4}));
    command->add_option("--return-life", sim.returnLifeShare, "Launch back once the base's life is below this share")
            ->check(CLI::Range(0.0f, 1.0f));
    command->add_option("--return-after-waves", sim.returnAfterWaves, "Launch back after this many waves (0: never)")
            ->check(CLI::NonNegativeNumber);
    command->add_option("--out", sim.out, "Folder for runs.csv, purchases.csv, summary.txt and chart.png");
    command->add_option("--skip", sim.skip, "Stat keys the bot never buys, e.g. miningIgnoreMonster");
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode) {
    CommandLine options;
    CLI::App app{"Deepfield: an incremental tower defence in space."};
    app.set_version_flag("--version", VersionText());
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
    AddSimCommand(app, options.sim);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        exitCode = app.exit(error);
        return std::nullopt;
    }
    options.seedGiven = app.count("--seed") > 0;
    options.simulate = app.got_subcommand("sim");
    if (options.simulate && !options.seedGiven) {
        options.seed = 1;  // a simulation replays by default
        options.seedGiven = true;
    }
    exitCode = 0;
    return options;
}

}  // namespace df
