/*
 * Writes one of a hint's two wordings into its label, choosing by platform and translating the key
 * at the moment of showing.
 */
#include "text/TipDetailContent.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "text/LocalisedLine.h"

namespace df {

void TipDetailContent::ShowOnMobile() { Show(tipOnMobile); }

void TipDetailContent::ShowOnPC() { Show(tipOnPC); }

void TipDetailContent::ShowForRunningPlatform() {
    if (Application::platform == RuntimePlatform::android)
        ShowOnMobile();
    else
        ShowOnPC();
}

Text* TipDetailContent::FindTipText() {
    // The search includes inactive objects and its result is kept; while nothing is found, each
    // call searches again.
    if (!tipText) tipText = GetComponentInChildren<Text>(true);
    return tipText;
}

void TipDetailContent::Show(const std::string& key) {
    if (Text* label = FindTipText()) label->text = LocalisedLine(key);
}

}  // namespace df
