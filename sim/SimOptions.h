// What a simulation plays: which bot, how long, how fast, where the report goes.
#pragma once
#include <string>
#include <vector>

namespace df {

struct SimOptions {
    std::string policy = "planner";  // "greedy" or "planner"
    std::string until = "setSail";   // "setSail", "runs" (stop after runs) or "time" (the game-time budget)
    int runs = 20;                   // runs to play with until = "runs"
    double maxGameHours = 24;        // a budget every simulation stops at, whatever until says
    int speed = 4;                   // game speed the bot picks with Tab: 1, 2 or 4
    float returnLifeShare = 0.5f;    // launch back between waves once the base's life is below this share
    int returnAfterWaves = 0;        // launch back after this many waves of a run; 0 never
    std::string out = "sim-report";  // folder for runs.csv, purchases.csv, summary.txt and chart.png
    std::vector<std::string> skip;   // stat keys the bot never buys, to weigh what one upgrade is worth
};

}  // namespace df
