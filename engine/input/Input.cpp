/*
 * Queues fed events and turns them into a snapshot that the getters read for one frame. The Feed
 * methods only append to the queue; NewFrame runs the feeder, clears the one-frame values, then
 * applies events in order until one has to wait for the next frame. Held keys, held buttons and
 * the pointer position carry over between frames. All of it is file-level state shared by the
 * static methods and used without locking, so feeding, sampling and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <variant>

namespace df {
namespace {
constexpr int kKeys = int(Key::Count);
constexpr int kButtons = 3;

struct KeyEvent { Key key; bool down; };
struct ButtonEvent { int button; bool down; };
struct PointerMove { Vec2 position; };
struct ScrollEvent { Vec2 delta; };
struct TextEvent { std::string text; };
using Event = std::variant<KeyEvent, ButtonEvent, PointerMove, ScrollEvent, TextEvent>;

struct State {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
    Vec2 pointer;
    Vec2 scroll;
    std::string text;
    bool pointerMoved = false;
};

State state;
std::deque<Event> queue;
std::function<void()> feeder;

// Indexed by Key, so the order must match the enum exactly; a name left out shifts all later ones.
constexpr std::array<std::string_view, kKeys> kNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",
    "Alpha8", "Alpha9", "Space", "Return", "KeypadEnter", "Escape", "Tab", "Backspace", "Delete", "LeftArrow",
    "RightArrow", "UpArrow", "DownArrow", "Home", "End", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Pause"};

// Rejects None as well as Count. The Feed methods filter with these tests, which lets NewFrame
// index its arrays unchecked.
bool Valid(Key key) { return int(key) > 0 && int(key) < kKeys; }
bool Valid(int button) { return button >= 0 && button < kButtons; }
}  // namespace

bool Input::GetKey(Key key) { return Valid(key) && state.held[int(key)]; }
bool Input::GetKeyDown(Key key) { return Valid(key) && state.down[int(key)]; }
bool Input::GetKeyUp(Key key) { return Valid(key) && state.up[int(key)]; }
bool Input::anyKeyDown() {
    for (bool d : state.down)
        if (d) return true;
    for (bool d : state.buttonDown)
        if (d) return true;
    return false;
}
bool Input::GetMouseButton(int b) { return Valid(b) && state.buttonHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return Valid(b) && state.buttonDown[b]; }
bool Input::GetMouseButtonUp(int b) { return Valid(b) && state.buttonUp[b]; }
Vec3 Input::mousePosition() { return {state.pointer.x, state.pointer.y, 0}; }
Vec2 Input::mouseScrollDelta() { return state.scroll; }
const std::string& Input::inputString() { return state.text; }

// The frame of the release still counts as a touch, so that a reader gets to see Ended.
int Input::touchCount() { return state.buttonHeld[0] || state.buttonUp[0] ? 1 : 0; }

Touch Input::GetTouch(int index) {
    Touch touch;
    if (index != 0 || touchCount() == 0) return touch;
    touch.position = state.pointer;
    // The order matters: a touch that starts and moves in the same frame reports Began.
    touch.phase = state.buttonDown[0]   ? TouchPhase::Began
                  : state.buttonUp[0]   ? TouchPhase::Ended
                  : state.pointerMoved ? TouchPhase::Moved
                                        : TouchPhase::Stationary;
    return touch;
}

void Input::FeedKey(Key key, bool down) {
    if (Valid(key)) queue.push_back(KeyEvent{key, down});
}
void Input::FeedMouseButton(int button, bool down) {
    if (Valid(button)) queue.push_back(ButtonEvent{button, down});
}
void Input::FeedPointer(Vec2 position) { queue.push_back(PointerMove{position}); }
void Input::FeedScroll(Vec2 delta) { queue.push_back(ScrollEvent{delta}); }
void Input::FeedText(std::string_view utf8) { queue.push_back(TextEvent{std::string(utf8)}); }

void Input::SetFeeder(std::function<void()> f) { feeder = std::move(f); }

void Input::NewFrame() {
    // Runs before the queue is drained, so what it feeds can take effect in this same frame.
    if (feeder) feeder();
    state.down.fill(false);
    state.up.fill(false);
    state.buttonDown.fill(false);
    state.buttonUp.fill(false);
    state.scroll = {};
    state.text.clear();
    state.pointerMoved = false;
    // A key or button changes at most once a frame, so a press and release fed together
    // are seen on two frames, as a player's would be.
    std::array<bool, kKeys> keyChanged{};
    std::array<bool, kButtons> buttonChanged{};
    while (!queue.empty()) {
        Event& event = queue.front();
        if (auto* k = std::get_if<KeyEvent>(&event)) {
            const int i = int(k->key);
            // Stopping leaves this event and all behind it queued, which keeps their order. A down
            // and up fed together give down on this frame, then up with held false on the next.
            if (keyChanged[i]) break;
            // A repeated down for a key already held changes nothing, so it raises no second
            // GetKeyDown.
            if (state.held[i] != k->down) {
                keyChanged[i] = true;
                (k->down ? state.down : state.up)[i] = true;
                state.held[i] = k->down;
            }
        } else if (auto* b = std::get_if<ButtonEvent>(&event)) {
            if (buttonChanged[b->button]) break;
            if (state.buttonHeld[b->button] != b->down) {
                buttonChanged[b->button] = true;
                (b->down ? state.buttonDown : state.buttonUp)[b->button] = true;
                state.buttonHeld[b->button] = b->down;
            }
        } else if (auto* p = std::get_if<PointerMove>(&event)) {
            if (buttonChanged[0] || buttonChanged[1]) break;  // a move after a press belongs to the next frame
            // Accumulated over the frame, so a pointer that moves away and comes back still counts
            // as moved.
            state.pointerMoved = state.pointerMoved || !(p->position == state.pointer);
            state.pointer = p->position;
        } else if (auto* s = std::get_if<ScrollEvent>(&event)) {
            state.scroll += s->delta;
        } else if (auto* t = std::get_if<TextEvent>(&event)) {
            state.text += t->text;
        }
        // Removed only after use, since the pointers taken above refer into the front event.
        queue.pop_front();
    }
}

// Drops the feeder too, so a script has to be installed again afterwards.
void Input::Reset() {
    state = State{};
    queue.clear();
    feeder = nullptr;
}

Key Input::KeyFromName(std::string_view name) {
    for (int i = 1; i < kKeys; ++i)
        if (kNames[i] == name) return Key(i);
    // The table knows digits only as "Alpha7", so a bare "7" is mapped here by adding 7 to Alpha0.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Key(int(Key::Alpha0) + (name[0] - '0'));
    if (name == "Enter") return Key::Return;
    return Key::None;
}

std::string_view Input::KeyName(Key key) { return Valid(key) ? kNames[int(key)] : kNames[0]; }

}  // namespace df
