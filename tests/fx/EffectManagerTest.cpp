// Effects by name: the effects option, placement, rotation and size per effect, lifetimes, effect sounds.
#include <algorithm>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "fx/AudioManager.h"
#include "fx/EffectManager.h"
#include "scene/EffectTemplates.h"
#include "tests/fx/FxFixture.h"

namespace df::test {
namespace {

// These fourteen strings are the whole set the manager knows here, and the tests that loop over
// them rely on each being spelt exactly as it stands. A name that differs just in case is refused,
// as the test of names outside the set shows.
constexpr std::string_view kEffectNames[] = {"bulletHit",
                                             "lightningFenceHit",
                                             "teslaTowerHitEffect",
                                             "missileExplosion",
                                             "stunedMissileExplosion",
                                             "mushRoomExplosion",
                                             "topLaserHitEffect",
                                             "monsterBombExplosionEffect",
                                             "digOutEffect",
                                             "baseHittedEffect",
                                             "baseExplosionEffect",
                                             "shipLandedEffect",
                                             "bodyBloodMark",
                                             "deadBodyPieces"};

// The rotation of an effect laid on the ground: a quarter turn back about the x axis. Tests
// compare angles against it instead of comparing quaternion components.
const Quat kFlat = Quat::Euler(-90, 0, 0);

// Templates are registered before the manager is made and filled, because AssignEffectTemplates
// needs them to exist. Every test then spawns through the same manager.
struct EffectManagerTest : FxTest {
    EffectManagerTest() {
        RegisterEffectTemplates();
        manager = scene->CreateGameObject("EffectManager")->AddComponent<EffectManager>();
        AssignEffectTemplates(*manager);
        // Counted last, so the manager's own object is included and any difference from this
        // number comes from spawned effects.
        before = scene->objectCount();
    }

    // Effects are spawned as root objects named after their effect.
    GameObject* Spawn(std::string_view name, Vec3 pos = {}, Quat qua = {}) {
        // The spawned object is found by looking through the scene's roots for the name. The loop
        // runs on after a match, so the last one wins when an earlier effect of that name still
        // lives. Objects already marked for destruction are skipped. The result is null when
        // nothing was spawned.
        manager->SpawnEffect(name, pos, qua);
        GameObject* found = nullptr;
        for (GameObject* root : scene->roots())
            if (root->name == name && !root->destroyRequested()) found = root;
        return found;
    }

    // Sums over the whole hierarchy, since one effect may hold several particle systems.
    static int ParticleCount(GameObject& effect) {
        int count = 0;
        for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>())
            count += system->particleCount();
        return count;
    }

    // How far the farthest particle has got from the effect's centre.
    static float Spread(GameObject& effect) {
        // Starting at zero means an effect without particles reports no spread. Particle positions
        // are measured against the effect's scene position, so both have to be in the same space.
        float farthest = 0;
        for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>())
            for (const auto& p : system->particles())
                farthest = std::max(farthest, Vec3::Distance(p.position, effect.transform().position()));
        return farthest;
    }

    EffectManager* manager = nullptr;
    size_t before = 0;
};

TEST_F(EffectManagerTest, WithEffectsOffNothingIsSpawnedAndNoEffectSoundPlays) {
    OptionsManager::effectOn = false;
    for (std::string_view name : kEffectNames) manager->SpawnEffect(name, {1, 0, 1}, {});
    // A few frames give a delayed spawn or a delayed sound the chance to show up before the
    // checks.
    Frames(3);
    EXPECT_EQ(scene->objectCount(), before);
    EXPECT_TRUE(audio->played.empty());

    AudioManager::PlayClip("gold");  // the option is about effects only
    // The list holds every clip since the fixture was built, so a lone "gold" also proves that no
    // effect sound arrived late.
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"gold"});
}

// Each effect is watched from both sides of its lifetime: still there a tenth of a second before
// the end, gone a tenth after it.
TEST_F(EffectManagerTest, EveryEffectRemovesItselfAfterItsLifetime) {
    struct Case {
        std::string_view name;
        float lifetimeSeconds;
    };
    const Case cases[] = {{"bulletHit", 2},
                          {"lightningFenceHit", 2},
                          {"teslaTowerHitEffect", 5},
                          {"missileExplosion", 5},
                          {"stunedMissileExplosion", 5},
                          {"mushRoomExplosion", 5},
                          {"topLaserHitEffect", 3},
                          {"monsterBombExplosionEffect", 5},
                          {"digOutEffect", 5},
                          {"baseHittedEffect", 5},
                          {"baseExplosionEffect", 5},
                          {"shipLandedEffect", 5},
                          {"bodyBloodMark", 5},
                          {"deadBodyPieces", 5}};
    for (const auto& [name, lifetime] : cases) {
        // A Ref turns empty once its object is destroyed, which is what the checks below ask. A
        // plain pointer would dangle.
        Ref<GameObject> effect = Spawn(name);
        ASSERT_TRUE(effect) << name;
        // For bulletHit this is 1.9 s, or 95 frames of 0.02 s. The 0.2 s that follow add 10 frames
        // and end at 2.1 s, just past the lifetime of 2.
        Seconds(lifetime - 0.1f);
        EXPECT_TRUE(effect) << name << " is gone too early";
        Seconds(0.2f);
        EXPECT_FALSE(effect) << name << " outlived its lifetime";
    }
    // Back at the starting count, so no effect left a stray object behind.
    EXPECT_EQ(scene->objectCount(), before);
}

TEST_F(EffectManagerTest, TheLifetimeIsScaledTimeSoAPausedGameKeepsItsEffects) {
    Ref<GameObject> effect = Spawn("bulletHit");
    Time::timeScale = 0;
    // Ten seconds of frame time, five times the effect's lifetime, yet no scaled time passes.
    Frames(500);
    EXPECT_TRUE(effect);
    Time::timeScale = 4;
    // At four times the speed, 0.6 s of frames make 2.4 s of scaled time, which is more than the 2
    // s the effect has.
    Seconds(0.6f);
    EXPECT_FALSE(effect);
}

// Eleven of the fourteen effects have a fixed size and are listed here. The missile explosion and
// the two body effects take their size from elsewhere and have tests of their own.
TEST_F(EffectManagerTest, PlacementRotationAndSizeFollowTheEffectTable) {
    struct Case {
        std::string_view name;
        Vec3 offset;
        bool flat;  // laid flat whatever rotation is passed
        float scale;
    };
    const Case cases[] = {{"bulletHit", {}, false, 0.5f},
                          {"lightningFenceHit", {0, 0.35f, 0}, false, 0.2f},
                          {"teslaTowerHitEffect", {}, true, 0.8f},
                          {"stunedMissileExplosion", {}, false, 0.25f},
                          {"mushRoomExplosion", {}, false, 0.5f},
                          {"topLaserHitEffect", {}, false, 0.3f},
                          {"monsterBombExplosionEffect", {}, false, 0.3f},
                          {"digOutEffect", {}, false, 1},
                          {"baseHittedEffect", {}, false, 1},
                          {"baseExplosionEffect", {}, false, 1},
                          {"shipLandedEffect", {}, false, 1}};
    // No coordinate is zero, so a dropped or swapped axis shows. For the fence hit the expected
    // height is 0.25 + 0.35 = 0.6.
    const Vec3 pos{1.5f, 0.25f, -2};
    const Quat qua = Quat::Euler(0, 40, 0);
    for (const Case& c : cases) {
        GameObject* effect = Spawn(c.name, pos, qua);
        ASSERT_NE(effect, nullptr) << c.name;
        const Transform& t = effect->transform();
        EXPECT_NEAR(Vec3::Distance(t.position(), pos + c.offset), 0, 1e-5f) << c.name;
        EXPECT_NEAR(Quat::Angle(t.rotation(), c.flat ? kFlat : qua), 0, 0.01f) << c.name;
        // The first check reports a wrong size with its number, the second holds y and z to the
        // same value as x.
        EXPECT_NEAR(t.localScale().x, c.scale, 1e-6f) << c.name;
        EXPECT_EQ(t.localScale(), Vec3(c.scale, c.scale, c.scale)) << c.name;
    }
}

TEST_F(EffectManagerTest, TheMissileExplosionLiesFlatAndIsHalfTheCurrentMissileRadius) {
    // Starting bounds that the first explosion replaces, whatever its size is.
    float smallest = 1e9f, largest = 0;
    for (int level : {0, 3, 12}) {
        DataManager::missileRadiusLevel = level;
        // The rotation passed in tilts all three axes, so an effect that used it could not end up
        // flat by chance.
        GameObject* effect = Spawn("missileExplosion", {0, 0.5f, 3}, Quat::Euler(20, 70, 10));
        ASSERT_NE(effect, nullptr);
        // Read after the level is set, because the value follows the current level. The
        // explosion's scale has to be half of it.
        const float radius = DataManager::getCurrentValueByString("missileRadius");
        EXPECT_NEAR(effect->transform().localScale().x, radius / 2, 1e-5f) << "level " << level;
        EXPECT_NEAR(Quat::Angle(effect->transform().rotation(), kFlat), 0, 0.01f) << "level " << level;
        smallest = std::min(smallest, effect->transform().localScale().x);
        largest = std::max(largest, effect->transform().localScale().x);
    }
    // The checks in the loop would also pass if the radius were the same at every level. This one
    // would not.
    EXPECT_GT(largest, smallest);  // the explosion grows with the radius upgrade
}

TEST_F(EffectManagerTest, ABiggerMissileRadiusThrowsTheBlastFarther) {
    const auto spreadAtLevel = [&](int level) {
        DataManager::missileRadiusLevel = level;
        // The same seed for both levels gives the particles the same random draws, which leaves
        // the radius as the difference between the two runs.
        Random::InitState(5);
        Ref<GameObject> effect = Spawn("missileExplosion");
        Frames(8);
        const float spread = Spread(*effect);
        // The first blast is removed before the next one is spawned, so that the runs do not
        // overlap.
        scene->Destroy(effect);
        Frames(1);
        return spread;
    };
    const float small = spreadAtLevel(0), large = spreadAtLevel(10);
    // With no spread at the low level the ratio below would have no meaning.
    EXPECT_GT(small, 0);
    const float scaleRatio = DataManager::missileRadiusValueFunc(10) / DataManager::missileRadiusValueFunc(0);
    // The tolerance is five percent of the expected ratio, so it stays fair if the radius values
    // change.
    EXPECT_NEAR(large / small, scaleRatio, 0.05f * scaleRatio);
}

TEST_F(EffectManagerTest, BodyEffectsKeepTheirTemplatesOwnScale) {
    for (std::string_view name : {"bodyBloodMark", "deadBodyPieces"}) {
        // The expected scale is read from a fresh copy of the template rather than written as a
        // number, so the template can be resized without touching the test.
        GameObject* original = Instantiate(Resources::LoadTemplate("Effects/" + std::string(name)));
        ASSERT_NE(original, nullptr) << name;
        GameObject* effect = Spawn(name, {2, 0, 2}, Quat::Euler(0, 180, 0));
        ASSERT_NE(effect, nullptr) << name;
        EXPECT_EQ(effect->transform().localScale(), original->transform().localScale()) << name;
        EXPECT_NEAR(Quat::Angle(effect->transform().rotation(), Quat::Euler(0, 180, 0)), 0, 0.01f) << name;
    }
}

TEST_F(EffectManagerTest, AnEffectsOwnSoundsPlayAtThePlayersVolume) {
    // Set before the spawn, since the sound is expected to be recorded at once, with no frame in
    // between.
    OptionsManager::audioVolumeValue = 0.6f;
    Spawn("missileExplosion");
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].clip, "missileExplosion");
    EXPECT_FLOAT_EQ(audio->played[0].volume, 0.6f);

    for (std::string_view name : kEffectNames) {
        GameObject* effect = Spawn(name);
        ASSERT_NE(effect, nullptr) << name;
        for (AudioSource* source : effect->GetComponentsInChildren<AudioSource>(true))
            EXPECT_FLOAT_EQ(source->volume, 0.6f) << name;
    }
    // Covers every sound the device recorded, beyond the sources found on the effects above.
    for (const auto& played : audio->played) EXPECT_FLOAT_EQ(played.volume, 0.6f) << played.clip;
}

TEST_F(EffectManagerTest, ANameOutsideTheSetSpawnsNothingAndSaysSo) {
    for (std::string_view name : {"BulletHit", "bulletHitEffect", ""}) {
        // Cleared for each name, so that every refusal has to write its own single line.
        LogBuffer::Clear();
        manager->SpawnEffect(name, {}, {});
        EXPECT_EQ(scene->objectCount(), before) << name;
        EXPECT_EQ(LogBuffer::Lines().size(), 1u) << name;
    }
    EXPECT_TRUE(audio->played.empty());
}

TEST_F(EffectManagerTest, EveryEffectShowsParticlesAndRunsWithoutAWarning) {
    for (std::string_view name : kEffectNames) {
        Ref<GameObject> effect = Spawn(name, {0, 0, 0}, name == "teslaTowerHitEffect" ? kFlat : Quat{});
        ASSERT_TRUE(effect) << name;
        ASSERT_FALSE(effect->GetComponentsInChildren<ParticleSystem>().empty()) << name;
        // The peak is kept because a short burst may have died out by the last frame. Thirty
        // frames are 0.6 s, well inside the shortest lifetime of 2 s, so the effect can still be
        // read throughout.
        int most = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            most = std::max(most, ParticleCount(*effect));
        }
        EXPECT_GT(most, 0) << name;
    }
    // A line of any level fails the test, and each is reported with its own text.
    for (const LogLine& line : LogBuffer::Lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace df::test
