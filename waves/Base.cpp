/*
 * Keeps the base's life, carries out its death and books mineral deliveries. Stats come by name
 * from DataManager into plain fields, and the life bar receives life as a fraction of the maximum.
 * A strike that brings life to 0 leads from Hit into Dead, which switches the field off, sprays
 * diamonds, settles the wallet and then announces the losses. Signals are raised at fixed points
 * between these steps, so moving a step changes what listeners find when they are called.
 */
#include "waves/Base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "fx/AudioManager.h"
#include "fx/BGMPlayer.h"
#include "fx/EffectManager.h"
#include "fx/GetMineralValueText.h"
#include "fx/MainCam.h"
#include "progression/CoinsManager.h"
#include "progression/DataManager.h"
#include "progression/GameState.h"
#include "waves/BaseLifeSlider.h"
#include "waves/DiamondDrop.h"
#include "waves/MonsterManager.h"

namespace df {

// The maximum is read before lifeCurrent copies it, and the bar is drawn again after the refill
// because the first draw still used the old life. Ending in SwitchOff means a reset also raises
// fieldOff and roundEnded, so their listeners must expect them without a round having been played.
void Base::ResetBase() {
    UpdateLifeMaxValue();
    lifeCurrent = lifeMax;
    UpdateLifeSlider();
    SetLifeSliderSeparators();
    GetData();
    SwitchOff();
    if (GameObject* ruin = baseDestroyedRuin) Destroy(ruin);
    baseDestroyedRuin = nullptr;
}

// Leaves lifeCurrent alone: if the maximum rises from 10 to 20 at full life, the bar drops to half
// and Update restores the rest. If it falls below the current life, Update cuts the surplus.
void Base::UpdateLifeMaxValue() {
    lifeMax = DataManager::getCurrentValueByString("baseLifeMax");
    SetLifeSliderSeparators();
    UpdateLifeSlider();
}

void Base::GetData() {
    goldMineralValue = DataManager::getCurrentValueByString("miningMineralValue");
    baseLifeRestoreSpeed = DataManager::getCurrentValueByString("baseLifeRestore");
    UpdateLifeMaxValue();
}

void Base::UpdateLifeSlider() {
    // A maximum of 0 makes this quotient infinite or NaN, which SetLifeCircleLine draws as an
    // empty arc.
    if (baseLifeSlider) baseLifeSlider->SetLifeCircleLine(lifeCurrent / lifeMax);
}

void Base::SetLifeSliderSeparators() {
    if (baseLifeSlider) baseLifeSlider->SetSeparators(lifeMax);
}

// In every game state: the restore runs between waves and while the base is switched off.
// D, a test shortcut, answers only in a developer run.
void Base::Update() {
    if (Application::developerMode && Input::GetKeyDown(Key::D)) Dead();
    if (lifeMax > lifeCurrent) {
        lifeCurrent += Time::deltaTime * baseLifeRestoreSpeed;
        UpdateLifeSlider();
    }
    // The restore step can overshoot, so life is cut back to the maximum here; the arc drawn just
    // before clamps by itself.
    if (lifeCurrent > lifeMax) lifeCurrent = lifeMax;
}

void Base::Hit(float _value) {
    if (MainCam::instance) MainCam::instance->CamShake();
    const float x = Random::value() - 0.5f;
    const float h = Random::Range(0.25f, 0.75f);
    const float z = Random::value() - 0.5f;
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("baseHittedEffect", transform().position() + Vec3{x, h, z},
                                             Quat::identity());
    // In gameOver a strike still shakes the camera and shows its effect, but takes no life and
    // cannot reach Dead again.
    if (CurrentGameState::Is(GameState::gameOver)) return;
    lifeCurrent -= _value;
    UpdateLifeSlider();
    if (lifeCurrent <= 0) {
        lifeCurrent = 0;
        Dead();
    }
    // On a fatal strike this comes after Dead has finished, so listeners hear destroyed and
    // lossCounted before hit.
    hit.Raise();
    AudioManager::PlayClips("baseHitted", 0.75f);
}

void Base::Dead() {
    destroyed.Raise();
    SwitchOff();
    CoinsManager* wallet = CoinsManager::instance;
    // Counted before LoseHalfDiamonds changes the wallet, and rounded down: 7 carried diamonds
    // spray 3.
    const int32_t drops = wallet ? int32_t(std::floor(0.5 * double(wallet->diamondCount))) : 0;
    SprayDiamondDrops(drops);
    baseDestroyedRuin =
        Instantiate(Resources::LoadTemplate("Prefab/BaseDestroyedRuin"), transform().position(), Quat::identity());
    DeathRecord record{0, 0, 0, drops};
    // The record takes the carried amounts before the wallet is changed and the kept diamonds
    // after. SwitchOff ran earlier, so roundEnded listeners still saw the gold unspent.
    if (wallet) {
        record.goldLost = wallet->coinCount;
        record.diamondsCarried = wallet->diamondCount;
        wallet->LoseHalfDiamonds();
        wallet->coinCount = 0;
        wallet->UpdateText();
        record.diamondsKept = wallet->diamondCount;
    }
    // Stored before lossCounted is raised, because its listeners read lastDeath.
    lastDeath = record;
    lossCounted.Raise();
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect("baseExplosionEffect", transform().position(), Quat::identity());
}

// One drop a diamond up to kMaxDiamondDrops; past that the drops share the diamonds between them.
void Base::SprayDiamondDrops(int32_t diamonds) {
    const Template* drop = Resources::LoadTemplate("Prefab/DiamondDrop");
    const int32_t pieces = std::min(diamonds, kMaxDiamondDrops);
    // The remainder goes to the first drops, so the total is exact: 100 diamonds in 40 drops give
    // 20 drops of 3 and 20 of 2. With 0 diamonds the loop does not run, which also keeps the
    // division from meeting a zero.
    for (int32_t i = 0; i < pieces && drop; ++i)
        if (GameObject* made = Instantiate(drop, Vec3::zero(), Quat::identity()))
            if (auto* piece = made->GetComponent<DiamondDrop>()) piece->diamonds = diamonds / pieces + (i < diamonds % pieces);
}

void Base::SetBattlefieldActive(bool active) {
    for (GameObject* object : {baseSelf, baseShadow, weaponsRoot})
        if (object) object->SetActive(active);
}

void Base::SwitchOff() {
    SetBattlefieldActive(false);
    fieldOff.Raise();
    if (baseLifeSlider) baseLifeSlider->gameObject().SetActive(false);
    roundEnded.Raise();
    RefreshMusic();
}

void Base::SwitchOn() {
    SetBattlefieldActive(true);
    fieldOn.Raise();
    if (baseLifeSlider) baseLifeSlider->gameObject().SetActive(true);
    fieldReady.Raise();
    roundBegan.Raise();
    // Comes last, so the music reloads after the roundBegan listeners have run; SwitchOff does the
    // same after roundEnded.
    RefreshMusic();
}

void Base::RefreshMusic() {
    if (BGMPlayer* music = scene().FindObjectOfType<BGMPlayer>()) music->LoadData();
}

int32_t Base::MineralAmount() const {
    const float whole = std::floor(goldMineralValue);
    // For 2.25 this gives 3 in about a quarter of the deliveries and 2 otherwise, averaging 2.25.
    // A whole value has no fraction and gets no extra.
    return int32_t(whole) + (Random::value() < goldMineralValue - whole ? 1 : 0);
}

void Base::GetGoldMineral() {
    // Drawn once and shared by the wave's settlement, the wallet and the label; a second draw
    // could differ from the first.
    const int32_t amount = MineralAmount();
    if (MonsterManager::instance) MonsterManager::instance->CurrentWaveDataSettlementAddGoldFromMine(amount);
    if (CoinsManager::instance) CoinsManager::instance->AddMoney(amount);
    ShowMineralValue(amount, GetMineralValueText::MineralType::gold);
    AudioManager::PlayClip("gold");
}

void Base::GetDiamondMineral() {
    // Diamonds use the same goldMineralValue stat as gold. They are added straight to the wallet's
    // field, hence the explicit text refresh.
    const int32_t amount = MineralAmount();
    if (MonsterManager::instance) MonsterManager::instance->CurrentWaveDataSettlementAddDiamondFromMine(amount);
    if (CoinsManager* wallet = CoinsManager::instance) {
        wallet->diamondCount += amount;
        wallet->UpdateText();
    }
    ShowMineralValue(amount, GetMineralValueText::MineralType::diamond);
    AudioManager::PlayClip("diamond");
}

void Base::ShowMineralValue(int32_t value, GetMineralValueText::MineralType type) {
    GameObject* label = Instantiate(Resources::LoadTemplate("Prefab/GetMineralValueText"), Vec3::zero(), Quat::identity());
    if (auto* text = label ? label->GetComponent<GetMineralValueText>() : nullptr) text->SetValue(value, type);
}

}  // namespace df
