// A mining robot: waits in the base, walks to its mine, mines, and carries one load back for the
// base to pay out. It counts its wait only between waves unless "miningIgnoreMonster" is unlocked.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace df {

class Mine;
class SpriteRenderer;
class WeaponCDIcon;
struct Sprite;

class Robot : public Component {
public:
    enum class RobotType : int32_t { GoldRobot = 0, DiamondRobot = 1 };
    enum class RobotState : int32_t { InBase = 0, ToMine = 1, Mining = 2, Back = 3 };

    static constexpr const char* kGoldTemplatePath = "Robots/RobotGold";
    static constexpr const char* kDiamondTemplatePath = "Robots/RobotDiamond";

    // What reached the wallet from deliveries, for the state dump; process-wide.
    static inline int64_t goldDelivered = 0;
    static inline int64_t diamondsDelivered = 0;
    static void ResetStaticState();

    RobotType thisRobotType = RobotType::GoldRobot;
    RobotState thisRobotState = RobotState::InBase;
    float timer = 0;
    float miningSpeed = 0;
    float moveSpeed = 0;
    bool carryMineral = false;
    SpriteRenderer* robotSprite = nullptr;
    const Sprite* toMineSprite = nullptr;
    const Sprite* backBaseSprite = nullptr;
    WeaponCDIcon* weaponCDIcon = nullptr;

    Mine* targetMine() const;
    Vec3 dirToMine() const;
    float distanceToTargetMine() const;
    Vec3 dirToBase() const;
    float distanceToBase() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void GetData();
    void BackToBaseFast();
    void SetReadyTime(float _timeValue);

private:
    void WaitInBase(float step);
    void WalkToMine(float step);
    void MineAtTargetMine(float step);
    void WalkBack(float step);
    void Deliver();
    void ShowSprite(const Sprite* look, Vec3 heading);
    void HideSprite();
    void SetRing(float fraction);

    bool warnedNoMine_ = false;
};

}  // namespace df
