/*
 * Builds a node's tip by filling "{field}" slots in localized templates, so word order stays with
 * the translation. After the description, For picks one of three endings: locked, sold out, or
 * still for sale with its values, price and level. Stat values pass through InUnit, which chooses
 * the unit from the stat key and serves both the long and the short form. Nothing but the constant
 * unit table is kept between calls, so the text must be asked for again when the node or the
 * language changes.
 */
#include "upgrades/NodeTipText.h"

#include <unordered_map>

#include "progression/DataManager.h"
#include "text/LanguageManager.h"
#include "upgrades/ContainerBase.h"

namespace df {
namespace {

enum class Unit { none, times, percent, seconds, perSecond };

// Rates and worth multiply a base; shares are fractions of one.
Unit UnitOf(std::string_view statKey) {
    // Built on the first call and then shared. The keys are string literals, so the views stay
    // valid for the whole run.
    static const std::unordered_map<std::string_view, Unit> units = {
            {"gunSpeed", Unit::times},           {"missileSpeed", Unit::times},
            {"laserSpeed", Unit::times},         {"lightningSpeed", Unit::times},
            {"teslaTowerSpeed", Unit::times},    {"miningSpeed", Unit::times},
            {"miningMovingSpeed", Unit::times},  {"miningMineralValue", Unit::times},
            {"baseDiamondKeepPercent", Unit::percent}, {"teslaTowerTriggerAgain", Unit::percent},
            {"baseIntervalBetweenWaves", Unit::seconds}, {"baseLifeRestore", Unit::perSecond},
    };
    const auto found = units.find(statKey);
    // A stat missing from the table is no error: it is shown as a bare number.
    return found == units.end() ? Unit::none : found->second;
}

// Replaces every "{name}" in text.
std::string Fill(std::string text, std::string_view name, std::string_view value) {
    const std::string field = "{" + std::string(name) + "}";
    // The search resumes behind the inserted value, so a value that contains the field itself is
    // not expanded again and the loop ends.
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
    return text;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Weapon unlocks and the one-off buys have no value to compare.
bool HasValues(const ContainerBase& node) {
    const std::string key = node.updateValueName();
    return node.upgradeTypeString != "weapon" && key != "miningIgnoreMonster" && key != "baseDiamondsReset" &&
           key != "baseSetSail";
}

std::string InUnit(std::string_view statKey, float value, std::string_view perSecondKey) {
    const auto with = [&](std::string_view key, float shown) {
        // The empty name makes the field "{}", the one slot of a unit text.
        return Fill(LanguageManager::GetText(key), "", FormatNodeValue(shown));
    };
    switch (UnitOf(statKey)) {
        case Unit::none: return FormatNodeValue(value);
        case Unit::times: return with("unitTimes", value);
        // Shares are stored as fractions: 0.25 is handed on as 25.
        case Unit::percent: return with("unitPercent", value * 100);
        case Unit::seconds: return with("unitSeconds", value);
        case Unit::perSecond: return with(perSecondKey, value);
    }
    // Reached only by a value outside the enum; every named unit has returned above.
    return FormatNodeValue(value);
}

}  // namespace

namespace NodeTipText {

std::string DescriptionKey(const ContainerBase& node) {
    return node.upgradeTypeString == "weapon" ? std::string("weaponUnlockTip") : node.updateValueName() + "Tip";
}

std::string WithUnit(std::string_view statKey, float value) { return InUnit(statKey, value, "unitPerSecond"); }

std::string ShortWithUnit(std::string_view statKey, float value) {
    return InUnit(statKey, value, "unitPerSecondShort");
}

std::string For(const ContainerBase& node, bool diamondPrices) {
    if (node.isRoot) return {};
    std::string text = Fill(LanguageManager::GetText(DescriptionKey(node)), "name",
                            Trimmed(LanguageManager::GetText(node.updateDetail)));
    // Tested before soldOut, so a locked node names its parent and shows neither values nor a
    // price.
    if (!node.unlocked) {
        const std::string parent = node.rootContainerBase ? node.rootContainerBase->updateDetail : std::string();
        return text + "\n" + Fill(LanguageManager::GetText("nodeTipLocked"), "parent",
                                  Trimmed(LanguageManager::GetText(parent)));
    }
    const std::string key = node.updateValueName();
    if (node.soldOut) {
        // Without values to compare, a sold-out node just reads as unlocked.
        if (!HasValues(node)) return text + "\n" + LanguageManager::GetText("unlocked");
        return text + "\n" + Fill(LanguageManager::GetText("nodeTipMaxed"), "now", WithUnit(key, node.currentValue()));
    }
    if (HasValues(node)) {
        std::string values = Fill(LanguageManager::GetText("nodeTipValues"), "now", WithUnit(key, node.currentValue()));
        text += "\n" + Fill(std::move(values), "next", WithUnit(key, node.nextValue()));
    }
    std::string price = LanguageManager::GetText(diamondPrices ? "nodeTipPriceDiamonds" : "nodeTipPriceGold");
    price = Fill(std::move(price), "price", std::to_string(node.currentPrice()));
    // A one-level node leaves the level out, as it would only ever count to one.
    if (node.levelMax > 1) {
        std::string level = Fill(LanguageManager::GetText("nodeTipLevel"), "level", std::to_string(node.levelCurrent()));
        price += "   " + Fill(std::move(level), "max", std::to_string(node.levelMax));
    }
    return text + "\n" + price;
}

}  // namespace NodeTipText
}  // namespace df
