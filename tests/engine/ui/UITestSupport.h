// A scene with one canvas on a 1920 x 1080 screen (canvas units are pixels), and a player's pointer.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tween.h"

namespace df::test {

// Writes every pointer event it gets as "<event> <object>".
class PointerLog final : public Component {
public:
    // Must be set before the first event arrives, because Write uses it without a check. Logged
    // points it at the fixture's list.
    std::vector<std::string>* log = nullptr;
    // Every callback returns this value, so a test can choose whether the object reports events as
    // handled.
    bool handles = true;

    bool OnPointerEnter(PointerEvent&) override { return Write("enter"); }
    bool OnPointerExit(PointerEvent&) override { return Write("exit"); }
    bool OnPointerDown(PointerEvent&) override { return Write("down"); }
    bool OnPointerUp(PointerEvent&) override { return Write("up"); }
    bool OnPointerClick(PointerEvent& e) override {
        // Kept apart from the text log, whose entries have no room for a count.
        lastClickCount = e.clickCount;
        return Write("click");
    }
    int lastClickCount = 0;

private:
    bool Write(const char* what) {
        log->push_back(std::string(what) + " " + gameObject().name);
        return handles;
    }
};

class UITest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;  // one gameplay tick a frame, so each frame samples input
    static constexpr Vec2 kCentre{960, 540};

    void SetUp() override {
        // Screen size and the static systems are set before the scene exists, so the new canvas
        // and its components start from known values and not from the last test's.
        Screen::width = 1920;
        Screen::height = 1080;
        Time::Reset();
        Input::Reset();
        Tween::Clear();
        EventSystem::Reset();
        scene = std::make_unique<Scene>();
        canvasObject = scene->CreateGameObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        // The scene goes first, so anything its objects do while being destroyed happens before
        // the event system and the input are reset.
        scene.reset();
        EventSystem::Reset();
        Input::Reset();
        // Restores the size for tests that changed it.
        Screen::width = 1920;
        Screen::height = 1080;
    }

    // An image of the given size whose centre sits at offset from its parent's centre.
    GameObject* Box(const std::string& name, Vec2 offset, Vec2 size, GameObject* parent = nullptr) {
        // Without a parent the box hangs directly under the canvas.
        GameObject* object = CreateUIObject(name, &(parent ? parent : canvasObject)->transform());
        object->AddComponent<Image>();
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return object;
    }
    // All logged objects write to the same list, so a test can check the order of events across
    // objects.
    PointerLog* Logged(GameObject* object, bool handles = true) {
        PointerLog* l = object->AddComponent<PointerLog>();
        l->log = &log;
        l->handles = handles;
        return l;
    }

    void Frame(float seconds = kFrame) { scene->Tick(seconds); }
    void MoveTo(Vec2 screen) {
        // Input is fed before the frame, so the tick that follows already sees it.
        Input::FeedPointer(screen);
        Frame();
    }
    void Press(Vec2 screen) {
        Input::FeedPointer(screen);
        Input::FeedMouseButton(0, true);
        Frame();
    }
    void Release(Vec2 screen) {
        Input::FeedPointer(screen);
        Input::FeedMouseButton(0, false);
        Frame();
    }
    // Takes two frames, one with the button down and one with it up, so each state is sampled.
    void Click(Vec2 screen) {
        Press(screen);
        Release(screen);
    }
    // Screen point at an offset from the screen's centre.
    static Vec2 At(float x, float y) { return kCentre + Vec2{x, y}; }

    // The scene owns the objects; canvasObject and canvas only point into it and are no longer
    // valid once it is reset or replaced.
    std::unique_ptr<Scene> scene;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace df::test
