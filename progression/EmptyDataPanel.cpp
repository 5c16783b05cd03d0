#include "progression/EmptyDataPanel.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "progression/CoinsManager.h"
#include "progression/HistoryManager.h"
#include "progression/OptionsManager.h"
#include "progression/SaveSystem.h"

namespace df {

void EmptyDataPanel::EmptyDataButtonClick() {
    if (CoinsManager::instance) CoinsManager::instance->ResetButtonClick();
    HistoryManager::ResetData();
    OptionsManager::ResetData();
    SaveSystem::DeleteRoundData();  // a kept round belongs to the progress just wiped
    Destroy(&gameObject());
    SceneManager::LoadScene(SceneManager::activeSceneName());  // the same scene, built afresh
}

void EmptyDataPanel::CancelDataButtonClick() { Destroy(&gameObject()); }

}  // namespace df
