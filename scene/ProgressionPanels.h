// The interface of the wallet, the options panel and the debug diamond input. Wiring and
// placement only; the final look comes with the HUD.
#pragma once
#include <string_view>

namespace df {

// The options panel's button that opens the run history.
inline constexpr std::string_view kRunHistoryButtonName = "runHistoryButton";

class CoinsManager;
class DataTestPanel;
class GameObject;
class OptionsManager;
class RunHistoryPanel;
class Transform;

CoinsManager* BuildWalletDisplay(Transform& canvas);
// The icons and counts of a wallet built above: the object the main canvas shows after the opening.
GameObject* WalletDisplay(const CoinsManager& wallet);
// The options panel object carries the OptionPanel and the OptionsManager; the wipe dialog opens
// beside it under canvas.
OptionsManager* BuildOptionsPanel(Transform& canvas);
DataTestPanel* BuildDataTestPanel(Transform& canvas);
// Opened by the options panel's history button, so built after it.
RunHistoryPanel* BuildRunHistoryPanel(Transform& canvas);

}  // namespace df
