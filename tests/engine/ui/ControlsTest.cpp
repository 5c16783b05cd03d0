/*
 * Drives buttons, toggles, sliders and input fields with simulated mouse and keyboard input, and
 * checks both their state and what they show. Tests lay out boxes around the middle of the screen,
 * run a frame, then click, drag or type and read the values and the calls their listeners
 * recorded. The slider and input field fixtures build the child objects and connect them to the
 * control by hand before that first frame.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestSupport.h"

namespace df::test {
namespace {

using ControlsTest = UITest;

TEST_F(ControlsTest, ButtonCallsItsListenersWhenClicked) {
    GameObject* object = Box("button", {0, 0}, {200, 80});
    Button* button = object->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();
    Click(kCentre);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    Click(kCentre);
    EXPECT_EQ(clicks, 1);

    button->interactable = true;
    CanvasGroup* group = object->AddComponent<CanvasGroup>();
    // The button's own flag is true again here: a group that is not interactable is enough to
    // block the click.
    group->interactable = false;
    Click(kCentre);
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    Click(kCentre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ButtonTintsOnHoverAndPressAndGivesALittle) {
    GameObject* object = Box("button", {0, 0}, {200, 80});
    Button* button = object->AddComponent<Button>();
    Image* image = object->GetComponent<Image>();
    Time::timeScale = 0;  // the feedback runs on real time
    Frame();
    EXPECT_EQ(image->tint, button->colors.normalColor);
    MoveTo(kCentre);
    // Ten frames give the tint time to reach its end value, which is compared exactly.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(image->tint, button->colors.highlightedColor);
    Press(kCentre);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(image->tint, button->colors.pressedColor);
    EXPECT_FLOAT_EQ(RectTransform::Of(*object).displayScale(), button->pressedScale);
    Release(kCentre);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(RectTransform::Of(*object).displayScale(), 1);
    // The pointer is still over the button, so it goes back to the highlighted colour and not to
    // the normal one.
    EXPECT_EQ(image->tint, button->colors.highlightedColor);
}

TEST_F(ControlsTest, PressedButtonStillClicksAtItsEdge) {
    GameObject* object = Box("button", {0, 0}, {200, 80});
    int clicks = 0;
    object->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frame();
    // The box reaches 100 by 40 from its centre, so this point is one unit inside its corner. A
    // button drawn smaller can leave the point outside the drawing, and the release must still
    // count as a click.
    const Vec2 edge = At(99, 39);
    Press(edge);
    for (int i = 0; i < 10; ++i) Frame();  // drawn smaller by now
    Release(edge);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    GameObject* object = Box("toggle", {0, 0}, {60, 60});
    GameObject* check = Box("check", {0, 0}, {40, 40}, object);
    Toggle* toggle = object->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Image>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Frame();
    EXPECT_TRUE(toggle->isOn());
    Click(kCentre);  // lands on the checkmark, bubbles to the toggle
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->GetComponent<Image>()->enabled());
    Click(kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->GetComponent<Image>()->enabled());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    toggle->SetIsOn(true);  // no change, no call
    toggle->SetIsOnWithoutNotify(false);
    // The second call does change the state and hides the checkmark, but tells no listener, so the
    // count stays at 2.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(check->GetComponent<Image>()->enabled());
}

class SliderTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* object = Box("slider", {0, 0}, {400, 40});
        slider = object->AddComponent<Slider>();
        GameObject* fillArea = Box("fillArea", {0, 0}, {0, 0}, object);
        // The areas span the whole slider, so a fraction of the value range is the same fraction
        // of its 400 units.
        RectTransform::Of(*fillArea).FillParent();
        GameObject* fill = Box("fill", {0, 0}, {0, 0}, fillArea);
        RectTransform::Of(*fill).FillParent();
        GameObject* handleArea = Box("handleArea", {0, 0}, {0, 0}, object);
        RectTransform::Of(*handleArea).FillParent();
        GameObject* handle = Box("handle", {0, 0}, {20, 40}, handleArea);
        slider->fillRect = &RectTransform::Of(*fill);
        slider->handleRect = &RectTransform::Of(*handle);
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        Frame();
    }
    // Screen point at a fraction of the way along the slider.
    static Vec2 Along(float t) { return At(-200 + 400 * t, 0); }

    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, PressSetsTheValueAndDraggingFollows) {
    slider->minValue = 0;
    slider->maxValue = 10;
    Press(Along(0.25f));
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    MoveTo(Along(0.75f));
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    MoveTo(At(900, 0));  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Release(At(900, 0));
    MoveTo(Along(0.5f));  // no longer held
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // The release and the move after it leave the value alone, so they add no entry.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10}));
}

TEST_F(SliderTest, FillAndHandleShowTheValue) {
    slider->SetValue(0.3f);
    Frame();
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 0.3f);
    EXPECT_NEAR(slider->handleRect->screenCenter().x, Along(0.3f).x, 1e-3f);
    Vec2 corners[4];
    slider->fillRect->GetScreenCorners(corners);
    // Corners 0 and 2 are opposite each other, so their distance in x is the width of the fill:
    // 0.3 of 400 is 120.
    EXPECT_NEAR(corners[2].x - corners[0].x, 120, 1e-3f);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotJump) {
    slider->SetValue(0.5f);
    Frame();
    // The handle is 20 wide, so 6 from its centre is still on it. The slider keeps that offset
    // while dragging; taking the pointer's place as the value would give 0.515 here and 0.615
    // after the move.
    Press(Along(0.5f) + Vec2{6, 0});  // on the handle, right of its centre
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    MoveTo(Along(0.6f) + Vec2{6, 0});
    EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
}

TEST_F(SliderTest, WholeNumbersAndLimitsHoldTheValue) {
    slider->minValue = 1;
    slider->maxValue = 5;
    slider->wholeNumbers = true;
    struct Case {
        float set, value;
    };
    // Values go to the nearest whole number and are held between 1 and 5, so -3 becomes 1 and 99
    // becomes 5.
    for (auto [set, value] : {Case{2.4f, 2}, {2.6f, 3}, {-3, 1}, {99, 5}}) {
        slider->SetValue(set);
        EXPECT_FLOAT_EQ(slider->value(), value) << "set " << set;
    }
    // 1 + 0.9 * 4 is 4.6, which rounds to 5: a press follows the same rule as SetValue.
    Press(Along(0.9f));  // 4.6 on the track
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

class InputFieldTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* object = Box("field", {0, 0}, {300, 50});
        field = object->AddComponent<InputField>();
        GameObject* label = Box("label", {0, 0}, {280, 40}, object);
        label->GetComponent<Image>()->SetEnabled(false);
        field->textComponent = label->AddComponent<Text>();
        GameObject* hint = CreateUIObject("hint", &object->transform());
        field->placeholder = hint->AddComponent<Text>();
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onSubmit.AddListener([this](const std::string& t) { submitted.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        Frame();
    }
    void Type(const std::string& text) {
        // Fed text reaches the field when a frame runs, so the frame must come before a test looks
        // at the result.
        Input::FeedText(text);
        Frame();
    }
    // Inside this fixture the plain name Key means this method, so the type is written df::Key.
    // Key::Return in the tests still finds the enum, because a name before :: is looked up only as
    // a type or namespace.
    void Key(df::Key key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        Frame();
        Frame();
    }

    InputField* field = nullptr;
    std::vector<std::string> changes, submitted, ended;
};

TEST_F(InputFieldTest, TypingGoesInOnlyOnceFocusedByAClick) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Click(kCentre);
    EXPECT_TRUE(field->isFocused());
    Type("25");
    Type("0");
    EXPECT_EQ(field->text(), "250");
    EXPECT_EQ(field->textComponent->text, "250");
    EXPECT_FALSE(field->placeholder->enabled());
    // One change is reported for each piece of text fed, not for each character, and what was
    // typed before the click is not kept for later.
    EXPECT_EQ(changes, (std::vector<std::string>{"25", "250"}));
}

TEST_F(InputFieldTest, ReturnSubmitsAndEndsTheEdit) {
    field->ActivateInputField();
    Type("abc");
    Key(Key::Return);
    EXPECT_EQ(submitted, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
    EXPECT_FALSE(field->isFocused());
    Type("d");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, ClickElsewhereEndsTheEditWithoutSubmitting) {
    Click(kCentre);
    Type("x");
    Click(At(500, 300));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(submitted.empty());
}

TEST_F(InputFieldTest, IntegerContentTakesDigitsAndALeadingMinus) {
    field->contentType = ContentType::integerNumber;
    field->ActivateInputField();
    struct Case {
        const char* typed;
        const char* text;
    };
    // The cases build on one another: the a is dropped from 25a, a minus is refused behind 25, and
    // of x9 only the 9 is added.
    for (auto [typed, text] : {Case{"25a", "25"}, {"-", "25"}, {"x9", "259"}}) {
        Type(typed);
        EXPECT_EQ(field->text(), text) << "after typing " << typed;
    }
    field->SetText("");
    Type("-4-2");
    EXPECT_EQ(field->text(), "-42");
    // Text set from code passes the same filter as typed text, so nothing of this remains.
    field->SetText("abc");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    field->ActivateInputField();
    // Each of these four characters takes three bytes in UTF-8; the first three are kept, nine
    // bytes in all. Backspace then removes one whole character, which leaves room for x but not
    // for y.
    Type("速度升级");
    EXPECT_EQ(field->text(), "速度升");
    Key(Key::Backspace);
    EXPECT_EQ(field->text(), "速度");
    Type("xy");
    EXPECT_EQ(field->text(), "速度x");
}

TEST_F(InputFieldTest, CaretBlinksOnRealTimeWhilePaused) {
    Time::timeScale = 0;
    field->caretBlinkRate = 1;  // lit for half a second, dark for half
    field->ActivateInputField();
    // The checks fall 0.1, 0.6 and 1.1 s after activation: lit, dark, and lit again in the next
    // cycle.
    Frame(0.1f);
    EXPECT_TRUE(field->caretVisible());
    Frame(0.5f);
    EXPECT_FALSE(field->caretVisible());
    Frame(0.5f);
    EXPECT_TRUE(field->caretVisible());
    Type("a");  // typing lights it again at once
    EXPECT_TRUE(field->caretVisible());
}

}  // namespace
}  // namespace df::test
