// The star field around the mothership: it drifts left at a speed that is the mothership's visible
// motion, slows to a stop in the opening and speeds up again when the mothership sets sail.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace df {

class Star;

class StarsRoot : public Component {
public:
    enum class starsState : int32_t { moving = 0, slowDown = 1, stop = 2, setSail = 3, sailAway = 4 };

    static inline StarsRoot* instance = nullptr;
    std::vector<Star*> stars;  // gathered when created
    float speed = 0;
    starsState thisStarState = starsState::moving;  // its start value is a scene setting
    GameObject* motherShipFireEffect = nullptr;

    void Awake() override;
    void Start() override { StartStep(); }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void StartGameOpenAnimation();
    void SlowDown() { thisStarState = starsState::slowDown; }
    void MotherShipSetSail();

private:
    void StartStep();
    void OpeningOver();
    void MoveStars(float f);
    void SetEmissionRate();
};

}  // namespace df
