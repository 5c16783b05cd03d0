// The two buttons at the mothership: their pulses, the shrink when clicked, and when they pulse again.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "flow/ShipGoButton.h"
#include "flow/ShipUpgradeButton.h"
#include "tests/progression/ProgressionSceneTest.h"

namespace df {
namespace {

// Steps a mothership button through frames and reads the horizontal scale off its transform, since
// that one number shows the pulse, the shrink and the hiding alike. A click must bring the scale
// to zero and keep it there until Show is called, so the tests wait a further second before
// calling Show.
class ShipButtonsTest : public test::ProgressionSceneTest {
protected:
    float Scale(const Component& c) const { return c.transform().localScale().x; }
    // The lowest and highest scale over two seconds.
    std::pair<float, float> Range(const Component& c) {
        // Both start values lie outside the scales expected here, so the first frame's sample
        // replaces them.
        float low = 10, high = -10;
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            low = std::min(low, Scale(c));
            high = std::max(high, Scale(c));
        }
        return {low, high};
    }
};

TEST_F(ShipButtonsTest, TheLaunchButtonPulsesShrinksWhenClickedAndPulsesAgainOnlyWhenShown) {
    auto* button = Make<ShipGoButton>("ShipGoButton");
    auto [low, high] = Range(*button);
    EXPECT_NEAR(low, 0.85f, 0.01f);
    EXPECT_NEAR(high, 1.15f, 0.01f);

    button->OnMouseUpAsButton();
    // The cast drops a part frame, so one extra frame makes sure the whole shrink time has passed.
    Frames(int(ShipGoButton::kShrinkSeconds / kFrame) + 1);
    EXPECT_EQ(Scale(*button), 0);
    Frames(50);
    EXPECT_EQ(Scale(*button), 0) << "no pulse until the diamonds are moved";

    button->Show();
    std::tie(low, high) = Range(*button);
    EXPECT_NEAR(high, 1.15f, 0.01f);
}

TEST_F(ShipButtonsTest, TheUpgradeButtonStartsStillAndStaysAwayOnceClicked) {
    auto* button = Make<ShipUpgradeButton>("ShipUpgradeButton");
    auto [low, high] = Range(*button);
    // Low and high both exactly 1 means the scale did not move in a hundred frames.
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);

    button->OnMouseUpAsButton();
    Frames(int(ShipUpgradeButton::kShrinkSeconds / kFrame) + 1);
    EXPECT_EQ(Scale(*button), 0);
    Frames(50);
    EXPECT_EQ(Scale(*button), 0);

    button->Show();
    std::tie(low, high) = Range(*button);
    // The lower bound proves that Show began a pulse the fresh button did not have.
    EXPECT_NEAR(low, 1 - ShipUpgradeButton::kPulse, 0.01f);
    button->Hide();
    EXPECT_EQ(Scale(*button), 0);
}

}  // namespace
}  // namespace df
