// The common enemy: grows with the cycle, walks to the base with a wobble, strikes it within one
// unit, takes hits, slows and stuns, and pays its gold through the wave director when it dies.
// The special kinds override the set-up, the physics step, MeleeAttackMent and Hit.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class LifeSlider;
class SpriteRenderer;
struct Sprite;

class Monster : public Component {
public:
    // Read by hits only: they fill the rest of the component's second cache line, which a walking
    // step leaves alone.
    int32_t lifeMax = 3;
    float lifeCurrent = 0;
    Ref<LifeSlider> lifeSlider;

private:
    // What a walking step reads and writes, together on one cache line with the public fields that
    // follow. The bar's transform is kept from Awake until the bar says it goes; a step only notes
    // where the bar belongs, and the bar is put there when a frame is drawn or the monster goes, so
    // walking thousands of monsters does not also visit thousands of bars.
    Transform* barTransform_ = nullptr;
    Vec3 barPosition_;
    bool barMoved_ = false;

public:
    float speed = 1;
    float characterSpeed = 1;  // 1 normal, 0.6 slowed, 0.3 stunned
    float scalingSpeed = 10;
    float scalingAmplitude = 0.1f;
    float scalingOffset = 0;
    float monsterHeight = 0;
    float attackTimer = 0;
    float attackSpeed = 1;
    SpriteRenderer* monsterSprite = nullptr;  // on the monster's own object or a child
    const Sprite* level1Sprite = nullptr;
    const Sprite* level2Sprite = nullptr;  // template setting: the look of cycles 2 and 4
    bool stun = false;
    float monsterValue = 1;
    bool available = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    virtual void MeleeAttackMent();
    virtual void Hit(float damage);
    void Slowed();
    void Stun();
    void Dead();

    Vec3 dirToBase() const;
    float distanceToBase() const;
    float lifePercent() const { return lifeCurrent / float(lifeMax); }

    void MoveToBase();
    void MonsterScaling();
    void UpdateLifeSliderPos();
    // Moves the bar to where the last step left it: in every drawn frame, and when the monster goes.
    void PlaceLifeSlider();
    // From the bar that follows this monster, when it goes first.
    void LifeSliderGone(const LifeSlider& bar);

    // The cycle's growth of a template's life; saturates instead of wrapping.
    static int32_t CycleLifeMax(int32_t lifeMax, int32_t cycle);

protected:
    // Destroyed earlier this frame: it still exists until the frame ends, but acts no more.
    bool dying() const;
    void ApplyCycleScaling(int32_t cycle);
    void TurnSprite(Vec3 eulerDegrees);
    Routine StrikeSequence();
    Routine SlowSequence();
    Routine StunSequence();

private:
    Coroutine stunSequence_;
};

}  // namespace df
