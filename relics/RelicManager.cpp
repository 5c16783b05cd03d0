/*
 * Counts the relics taken and keeps the row of icons in step. kCounters pairs each name with its
 * member by position, and the lookup, the state dump, the reset and the restore go through it.
 * GetRelic adds one, pays for an old diamond, updates the icon and then raises relicsChanged.
 * RestoreRelics resets everything and writes the counts directly, so it pays nothing.
 */
#include "relics/RelicManager.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/StateDump.h"
#include "engine/resources/Resources.h"
#include "progression/CoinsManager.h"
#include "progression/SaturatingMath.h"
#include "relics/RelicShower.h"

namespace df {
namespace {

using Counter = int32_t RelicManager::*;

// In the order of relicNames.
constexpr std::array<Counter, RelicManager::relicNames.size()> kCounters = {
        &RelicManager::anchorCount,
        &RelicManager::bronzeScalesCount,
        &RelicManager::energyShieldCount,
        &RelicManager::goldBulletCount,
        &RelicManager::hammerCount,
        &RelicManager::hourglassCount,
        &RelicManager::moreMonsterValueCount,
        &RelicManager::mushroomBombCount,
        &RelicManager::oldDiamondCount,
        &RelicManager::shurikenCount,
        &RelicManager::stunMissileLauncherCount,
        &RelicManager::superBatteryCount,
        &RelicManager::supplyBoxCount,
        &RelicManager::topLaserCount,
};

// Gives JSON null while no manager exists. The counter keys are built from relicNames and not from
// the member names, so one of them is "stunedMissileLuncherCount".
nlohmann::json RelicsSection() {
    const RelicManager* relics = RelicManager::instance;
    if (!relics) return nullptr;
    nlohmann::json counters = nlohmann::json::object();
    for (size_t i = 0; i < kCounters.size(); ++i)
        counters[std::string(RelicManager::relicNames[i]) + "Count"] = relics->*kCounters[i];
    nlohmann::json icons = nlohmann::json::array();
    for (const Ref<RelicShower>& icon : relics->relicShowerList)
        if (const RelicShower* shown = icon)
            icons.push_back({{"relicName", shown->relicName}, {"relicCount", shown->relicCount}});
    return {{"counters", counters}, {"icons", icons}};
}

}  // namespace

void RelicManager::Awake() {
    instance = this;
    StateDump::Register("relics", RelicsSection);
}

void RelicManager::Start() {
    relicShowerList.clear();
    if (RelicShower* shower = relicShowerTemplate) shower->gameObject().SetActive(false);
}

void RelicManager::OnDestroy() {
    // A newer manager may have taken over instance in its Awake; this check keeps an older one
    // from clearing it.
    if (instance == this) instance = nullptr;
}

int32_t* RelicManager::CounterOf(std::string_view relicName) {
    // The index links the two arrays, so a new relic needs its name and its counter at the same
    // place in both.
    for (size_t i = 0; i < relicNames.size(); ++i)
        if (relicNames[i] == relicName) return &(this->*kCounters[i]);
    return nullptr;
}

const int32_t* RelicManager::CounterOf(std::string_view relicName) const {
    // The cast lets both versions share one lookup, which changes nothing itself.
    return const_cast<RelicManager*>(this)->CounterOf(relicName);
}

// A count of 0 gives 3 missiles, a count of 2 gives 5.
int32_t RelicManager::stunMissileLauncherMissileCount() const { return SaturatingAdd(stunMissileLauncherCount, 3); }

// Each box takes one off 8: a count of 3 gives 5, and above 8 the result falls below 0. The
// subtraction is done in 64 bits, so it cannot overflow.
int32_t RelicManager::supplyBoxAppearIntervalRoundCount() const { return SaturateToInt32(int64_t(8) - supplyBoxCount); }

void RelicManager::GetRelic(std::string_view relicName) {
    int32_t* counter = CounterOf(relicName);
    if (!counter) {
        LogWarningf("no relic \"{}\": nothing taken", relicName);
        return;
    }
    *counter = SaturatingAdd(*counter, 1);
    if (relicName == "oldDiamond" && CoinsManager::instance) CoinsManager::instance->AddDiamond(kOldDiamondValue);
    AddRelicShower(relicName);
    relicsChanged.Raise();
}

RelicShower* RelicManager::FindShower(std::string_view relicName) const {
    for (const Ref<RelicShower>& icon : relicShowerList)
        if (RelicShower* shower = icon; shower && shower->relicName == relicName) return shower;
    return nullptr;
}

void RelicManager::AddRelicShower(std::string_view relicName) {
    if (RelicShower* shown = FindShower(relicName)) {
        shown->relicCount = SaturatingAdd(shown->relicCount, 1);
        shown->Refresh();
        return;
    }
    RelicShower* original = relicShowerTemplate;
    if (!original) {
        LogWarningf("relic \"{}\": no icon template to show it with", relicName);
        return;
    }
    GameObject& templateObject = original->gameObject();
    templateObject.SetActive(true);
    GameObject* copy = Instantiate(&templateObject, &transform());
    RelicShower* shower = copy ? copy->GetComponent<RelicShower>() : nullptr;
    if (shower) {
        // Taken before the push, so the first icon stands on the template's spot and the third 2 *
        // 50 = 100 to its right.
        const float index = float(relicShowerList.size());
        relicShowerList.push_back(shower);
        copy->transform().SetLocalPosition(templateObject.transform().localPosition() +
                                           Vec3::right() * (kRelicShowerSpacing * index));
        shower->relicName = std::string(relicName);
        shower->relicCount = 1;
        shower->Refresh();
    }
    templateObject.SetActive(false);
}

void RelicManager::ResetData() {
    for (Counter counter : kCounters) this->*counter = 0;
    for (const Ref<RelicShower>& icon : relicShowerList)
        if (RelicShower* shower = icon) Destroy(&shower->gameObject());
    // Emptied so that FindShower no longer meets the old icons and the next one starts the row at
    // index 0.
    relicShowerList.clear();
    relicsChanged.Raise();
}

void RelicManager::RestoreRelics(const std::function<int32_t(std::string_view)>& countOf) {
    ResetData();
    for (size_t i = 0; i < relicNames.size(); ++i) {
        const int32_t count = countOf(relicNames[i]);
        if (count <= 0) continue;
        this->*kCounters[i] = count;
        AddRelicShower(relicNames[i]);
        // AddRelicShower starts a new icon at 1, so a count of 3 is written over it here. Without
        // a template there is no icon, and only the counter is restored.
        if (RelicShower* shown = FindShower(relicNames[i])) {
            shown->relicCount = count;
            shown->Refresh();
        }
    }
    relicsChanged.Raise();
}

}  // namespace df
