// Scripted input for headless runs: events at real (unscaled) seconds since the start.
//
//   # comment
//   0.5  key Tab             press and release a key
//   1.0  down Space          hold a key ...
//   1.5  up Space            ... and let it go
//   2.0  click LaunchButton   press and release on the named active object
//   3.0  point 960 540       press and release at a point of the 1920 x 1080 reference screen, origin top-left
//   3.5  move 960 540        move the pointer there
//   3.6  rightclick 960 540  the same with the right button
//   3.7  press 960 540       a finger (the left button) down there, held ...
//   4.5  release 960 540     ... and lifted there
//   4.0  type 250            text typed into the focused field
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace df {

class Scene;

struct ScriptEvent {
    enum class Kind { key, down, up, click, point, move, rightClick, press, release, type };
    float time = 0;
    Kind kind = Kind::key;
    Key key = Key::None;
    std::string text;  // object name for click, typed text for type
    Vec2 point;        // reference-screen point
    int line = 0;
};

class InputScript {
public:
    // None when a line cannot be read; the reason is logged with its line number.
    static std::optional<InputScript> Parse(std::string_view text);
    // The same for a file, which must be a regular file of at most kMaxFileBytes; anything else is
    // logged and gives none too.
    static constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
    static std::optional<InputScript> Load(const std::string& file);

    // Feeds every event due by unscaledSeconds into Input.
    void Feed(float unscaledSeconds, Scene& scene);
    // Makes this script the input's feeder: before each step it feeds the events due by the real
    // moment the step stands for, into the active scene. The script must outlive the feeding.
    void FeedEachStep();
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<ScriptEvent>& events() const { return events_; }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace df
