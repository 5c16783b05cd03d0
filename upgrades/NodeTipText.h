// The tip of an upgrade node in plain words: what its stat does, its value now and at the next
// level with the unit, the price, or for a locked node which node unlocks it.
#pragma once
#include <string>
#include <string_view>

namespace df {

class ContainerBase;

namespace NodeTipText {
// The text key of what the node's stat does ("gunSpeedTip"); weapon unlocks share one.
std::string DescriptionKey(const ContainerBase& node);
// A value with its stat's unit, in the current language ("×1.3", "50 %", "12 s").
std::string WithUnit(std::string_view statKey, float value);
// The same as short as a node's own label needs it ("2/s" rather than "2 per second").
std::string ShortWithUnit(std::string_view statKey, float value);
// Empty for a root: a root's name says it all.
std::string For(const ContainerBase& node, bool diamondPrices);
}  // namespace NodeTipText

}  // namespace df
