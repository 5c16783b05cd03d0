/*
 * Shows and hides a panel by tweening its scale between 0 and 1, so its object is not deactivated;
 * restarting reloads the active scene by name.
 */
#include "flow/ResearchOverPanel.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace df {

void ResearchOverPanel::Awake() {
    instance = this;
    transform().SetLocalScale(0);
}

void ResearchOverPanel::Show() { Tween::Scale(transform(), 1.0f, kScaleSeconds); }

void ResearchOverPanel::Hide() { Tween::Scale(transform(), 0.0f, kScaleSeconds); }

void ResearchOverPanel::RestartButtonClick() { SceneManager::LoadScene(SceneManager::activeSceneName()); }

}  // namespace df
