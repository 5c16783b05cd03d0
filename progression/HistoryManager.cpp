/*
 * Keeps the one-time flags in static fields and converts them to and from a HistoryData record.
 * Loading, saving and resetting all go through one table of pairs, so the directions cannot drift
 * apart.
 */
#include "progression/HistoryManager.h"

#include "engine/platform/StateDump.h"
#include "progression/RecordJson.h"
#include "progression/SaveSystem.h"

namespace df {
namespace {

// Record member and flag, in record order; one name differs.
struct FlagPair {
    bool HistoryData::*member;
    bool* field;
};

// A flag left out of this table would be neither loaded nor saved, and not reset either, since
// ResetStaticState applies an empty record through the same pairs.
const FlagPair kFlagPairs[] = {
        {&HistoryData::openingAnimationShowed, &HistoryManager::openingAnimationShowed},
        {&HistoryData::tipUpgradeWithDiamondShowed, &HistoryManager::tipUpgraedeWithDiamondShowed},
        {&HistoryData::tipUpgradeWithGoldShowed, &HistoryManager::tipUpgradeWithGoldShowed},
        {&HistoryData::tipLaunchShipShowed, &HistoryManager::tipLaunchShipShowed},
        {&HistoryData::tipChangeGameSpeedShowed, &HistoryManager::tipChangeGameSpeedShowed},
        {&HistoryData::tipSkipAnimationShowed, &HistoryManager::tipSkipAnimationShowed},
};

}  // namespace

void HistoryManager::Awake() {
    instance = this;
    LoadData();
    StateDump::Register("history", [] { return RecordToJson(CurrentHistoryData()); });
}

void HistoryManager::LoadData() {
    if (const auto data = SaveSystem::LoadHistoryData()) ApplyHistoryData(*data);
}

void HistoryManager::SaveData() {
    SaveSystem::historyDataSource = &CurrentHistoryData;  // how the save system snapshots the flags
    SaveSystem::SaveHistoryData();
}

// Clearing alone would not last: LoadData would bring the old flags back from the file, so the
// cleared ones are written over it.
void HistoryManager::ResetData() {
    ResetStaticState();
    SaveData();
}

HistoryData HistoryManager::CurrentHistoryData() {
    HistoryData data;
    for (const FlagPair& pair : kFlagPairs) data.*pair.member = *pair.field;
    return data;
}

void HistoryManager::ApplyHistoryData(const HistoryData& data) {
    for (const FlagPair& pair : kFlagPairs) *pair.field = data.*pair.member;
}

}  // namespace df
