// Subscribes the upper layers to what the lower ones announce, in the order the listeners must run.
#pragma once

namespace df {

class CoinsManager;
class DialoguePanel;
class OptionsManager;

void HearOptions(OptionsManager& options);
void HearWallet(CoinsManager& wallet);
void HearDialogues(DialoguePanel& dialogues);

}  // namespace df
