/*
 * Turns timed text scripts into input events and checks what Input reports after them. Parse gives
 * a script, or nothing when a line cannot be read; Feed hands over the events that are due, and
 * Input::NewFrame makes them visible. Each check of Input therefore needs Feed and then NewFrame.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/input/InputScript.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace df::test {
namespace {

struct Scripts : EngineTest {};

TEST_F(Scripts, EventsAreFedWhenTheirTimeComesInOrder) {
    auto script = InputScript::Parse("# a comment\n0.10 key Tab\n0.05 type 25  # trailing note\n0.30 point 0 0\n");
    ASSERT_TRUE(script.has_value());
    ASSERT_EQ(script->events().size(), 3u);
    EXPECT_EQ(script->events()[0].kind, ScriptEvent::Kind::type) << "sorted by time";
    // An event at exactly the fed time is already due: the text at 0.05 goes in while Tab at 0.10
    // waits.
    script->Feed(0.05f, *scene);
    Input::NewFrame();
    EXPECT_EQ(Input::inputString(), "25");
    EXPECT_FALSE(Input::GetKeyDown(Key::Tab));
    script->Feed(0.2f, *scene);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Tab));
    script->Feed(0.3f, *scene);
    Input::NewFrame();
    // A point event presses button 0 as well as moving the pointer.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().y, float(Screen::height)) << "reference points are top-left based";
    EXPECT_TRUE(script->finished());
}

// A finger held: down at one step, still down at the next, up where it was lifted.
TEST_F(Scripts, APressIsHeldUntilItsRelease) {
    auto script = InputScript::Parse("0.1 press 100 200\n0.9 release 120 200\n");
    ASSERT_TRUE(script.has_value());
    script->Feed(0.1f, *scene);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    script->Feed(0.5f, *scene);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    script->Feed(0.9f, *scene);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Script x counts on a 1920 wide reference: on a 960 wide screen 120 becomes 60, past the 50
    // of the press.
    EXPECT_GT(Input::mousePosition().x, 100 * float(Screen::width) / 1920) << "lifted where the finger went";
}

TEST_F(Scripts, UnreadableLinesAreRefused) {
    // Unknown keys and verbs, bad or negative times and missing arguments each leave the caller
    // with no script at all.
    for (const char* bad : {"1.0 key NoSuchKey", "x key Tab", "1.0 fly away", "1.0 point 5", "-1 key Tab", "1.0 click",
                            "1.0 press 5", "1.0 release"})
        EXPECT_FALSE(InputScript::Parse(bad).has_value()) << bad;
}

TEST_F(Scripts, ClickOnAMissingObjectIsLoggedNotFatal) {
    auto script = InputScript::Parse("0 click Nowhere");
    ASSERT_TRUE(script.has_value());
    // Parse gets no scene, so a missing object can only be noticed in Feed. Clearing first keeps
    // an older log entry from satisfying the check.
    LogBuffer::Clear();
    script->Feed(1, *scene);
    EXPECT_TRUE(LogBuffer::Contains("Nowhere"));
}

}  // namespace
}  // namespace df::test
