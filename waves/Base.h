// The planet base at the world origin: its life comes from the stats and restores itself, the
// monsters strike it, and at 0 the round is lost (ruin, sprayed and lost diamonds, gold gone).
// Robots deliver their loads here, and it switches the battlefield on at landing and off again.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "fx/GetMineralValueText.h"

namespace df {

class BaseLifeSlider;

class Base : public Component {
public:
    static inline Base* instance = nullptr;

    float lifeMax = 0;
    float lifeCurrent = 0;
    BaseLifeSlider* baseLifeSlider = nullptr;  // every use skips it when absent
    GameObject* weaponsRoot = nullptr;
    float goldMineralValue = 0;
    GameObject* baseSelf = nullptr;
    GameObject* baseShadow = nullptr;
    Ref<GameObject> baseDestroyedRuin;
    float baseLifeRestoreSpeed = 0;

    // What the latest death took, for the round's state dump.
    struct DeathRecord {
        int32_t goldLost = 0;
        int32_t diamondsCarried = 0;
        int32_t diamondsKept = 0;
        int32_t diamondDrops = 0;  // diamonds sprayed out, however many drops carry them
    };
    // Late in the game half the carried diamonds run into thousands; more drops than this would only
    // cost frames, so past it each drop stands for several.
    static constexpr int32_t kMaxDiamondDrops = 40;
    std::optional<DeathRecord> lastDeath;

    // What the layers above hear; the scene subscribes them.
    Signal<> hit;          // a monster's strike took its life
    Signal<> destroyed;    // the life ran out: the game is over, before anything else happens
    Signal<> lossCounted;  // the fallen base's losses are counted (lastDeath): the round ends lost
    Signal<> fieldOn;      // the battlefield is switched on: the robots come out
    Signal<> fieldReady;   // its life bar is up too: the robots wait their start
    Signal<> roundBegan;   // then the round begins
    Signal<> fieldOff;     // the battlefield is switched off: the robots go in
    Signal<> roundEnded;   // its life bar is down too: the round is over

    void Awake() override { instance = this; }
    void Start() override { ResetBase(); }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ResetBase();
    void UpdateLifeMaxValue();
    void GetData();
    void UpdateLifeSlider();
    void SetLifeSliderSeparators();
    void Hit(float _value);
    void Dead();
    void SprayDiamondDrops(int32_t diamonds);
    void SwitchOff();
    void SwitchOn();
    void GetGoldMineral();
    void GetDiamondMineral();

    // One delivery: floor(goldMineralValue), plus 1 with the chance of its fraction.
    int32_t MineralAmount() const;

private:
    void ShowMineralValue(int32_t value, GetMineralValueText::MineralType type);
    void RefreshMusic();
    void SetBattlefieldActive(bool active);
};

}  // namespace df
