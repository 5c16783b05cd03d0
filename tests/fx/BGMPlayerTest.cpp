// The background music follows the music option and the game state.
#include "engine/audio/AudioSource.h"
#include "flow/GameManager.h"
#include "fx/BGMPlayer.h"
#include "tests/fx/FxFixture.h"

namespace df::test {
namespace {

using State = GameManager::GameState;

// Sets the music option and the game state, calls LoadData as the game would, and looks at the
// audio source. The option alone decides whether the source is enabled, while playing also needs a
// round in progress. The player reads both when it is created, so a test that wants another
// starting state sets it before MakePlayer. Nothing changes by itself afterwards; each change
// takes effect at the next LoadData.
struct BGMPlayerTest : FxTest {
    BGMPlayerTest() {
        game = scene->CreateGameObject("GameManager")->AddComponent<GameManager>();
        GameObject* music = scene->CreateGameObject("BGM");
        source = music->AddComponent<AudioSource>();
        source->clip = Resources::LoadClip("Clips/dialogue");  // any clip: what counts is whether it plays
        source->loop = true;
    }

    // As the scene makes it: the source is set before Awake reads the options.
    BGMPlayer* MakePlayer() {
        Scene::BuildScope scope(*scene);
        auto* player = source->gameObject().AddComponent<BGMPlayer>();
        player->musicSource = source;
        return player;
    }

    int Starts() const {
        int starts = 0;
        // The loop flag adds 1 or 0, so only looping sounds count, and the music source is the one
        // set to loop here.
        for (const auto& played : audio->played) starts += played.loop;
        return starts;
    }

    GameManager* game = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(BGMPlayerTest, MusicPlaysOnlyWhenSwitchedOnAndARoundIsPlaying) {
    struct Case {
        bool bgmOn;
        State state;
        bool plays;
    };
    BGMPlayer* player = MakePlayer();
    // One player goes through all the cases in turn. The first starts the music, so the second
    // also proves that leaving a round stops it: the source stays enabled but falls silent.
    for (auto [bgmOn, state, plays] : {Case{true, State::playing, true}, Case{true, State::inSpace, false},
                                       Case{true, State::gameOver, false}, Case{true, State::updateTest, false},
                                       Case{false, State::playing, false}, Case{false, State::inSpace, false}}) {
        OptionsManager::bgmOn = bgmOn;
        game->thisGameState = state;
        player->LoadData();
        EXPECT_EQ(source->isPlaying(), plays) << "music " << bgmOn << ", state " << int(state);
        EXPECT_EQ(source->enabled(), bgmOn) << "music " << bgmOn << ", state " << int(state);
    }
}

TEST_F(BGMPlayerTest, TheMusicStartsWhenThePlayerIsCreatedInARound) {
    // The game state is left as GameManager sets it, so this test relies on a new one starting out
    // as playing.
    MakePlayer();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Starts(), 1);
}

TEST_F(BGMPlayerTest, EachCallInARoundRestartsTheMusicFromItsBeginning) {
    BGMPlayer* player = MakePlayer();
    player->LoadData();
    player->LoadData();
    // Creation starts the music once and each of the two calls starts it again, which makes three.
    EXPECT_EQ(Starts(), 3);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(BGMPlayerTest, OverOneRunTheMusicPlaysFromLandingUntilDocking) {
    // The state has to be set before the player is created, or the music would already start
    // there.
    game->thisGameState = State::inSpace;
    BGMPlayer* player = MakePlayer();
    EXPECT_FALSE(source->isPlaying()) << "silent in space at the start";

    OptionsManager::bgmOn = false;
    player->LoadData();
    OptionsManager::bgmOn = true;
    // Switching the option back on enables the source again, but the state is still inSpace and
    // keeps it silent.
    player->LoadData();
    EXPECT_FALSE(source->isPlaying()) << "turning music on in space does not start it";

    game->thisGameState = State::playing;  // landed: the base switches on
    player->LoadData();
    EXPECT_TRUE(source->isPlaying());

    player->LoadData();  // launched back between waves: the base switches off while still playing
    EXPECT_TRUE(source->isPlaying());
    // One start comes from the landing and one from the launch back; the earlier calls in space
    // added none.
    EXPECT_EQ(Starts(), 2);

    game->thisGameState = State::inSpace;  // docked: the base's reset switches it off again
    player->LoadData();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(BGMPlayerTest, GameOverStopsTheMusic) {
    BGMPlayer* player = MakePlayer();
    // The music is already playing from creation, so the silence below comes from the changed
    // state.
    game->thisGameState = State::gameOver;
    player->LoadData();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(BGMPlayerTest, SwitchingMusicOffStopsItAtOnce) {
    BGMPlayer* player = MakePlayer();
    OptionsManager::bgmOn = false;
    // Setting the flag does not touch the source; this call is what applies it, and no frame needs
    // to pass.
    player->LoadData();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->enabled());
}

}  // namespace
}  // namespace df::test
