// How the bot spends and when it goes home: "greedy" buys the cheapest thing it can afford,
// "planner" spends toward one target after another and saves when the target is out of reach.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace df {

class ContainerBase;

// A node the player could buy now, as the tree shows it.
struct SimOffer {
    ContainerBase* node = nullptr;
    std::string_view key;  // the stat key, e.g. "gunSpeed"
    int32_t price = 0;
    int32_t level = 0;  // its level now; a bought weapon unlock is sold out and never offered
};

class SimPolicy {
public:
    virtual ~SimPolicy() = default;
    // None for an unknown name.
    static std::unique_ptr<SimPolicy> Make(std::string_view name);

    // The offer to buy next with the money at hand, or null to keep it.
    virtual const SimOffer* Choose(const std::vector<SimOffer>& offers, bool permanent, int32_t money) const = 0;
    // Index of the relic card to take.
    virtual size_t ChooseRelic(const std::vector<std::string>& cards) const = 0;
};

}  // namespace df
