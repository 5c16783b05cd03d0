// Input scripts for journeys through the main scene, written as the steps a player takes, and the
// headless run that plays them. Times are real seconds since the start.
#pragma once
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/HeadlessRun.h"

namespace df::test {

class JourneyScript {
public:
    JourneyScript& Key(float at, std::string_view key) { return Line(at, "key", key); }
    JourneyScript& Click(float at, std::string_view object) { return Line(at, "click", object); }
    JourneyScript& Type(float at, std::string_view text) { return Line(at, "type", text); }
    // A press in the middle of the screen, where no button sits: it moves a dialogue on.
    JourneyScript& Tap(float at) { return Line(at, "point", "960 540"); }
    JourneyScript& Taps(float from, int count, float every) {
        for (int i = 0; i < count; ++i) Tap(from + every * float(i));
        return *this;
    }
    // The same click again and again over [from, to]: for a button that shows at a moment the
    // waves decide. A click while it is hidden reaches nothing.
    JourneyScript& ClickDuring(float from, float to, std::string_view object, float every = 0.25f) {
        for (float at = from; at <= to; at += every) Click(at, object);
        return *this;
    }
    // The hidden test input of developer runs: Return opens it, the amount is typed, Return adds it
    // to the mothership.
    JourneyScript& TestDiamonds(float at, int amount) {
        Key(at, "Return");
        Type(at + 0.2f, std::to_string(amount));
        return Key(at + 0.4f, "Return");
    }

    // A first start: the stars slow down for about five seconds, then every line of "gameOpen" is
    // tapped away; the launch button shows by kOpeningOver.
    static constexpr float kOpeningOver = 11.5f;
    JourneyScript& ThroughTheOpening() { return Taps(6, 6, 1); }

    // Launches at `at` and sets the game speed to ×4 (Tab twice), which the round keeps.
    JourneyScript& LaunchAtFourTimes(float at) {
        Click(at, "ShipGoButton");
        Key(at + 0.5f, "Tab");
        return Key(at + 0.6f, "Tab");
    }

    const std::string& text() const { return text_; }

    JourneyScript& Line(float at, std::string_view verb, std::string_view rest) {
        std::ostringstream line;
        line << at << ' ' << verb << ' ' << rest << '\n';
        text_ += line.str();
        return *this;
    }

private:
    std::string text_;
};

inline std::string MainArguments(float seconds, std::string_view extra = {}) {
    std::ostringstream arguments;
    arguments << "--scene main --seed 1 --seconds " << seconds << ' ' << extra;
    return arguments.str();
}

// The main scene from a first start (or from what an earlier run left in dataDir), played for
// `seconds` of real time with the script.
inline HeadlessRun RunMain(float seconds, const JourneyScript& script = {}, const std::filesystem::path& dataDir = {}) {
    return HeadlessRun::Of(MainArguments(seconds), script.text(), dataDir);
}

// The same in a developer run (--dev), for scripts that use the test keys.
inline HeadlessRun RunDev(float seconds, const JourneyScript& script = {}, const std::filesystem::path& dataDir = {}) {
    return HeadlessRun::Of(MainArguments(seconds, "--dev"), script.text(), dataDir);
}

// One game over several starts: each run begins from what the runs before it saved.
class KeptGame {
public:
    KeptGame() : dir_(FreshRunFolder()) {}
    ~KeptGame() { std::filesystem::remove_all(dir_); }
    KeptGame(const KeptGame&) = delete;
    KeptGame& operator=(const KeptGame&) = delete;

    HeadlessRun Run(float seconds, const JourneyScript& script = {}, const std::string& environment = "") {
        return HeadlessRun::Of(MainArguments(seconds), script.text(), data(), environment);
    }
    std::filesystem::path data() const { return dir_ / "data"; }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace df::test
