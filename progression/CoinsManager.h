// The wallet: gold of the round, diamonds carried by the child ship, diamonds stored on the
// mothership and every diamond ever delivered, shown on the heads-up display. Counts stop at the
// 32-bit limits instead of wrapping round.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace df {

class Text;

class CoinsManager : public Component {
public:
    static inline CoinsManager* instance = nullptr;

    int32_t coinCount = 0;
    int32_t diamondCount = 0;
    int32_t motherShipDiamondCount = 0;
    int32_t diamondsInventoryCount = 0;
    Ref<Text> goldCountText;     // set in the scene
    Ref<Text> diamondCountText;  // set in the scene

    // One batch of the transfer to the mothership every this many seconds of game time.
    static constexpr float kTransferBatchSeconds = 0.1f;

    // What the layers above hear; the scene subscribes them.
    Signal<> walletChanged;            // the diamonds the tree's prices are read against changed
    Signal<> upgradesReset;            // every permanent upgrade refunded or wiped
    Signal<> deliveryBegan;            // the ship's diamonds start over to the mothership
    Signal<int32_t> batchDelivered;    // one batch of that many diamonds went over
    Signal<> diamondsDelivered;        // the whole delivery is over and saved

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateText();
    void AddMoney(int32_t value);
    void SpentMoney(int32_t value);
    void AddDiamond(int32_t value);
    void SpentDiamond(int32_t value);
    void SpentDiamondPermanent(int32_t value);
    void AddTestDiamondPermanent(int32_t value);
    void SaveDiamondData();
    void LoseHalfDiamonds();
    void LoseAllCoins();
    void ResetButtonClick();
    void DiamondsReset();
    void MoveDiamondsToMotherShip();

private:
    Routine TransferSequence();
    // Diamonds of the running transfer not yet moved: every save counts them as delivered, so a
    // game closed during the transfer has them all in the player file.
    int32_t transferPending_ = 0;
    void MoveBatch(int32_t size);
    void RefreshShownNodes();
};

}  // namespace df
