/*
 * Turns argv into a CommandLine. Options are declared with references into one options object,
 * CLI11 fills them while it parses, and what depends on several of them is settled afterwards.
 * Numbers go through one checked parser that throws CLI11's own validation error, so a bad number
 * ends in the same catch as an unknown option. The main line and the sim subcommand bind the
 * shared run options to the same fields, so either place sets them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/Log.h"

#include "app/Version.h"

namespace df {
namespace {

// The whole text as a T: digits only for whole numbers (no sign on unsigned ones, no wrap-around),
// a finite value for the others, and within low..high.
template <class T>
T ParseNumber(const std::string& option, const std::string& text, T low, T high) {
    T value{};
    // from_chars stops at the first character that doesn't fit and still reports success, so the
    // end has to be compared too: "12abc" gives 12 with end at the "a", and is refused. An empty
    // text or a leading space is an error at once.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    bool ok = error == std::errc() && end == text.data() + text.size() && low <= value && value <= high;
    // NaN already fails the comparisons with low and high; this refuses infinity whatever the
    // limits are.
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
    if (!ok) throw CLI::ValidationError(option, fmt::format("\"{}\" is not a number from {} to {}", text, low, high));
    return value;
}

// Every number option goes through here, so each is checked the same way.
template <class T>
CLI::Option* AddNumber(CLI::App& app, const std::string& name, T& value, T low, T high, const std::string& description) {
    // Runs during the parse, after AddNumber has returned: the name and limits are therefore
    // copied, while value stays a reference and must outlive the parse.
    const auto parse = [&value, name, low, high](const std::string& text) { value = ParseNumber(name, text, low, high); };
    // Registered as a string option so that the text reaches ParseNumber as typed, without a
    // number conversion by CLI11 first.
    return app.add_option_function<std::string>(name, parse, description)->type_name(std::is_integral_v<T> ? "INT" : "NUMBER");
}

constexpr int kMaxCount = 1'000'000;
constexpr float kMaxSeconds = 1e6f;
constexpr double kMaxGameHours = 1e5;

// "1280x720": two whole numbers a screen can have, parsed like every other number.
void ParseSize(const std::string& option, const std::string& text, int& width, int& height) {
    // "1280x720" splits into "1280" and "720". Only the first x counts, so "1280x720x2" leaves
    // "720x2" for the height, which ParseNumber refuses for its leftover text.
    const size_t x = text.find('x');
    if (x == std::string::npos) throw CLI::ValidationError(option, fmt::format("\"{}\" is not WIDTHxHEIGHT", text));
    width = ParseNumber(option, text.substr(0, x), 320, 7680);
    height = ParseNumber(option, text.substr(x + 1), 200, 4320);
}

// Options of the main line that a simulation uses too; "sim" takes them as its own, so its help lists them.
void AddRunOptions(CLI::App& app, CommandLine& options) {
    AddNumber(app, "--frame-step", options.frameStep, 0.001f, 0.333f, "Headless and sim: real seconds per frame");
    AddNumber(app, "--seed", options.seed, uint64_t(0), std::numeric_limits<uint64_t>::max(),
              "Seed of the random generator, for runs that replay exactly");
    app.add_option("--data-dir", options.dataDir, "Folder for save files (default: the XDG data folder)");
    app.add_option("--assets", options.assets, "Folder of the game's assets");
    app.add_option("--platform", options.platform, "Framing and hint wording")->check(CLI::IsMember({"desktop", "android"}));
}

CLI::App* AddSimCommand(CLI::App& app, CommandLine& options) {
    CLI::App* command = app.add_subcommand("sim", "Play the main scene headless with a bot and report every run");
    SimOptions& sim = options.sim;
    command->add_option("--policy", sim.policy, "How the bot spends")->check(CLI::IsMember({"greedy", "planner"}));
    command->add_option("--until", sim.until, "Stop at the purchase of setSail, after --runs runs, or at --max-hours")
            ->check(CLI::IsMember({"setSail", "runs", "time"}));
    AddNumber(*command, "--runs", sim.runs, 1, kMaxCount, "Runs to play with --until runs");
    AddNumber(*command, "--max-hours", sim.maxGameHours, 0.001, kMaxGameHours,
              "Game time at x1 after which the simulation stops");
    // The range alone would let 3 through; the member check leaves 1, 2 and 4.
    AddNumber(*command, "--speed", sim.speed, 1, 4, "Game speed the bot picks with Tab")->check(CLI::IsMember({1, 2, 4}));
    AddNumber(*command, "--return-life", sim.returnLifeShare, 0.0f, 1.0f,
              "Launch back once the base's life is below this share");
    AddNumber(*command, "--return-after-waves", sim.returnAfterWaves, 0, kMaxCount,
              "Launch back after this many waves (0: never)");
    command->add_option("--out", sim.out, "Folder for runs.csv, purchases.csv, summary.txt and chart.png");
    command->add_option("--skip", sim.skip, "Stat keys the bot never buys, e.g. miningIgnoreMonster");
    AddRunOptions(*command, options);
    return command;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitCode) {
    // The options declared below write into this object by reference, so it must stay in place
    // until the parse is over.
    CommandLine options;
    CLI::App app{"Deepfield: an incremental tower defence in space."};
    app.set_version_flag("--version", VersionText());
    app.add_flag("--headless", options.headless, "Run without a window or sound, as fast as the machine allows");
    AddNumber(app, "--seconds", options.seconds, 0.001f, kMaxSeconds, "Headless: real seconds of game to run");
    app.add_option("--script", options.script, "Headless: input script to play");
    app.add_option("--dump-state", options.dumpState, "Headless: write a JSON summary of the game state at the end");
    app.add_option("--screenshot", options.screenshot, "Render offscreen and write a PNG after --frames frames");
    AddNumber(app, "--frames", options.frames, 1, kMaxCount, "Frames to run before the screenshot");
    app.add_option_function<std::string>(
               "--screenshot-size",
               [&options](const std::string& size) {
                   ParseSize("--screenshot-size", size, options.screenshotWidth, options.screenshotHeight);
               },
               "Pixels of the screenshot, WIDTHxHEIGHT (default 1920x1080)")
            ->type_name("WxH");
    AddRunOptions(app, options);
    app.add_option("--scene", options.scene, "Scene to play (main, demo, or a test scene)");
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
    app.add_flag("--dev", options.dev, "Developer keys: D destroys the base, F deals relics, Return adds test diamonds");
    const CLI::App* sim = AddSimCommand(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) {  // --help, --version
            // CLI11 throws for these as well; exit prints the text that was asked for and returns
            // 0.
            exitCode = app.exit(error);
            return std::nullopt;
        }
        // The message may echo what was typed, so it goes through the log's escaping.
        LogErrorf("{} (see --help)", error.what());
        exitCode = 2;
        return std::nullopt;
    }
    // Counted on both because the seed can stand on either side: "--seed 5 sim" counts on the app,
    // "sim --seed 5" on the subcommand. Counting rather than comparing with the default lets an
    // explicit --seed 0 pass as given.
    options.seedGiven = app.count("--seed") + sim->count("--seed") > 0;
    options.simulate = app.got_subcommand("sim");
    if (options.simulate && !options.seedGiven) {
        options.seed = 1;  // a simulation replays by default
        // main takes the clock as the seed unless this is set, and the report would then name seed
        // 1 for a run that never used it.
        options.seedGiven = true;
    }
    exitCode = 0;
    return options;
}

}  // namespace df
