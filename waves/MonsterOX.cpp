#include "waves/MonsterOX.h"

#include "engine/core/Scene.h"
#include "waves/LifeSlider.h"

namespace df {

void MonsterOX::Start() {
    Monster::Start();
    DF_INVOKE(RunAway, kLifetimeSeconds);
}

// In every game state, also after the base has fallen.
void MonsterOX::FixedUpdate() {
    if (dying()) return;
    MonsterScaling();
    UpdateLifeSliderPos();
    transform().SetPosition(transform().position() +
                            monsterRunDir * (Time::deltaTime * 0.5f * speed * characterSpeed));
}

void MonsterOX::RunAway() {
    Destroy(&gameObject());
    if (LifeSlider* bar = lifeSlider) bar->UpdateValue(0);
}

}  // namespace df
