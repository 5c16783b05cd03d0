// The desktop front end: window, renderer, fonts, sound device and event pump, all through SDL.
// The only header outside engine/backend/ that mentions the backend; it does not include SDL.
//
//   df::Backend backend;
//   if (!backend.Open(options)) return 1;   // before the scene is built, so its sounds reach the device
//   BuildMainScene(scene);
//   backend.Run();                          // ticks Scene::current() until Application::Quit()
//
//   Screenshots: Open({.offscreen = true, .software = true}), build, RenderFrames(scene, n), SaveScreenshot(file);
//   or tick the scene yourself with Present as its render step, then SaveScreenshot(file).
#pragma once
#include <memory>
#include <string>

namespace df {

class Scene;

struct BackendOptions {
    int width = 1280, height = 720;  // window size in screen points
    bool fullscreen = false;
    std::string title = "Deepfield";
    bool offscreen = false;  // SDL's offscreen video driver: no display needed
    bool software = false;   // the software renderer instead of the accelerated one
    bool vsync = true;
    int frameCap = 60;       // frames per second when vsync is not available
    bool audio = true;       // open the sound device; without one the game plays silently
};

class Backend {
public:
    Backend();
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Opens SDL, the window and renderer, installs the font provider and the sound device. False only
    // when no window or renderer can be made at all (logged); a missing sound device is not an error.
    bool Open(const BackendOptions& options);
    void Close();
    bool isOpen() const;

    // Plays until Application::Quit(): real frame times, vsync or the frame cap. In a browser it hands
    // the loop to the page's frame callback and returns at once.
    void Run();
    // One frame of that loop: the current scene's frame, then a scene load asked for during it.
    // False once the game should quit.
    bool Step(float realSeconds);
    // One frame: events, the scene's tick, drawing, present. False once the game should quit.
    bool Frame(Scene& scene, float realSeconds);
    // Frames of a fixed length, as a screenshot run wants them.
    void RenderFrames(Scene& scene, int frames, float secondsPerFrame = 1.0f / 60.0f);
    // Draws the frame's draw list and shows it: the render step of a frame ticked by someone else.
    void Present();
    // Draws the last frame again and writes it as a PNG; false (logged) when that fails.
    bool SaveScreenshot(const std::string& file);

    // Facts for tests and the debug overlay.
    std::string rendererName() const;
    int drawCallsLastFrame() const;
    bool overlayVisible() const;
    void SetOverlayVisible(bool visible);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Renders the scene offscreen with the software renderer for the given frames and writes a PNG.
bool RenderScreenshot(Scene& scene, int frames, const std::string& file, int width = 1280, int height = 720);

}  // namespace df
