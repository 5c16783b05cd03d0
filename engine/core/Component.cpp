/*
 * Passes a component's requests for routines and delayed calls to its scene, which keeps them with
 * this component as owner. SetEnabled is the one with logic of its own: it keeps the enabled flag,
 * the scene's live marks and the OnEnable and OnDisable pair in step. Nearly everything here goes
 * through the owning object, so it has to be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace df {

Component::~Component() = default;

Scene& Component::scene() const { return gameObject_->scene(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (enabled) {
        enabled_ = true;
        scene().UpdateLive(*this);
        if (gameObject_->activeInHierarchy()) scene().Activate(*this);
    } else {
        // Taken before the flag changes, because isActiveAndEnabled reads it.
        const bool wasRunning = isActiveAndEnabled();
        enabled_ = false;
        scene().UpdateLive(*this);
        if (wasRunning && enabledCalled_) {
            // Cleared before the hook, so a deactivation inside OnDisable does not call it a
            // second time. Routines and delayed calls go on while the component is disabled.
            enabledCalled_ = false;
            OnDisable();
        }
    }
}

Coroutine Component::StartCoroutine(Routine routine) { return scene().StartCoroutine(*this, std::move(routine)); }
void Component::StopCoroutine(Coroutine coroutine) { scene().StopCoroutine(coroutine); }
void Component::StopAllCoroutines() { scene().StopAllCoroutines(*this); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    // A repeat of zero or less makes a call that runs once.
    scene().Invoke(*this, std::move(name), delaySeconds, -1, std::move(call));
}
void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call) {
    scene().Invoke(*this, std::move(name), delaySeconds, repeatSeconds, std::move(call));
}
void Component::CancelInvoke(const std::string& name) { scene().CancelInvoke(*this, &name); }
void Component::CancelInvoke() { scene().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return scene().IsInvoking(*this, name); }

}  // namespace df
