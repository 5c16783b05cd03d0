/*
 * Reads a text script of timed input and plays it into Input as the times come due. Load passes a
 * file's bytes to Parse, which builds a list sorted by time; a single unreadable line rejects the
 * whole script. Feed walks that list once, with next_ marking the first event not yet played, and
 * FeedEachStep makes Input call it before each sample.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScreenPoint.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"

namespace df {
namespace {
constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

// Scales each axis on its own and flips y. On a 960 x 540 screen the point (480, 270) becomes x
// 240 and y 540 - 135 = 405.
Vec2 FromReference(Vec2 p) {
    return {p.x * float(Screen::width) / kReferenceWidth, float(Screen::height) - p.y * float(Screen::height) / kReferenceHeight};
}

// The pointer goes first so that the press lands at the new place. Both button events are queued
// at once, and Input spreads them over two frames.
void Press(Vec2 screen, int button) {
    Input::FeedPointer(screen);
    Input::FeedMouseButton(button, true);
    Input::FeedMouseButton(button, false);
}

std::optional<ScriptEvent> ParseLine(const std::string& line, int number) {
    std::istringstream in(line);
    ScriptEvent e;
    e.line = number;
    std::string verb;
    if (!(in >> e.time >> verb) || e.time < 0) return std::nullopt;
    const auto readKey = [&]() {
        std::string name;
        in >> name;
        e.key = Input::KeyFromName(name);
        return e.key != Key::None;
    };
    // Anything on the line after the two numbers is ignored.
    const auto readPoint = [&]() { return bool(in >> e.point.x >> e.point.y); };
    if (verb == "key") e.kind = ScriptEvent::Kind::key;
    else if (verb == "down") e.kind = ScriptEvent::Kind::down;
    else if (verb == "up") e.kind = ScriptEvent::Kind::up;
    else if (verb == "click") e.kind = ScriptEvent::Kind::click;
    else if (verb == "point") e.kind = ScriptEvent::Kind::point;
    else if (verb == "move") e.kind = ScriptEvent::Kind::move;
    else if (verb == "rightclick") e.kind = ScriptEvent::Kind::rightClick;
    else if (verb == "press") e.kind = ScriptEvent::Kind::press;
    else if (verb == "release") e.kind = ScriptEvent::Kind::release;
    else if (verb == "type") e.kind = ScriptEvent::Kind::type;
    else return std::nullopt;
    switch (e.kind) {
        case ScriptEvent::Kind::key:
        case ScriptEvent::Kind::down:
        case ScriptEvent::Kind::up:
            if (!readKey()) return std::nullopt;
            break;
        case ScriptEvent::Kind::point:
        case ScriptEvent::Kind::move:
        case ScriptEvent::Kind::rightClick:
        case ScriptEvent::Kind::press:
        case ScriptEvent::Kind::release:
            if (!readPoint()) return std::nullopt;
            break;
        case ScriptEvent::Kind::click:
        case ScriptEvent::Kind::type:
            in >> std::ws;
            // Takes the rest of the line, so object names and typed text may contain spaces. The
            // blanks after the verb are skipped first, as getline would keep them.
            std::getline(in, e.text);
            if (e.text.empty()) return std::nullopt;
            break;
    }
    return e;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the logged number matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // Cuts at the first '#' wherever it stands, so a name or typed text cannot contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const size_t last = line.find_last_not_of(" \t\r");
        if (last == std::string::npos) continue;
        line.erase(last + 1);
        auto event = ParseLine(line, number);
        if (!event) {
            LogErrorf("input script line {} cannot be read: \"{}\"", number, line);
            return std::nullopt;
        }
        script.events_.push_back(std::move(*event));
    }
    // Stable, so events with equal times keep their order in the file, such as a down followed by
    // an up.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return script;
}

void InputScript::Feed(float now, Scene& scene) {
    // After a long step all overdue events are fed in one call. Nothing moves next_ back, so a
    // script plays once.
    for (; next_ < events_.size() && events_[next_].time <= now; ++next_) {
        const ScriptEvent& e = events_[next_];
        switch (e.kind) {
            case ScriptEvent::Kind::key:
                Input::FeedKey(e.key, true);
                Input::FeedKey(e.key, false);
                break;
            case ScriptEvent::Kind::down: Input::FeedKey(e.key, true); break;
            case ScriptEvent::Kind::up: Input::FeedKey(e.key, false); break;
            case ScriptEvent::Kind::point: Press(FromReference(e.point), 0); break;
            case ScriptEvent::Kind::rightClick: Press(FromReference(e.point), 1); break;
            case ScriptEvent::Kind::move: Input::FeedPointer(FromReference(e.point)); break;
            case ScriptEvent::Kind::press:
            case ScriptEvent::Kind::release:
                Input::FeedPointer(FromReference(e.point));
                Input::FeedMouseButton(0, e.kind == ScriptEvent::Kind::press);
                break;
            case ScriptEvent::Kind::type: Input::FeedText(e.text); break;
            case ScriptEvent::Kind::click: {
                // Looked up when the event is due, so the object may be created after the script
                // was loaded. If it is not found the click is dropped with a warning, not tried
                // again.
                GameObject* target = scene.Find(e.text);
                const auto point = target ? ScreenPoint::Of(*target) : std::nullopt;
                if (point)
                    Press(*point, 0);
                else
                    LogWarningf("input script line {}: no clickable object \"{}\"", e.line, e.text);
                break;
            }
        }
    }
}

void InputScript::FeedEachStep() {
    // Holds this object's address, so install the script only once it is in its final place;
    // moving it afterwards leaves the feeder on the old object.
    Input::SetFeeder([this] {
        // Without an active scene next_ stays put, and the events that came due meanwhile are fed
        // once there is one.
        if (Scene* scene = SceneManager::activeScene()) Feed(Time::unscaledTime(), *scene);
    });
}

std::optional<InputScript> InputScript::Load(const std::string& file) {
    const SafeFile::ReadResult read = SafeFile::Read(file, kMaxFileBytes);
    if (read.status != SafeFile::ReadStatus::ok) {
        LogErrorf("cannot read the input script \"{}\": {}", file,
                  read.status == SafeFile::ReadStatus::missing ? "there is no such file" : read.error);
        return std::nullopt;
    }
    // The view into the read bytes need not last, as Parse copies the text and the events own
    // their strings.
    return Parse({reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()});
}

}  // namespace df
