#include "progression/HistoryManager.h"

#include "engine/platform/StateDump.h"
#include "progression/RecordJson.h"
#include "progression/SaveSystem.h"

namespace df {
namespace {

// Record member and flag, in record order; one name differs.
struct FlagPair {
    bool HistroryData::*member;
    bool* field;
};

const FlagPair kFlagPairs[] = {
        {&HistroryData::openingAnimationShowed, &HistoryManager::openingAnimationShowed},
        {&HistroryData::tipUpgradeWithDiamondShowed, &HistoryManager::tipUpgraedeWithDiamondShowed},
        {&HistroryData::tipUpgradeWithGoldShowed, &HistoryManager::tipUpgradeWithGoldShowed},
        {&HistroryData::tipLunchShipShowed, &HistoryManager::tipLunchShipShowed},
        {&HistroryData::tipChangeGameSpeedShowed, &HistoryManager::tipChangeGameSpeedShowed},
        {&HistroryData::tipSkipAnimationShowed, &HistoryManager::tipSkipAnimationShowed},
};

}  // namespace

void HistoryManager::Awake() {
    instance = this;
    LoadData();
    StateDump::Register("history", [] { return RecordToJson(CurrentHistroryData()); });
}

void HistoryManager::LoadData() {
    if (const auto data = SaveSystem::LoadHistoryData()) ApplyHistroryData(*data);
}

void HistoryManager::SaveData() {
    SaveSystem::historyDataSource = &CurrentHistroryData;  // how the save system snapshots the flags
    SaveSystem::SaveHistoryData();
}

void HistoryManager::ResetData() {
    ResetStaticState();
    SaveData();
}

HistroryData HistoryManager::CurrentHistroryData() {
    HistroryData data;
    for (const FlagPair& pair : kFlagPairs) data.*pair.member = *pair.field;
    return data;
}

void HistoryManager::ApplyHistroryData(const HistroryData& data) {
    for (const FlagPair& pair : kFlagPairs) *pair.field = data.*pair.member;
}

}  // namespace df
