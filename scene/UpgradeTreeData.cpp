/*
 * Turns the upgrade tree's XML text into nested nodes and passes their level limits to the stat
 * registry. Load fetches the asset and gives its text to Parse, which hands the root elements to
 * ReadNode; that recurses through the nested node elements. PublishLevelMaxima is a separate step
 * over a finished list, and Load does not run it.
 */
#include "scene/UpgradeTreeData.h"

#include <charconv>

#include <pugixml.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "progression/DataManager.h"

namespace df {
namespace {

// A missing attribute gives the default silently; only one that is present but unusable is logged.
int32_t ReadLevelMax(const pugi::xml_node& node, std::string_view where) {
    const pugi::xml_attribute attribute = node.attribute("levelMax");
    if (!attribute) return ContainerBase::kDefaultLevelMax;
    const std::string_view text = attribute.value();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: "12x" parses as 12 but stops before the x. Empty or
    // overflowing text sets error instead.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > DataManager::kUnsoldLevelMax) {
        LogWarningf("{}: levelMax \"{}\" is not a whole number from 1 to {}; {} is used", where, text,
                    DataManager::kUnsoldLevelMax, ContainerBase::kDefaultLevelMax);
        return ContainerBase::kDefaultLevelMax;
    }
    return value;
}

// On false, out may be half filled, so callers must drop it. Its children have not been read by
// then, which is why the whole branch goes.
bool ReadNode(const pugi::xml_node& element, std::string_view source, UpgradeNodeData& out) {
    out.type = element.attribute("type").value();
    out.detail = element.attribute("detail").value();
    if (out.type.empty() || out.detail.empty()) {
        LogWarningf("{}: a <{}> without type or detail is left out, with what hangs under it", source, element.name());
        return false;
    }
    const std::string where = std::string(source) + " " + out.type + "/" + out.detail;
    out.levelMax = ReadLevelMax(element, where);
    out.showOnlyInSpace = element.attribute("showOnlyInSpace").as_bool(false);
    for (const pugi::xml_node& child : element.children("node")) {
        UpgradeNodeData node;
        if (ReadNode(child, source, node)) out.children.push_back(std::move(node));
    }
    return true;
}

}  // namespace

std::vector<UpgradeNodeData> UpgradeTreeData::Parse(std::string_view xml, std::string_view source) {
    std::vector<UpgradeNodeData> roots;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    const pugi::xml_node tree = doc.child("upgradeTree");
    // A parse error can leave a partial document behind, so finding the root element is not
    // enough.
    if (!parsed || !tree) {
        LogWarningf("{}: not an upgrade tree ({}); the tree is empty", source,
                    parsed ? "no <upgradeTree> root" : parsed.description());
        return roots;
    }
    for (const pugi::xml_node& element : tree.children("root")) {
        UpgradeNodeData root;
        if (ReadNode(element, source, root)) roots.push_back(std::move(root));
    }
    return roots;
}

void UpgradeTreeData::PublishLevelMaxima(const std::vector<UpgradeNodeData>& roots) {
    for (const UpgradeNodeData& node : roots) {
        DataManager::SetLevelMax(ContainerBase::StatKey(node.type, node.detail), node.levelMax);
        PublishLevelMaxima(node.children);
    }
}

const std::vector<UpgradeNodeData>& UpgradeTreeData::Load() {
    // Built on the first call and then kept, even when the asset was missing and the list is
    // empty.
    static const std::vector<UpgradeNodeData> roots = [] {
        const TextAsset* asset = Resources::LoadText(kAsset);
        return asset ? Parse(asset->text, asset->path) : std::vector<UpgradeNodeData>{};
    }();
    return roots;
}

}  // namespace df
