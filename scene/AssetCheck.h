// The tables the game cannot run without (levels, upgrade tree, language, monsters), checked once
// at start, so a broken install stops before any window opens instead of playing on half-built.
#pragma once
#include <string>

namespace df {

// Empty when every table is usable; else the file and what is wrong with it, for one error line.
std::string FirstAssetProblem();

}  // namespace df
