/*
 * Checks work that runs across fixed steps: coroutines, delayed named calls and tweens, plus the
 * cutting of tagged text. Small components append to a log or raise a counter, a test starts them
 * on an object in the fixture's scene, Frames moves the game on, and the log then shows how far
 * each one got. A default frame is one step of 0.02 s at normal speed, so a wait of 0.1 s takes
 * five. Setting the shared time scale to 0 halts the scaled clock and leaves the real-time one
 * running.
 */
#include "tests/engine/EngineFixture.h"

#include <stdexcept>

namespace df::test {
namespace {

struct Sequencer : Component {
    std::vector<std::string> log;
    int step = 0;

    // Waits once on each clock for the same length, so the number of log entries tells where it
    // stands: 1 in the scaled wait, 2 in the real-time wait, 3 when finished.
    Routine Steps(float seconds) {
        log.push_back("begin");
        co_await Wait(seconds);
        log.push_back("after wait");
        co_await WaitRealtime(seconds);
        log.push_back("after realtime");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await Wait(0.04f);
        log.push_back("inner done");
    }
    // Inner runs as part of this routine: its first entry is logged at once, and the entry here
    // only after its 0.04 s wait, two steps, is over.
    Routine Outer() {
        co_await Inner();
        log.push_back("outer done");
    }
    Routine CountSteps() {
        co_await Wait(0.5f);
        // The count is read on resuming, when FixedUpdate of that same step has already raised it.
        log.push_back("at " + std::to_string(step));
    }
    void FixedUpdate() override { ++step; }
};

struct Routines : EngineTest {
    // Owned by the scene, so it dangles once its object is destroyed or the scene is replaced.
    Sequencer* seq = nullptr;
    Routines() { seq = scene->CreateGameObject("s")->AddComponent<Sequencer>(); }
};

TEST_F(Routines, RunsToTheFirstWaitInsideStartCoroutine) {
    seq->StartCoroutine(seq->Steps(0.1f));
    EXPECT_EQ(seq->log, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, HalfSecondWaitEndsOnTheTwentyFifthStep) {
    Frames(1);  // the wait starts after one step
    seq->StartCoroutine(seq->CountSteps());
    Frames(30);
    ASSERT_EQ(seq->log.size(), 1u);
    EXPECT_EQ(seq->log[0], "at 26") << "started after step 1, 25 more steps";
}

TEST_F(Routines, ScaledWaitStandsStillWhilePausedButRealtimeWaitGoesOn) {
    seq->StartCoroutine(seq->Steps(0.1f));
    Time::timeScale = 0;
    Frames(20);
    EXPECT_EQ(seq->log.size(), 1u) << "scaled wait must not end while paused";
    Time::timeScale = 1;
    // Five of these frames end the 0.1 s wait and the sixth already counts towards the real-time
    // one, which then ends within the six paused frames below.
    Frames(6);
    ASSERT_EQ(seq->log.size(), 2u);
    Time::timeScale = 0;
    Frames(6);
    EXPECT_EQ(seq->log.size(), 3u) << "a realtime wait ends while paused";
}

TEST_F(Routines, WaitsScaleWithTheGameSpeed) {
    for (float scale : {1.0f, 2.0f, 4.0f}) {
        Time::timeScale = scale;
        seq->log.clear();
        seq->StartCoroutine(seq->Steps(0.4f));
        // At scales 1, 2 and 4 this gives 20, 10 and 5 frames. The added half rounds to the
        // nearest whole number, as the float division may land just below it and the cast cuts off
        // the fraction.
        const int frames = int(0.4f / (0.02f * scale) + 0.5f);
        Frames(frames - 1);
        EXPECT_EQ(seq->log.size(), 1u) << "scale " << scale;
        Frames(1);
        EXPECT_EQ(seq->log.size(), 2u) << "scale " << scale;
        // Lets the real-time wait of 0.4 s, 20 frames at any of these scales, run out; a routine
        // left over would write into the next round's log.
        Frames(40);
    }
}

TEST_F(Routines, AwaitingARoutineRunsItInside) {
    seq->StartCoroutine(seq->Outer());
    Frames(5);
    EXPECT_EQ(seq->log, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(Routines, DeactivationAndDestructionStopRoutines) {
    seq->StartCoroutine(seq->Outer());
    seq->gameObject().SetActive(false);
    Frames(10);
    // Activating the object again does not resume what deactivation stopped: neither the awaited
    // routine nor the one awaiting it logs anything more.
    seq->gameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(seq->log, (std::vector<std::string>{"inner"}));
    seq->StartCoroutine(seq->Steps(0.1f));
    Destroy(&seq->gameObject());
    Frames(20);  // nothing may touch the freed component
    EXPECT_EQ(scene->runningRoutines(), 0u);
}

TEST_F(Routines, StopCoroutineStopsOnlyThatOne) {
    const Coroutine a = seq->StartCoroutine(seq->Steps(0.1f));
    seq->StartCoroutine(seq->CountSteps());
    seq->StopCoroutine(a);
    Frames(40);
    EXPECT_EQ(seq->log.back().rfind("at ", 0), 0u);
    EXPECT_EQ(std::count(seq->log.begin(), seq->log.end(), "after wait"), 0);
}

// Handles are found among many, some already gone: a stale or empty handle stops nothing.
TEST_F(Routines, StopCoroutineFindsItsOneAmongMany) {
    std::vector<Sequencer*> owners;
    std::vector<Coroutine> handles;
    for (int i = 0; i < 6; ++i) {
        owners.push_back(scene->CreateGameObject("o" + std::to_string(i))->AddComponent<Sequencer>());
        handles.push_back(owners.back()->StartCoroutine(owners.back()->Steps(i == 0 ? 0.02f : 0.1f)));
    }
    Frames(3);  // the first has run out and been cleared away
    for (const Coroutine stale : {handles[0], Coroutine{}}) seq->StopCoroutine(stale);
    // Owners 1 to 5 are still in their first wait after three frames, so a stopped one keeps
    // "begin" as its last entry. The others need ten frames in total and finish within the next
    // twenty.
    for (int stopped : {4, 1}) seq->StopCoroutine(handles[size_t(stopped)]);
    Frames(20);
    for (size_t i = 1; i < owners.size(); ++i)
        EXPECT_EQ(owners[i]->log.back(), i == 1 || i == 4 ? "begin" : "after realtime") << i;
}

// A step looks for real-time waits only while some exist: the count must follow every way such a
// wait ends (stopped, its object destroyed, its scene gone, or run out), or a later one never ends.
TEST_F(Routines, RealTimeWaitsAreCountedUntilTheyEndHoweverTheyEnd) {
    // The counter belongs to no single scene, so the checks compare with its value at the start.
    const int before = RoutineState::realTimeWaits;
    // Brings a new routine into its real-time wait: one frame ends the 0.02 s scaled wait, and the
    // next wait starts in that same step. This needs the game to be running, so the pause comes
    // only after the last use.
    const auto inRealTimeWait = [&](Sequencer& owner) {
        const Coroutine c = owner.StartCoroutine(owner.Steps(0.02f));
        Frames(1);
        EXPECT_EQ(owner.log.back(), "after wait");
        return c;
    };
    seq->StopCoroutine(inRealTimeWait(*seq));
    Frames(1);
    EXPECT_EQ(RoutineState::realTimeWaits, before) << "stopped";

    auto* doomed = scene->CreateGameObject("doomed")->AddComponent<Sequencer>();
    inRealTimeWait(*doomed);
    EXPECT_EQ(RoutineState::realTimeWaits, before + 1);
    Destroy(&doomed->gameObject());
    Frames(1);
    EXPECT_EQ(RoutineState::realTimeWaits, before) << "object destroyed";

    inRealTimeWait(*seq);
    scene = std::make_unique<Scene>();
    EXPECT_EQ(RoutineState::realTimeWaits, before) << "scene gone";

    seq = scene->CreateGameObject("s")->AddComponent<Sequencer>();
    inRealTimeWait(*seq);
    Time::timeScale = 0;
    Frames(2);
    EXPECT_EQ(seq->log.back(), "after realtime") << "a real-time wait still ends";
    EXPECT_EQ(RoutineState::realTimeWaits, before);
}

struct SelfStopper : Component {
    int after = 0;
    Routine Run() {
        co_await Wait(0.02f);
        gameObject().SetActive(false);  // stops this very routine at its next wait
        co_await Wait(0.02f);
        ++after;
    }
};

TEST_F(Routines, ARoutineMayDeactivateItsOwnObject) {
    auto* s = scene->CreateGameObject("self")->AddComponent<SelfStopper>();
    s->StartCoroutine(s->Run());
    Frames(10);
    EXPECT_EQ(s->after, 0);
}

struct Invoker : Component {
    int calls = 0;
    void Ping() { ++calls; }
};

TEST_F(Routines, InvokeByNameCanBeCancelled) {
    auto* inv = scene->CreateGameObject("i")->AddComponent<Invoker>();
    // The name is the key for asking and cancelling; the lambda is what runs, here after five
    // steps.
    inv->Invoke("Ping", 0.1f, [inv] { inv->Ping(); });
    EXPECT_TRUE(inv->IsInvoking("Ping"));
    Frames(6);
    EXPECT_EQ(inv->calls, 1);
    inv->Invoke("Ping", 0.1f, [inv] { inv->Ping(); });
    inv->CancelInvoke("Ping");
    Frames(10);
    EXPECT_EQ(inv->calls, 1);
    EXPECT_FALSE(inv->IsInvoking("Ping"));
}

TEST_F(Routines, UnscaledTweenRunsWhilePausedAndScaledOneWaits) {
    GameObject* a = scene->CreateGameObject("a");
    GameObject* b = scene->CreateGameObject("b");
    Tween::Scale(a->transform(), 2.0f, 0.1f).Unscaled();
    Tween::Scale(b->transform(), 2.0f, 0.1f);
    Time::timeScale = 0;
    Frames(10);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.0f);
}

TEST_F(Routines, ANewTweenOnTheSamePropertyReplacesTheOldAndTargetsDieWithTheirObject) {
    GameObject* a = scene->CreateGameObject("a");
    bool firstDone = false;
    Tween::Scale(a->transform(), 3.0f, 0.1f).OnComplete([&] { firstDone = true; });
    // Starting this one drops the first without completing it, so its callback stays silent and
    // the scale ends at 0, not 3.
    Tween::Scale(a->transform(), 0.0f, 0.1f);
    Frames(10);
    EXPECT_FALSE(firstDone);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.0f);
    Tween::MoveY(a->transform(), 5.0f, 1.0f);
    Destroy(a);
    Frames(60);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Routines, ShakeReturnsToWhereItBegan) {
    GameObject* a = scene->CreateGameObject("a");
    a->transform().SetLocalEulerAngles({0, 0, 10});
    Tween::ShakeRotation(a->transform(), 0.3f, {0, 0, 20}, 20, 90, true);
    Frames(3);
    EXPECT_GT(Quat::Angle(a->transform().localRotation(), Quat::Euler(0, 0, 10)), 0.01f);
    Frames(30);
    EXPECT_LT(Quat::Angle(a->transform().localRotation(), Quat::Euler(0, 0, 10)), 0.01f);
}

TEST(RichText, PrefixKeepsTagsWhole) {
    const std::string text = "<color=#FF0000>ab</color>c中";
    // Tags count for nothing, and 中 counts as one although it takes three bytes in UTF-8: a, b, c
    // and 中 make 4.
    EXPECT_EQ(RichTextVisibleLength(text), 4u);
    EXPECT_EQ(RichTextPrefix(text, 1), "<color=#FF0000>a</color>");
    EXPECT_EQ(RichTextPrefix(text, 4), text);
    EXPECT_EQ(RichTextPrefix("a<b", 2), "a<") << "an unclosed bracket is plain text";
}

struct Thrower : Component {
    Routine Fail() {
        co_await Wait(0.02f);
        // Thrown after a wait, so it leaves the routine while a step is resuming it and not inside
        // StartCoroutine.
        throw std::runtime_error("broken sequence");
    }
};

// A sequence that throws is logged and stopped; its owner must not keep it after it is freed.
TEST_F(Routines, ASequenceThatThrowsStopsAndLeavesItsOwnerClean) {
    auto* thrower = scene->CreateGameObject("t")->AddComponent<Thrower>();
    thrower->StartCoroutine(thrower->Fail());
    Frames(3);
    EXPECT_EQ(scene->runningRoutines(), 0u);
    thrower->gameObject().SetActive(false);  // stops its owner's sequences: none may be a freed one
    Frames(1);
}

}  // namespace
}  // namespace df::test
