// The figures of every run a simulation plays, and of the whole simulation.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sim/SimOptions.h"

namespace df {

struct SimRunRecord {
    int run = 0;               // from 1
    int wavesReached = 0;      // global number of the last wave begun
    int cycle = 0;             // cycle through the level table at the end
    int goldEarned = 0;        // kills and gold robots
    int goldSpent = 0;
    int diamondsMined = 0;     // by the diamond robots
    int diamondsDelivered = 0; // into the mothership's store when the ship docked
    int upgradesWithGold = 0;
    int upgradesWithDiamonds = 0;  // bought on the mothership after this run docked
    std::vector<std::string> relics;
    std::string end;           // "launchBack", "baseDestroyed" or "budget"
    double startSeconds = 0;   // game time at x1 since the simulation began, at the launch
    double gameSeconds = 0;    // launch to docked, at x1
};

// One upgrade bought, in the order of purchase.
struct SimPurchase {
    int run = 0;          // the run it was bought in, or after (with diamonds); 0 before the first launch
    std::string key;
    int level = 0;        // the level it reached
    int price = 0;
    bool withDiamonds = false;
    double gameSeconds = 0;
};

struct SimResult {
    SimOptions options;  // the policy, the options it played with
    uint64_t seed = 0;
    std::vector<SimRunRecord> runs;
    std::vector<SimPurchase> purchases;
    bool setSail = false;
    double setSailSeconds = 0;  // game time at x1 when "setSail" was bought
    double gameSeconds = 0;     // game time at x1 when the simulation stopped
    int diamondsInventory = 0;  // every diamond delivered to the mothership
};

}  // namespace df
