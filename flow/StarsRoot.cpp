/*
 * Drives the star field as a small state machine stepped by Update, with speed shared between the
 * stars' motion and the engine fire's emission. The opening runs moving, slowDown, stop: StartStep
 * sets full speed and a delayed SlowDown begins the braking. The departure runs setSail, sailAway,
 * gaining speed up to the limit and then holding it. Each run starts its dialogue at the moment
 * its last state is entered.
 */
#include "flow/StarsRoot.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "flow/SpaceRoot.h"
#include "flow/Star.h"
#include "text/DialoguePanel.h"

namespace df {
namespace {

constexpr float kFullSpeed = 50;
// From 50 down to 0, or back up, takes about 5 seconds.
constexpr float kSpeedChange = 10;     // per second, both slowing down and setting sail
constexpr float kSlowDownDelay = 0.15f;
constexpr float kFullSpeedEmission = 20;
constexpr float kBandHalfWidth = 25;   // stars wrap around a band this far either side

}  // namespace

void StarsRoot::Awake() {
    instance = this;
    stars = gameObject().GetComponentsInChildren<Star>(true);
}

void StarsRoot::StartStep() {
    if (thisStarState != starsState::moving) return;
    speed = kFullSpeed;
    DF_INVOKE(SlowDown, kSlowDownDelay);
    if (motherShipFireEffect) motherShipFireEffect->SetActive(true);
}

void StarsRoot::StartGameOpenAnimation() {
    thisStarState = starsState::moving;
    StartStep();
}

void StarsRoot::MotherShipSetSail() {
    // Set before the null check, so the stars speed up even without a fire effect.
    thisStarState = starsState::setSail;
    if (!motherShipFireEffect) return;
    motherShipFireEffect->SetActive(true);
    // Without true the search covers active objects only, so the effect has to be switched on
    // first.
    for (ParticleSystem* emitter : motherShipFireEffect->GetComponentsInChildren<ParticleSystem>()) emitter->Play();
    SetEmissionRate();
}

void StarsRoot::SetEmissionRate() {
    if (!motherShipFireEffect) return;
    for (ParticleSystem* emitter : motherShipFireEffect->GetComponentsInChildren<ParticleSystem>(true))
        emitter->rateOverTime = speed / kFullSpeed * kFullSpeedEmission;
}

void StarsRoot::MoveStars(float f) {
    for (Star* star : stars) {
        Transform& t = star->transform();
        t.SetPosition(t.position() + Vec3{-speed * f, 0, 0});
        const Vec3 local = t.localPosition();
        // The move is in world space but the band is measured in the root's local space. A star at
        // -25.3 reappears at exactly 25 with its height kept and its depth set to 0.
        if (local.x < -kBandHalfWidth) t.SetLocalPosition({kBandHalfWidth, local.y, 0});
    }
}

// The opening's dialogue ends by showing the launch button; a scene without the dialogue panel shows
// it at once rather than never.
void StarsRoot::OpeningOver() {
    if (DialoguePanel::instance)
        DialoguePanel::instance->StartDialoguesWithString("gameOpen");
    else if (SpaceRoot::instance)
        SpaceRoot::instance->OpeningDialogueOverAndActiveStartButton();
}

void StarsRoot::Update() {
    const float f = Time::deltaTime;
    switch (thisStarState) {
        case starsState::moving:
        case starsState::sailAway: MoveStars(f); break;
        case starsState::slowDown:
            MoveStars(f);
            // Tested before subtracting, so the stop comes one update after speed reaches zero or
            // less, and OpeningOver runs once.
            if (speed > 0) {
                speed -= kSpeedChange * f;
            } else {
                thisStarState = starsState::stop;
                if (motherShipFireEffect) motherShipFireEffect->SetActive(false);
                OpeningOver();
            }
            SetEmissionRate();
            break;
        case starsState::setSail:
            SetEmissionRate();
            MoveStars(f);
            if (speed < kFullSpeed) {
                speed += kSpeedChange * f;
            } else {
                thisStarState = starsState::sailAway;
                if (DialoguePanel::instance) DialoguePanel::instance->StartDialoguesWithString("gameEnd");
            }
            break;
        case starsState::stop: break;
    }
}

}  // namespace df
