// The frame loop's fixed ticks: what a frame runs, what it hands to which tick, and that the same
// game comes out at every frame rate.
#include "tests/engine/EngineFixture.h"

#include <algorithm>

namespace df::test {
namespace {

struct InputCounter : Component {
    int presses = 0, releases = 0, tabs = 0;
    void Update() override {
        presses += Input::GetMouseButtonDown(0);
        releases += Input::GetMouseButtonUp(0);
        tabs += Input::GetKeyDown(Key::Tab);
    }
};

struct TickLoop : EngineTest {
    TickLoop() { Input::Reset(); }
    ~TickLoop() override { Input::Reset(); }
};

// A frame may run no tick, one or several; a press is neither lost nor doubled.
TEST_F(TickLoop, InputOfAFrameIsSeenByExactlyOneStep) {
    struct Case {
        float timeScale;
        float frameSeconds;
    };
    for (const Case& c : {Case{1, 1.0f / 120}, Case{1, 0.02f}, Case{1, 0.08f}, Case{4, 0.02f}, Case{4, 1.0f / 240},
                          Case{0, 1.0f / 60}}) {
        Time::Reset();
        Input::Reset();
        scene = std::make_unique<Scene>();
        auto* counter = scene->CreateGameObject("c")->AddComponent<InputCounter>();
        Time::timeScale = c.timeScale;
        Input::FeedMouseButton(0, true);
        Input::FeedMouseButton(0, false);
        Input::FeedKey(Key::Tab, true);
        Input::FeedKey(Key::Tab, false);
        Frames(12, c.frameSeconds);
        EXPECT_EQ(counter->presses, 1) << "scale " << c.timeScale << ", frame " << c.frameSeconds;
        EXPECT_EQ(counter->releases, 1) << "scale " << c.timeScale << ", frame " << c.frameSeconds;
        EXPECT_EQ(counter->tabs, 1) << "scale " << c.timeScale << ", frame " << c.frameSeconds;
    }
}

struct Chain : Component {
    std::vector<float> resumedAt;
    Routine Waits(Clock clock) {
        for (int i = 0; i < 5; ++i) {
            co_await (clock == Clock::scaled ? Wait(0.03f) : WaitRealtime(0.03f));
            resumedAt.push_back(clock == Clock::scaled ? Time::time() : Time::unscaledTime());
        }
    }
};

// Waits of 0.03 s on 0.02 s steps: each is due 0.03 s after the last one was due, not after it
// was noticed, so five of them end at 0.16 s and not at 0.20 s.
TEST_F(TickLoop, ChainedWaitsEndWhereTheirDurationsAddUp) {
    for (Clock clock : {Clock::scaled, Clock::unscaled}) {
        Time::Reset();
        scene = std::make_unique<Scene>();
        Time::timeScale = clock == Clock::scaled ? 1.0f : 0.0f;  // paused: real-time waits go on alone
        auto* chain = scene->CreateGameObject("chain")->AddComponent<Chain>();
        chain->StartCoroutine(chain->Waits(clock));
        Frames(10);
        const std::vector<float> expected{0.04f, 0.06f, 0.10f, 0.12f, 0.16f};
        ASSERT_EQ(chain->resumedAt.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(chain->resumedAt[i], expected[i], 1e-5f) << (clock == Clock::scaled ? "scaled" : "real time");
    }
}

struct DeltaLog : Component {
    std::vector<float> updates;
    void Update() override { updates.push_back(Time::deltaTime); }
};

TEST_F(TickLoop, PausedFramesRunUpdateWithoutTime) {
    auto* log = scene->CreateGameObject("d")->AddComponent<DeltaLog>();
    Time::timeScale = 0;
    Frames(3, 0.05f);
    Time::timeScale = 1;
    Frames(1, 0.05f);  // two ticks owed, the half one kept
    Frames(1, 0.01f);  // which this frame completes
    EXPECT_EQ(log->updates, (std::vector<float>{0, 0, 0, 0.02f, 0.02f, 0.02f}));
    EXPECT_FLOAT_EQ(Time::time(), 0.06f);
}

TEST_F(TickLoop, AStallDropsTheTicksOwedBeyondTheCap) {
    Frames(1, 2.0f);
    EXPECT_EQ(scene->ticksLastFrame(), 16u);
    Frames(1, 0.02f);
    EXPECT_EQ(scene->ticksLastFrame(), 1u) << "the stall's time is not caught up later";
}

struct SpeedUpAtSecondTick : Component {
    int ticks = 0;
    void FixedUpdate() override {
        if (++ticks == 2) Time::timeScale = 4;
    }
};

// One 0.08 s frame at x1: two ticks of 0.02 s, then x4 from the third on: the 0.04 s left buy 8.
TEST_F(TickLoop, ASpeedChangeCountsFromTheNextTick) {
    scene->CreateGameObject("s")->AddComponent<SpeedUpAtSecondTick>();
    Frames(1, 0.08f);
    EXPECT_EQ(scene->ticksLastFrame(), 10u);
}

// A small game: something moving, a timed sequence, tweens on both clocks, a press fed by real
// time and a change of speed it causes.
struct Game : Component {
    Vec3 position;
    int ticks = 0, flips = 0;
    float speed = 1;
    Routine Flip() {
        for (;;) {
            co_await Wait(0.07f);
            speed = -speed;
            ++flips;
            co_await WaitRealtime(0.05f);
        }
    }
    void Start() override { StartCoroutine(Flip()); }
    void FixedUpdate() override { ++ticks; }
    void Update() override {
        position.x += speed * Time::deltaTime;
        if (Input::GetKeyDown(Key::Tab)) {
            Time::timeScale = Time::timeScale == 1 ? 4.0f : 1.0f;
            Tween::MoveY(transform(), 3, 0.9f);
            Tween::Scale(transform(), 2, 0.4f).Unscaled();
        }
    }
};

struct Outcome {
    float time;
    Vec3 position, local, scale;
    int ticks, flips;
    bool operator==(const Outcome&) const = default;
};

Outcome PlayFor(float seconds, float frameSeconds) {
    Time::Reset();
    Input::Reset();
    Tween::Clear();
    Scene scene;
    Game* game = scene.CreateGameObject("game")->AddComponent<Game>();
    std::vector<float> presses{0.33f, 1.01f, 1.5f};
    Input::SetFeeder([&] {
        while (!presses.empty() && presses.front() <= Time::unscaledTime()) {
            presses.erase(presses.begin());
            Input::FeedKey(Key::Tab, true);
            Input::FeedKey(Key::Tab, false);
        }
    });
    while (Time::frameTicks < SecondsToTicks(seconds))
        scene.Tick(TicksToSeconds(std::min(SecondsToTicks(frameSeconds), SecondsToTicks(seconds) - Time::frameTicks)));
    Input::Reset();
    return {Time::time(), game->position, game->transform().localPosition(), game->transform().localScale(),
            game->ticks, game->flips};
}

TEST_F(TickLoop, TheSameGameAtEveryFrameRate) {
    const Outcome reference = PlayFor(2.5f, 0.02f);
    EXPECT_GT(reference.ticks, 125) << "the presses sped the game up";
    for (float frame : {0.005f, 1.0f / 60, 0.0333333f, 0.05f, 0.08f}) {
        const Outcome outcome = PlayFor(2.5f, frame);
        EXPECT_TRUE(outcome == reference) << "frame " << frame << ": ticks " << outcome.ticks << " vs "
                                          << reference.ticks << ", x " << outcome.position.x << " vs "
                                          << reference.position.x;
    }
}

}  // namespace
}  // namespace df::test
