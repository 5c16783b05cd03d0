#include "waves/LifeSlider.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "waves/Monster.h"
#include "waves/MonsterManager.h"

namespace df {
namespace {

// Steps the bars whose trail is on its way, and only those: a bar at rest costs nothing a tick.
struct TrailStepper : Component {
    std::vector<Ref<LifeSlider>> moving;
    void Update() override {
        std::erase_if(moving, [](const Ref<LifeSlider>& bar) { return !bar || !bar->StepTrail(); });
    }
};

// Puts the bars over their monsters in the frames that are drawn; nothing else looks at where a
// bar is. The gone are dropped as the list doubles, so a run that draws nothing keeps it short.
struct BarPlacer : Component {
    std::vector<Ref<Monster>> followed;
    size_t pruneAt = 64;
    void Add(Monster& monster) {
        if (followed.size() >= pruneAt) {
            std::erase_if(followed, [](const Ref<Monster>& m) { return !m; });
            pruneAt = std::max<size_t>(64, 2 * followed.size());
        }
        followed.emplace_back(&monster);
    }
    void FrameUpdate() override {
        if (!Graphics::enabled) return;
        std::erase_if(followed, [](const Ref<Monster>& m) {
            if (!m) return true;
            m->PlaceLifeSlider();
            return false;
        });
    }
};

// Each lives on the wave director (an object of its own without one), so a new scene starts with none.
template <typename Helper>
Helper& SceneHelper(Scene& scene, const char* ownName) {
    static Ref<Helper> helper;
    if (!helper || &helper->scene() != &scene) {
        MonsterManager* director = MonsterManager::instance;
        GameObject* host = director && &director->scene() == &scene ? &director->gameObject()
                                                                       : scene.CreateGameObject(ownName);
        helper = host->AddComponent<Helper>();
    }
    return *helper;
}

TrailStepper& Stepper(Scene& scene) { return SceneHelper<TrailStepper>(scene, "LifeSliderTrails"); }

}  // namespace

void LifeSlider::Awake() {
    for (auto [part, renderer] : {std::pair{&fill_, greenPart}, std::pair{&trail_, lifeSlow}}) {
        part->renderer = renderer;
        part->full = renderer ? renderer->sprite : nullptr;
        if (part->full) part->shown = *part->full;
        Clip(*part);
    }
}

void LifeSlider::Follow(Monster& monster) {
    follows = &monster;
    SceneHelper<BarPlacer>(scene(), "LifeSliderPlacer").Add(monster);
}

void LifeSlider::OnDestroy() {
    if (Monster* monster = follows) monster->LifeSliderGone(*this);
}

void LifeSlider::Clip(ClippedPart& part) {
    if (!part.renderer || !part.full) return;
    const Sprite& full = *part.full;
    const float x = part.renderer->transform().localPosition().x;
    const float width = full.width / kPixelsPerUnit;
    const float left = -full.pivot.x * width;  // the sprite's span around its own origin
    const float lo = std::max(left, -0.5f - x), hi = std::min(left + width, 0.5f - x);
    const float shown = std::max(0.0f, hi - lo);
    part.shown.width = shown * kPixelsPerUnit;
    part.shown.pivot.x = shown > 0 ? -lo / shown : 0;
    part.shown.uv.x = full.uv.x + full.uv.width * (lo - left) / width;
    part.shown.uv.width = full.uv.width * shown / width;
    part.renderer->sprite = shown > 0 ? &part.shown : nullptr;
}

void LifeSlider::GetSepataters(float _lifeMax) {
    float step = 5;
    if (_lifeMax >= 50000) {
        step = 50000;
        if (greenPart) greenPart->color = fillColors.blue;
    } else if (_lifeMax >= 5000) {
        step = 5000;
        if (greenPart) greenPart->color = fillColors.gray;
    } else if (_lifeMax >= 500) {
        step = 500;
        if (greenPart) greenPart->color = fillColors.red;
    } else if (_lifeMax >= 50) {
        step = 50;
        if (greenPart) greenPart->color = fillColors.yellow;
    }
    if (!separatorTemplate || _lifeMax <= 0) return;
    const int count = int(_lifeMax / step) + 1;
    for (int i = 0; i < count; ++i) {
        GameObject* tick = Instantiate(separatorTemplate, &transform());
        if (!tick) break;
        tick->transform().SetLocalPosition({-0.5f + std::min(1.0f, step * float(i) / _lifeMax), 0, 0});
    }
}

void LifeSlider::UpdateValue(float _lifePercent) {
    const float p = std::clamp(_lifePercent, 0.0f, 1.0f);
    const float x = kEmptyFillX - kEmptyFillX * p;
    if (greenPart) {
        greenPart->transform().SetLocalPosition({x, 0, 0});
        Clip(fill_);
    }
    // A trailing bar already at rest where the fill is stays (a new monster's full bar); one on
    // its way starts again from where it is.
    if (lifeSlow && (TrailX() != x || trailEase_.running)) {
        if (!trailEase_.running) Stepper(scene()).moving.emplace_back(this);
        trailEase_ = {true, TrailX(), x, Time::Now(Clock::scaled)};
    }
    if (_lifePercent <= 0) Destroy(&gameObject(), 0.3f);
}

float LifeSlider::TrailProgress() const {
    return std::clamp(TicksToSeconds(Time::Now(Clock::scaled) - trailEase_.start) / kTrailSeconds, 0.0f, 1.0f);
}

float LifeSlider::TrailX() const {
    if (!trailEase_.running) return lifeSlow ? lifeSlow->transform().localPosition().x : 0;
    return Mathf::LerpUnclamped(trailEase_.from, trailEase_.to, Evaluate(Ease::OutQuad, TrailProgress()));
}

// The way there is only seen in frames that are drawn; the end is where the bar rests.
bool LifeSlider::StepTrail() {
    if (!trailEase_.running) return false;
    const bool arrived = TrailProgress() >= 1;
    if (!arrived && !Graphics::enabled) return true;
    PlaceTrail(arrived ? trailEase_.to : TrailX());
    trailEase_.running = !arrived;
    return !arrived;
}

void LifeSlider::PlaceTrail(float x) {
    Transform& trail = lifeSlow->transform();
    const Vec3 p = trail.localPosition();
    trail.SetLocalPosition({x, p.y, p.z});
    Clip(trail_);
}

void LifeSlider::SetScale(float scale) {
    Vec3 s = transform().localScale();
    s.x *= scale;
    transform().SetLocalScale(s);
}

}  // namespace df
