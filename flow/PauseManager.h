// The pause: P (or the Pause key) stops and resumes the game, losing the window's focus stops it,
// and any open ModalPanel stops the battle until it closes; the speed chosen before comes back
// after. A "Paused" banner shows while the player's pause (or the x0 speed) holds. Escape closes
// the topmost open panel, or opens the options when none is open. Its Update also runs while the
// game is paused (once a frame), so it answers then.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace df {

class GameObject;
class ModalPanel;

class PauseManager : public Component {
public:
    static inline PauseManager* instance = nullptr;

    GameObject* banner = nullptr;  // set in the scene
    bool playerPaused = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Whether the game must stand still now: the player's pause, a panel, or no focus.
    static bool Paused();
    // The pause as the player sees it: their own, or the x0 speed.
    bool PlayerPauseShown() const;

    void TogglePause();

private:
    void EscapePressed();
    ModalPanel* TopmostOpenPanel() const;
    void TrackPanels();
    bool PanelsHoldPause() const;
    void Apply();

    bool heldByPanel_ = false;
    bool hadFocus_ = true;
    bool applied_ = false;
    uint64_t openings_ = 0;
    std::vector<ModalPanel*> panels_;  // this frame's, refreshed before use
};

}  // namespace df
