// The ad hooks: a full-screen ad is requested 0.5 s after the canvas starts and 5 s after each ad
// shown, on scaled time; the SDK is a test double that records what it was asked.
#include <string>
#include <vector>

#include "ads/ADCanvas.h"
#include "ads/AdService.h"
#include "ads/DesktopAdService.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "scene/AdTemplates.h"
#include "tests/TestAssets.h"
#include "tests/engine/EngineFixture.h"

namespace df::test {
namespace {

// The tests drive an ad canvas frame by frame and compare the calls it makes with an expected
// list. The double appends one word per call to a single vector, so both the order and the number
// of requests are checked. The fixture puts the double and the canvas on one object and links a
// label to the canvas. Seconds turns a time into frames of 0.02 s. The last two tests build their
// own scene, one without a service and one from the registered template.
class RecordingAdService : public AdService {
public:
    std::vector<std::string> requests;
    void LoadFullScreenVideo() override { requests.push_back("load"); }
    void ShowFullScreenVideo() override { requests.push_back("show"); }
    void LoadRewardedVideo() override { requests.push_back("reward"); }
};

using Requests = std::vector<std::string>;

struct ADCanvasTest : EngineTest {
    ADCanvasTest() {
        LogBuffer::Clear();
        GameObject* object = scene->CreateGameObject("ADCanvas");
        // The service goes on before the canvas. The test without a service finds the warning as
        // soon as AddComponent returns, so the canvas must be able to find its service by then.
        ads = object->AddComponent<RecordingAdService>();
        canvas = object->AddComponent<ADCanvas>();
        label = scene->CreateGameObject("AdChanceText")->AddComponent<Text>();
        canvas->adChanceText = label;
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses no
    // frame: 4.9 s gives 245 frames.
    void Seconds(float seconds) { Frames(int(seconds / 0.02f + 0.5f)); }

    RecordingAdService* ads = nullptr;
    ADCanvas* canvas = nullptr;
    Text* label = nullptr;
};

TEST_F(ADCanvasTest, TheFirstFullScreenAdIsRequestedHalfASecondAfterStart) {
    Frames(1);
    EXPECT_EQ(ADCanvas::instance, canvas);
    EXPECT_EQ(canvas->adService, ads);
    EXPECT_FLOAT_EQ(canvas->adChance, -0.5f);
    // One frame has already run, so this reaches 21 frames or 0.42 s, short of the delay. The next
    // 0.2 s brings it to 31 frames or 0.62 s, past it.
    Seconds(0.4f);
    EXPECT_TRUE(ads->requests.empty());
    Seconds(0.2f);
    EXPECT_EQ(ads->requests, Requests{"load"});
    Seconds(10);
    EXPECT_EQ(ads->requests, Requests{"load"}) << "nothing more until an ad is shown";
}

TEST_F(ADCanvasTest, ShowingAnAdPreloadsTheNextFiveSecondsLaterAndShowsTheChance) {
    Seconds(1);
    // The first second has already brought the start-up "load", which is cleared so that the list
    // begins with the ad shown here.
    ads->requests.clear();
    canvas->ShowFullScreenAD();
    EXPECT_EQ(ads->requests, Requests{"show"});
    EXPECT_FLOAT_EQ(canvas->adChance, 0);
    EXPECT_EQ(label->text, "0");
    Seconds(4.9f);
    EXPECT_EQ(ads->requests, Requests{"show"});
    Seconds(0.2f);
    EXPECT_EQ(ads->requests, (Requests{"show", "load"}));
}

TEST_F(ADCanvasTest, TheDelaysRunOnScaledTime) {
    Time::timeScale = 0;
    Seconds(2);
    EXPECT_TRUE(ads->requests.empty()) << "paused, nothing is requested";
    Time::timeScale = 4;
    // Seven frames of 0.02 s at four times speed make 0.56 s, past the 0.5 s delay; unscaled they
    // would be 0.14 s.
    Frames(7);  // 0.56 s of game time
    EXPECT_EQ(ads->requests, Requests{"load"});
    // The time scale is static and would carry over to later code, so it is put back.
    Time::timeScale = 1;
}

TEST_F(ADCanvasTest, TheOtherRequestsGoStraightToTheService) {
    canvas->LoadRewardAD();
    canvas->LoadButtonClick();
    EXPECT_EQ(ads->requests, (Requests{"reward", "load"}));
}

TEST(ADCanvasWithoutService, RequestsAreDroppedWithOneWarning) {
    Scene scene;
    LogBuffer::Clear();
    auto* canvas = scene.CreateGameObject("ADCanvas")->AddComponent<ADCanvas>();
    // No frame has run yet: the warning comes from adding the canvas, not from the first request.
    EXPECT_TRUE(LogBuffer::Contains("no ad service"));
    canvas->ShowFullScreenAD();
    canvas->LoadRewardAD();
    EXPECT_FLOAT_EQ(canvas->adChance, 0);
}

TEST(ADCanvasTemplate, CarriesTheDesktopServiceAndTheChanceLabel) {
    Scene scene;
    Resources::SetRoot(TestAssetsDir());
    RegisterAdCanvasTemplate();
    LogBuffer::Clear();
    GameObject* made = Instantiate(Resources::LoadTemplate(GameManager::kAdCanvasTemplate));
    ASSERT_NE(made, nullptr);
    auto* canvas = made->GetComponent<ADCanvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(dynamic_cast<DesktopAdService*>(canvas->adService), nullptr);
    ASSERT_NE(canvas->adChanceText.get(), nullptr);
    canvas->ShowFullScreenAD();
    EXPECT_TRUE(LogBuffer::Contains("ad: show full-screen video")) << "the desktop build logs each request";
    EXPECT_EQ(canvas->adChanceText->text, "0");
    EXPECT_FALSE(canvas->adChanceText->gameObject().activeInHierarchy()) << "no stray \"0\" on screen after a refresh";
    // Any warning in the log fails the test, including one about a service or label the template
    // did not connect.
    for (const auto& line : LogBuffer::Lines()) EXPECT_NE(line.level, LogLevel::warning) << line.text;
}

}  // namespace
}  // namespace df::test
