#include "scene/WeaponsScene.h"

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "scene/WavesScene.h"
#include "scene/WeaponObjects.h"
#include "waves/Base.h"

namespace df {

void BuildWeaponsScene(Scene& scene) {
    BuildWavesScene(scene);
    GameObject* baseObject = scene.Find("Base");
    Base* base = baseObject ? baseObject->GetComponent<Base>() : nullptr;
    if (!base || !base->weaponsRoot) {
        LogWarning("the battlefield has no base to carry the weapons");
        return;
    }
    BuildWeaponObjects(scene, base->weaponsRoot->transform());
    GameObject* hud = scene.CreateGameObject("HUD");
    hud->AddComponent<Canvas>();
    BuildWeaponDamagePanel(hud->transform());
}

}  // namespace df
