// A small voyage: the camera, the space view with the mothership's hanging point and store, the star
// field with its flame emitter, the child ship with flames and engine sound, the base and the game state.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/input/ClickArea.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/ChildShip.h"
#include "flow/GameManager.h"
#include "flow/SpaceRoot.h"
#include "flow/Star.h"
#include "flow/StarsRoot.h"
#include "fx/MainCam.h"
#include "scene/Listeners.h"
#include "tests/progression/ProgressionSceneTest.h"
#include "waves/Base.h"

namespace df::test {

// Builds a whole voyage scene in code and keeps raw pointers to its parts for the tests to drive
// and inspect. Build has to run first, because the pointers are null until then, and again
// whenever a test replaces the scene. Land takes the ship down by the normal route, ShipGO
// followed by frames, and leaves the round under way. RunUntil is the shared way to wait, watching
// the ship's state instead of a fixed frame count.
class VoyageTest : public ProgressionSceneTest {
protected:
    static constexpr Vec3 kHanging{0.2f, 30, 0};

    void Build(bool openingShown = true) {
        // The flag is static and outlives a scene, so each Build writes it anew, before the
        // objects that depend on it exist.
        HistoryManager::openingAnimationShowed = openingShown;
        // The scope covers the rest of Build, so the references wired below are in place by the
        // time it closes.
        Scene::BuildScope build(*scene);
        GameObject* cameraObject = scene->CreateGameObject("Camera");
        cameraObject->transform().SetPosition(MainCam::kMotherShipPos);
        camera = cameraObject->AddComponent<Camera>();
        cam = cameraObject->AddComponent<MainCam>();
        treeRoot = scene->CreateGameObject("UpdateManagerRoot");
        cam->upgradeTreeManagerRoot = treeRoot;

        game = Make<GameManager>("GameManager");
        // The voyage begins in space, so a later change to playing can only come from a landing.
        game->thisGameState = GameManager::GameState::inSpace;
        base = Make<Base>("Base");
        HearBase(*base);
        baseSelf = scene->CreateGameObject("BaseSelf", &base->gameObject().transform());
        base->baseSelf = baseSelf;

        GameObject* root = scene->CreateGameObject("SpaceRoot");
        GameObject* motherShip = scene->CreateGameObject("MotherShip", &root->transform());
        motherShip->AddComponent<SpriteRenderer>();
        hanging = scene->CreateGameObject("Hanging", &motherShip->transform());
        hanging->transform().SetPosition(kHanging);
        library = scene->CreateGameObject("Library", &motherShip->transform());

        GameObject* starsObject = scene->CreateGameObject("Stars", &root->transform());
        flame = scene->CreateGameObject("Flame", &starsObject->transform());
        emitter = flame->AddComponent<ParticleSystem>();
        // The flame starts switched off, so a test that finds it active knows that the star field
        // lit it.
        flame->SetActive(false);
        star = scene->CreateGameObject("Star", &starsObject->transform());
        scene->CreateGameObject("Sprite", &star->transform())->AddComponent<SpriteRenderer>();
        star->AddComponent<Star>();
        stars = starsObject->AddComponent<StarsRoot>();
        // The stars start at rest; movement then has to come from the opening, from setting sail
        // or from the test itself.
        stars->thisStarState = StarsRoot::starsState::stop;
        stars->motherShipFireEffect = flame;

        goButton = scene->CreateGameObject("ShipGoButton", &root->transform());

        GameObject* shipObject = scene->CreateGameObject("ChildShip", &root->transform());
        // The ship starts exactly on the hanging point, the same place the docking tests compare
        // with.
        shipObject->transform().SetPosition(kHanging);
        shipObject->AddComponent<BoxCollider2D>();
        audio = scene->CreateGameObject("Sound", &shipObject->transform())->AddComponent<AudioSource>();
        engine = scene->CreateGameObject("Engine", &shipObject->transform());
        braking = scene->CreateGameObject("Braking", &shipObject->transform());
        ship = shipObject->AddComponent<ChildShip>();
        ship->childShipHangingPos = hanging;
        ship->motherShipLibrary = library;
        ship->engineFireEffect = engine;
        ship->slowDownFireEffects = {braking};

        // The root component goes on last, when its ship, stars and button already exist.
        space = root->AddComponent<SpaceRoot>();
        space->shipGoButton = goButton;
    }

    // Frames until the ship reaches the state, at most the given seconds of game.
    bool RunUntil(ChildShip::ShipState state, float seconds) {
        // The state is checked before each frame, so the loop stops as soon as it is reached and
        // runs no frame beyond it. The check after the loop catches a change made by the last
        // frame. At 50 frames a second, 60 seconds allow about 3000 tries.
        for (int i = 0; i < int(seconds / kFrame); ++i) {
            if (ship->thisShipState == state) return true;
            Frames(1);
        }
        return ship->thisShipState == state;
    }

    void Land() {
        ship->ShipGO();
        // A failed ASSERT returns from the function it stands in, which is why Land has to return
        // void.
        ASSERT_TRUE(RunUntil(ChildShip::ShipState::landed, 60));
        // The round begins a second after touchdown; the extra half second puts the caller clearly
        // past that point.
        Frames(int(1.5f / kFrame));
    }

    // The first sprite stands for the whole space view, so the list must hold at least one.
    bool SpaceShown() const { return space->sprites.front()->activeSelf(); }

    Camera* camera = nullptr;
    MainCam* cam = nullptr;
    GameObject* treeRoot = nullptr;
    GameManager* game = nullptr;
    Base* base = nullptr;
    GameObject* baseSelf = nullptr;
    GameObject* hanging = nullptr;
    GameObject* library = nullptr;
    GameObject* flame = nullptr;
    ParticleSystem* emitter = nullptr;
    GameObject* star = nullptr;
    StarsRoot* stars = nullptr;
    GameObject* goButton = nullptr;
    AudioSource* audio = nullptr;
    GameObject* engine = nullptr;
    GameObject* braking = nullptr;
    ChildShip* ship = nullptr;
    SpaceRoot* space = nullptr;
};

}  // namespace df::test
