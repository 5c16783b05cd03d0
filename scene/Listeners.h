// Subscribes the upper layers to what the lower ones announce, in the order the listeners must run.
#pragma once

namespace df {

class Base;
class CoinsManager;
class DialoguePanel;
class MonsterManager;
class OptionsManager;
class RobotManager;
class SettlementPanel;
class UpgradeTreeManager;

void HearOptions(OptionsManager& options);
void HearWallet(CoinsManager& wallet);
void HearDialogues(DialoguePanel& dialogues);
void HearUpgradeTree(UpgradeTreeManager& tree);
void HearBase(Base& base);
void HearWaves(MonsterManager& waves);
void HearReport(SettlementPanel& report);
// The robots come out and go in with the battlefield.
void HearBaseAsRobots(Base& base, RobotManager& robots);

}  // namespace df
