// The upgrade tree as the data file "UpgradeTree" describes it: branch roots in column order,
// each with its nodes nested under their parents.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "upgrades/ContainerBase.h"

namespace df {

struct UpgradeNodeData {
    std::string type;    // upgradeTypeString
    std::string detail;  // updateDetail
    int32_t levelMax = ContainerBase::kDefaultLevelMax;
    bool showOnlyInSpace = false;
    std::vector<UpgradeNodeData> children;  // top to bottom
};

namespace UpgradeTreeData {
inline constexpr std::string_view kAsset = "UpgradeTree";

// A file that cannot be read logs one line and gives no roots; a node without a type or detail
// is left out (with its children) and a bad levelMax falls back to the default, each with a line.
std::vector<UpgradeNodeData> Parse(std::string_view xml, std::string_view source);
// The roots of the asset, parsed once.
const std::vector<UpgradeNodeData>& Load();
// Tells the registry the highest level the tree sells of each stat, so a load can clamp to it.
void PublishLevelMaxima(const std::vector<UpgradeNodeData>& roots);
}  // namespace UpgradeTreeData

}  // namespace df
