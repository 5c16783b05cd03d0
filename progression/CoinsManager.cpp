#include "progression/CoinsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/platform/StateDump.h"
#include "engine/ui/Text.h"
#include "progression/DataManager.h"
#include "progression/DataManagerShower.h"
#include "progression/SaturatingMath.h"
#include "progression/SaveSystem.h"

namespace df {
namespace {

int32_t SaturatingSub(int32_t a, int32_t b) { return SaturateToInt32(int64_t(a) - b); }

int32_t SaturatingFloor(float value) {
    constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
    return int32_t(std::clamp(double(std::floor(value)), low, high));
}

}  // namespace

void CoinsManager::Awake() {
    instance = this;
    StateDump::Register("wallet", [] {
        if (!instance) return nlohmann::json();
        return nlohmann::json{{"coinCount", instance->coinCount},
                              {"diamondCount", instance->diamondCount},
                              {"motherShipDiamondCount", instance->motherShipDiamondCount},
                              {"diamondsInventoryCount", instance->diamondsInventoryCount}};
    });
}

// The registry has loaded the player file by now: the tree controller does it when created.
void CoinsManager::Start() {
    motherShipDiamondCount = DataManager::motherShipDiamondCount;
    diamondsInventoryCount = DataManager::diamondsInventoryCount;
    UpdateText();
}

void CoinsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CoinsManager::UpdateText() {
    if (Text* gold = goldCountText) gold->text = std::to_string(coinCount);
    if (Text* diamonds = diamondCountText) diamonds->text = fmt::format("{}({})", diamondCount, motherShipDiamondCount);
}

void CoinsManager::RefreshShownNodes() {
    walletChanged.Raise();
}

void CoinsManager::AddMoney(int32_t value) {
    coinCount = SaturatingAdd(coinCount, value);
    UpdateText();
    RefreshShownNodes();
}

void CoinsManager::SpentMoney(int32_t value) {
    coinCount = SaturatingSub(coinCount, value);
    UpdateText();
}

void CoinsManager::AddDiamond(int32_t value) {
    diamondCount = SaturatingAdd(diamondCount, value);
    UpdateText();
}

void CoinsManager::SpentDiamond(int32_t value) {
    diamondCount = SaturatingSub(diamondCount, value);
    UpdateText();
}

void CoinsManager::SpentDiamondPermanent(int32_t value) {
    motherShipDiamondCount = SaturatingSub(motherShipDiamondCount, value);
    UpdateText();
    RefreshShownNodes();
    SaveDiamondData();
}

void CoinsManager::AddTestDiamondPermanent(int32_t value) {
    motherShipDiamondCount = SaturatingAdd(motherShipDiamondCount, value);
    diamondsInventoryCount = SaturatingAdd(diamondsInventoryCount, value);
    UpdateText();
    RefreshShownNodes();
    SaveDiamondData();
}

void CoinsManager::SaveDiamondData() {
    DataManager::motherShipDiamondCount = SaturatingAdd(motherShipDiamondCount, transferPending_);
    DataManager::diamondsInventoryCount = SaturatingAdd(diamondsInventoryCount, transferPending_);
    DataManager::SaveData();
}

// The share kept grows with the upgrade and is not clamped: from level 5 on nothing is lost.
void CoinsManager::LoseHalfDiamonds() {
    const float keep = DataManager::getCurrentValueByString("baseDiamondKeepPercent");
    diamondCount = SaturatingFloor(keep * float(diamondCount));
    UpdateText();
}

void CoinsManager::LoseAllCoins() {
    coinCount = 0;
    UpdateText();
}

void CoinsManager::ResetButtonClick() {
    motherShipDiamondCount = 0;
    diamondsInventoryCount = 0;
    UpdateText();
    DataManagerShower::ResetData();
    upgradesReset.Raise();
}

// Every diamond ever delivered is back on the mothership; every upgrade is gone.
void CoinsManager::DiamondsReset() {
    motherShipDiamondCount = diamondsInventoryCount;
    UpdateText();
    DataManagerShower::ResetData();
    SaveDiamondData();
    upgradesReset.Raise();
}

// The save below holds the whole delivery (moved or pending), so the round's file, kept until
// now for the carried diamonds, can go.
void CoinsManager::MoveDiamondsToMotherShip() {
    StartCoroutine(TransferSequence());
    deliveryBegan.Raise();
    SaveDiamondData();
    SaveSystem::DeleteRoundData();
}

// Hundreds, then tens, then ones, so the count visibly runs down. Diamonds picked up after the
// start are not moved. The end saves again, so the file holds every delivered diamond whatever
// was bought meanwhile.
Routine CoinsManager::TransferSequence() {
    const int32_t carried = diamondCount;
    const int32_t hundreds = carried / 100;
    const int32_t tens = (carried - 100 * hundreds) / 10;
    const int32_t ones = carried - 100 * hundreds - 10 * tens;
    transferPending_ = std::max(carried, 0);
    struct Batches {
        int32_t count, size;
    };
    for (const Batches batches : {Batches{hundreds, 100}, Batches{tens, 10}, Batches{ones, 1}})
        for (int32_t i = 0; i < batches.count; ++i) {
            MoveBatch(batches.size);
            co_await Wait(kTransferBatchSeconds);
        }
    transferPending_ = 0;
    SaveDiamondData();
    diamondsDelivered.Raise();
}

void CoinsManager::MoveBatch(int32_t size) {
    transferPending_ = std::max(transferPending_ - size, 0);
    diamondCount = SaturatingSub(diamondCount, size);
    motherShipDiamondCount = SaturatingAdd(motherShipDiamondCount, size);
    diamondsInventoryCount = SaturatingAdd(diamondsInventoryCount, size);
    UpdateText();
    batchDelivered.Raise(size);
    RefreshShownNodes();
}

}  // namespace df
