/*
 * Each physics step either walks the monster toward the base or, within one unit of it, runs an
 * attack timer that starts strikes; the step then notes where the life bar belongs. Hit lowers the
 * life and hands over to Dead when it runs out, and Dead requests the destruction, spawns the
 * effects and reports the gold. The object outlives that request until the frame ends, so dying()
 * guards both the step and Hit. Slows and stuns act through characterSpeed, which scales the walk
 * and the wobble.
 */
#include "waves/Monster.h"

#include <limits>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "fx/AudioManager.h"
#include "fx/DamageValueText.h"
#include "fx/EffectManager.h"
#include "progression/GameState.h"
#include "progression/OptionsManager.h"
#include "relics/RelicManager.h"
#include "waves/Base.h"
#include "waves/LifeSlider.h"
#include "waves/MonsterManager.h"

namespace df {

namespace {

// How each cycle through the level table strengthens a new monster.
struct CycleLook {
    bool imageSwap;
    // New life is the template's life times lifeFactor plus lifeAdd: 3 in cycle 2 gives 3 * 8 + 55
    // = 79.
    int32_t lifeFactor, lifeAdd;
    // Without a tint the sprite keeps its template colour.
    std::optional<Color> tint;
    float grow;
};

// Outside cycles 1 to 5 there is no look, and the callers then leave life and sprite as the
// template has them.
std::optional<CycleLook> LookOfCycle(int32_t cycle) {
    const Color reddish{1, 0.8f, 0.8f, 1}, red{1, 0.5f, 0.5f, 1};
    switch (cycle) {
        case 1: return CycleLook{false, 1, 0, Color::white(), 1};
        case 2: return CycleLook{true, 8, 55, std::nullopt, 1.25f};
        case 3: return CycleLook{false, 100, 400, reddish, 1.3f};
        case 4: return CycleLook{true, 2000, 2000, reddish, 1.55f};
        case 5: return CycleLook{false, 40000, 40000, red, 1.6f};
        default: return std::nullopt;
    }
}

}  // namespace

int32_t Monster::CycleLifeMax(int32_t lifeMax, int32_t cycle) {
    const std::optional<CycleLook> look = LookOfCycle(cycle);
    if (!look) return lifeMax;
    // Worked in 64 bits because the product can pass 32: a life of 60000 in cycle 5 gives
    // 2,400,040,000, which is then held at 2,147,483,647.
    const int64_t life = int64_t(lifeMax) * look->lifeFactor + look->lifeAdd;
    if (life > std::numeric_limits<int32_t>::max()) {
        LogWarningf("monster life {} in cycle {} is past the 32-bit limit; kept at the limit", lifeMax, cycle);
        return std::numeric_limits<int32_t>::max();
    }
    return int32_t(life);
}

void Monster::Awake() {
    monsterSprite = GetComponentInChildren<SpriteRenderer>();
    level1Sprite = monsterSprite ? monsterSprite->sprite : nullptr;
    // Measured before the cycle scaling, so the height comes from the template's own sprite and
    // scale.
    if (monsterSprite && level1Sprite)
        monsterHeight = monsterSprite->transform().localScale().y * level1Sprite->height * 0.01f;
    // Must come before lifeCurrent is filled, or the monster would start with the unscaled life
    // against a scaled maximum.
    ApplyCycleScaling(MonsterManager::instance ? MonsterManager::instance->roundIndex : 1);
    lifeCurrent = float(lifeMax);

    if (GameObject* bar = Instantiate(Resources::LoadTemplate("Prefab/LifeSlider"))) {
        bar->transform().SetPosition(transform().position() + Vec3::up() * monsterHeight);
        lifeSlider = bar->GetComponent<LifeSlider>();
    }
    if (LifeSlider* bar = lifeSlider) {
        barTransform_ = &bar->transform();
        bar->Follow(*this);
        bar->GetSepataters(float(lifeMax));
        bar->UpdateValue(lifePercent());
        // Tests the life after scaling: a template life of 3 gets the half-size bar in cycle 1,
        // but not in cycle 2, where it has become 79.
        if (lifeMax <= 3) bar->SetScale(0.5f);
    }
    available = true;
}

// Overwrites lifeMax and multiplies the sprite's scale in place, so a second call would compound
// the growth. Without a sprite the life still grows.
void Monster::ApplyCycleScaling(int32_t cycle) {
    const std::optional<CycleLook> look = LookOfCycle(cycle);
    if (!look) return;
    lifeMax = CycleLifeMax(lifeMax, cycle);
    if (!monsterSprite) return;
    Transform& spriteTransform = monsterSprite->transform();
    // The width is tested as the integer it is divided by, since a fraction below one would become
    // a zero divisor.
    if (look->imageSwap && level1Sprite && level2Sprite && int32_t(level2Sprite->width) > 0) {
        monsterSprite->sprite = level2Sprite;
        // Makes up for the second image having fewer pixels across: 64 over 32 gives 2, so it is
        // drawn twice as large and covers the same width.
        const int32_t factor = int32_t(level1Sprite->width) / int32_t(level2Sprite->width);
        spriteTransform.SetLocalScale(spriteTransform.localScale() * float(factor));
    }
    if (look->tint) monsterSprite->color = *look->tint;
    spriteTransform.SetLocalScale(spriteTransform.localScale() * look->grow);
}

// The random offset keeps monsters from wobbling in step, and the random timer spreads their first
// strikes: at attackSpeed 1 they come after half a second to a second in reach.
void Monster::Start() {
    scalingOffset = Random::value();
    TurnSprite(transform().position().x >= 0 ? Vec3{0, 0, 0} : Vec3{0, 180, 0});
    characterSpeed = 1;
    attackTimer = Random::value() * 0.5f;
}

void Monster::FixedUpdate() {
    if (dying()) return;
    if (CurrentGameState::Is(GameState::gameOver)) return;
    // Virtual, so a special kind can replace the attack. The bar is noted afterwards to include
    // this step's movement.
    MeleeAttackMent();
    UpdateLifeSliderPos();
}

// Without a base the monster heads for the world origin.
Vec3 Monster::dirToBase() const {
    const Vec3 base = Base::instance ? Base::instance->transform().position() : Vec3::zero();
    return (base - transform().position()).normalized();
}

float Monster::distanceToBase() const {
    const Vec3 base = Base::instance ? Base::instance->transform().position() : Vec3::zero();
    return Vec3::Distance(base, transform().position());
}

void Monster::MeleeAttackMent() {
    if (distanceToBase() < 1) {
        attackTimer += Time::deltaTime * attackSpeed;
        // The timer runs at attackSpeed, so a speed of 2 strikes about twice a second. Returning
        // below keeps a monster in reach from walking on.
        if (attackTimer > 1) {
            attackTimer = 0;
            StartCoroutine(StrikeSequence());
        }
        return;
    }
    MoveToBase();
}

void Monster::MoveToBase() {
    MonsterScaling();
    // At speed 1 this is half a unit per second, and 0.15 while stunned.
    transform().SetPosition(transform().position() + dirToBase() * (Time::deltaTime * 0.5f * speed * characterSpeed));
}

void Monster::MonsterScaling() {
    // scalingOffset is a share of one full turn. Cosine on x and sine on y run a quarter turn
    // apart, so the body is widest while its height is at its middle value.
    const float phase = Time::time() * scalingSpeed * characterSpeed + scalingOffset * 2 * Mathf::PI;
    transform().SetLocalScale({1 + scalingAmplitude * std::cos(phase), 1 + scalingAmplitude * std::sin(phase), 1});
}

void Monster::OnDestroy() { PlaceLifeSlider(); }

void Monster::UpdateLifeSliderPos() {
    if (!barTransform_) return;
    barPosition_ = transform().position() + Vec3::up() * monsterHeight;
    // Several steps between two drawn frames just overwrite the position, and the flag lets
    // PlaceLifeSlider move the bar once for all of them.
    barMoved_ = true;
}

void Monster::PlaceLifeSlider() {
    if (barMoved_ && barTransform_) barTransform_->SetPosition(barPosition_);
    barMoved_ = false;
}

void Monster::LifeSliderGone(const LifeSlider& bar) {
    // Clears the kept pointer before it can dangle; a bar other than the kept one changes nothing.
    if (barTransform_ == &bar.transform()) barTransform_ = nullptr;
}

bool Monster::dying() const { return gameObject().destroyRequested(); }

void Monster::Hit(float damage) {
    // Ignoring a dying monster keeps a second hit in the same frame from running Dead again and
    // paying twice.
    if (damage == 0 || dying()) return;
    RelicManager* relics = RelicManager::instance;
    // Checked before the damage is taken off, so the hammer's stun and multiplier apply to a hit
    // on full life.
    if (lifePercent() == 1 && relics && relics->hammerCount >= 1) {
        Stun();
        damage *= relics->hammerDamageMultiplier();
    }
    lifeCurrent -= damage;
    // The anchor kills at or below its share of life: with a share of 0.1, 7 left of 79 is about
    // 0.089 and dies. Without relics the share is 0.
    if (lifePercent() <= (relics ? relics->anchorKillPercentValue() : 0) || lifeCurrent <= 0) {
        lifeCurrent = 0;
        Dead();
    }
    if (LifeSlider* bar = lifeSlider) bar->UpdateValue(lifePercent());
    if (OptionsManager::damageValueTextOn && DamageValueText::RoomForOneMore()) {
        const Vec3 position = transform().position();
        if (GameObject* text = Instantiate(Resources::LoadTemplate("Prefab/DamageValueText"),
                                           position + Vec3::up() * 0.2f, Quat::identity())) {
            // Shifts the text one unit further out from the world origin.
            text->transform().SetPosition(text->transform().position() + position.normalized());
            if (auto* label = text->GetComponent<DamageValueText>()) label->SetText(damage);
        }
    }
}

void Monster::Dead() {
    Destroy(&gameObject());
    const Vec3 position = transform().position();
    if (EffectManager* effects = EffectManager::instance) {
        effects->SpawnEffect("deadBodyPieces", position, transform().rotation());
        effects->SpawnEffect("bodyBloodMark", position, transform().rotation());
    }
    // Applied at death, so the multiplier in force now counts, whatever it was when the monster
    // spawned.
    if (RelicManager::instance) monsterValue *= RelicManager::instance->monsterValueMulplier();
    if (MonsterManager::instance) MonsterManager::instance->MonsterDead(position, monsterValue);
    AudioManager::PlayClips("monsterDeadBody", 0.5f);
}

void Monster::Slowed() {
    // A slow during a stun would raise the speed from 0.3 to 0.6, so it is ignored.
    if (!stun) StartCoroutine(SlowSequence());
}

void Monster::Stun() {
    // Ends the earlier stun's wait, which would otherwise lift the new stun too soon; the 1.5 s
    // count from the latest one.
    StopCoroutine(stunSequence_);
    stunSequence_ = StartCoroutine(StunSequence());
}

void Monster::TurnSprite(Vec3 eulerDegrees) {
    if (monsterSprite) monsterSprite->transform().SetLocalEulerAngles(eulerDegrees);
}

// Leans back, swings forward and lands the blow 0.3 s in, as the 0.1 s swing ends; the whole
// motion takes 0.7 s.
Routine Monster::StrikeSequence() {
    const float y = transform().position().x > 0 ? 0.0f : 180.0f;
    const auto turn = [this](Vec3 euler) {
        if (monsterSprite) Tween::LocalRotate(monsterSprite->transform(), euler, 0.1f);
    };
    turn({0, y, -30});
    co_await Wait(0.2f);
    turn({0, y, 30});
    co_await Wait(0.1f);
    if (Base::instance) Base::instance->Hit(0.3f);
    // The base's damage back goes through Hit like any other damage, so it can kill the striker.
    if (RelicManager::instance) Hit(RelicManager::instance->bronzeScalesDamageBackValue());
    co_await Wait(0.2f);
    turn({0, y, 0});
    co_await Wait(0.2f);
}

Routine Monster::SlowSequence() {
    characterSpeed = 0.6f;
    co_await Wait(0.5f);
    characterSpeed = 1;
}

Routine Monster::StunSequence() {
    stun = true;
    characterSpeed = 0.3f;
    co_await Wait(1.5f);
    stun = false;
    characterSpeed = 1;
}

}  // namespace df
