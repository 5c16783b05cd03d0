// The window: letterboxing to 16:9, pointer coordinates, the event pump feeding input, F3 and quitting.
#include <cstring>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Backend.h"
#include "engine/backend/EventPump.h"
#include "engine/backend/Window.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/WorldRenderer.h"
#include "tests/backend/BackendFixture.h"

namespace df::test {
namespace {

// Feeds synthetic SDL events to an offscreen software window and checks what reaches the engine's
// input, overlay, quit flag and sound device. Events are pushed into SDL's queue first and take
// effect when the next Backend::Frame runs, so the tests push, run a frame and then look. Input
// and the quit flag are global, which is why the fixture resets them before a test. The letterbox
// test works on a Window directly and so starts and stops SDL itself.
struct WindowTest : ::testing::Test {
    WindowTest() {
        Input::Reset();
        Application::quitRequested = false;
        options.offscreen = options.software = true;
        options.audio = false;
        options.width = 640;
        options.height = 360;
    }
    // Cleared again so that the quit test leaves no request behind for whatever runs next in this
    // process.
    ~WindowTest() override { Application::quitRequested = false; }

    // SDL copies the event into its queue, so a local or reused event may be changed right after
    // the push.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void PushKey(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        Push(e);
    }

    BackendOptions options;
};

TEST_F(WindowTest, ATallWindowIsLetterboxedAndPointersMapIntoTheView) {
    options.width = 1000;
    options.height = 1000;
    // The hint has to come before SDL_Init, which is when the video driver is chosen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    {
        // The inner scope destroys the window before SDL_Quit is called.
        Window window;
        ASSERT_TRUE(window.Open(options));
        const SDL_Rect view = window.viewport();
        EXPECT_EQ(view.w, 1000);
        // 1000 * 9 / 16 is 562.5, cut to 562; the remaining 438 rows are split into bars of 219
        // above and below.
        EXPECT_EQ(view.h, 562);
        EXPECT_EQ(view.y, (1000 - 562) / 2);
        EXPECT_EQ(Screen::width, 1000);
        EXPECT_EQ(Screen::height, 562);
        struct Case {
            int x, y;
            SDL_FPoint expected;  // origin bottom-left of the view
        };
        // Window y counts down from the top and view y up from the bottom: 319 in the window lies
        // 100 below the view's top edge, so 562 - 100 = 462. The view's lower edge, 781, gives 0.
        for (auto [x, y, expected] : {Case{0, view.y, {0, 562}}, Case{500, view.y + 562, {500, 0}},
                                      Case{250, view.y + 100, {250, 462}}}) {
            const SDL_FPoint p = window.ToViewPixels(x, y);
            EXPECT_FLOAT_EQ(p.x, expected.x);
            EXPECT_FLOAT_EQ(p.y, expected.y);
        }
    }
    SDL_Quit();
}

TEST_F(WindowTest, TheEventPumpFeedsKeysButtonsWheelPointerAndText) {
    Backend backend;
    ASSERT_TRUE(backend.Open(options));
    Scene scene;
    PushKey(SDLK_d, true);
    PushKey(SDLK_TAB, true);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 60;
    Push(e);
    // SDL_Event is a union, so it is cleared before each new kind; otherwise bytes of the last
    // event would be read as fields of the next.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 60;
    Push(e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    // Only the fractional wheel field is set and the integer one stays 0, so the 2 expected below
    // must come from here.
    e.wheel.preciseY = 2;
    Push(e);
    e = {};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "\xE9\x80\x9F");
    Push(e);
    ASSERT_TRUE(backend.Frame(scene, 0.02f));  // one tick, which samples the input
    EXPECT_TRUE(Input::GetKeyDown(Key::D));
    EXPECT_TRUE(Input::GetKeyDown(Key::Tab));
    // The engine counts the right button as 1, while SDL's own constant for it is 3.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 300);  // 360 high, from the bottom
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2);
    EXPECT_EQ(Input::inputString(), "\xE9\x80\x9F");
    PushKey(SDLK_d, false);
    backend.Frame(scene, 0.02f);
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
    EXPECT_FALSE(Input::GetKey(Key::D));
}

TEST_F(WindowTest, KeysMapToTheEnginesNames) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // Both ends of the letter, digit and function key ranges are tried, and a key without an
    // engine name must give None.
    for (auto [sdl, key] : {Case{SDLK_a, Key::A}, Case{SDLK_z, Key::Z}, Case{SDLK_0, Key::Alpha0}, Case{SDLK_9, Key::Alpha9},
                            Case{SDLK_F1, Key::F1}, Case{SDLK_F12, Key::F12}, Case{SDLK_ESCAPE, Key::Escape},
                            Case{SDLK_RETURN, Key::Return}, Case{SDLK_SPACE, Key::Space}, Case{SDLK_CAPSLOCK, Key::None}})
        EXPECT_EQ(KeyFromSdl(sdl), key) << Input::KeyName(key);
}

TEST_F(WindowTest, F3TogglesTheOverlayAndAltEnterIsNotTheGamesReturn) {
    Backend backend;
    ASSERT_TRUE(backend.Open(options));
    Scene scene;
    backend.Frame(scene, 1.0f / 60);
    // Vertex count of the empty scene without the overlay, the baseline for the comparison after
    // F3.
    const size_t plain = Graphics::frame().vertices.size();
    PushKey(SDLK_F3, true);
    PushKey(SDLK_RETURN, true, KMOD_LALT);
    backend.Frame(scene, 1.0f / 60);
    EXPECT_TRUE(backend.overlayVisible());
    EXPECT_GT(Graphics::frame().vertices.size(), plain + 40);  // a panel and lines of text
    EXPECT_FALSE(Input::GetKeyDown(Key::Return));
    // The key is released before it is pressed again, so the second press counts as a new one and
    // hides the overlay.
    PushKey(SDLK_F3, false);
    PushKey(SDLK_F3, true);
    backend.Frame(scene, 1.0f / 60);
    EXPECT_FALSE(backend.overlayVisible());
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
    Backend backend;
    ASSERT_TRUE(backend.Open(options));
    Scene scene;
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    // A quit event shows in two ways: the frame returns false, which ends a loop built on it, and
    // the global flag is set.
    EXPECT_FALSE(backend.Frame(scene, 1.0f / 60));
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(WindowTest, FocusLossMutesTheSoundDevice) {
    Backend backend;
    ASSERT_TRUE(backend.Open(options));
    // A silent device that plays nothing and only remembers the last mute state it was given.
    struct Recorder final : AudioDevice {
        VoiceId Play(const AudioClip&, float, bool) override { return 0; }
        void Stop(VoiceId) override {}
        void SetVolume(VoiceId, float) override {}
        bool IsPlaying(VoiceId) const override { return false; }
        void SetMuted(bool m) override { muted = m; }
        bool muted = false;
    };
    auto recorder = std::make_unique<Recorder>();
    // Ownership moves to AudioDevice on the next line, so this pointer may be read only until the
    // device is replaced at the end.
    Recorder* seen = recorder.get();
    AudioDevice::Install(std::move(recorder));
    Scene scene;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
    backend.Frame(scene, 1.0f / 60);
    EXPECT_TRUE(seen->muted);
    // The event keeps its window type; only the kind of window change differs for the second push.
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(e);
    backend.Frame(scene, 1.0f / 60);
    EXPECT_FALSE(seen->muted);
    AudioDevice::Install(nullptr);
}

}  // namespace
}  // namespace df::test
