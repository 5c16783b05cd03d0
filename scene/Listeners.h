// Subscribes the upper layers to what the lower ones announce, in the order the listeners must run.
#pragma once

namespace df {

class CoinsManager;
class DialoguePanel;
class OptionsManager;
class UpdateManager;

void HearOptions(OptionsManager& options);
void HearWallet(CoinsManager& wallet);
void HearDialogues(DialoguePanel& dialogues);
void HearUpgradeTree(UpdateManager& tree);

}  // namespace df
