#include "engine/input/ScreenPoint.h"

#include <vector>

namespace df::ScreenPoint {
namespace {
std::vector<Locator>& Locators() {
    static std::vector<Locator> locators;
    return locators;
}
}  // namespace

void AddLocator(Locator locator) { Locators().push_back(std::move(locator)); }

std::optional<Vec2> Of(GameObject& object) {
    for (const Locator& locate : Locators())
        if (auto point = locate(object)) return point;
    return std::nullopt;
}

}  // namespace df::ScreenPoint
