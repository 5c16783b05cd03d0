/*
 * Feeds raw events to the static Input state and reads them back frame by frame. Fed events wait
 * for NewFrame, which also ends the down, up and text results of the frame before. The state is
 * shared, so each test starts with Reset.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace df {
namespace {

// Events keep their order; one that would change a key or button a second time waits a frame.
TEST(InputState, PressAndReleaseFedTogetherAreSeenOnTwoFrames) {
    Input::Reset();
    Input::FeedPointer({100, 200});
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    // Tab down waits behind the mouse release although Tab itself has not changed yet, because
    // letting it pass would break the order.
    Input::FeedKey(Key::Tab, true);
    Input::FeedKey(Key::Tab, false);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyDown(Key::Tab));
    EXPECT_EQ(Input::mousePosition().x, 100);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(Key::Tab));
    // The touch follows button 0: Began with the press, Ended with the release, gone one frame
    // later.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Tab));
    EXPECT_EQ(Input::touchCount(), 0);
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Tab));
}

TEST(InputState, TextAndKeyNames) {
    Input::Reset();
    Input::FeedText("25");
    Input::FeedText("0");
    Input::NewFrame();
    EXPECT_EQ(Input::inputString(), "250");
    Input::NewFrame();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::KeyFromName("Return"), Key::Return);
    EXPECT_EQ(Input::KeyFromName("5"), Key::Alpha5);
    EXPECT_EQ(Input::KeyFromName("nonsense"), Key::None);
    EXPECT_EQ(Input::KeyName(Key::F11), "F11");
}

}  // namespace
}  // namespace df
