// A monster's floating life bar: a fill that slides left as life drops, a trailing bar that follows
// it over 1 s, and tick marks every step of life. The bar spans local x from -0.5 to 0.5.
// The trailing bar eases by a value of its own, stepped once a tick while it moves, so a hit costs
// no tween and a bar at rest costs nothing.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace df {

class Monster;
class SpriteRenderer;
class Template;

class LifeSlider : public Component {
public:
    const Template* separatorTemplate = nullptr;  // one tick mark
    SpriteRenderer* greenPart = nullptr;
    SpriteRenderer* lifeSlow = nullptr;
    Ref<Monster> follows;  // the monster this bar stays over, told when the bar goes

    // The fill colours of the long bars, by the size of the life.
    struct FillColors {
        Color yellow = Color::Hex(0xffd45a);
        Color red = Color::Hex(0xff4a2a);
        Color gray = Color::Hex(0x9aa3b8);
        Color blue = Color::Hex(0x4f9dff);
    } fillColors;

    static constexpr float kEmptyFillX = -0.965f;
    static constexpr float kTrailSeconds = 1;

    void Awake() override;
    void OnDestroy() override;
    // Stays over the monster from now on, put where its last step left it in every drawn frame.
    void Follow(Monster& monster);
    // Moves the trailing bar on its way, once a tick; false once it rests.
    bool StepTrail();
    void GetSepataters(float _lifeMax);
    void UpdateValue(float _lifePercent);
    void SetScale(float scale);

private:
    // The fill and the trailing bar slide left as life drops; what slid past the bar's left end
    // is cut off, so each draws a trimmed copy of its sprite.
    struct ClippedPart {
        SpriteRenderer* renderer = nullptr;
        const Sprite* full = nullptr;
        Sprite shown;
    };
    // The trailing bar's way from where it was at the last hit to the fill, on scaled time.
    struct TrailEase {
        bool running = false;
        float from = 0, to = 0;
        Ticks start = 0;
    };
    static void Clip(ClippedPart& part);
    float TrailProgress() const;  // 0 to 1
    float TrailX() const;         // where the trailing bar is on its way
    void PlaceTrail(float x);
    TrailEase trailEase_;
    ClippedPart fill_, trail_;
};

}  // namespace df
