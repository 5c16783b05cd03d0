// The relic choice after a wave: a panel that pops open, deals relic cards drawn from the relic
// records and, when a card is pressed, grants its relic and slides away. Its refresh button deals a
// new set once, for a full-screen ad. Everything here runs on real time, at any game speed.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace df {

class GameObject;
class RelicBootyContainer;
class Text;

class RelicBootyPanel : public Component {
public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kDealDelaySeconds = 0.5f;
    static constexpr float kCardSpacing = 250;
    static constexpr float kAwayY = -2000;  // screen pixels, well below the bottom edge
    static constexpr float kAwaySeconds = 0.5f;

    // Set on the template.
    RelicBootyContainer* relicBootyContainerTemplate = nullptr;  // a child, kept inactive
    std::vector<Ref<RelicBootyContainer>> relicBootyContainerList;
    Text* talkContentText = nullptr;
    GameObject* bootyPanel = nullptr;
    GameObject* refreshButton = nullptr;
    Signal<> relicChosen;  // the relic is taken and the panel slides away: the battle goes on

    void Awake() override;
    void Start() override;

    void SpawnRelicBootyContainers();
    void ChooseRelic(RelicBootyContainer& relicBootyContainer);
    void RefreshButton();

private:
    Routine Open();
    Routine SlideAway();

    bool chosen_ = false;  // one relic per panel, even if a second card is pressed during the slide
};

}  // namespace df
