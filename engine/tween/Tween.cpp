/*
 * Animates values over time: the starting functions in Tween build a TweenData from closures and
 * end values, and Update advances it until it finishes, is killed or loses its target. New tweens
 * wait in added until the next Update, of either clock, sorts them into tweensOn, so settings
 * chained onto the handle are in place before the first step. Killing only sets a flag; Update's
 * sweep frees the tween and drops its byProperty entry. The rich-text helpers at the end let Text
 * cut a string without splitting a tag.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/random/Random.h"

namespace df {

struct TweenData {
    DF_POOLED_ALLOCATION  // a round starts and ends hundreds a second
    Ref<Object> target;
    // The target's address, kept for the map key and for Kill because the Ref no longer yields it
    // once the object is gone. It is compared, never dereferenced.
    const Object* targetKey = nullptr;
    TweenProperty property = TweenProperty::custom;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::scaled;
    // Loops left, the current one included: 1 is the last, and a negative count is never lowered
    // and so never ends.
    int loops = 1;
    bool yoyo = false;
    bool started = false;
    bool killed = false;
    std::function<void()> begin;          // reads the start value
    std::function<void(float)> apply;     // eased progress 0..1
    std::function<void()> onComplete;
    // Float and vector tweens keep their ends here: no allocation but the tween's own, since hits
    // start thousands and the upgrade tree dozens at a time.
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    float fromFloat = 0, toFloat = 0;
    std::function<Vec3()> getVector;
    std::function<void(Vec3)> setVector;
    Vec3 fromVector, toVector;
};

namespace {
using TweenList = std::vector<std::unique_ptr<TweenData>>;
TweenList tweensOn[2];  // by clock: the real-time pass runs after every tick and must not visit the rest
TweenList added;        // made during an update: run from the next one

// The live tween of each target's property, so replacing one costs no scan: hits start
// life-bar tweens on thousands of monsters.
struct PropertyKey {
    const Object* target;
    TweenProperty property;
    bool operator==(const PropertyKey&) const = default;
};
struct PropertyKeyHash {
    size_t operator()(const PropertyKey& k) const {
        return std::hash<const void*>()(k.target) ^ (size_t(k.property) * 0x9E3779B97F4A7C15ull);
    }
};
// Borrowed pointers to tweens owned by the lists above. Custom tweens have no entry.
std::unordered_map<PropertyKey, TweenData*, PropertyKeyHash> byProperty;

void Forget(const TweenData& t) {
    if (t.property == TweenProperty::custom) return;
    auto found = byProperty.find({t.targetKey, t.property});
    // After a replacement the key already points to the newer tween, so sweeping the old one must
    // leave the entry in place.
    if (found != byProperty.end() && found->second == &t) byProperty.erase(found);
}

TweenData* Add(Object& target, TweenProperty property, float duration) {
    auto data = std::make_unique<TweenData>();
    // Custom tweens skip the map, so several can run on one target side by side. For other
    // properties the older tween is flagged and loses its entry, without its end value being
    // written or its onComplete called.
    if (property != TweenProperty::custom) {
        TweenData*& live = byProperty[{&target, property}];
        if (live) live->killed = true;
        live = data.get();
    }
    data->target = &target;
    data->targetKey = &target;
    data->property = property;
    data->duration = std::max(0.0f, duration);
    TweenData* raw = data.get();
    added.push_back(std::move(data));
    return raw;
}

Object& Owner(Transform& transform) { return transform.gameObject(); }

// Unclamped, because OutBack passes 1 on its way and the overshoot has to reach the setter.
template <typename T>
T LerpValue(T a, T b, float t) {
    if constexpr (std::is_same_v<T, float>)
        return a + (b - a) * t;
    else
        return T::LerpUnclamped(a, b, t);
}

template <typename T>
TweenHandle Typed(Object& target, TweenProperty property, std::function<T()> getter, std::function<void(T)> setter,
                  T to, float duration) {
    TweenData* data = Add(target, property, duration);
    if constexpr (std::is_same_v<T, float>) {
        data->getFloat = std::move(getter);
        data->setFloat = std::move(setter);
        data->toFloat = to;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        data->getVector = std::move(getter);
        data->setVector = std::move(setter);
        data->toVector = to;
    } else {
        auto from = std::make_shared<T>();
        data->begin = [from, getter = std::move(getter)] { *from = getter(); };
        data->apply = [from, setter = std::move(setter), to](float t) { setter(LerpValue(*from, to, t)); };
    }
    return TweenHandle(data);
}

// Returns true while the tween has more to do; false makes Update drop it. The end value of each
// loop passed is written, even when one long frame covers several.
bool Advance(TweenData& t) {
    // Tested before any closure runs, since the Transform tweens hold a reference to the target's
    // Transform.
    if (!t.target) return false;
    const float dt = t.clock == Clock::scaled ? Time::deltaTime : Time::unscaledDeltaTime;
    if (t.delay > 0) {
        t.delay -= dt;
        if (t.delay > 0) return true;
    }
    // Read once the delay is over, so the tween starts from where the property is then, not where
    // it was when the tween was made.
    if (!t.started) {
        t.started = true;
        if (t.begin) t.begin();
        if (t.getFloat) t.fromFloat = t.getFloat();
        if (t.getVector) t.fromVector = t.getVector();
    }
    t.elapsed += dt;
    // One pass per loop reached. With duration 0.2, three loops and elapsed 0.5, the first two
    // passes write the end value and leave elapsed at 0.3, then 0.1, with one loop left; the third
    // has progress 0.5 and returns.
    for (;;) {
        const bool finished = t.duration <= 0 || t.elapsed >= t.duration;
        float progress = finished ? 1.0f : t.elapsed / t.duration;
        const bool backwards = t.yoyo && t.loops != 1 && (int(t.elapsed / std::max(t.duration, 1e-6f)) % 2 == 1);
        const float eased = Evaluate(t.ease, backwards ? 1.0f - progress : progress);
        if (t.apply) t.apply(eased);
        if (t.setFloat) t.setFloat(LerpValue(t.fromFloat, t.toFloat, eased));
        if (t.setVector) t.setVector(LerpValue(t.fromVector, t.toVector, eased));
        if (!finished) return true;
        if (t.loops == 1) return false;
        if (t.loops > 1) --t.loops;
        t.elapsed -= std::max(t.duration, 1e-6f);
        // With no length every pass is finished, so endless loops would never leave this one; such
        // a tween gets one pass per update.
        if (t.duration <= 0) return true;
    }
}

// Waypoints around the start value, shrinking when fading out, ending where it began.
std::vector<Vec3> ShakePoints(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // At least one offset comes before the closing zero. Vibrato 10 over 0.5 s gives 5 points:
    // four offsets, faded by 1, 0.8, 0.6 and 0.4 when fadeOut is set, then zero.
    const int count = std::max(2, int(float(vibrato) * duration));
    std::vector<Vec3> points;
    float angle = Random::effects().Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        const float fade = fadeOut ? 1.0f - float(i) / float(count) : 1.0f;
        angle = angle + 180.0f + Random::effects().Range(-randomness, randomness);
        const Quat turn = Quat::Euler(Random::effects().Range(-randomness, randomness), angle, 0);
        const Vec3 direction = turn * Vec3::forward();
        points.push_back(Vec3::Scale(direction, strength) * fade);
    }
    points.push_back({});
    return points;
}

// The path runs from zero through the points in equal shares of t, so points must not be empty.
// With 5 points, t = 0.5 gives scaled 2.5: halfway from points[1] to points[2]. At t = 1 the index
// is held at 4 and the fraction is 1, which lands on the last point.
Vec3 AlongPoints(const std::vector<Vec3>& points, float t) {
    const float scaled = Mathf::Clamp01(t) * float(points.size());
    const int index = std::min(int(scaled), int(points.size()) - 1);
    const Vec3 from = index == 0 ? Vec3{} : points[index - 1];
    return Vec3::LerpUnclamped(from, points[index], scaled - float(index));
}
}  // namespace

// Every curve takes 0 to 0 and 1 to 1. At t = 0.5 InQuad gives 0.25, OutQuad 0.75 and OutBack
// about 1.09, on its way past the end and back.
float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1) / 2;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

// A handle writes straight into the tween through a borrowed pointer, so it must not be used once
// the tween is swept. The clock has to be set before the next Update, which picks the tween's list
// by it once.
TweenHandle& TweenHandle::Unscaled() {
    data_->clock = Clock::unscaled;
    return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
    data_->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    data_->delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, bool yoyo) {
    // Advance ends a tween only when loops is exactly 1, so a 0 would repeat for ever.
    data_->loops = loops == 0 ? 1 : loops;
    data_->yoyo = yoyo;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
    data_->onComplete = std::move(call);
    return *this;
}
TweenHandle& TweenHandle::From(float value) {
    // With the getter gone, Advance leaves fromFloat alone at the start and this value holds.
    // Tweens of other kinds have no setFloat and ignore the call.
    if (data_->setFloat) {
        data_->getFloat = nullptr;
        data_->fromFloat = value;
    }
    return *this;
}

namespace Tween {

TweenHandle Float(Object& target, TweenProperty property, std::function<float()> getter,
                  std::function<void(float)> setter, float to, float duration) {
    return Typed<float>(target, property, std::move(getter), std::move(setter), to, duration);
}
TweenHandle Vector(Object& target, TweenProperty property, std::function<Vec3()> getter,
                   std::function<void(Vec3)> setter, Vec3 to, float duration) {
    return Typed<Vec3>(target, property, std::move(getter), std::move(setter), to, duration);
}
TweenHandle Colour(Object& target, TweenProperty property, std::function<Color()> getter,
                   std::function<void(Color)> setter, Color to, float duration) {
    return Typed<Color>(target, property, std::move(getter), std::move(setter), to, duration);
}

TweenHandle Text(Object& target, std::function<void(const std::string&)> setter, std::string text, float duration) {
    TweenData* data = Add(target, TweenProperty::text, duration);
    // Counted before the text is moved into the closure below.
    const size_t visible = RichTextVisibleLength(text);
    data->ease = Ease::Linear;
    data->apply = [setter, text = std::move(text), visible](float t) {
        setter(RichTextPrefix(text, size_t(std::round(t * float(visible)))));
    };
    return TweenHandle(data);
}

TweenHandle Move(Transform& tr, Vec3 to, float duration) {
    return Vector(Owner(tr), TweenProperty::position, [&tr] { return tr.position(); },
                  [&tr](Vec3 v) { tr.SetPosition(v); }, to, duration);
}
TweenHandle LocalMove(Transform& tr, Vec3 to, float duration) {
    return Vector(Owner(tr), TweenProperty::localPosition, [&tr] { return tr.localPosition(); },
                  [&tr](Vec3 v) { tr.SetLocalPosition(v); }, to, duration);
}
// One axis of the world or local position, the other two left where they are.
static TweenHandle MoveAxis(Transform& tr, TweenProperty property, float Vec3::*axis, bool local, float to, float duration) {
    // The whole position is read anew at each step and one axis replaced, so tweens on X, Y and Z,
    // each with its own property, can run together.
    const auto get = [&tr, local] { return local ? tr.localPosition() : tr.position(); };
    return Float(Owner(tr), property, [get, axis] { return get().*axis; },
                 [&tr, get, axis, local](float value) {
                     Vec3 p = get();
                     p.*axis = value;
                     local ? tr.SetLocalPosition(p) : tr.SetPosition(p);
                 },
                 to, duration);
}
TweenHandle MoveX(Transform& tr, float to, float duration) {
    return MoveAxis(tr, TweenProperty::positionX, &Vec3::x, false, to, duration);
}
TweenHandle MoveY(Transform& tr, float to, float duration) {
    return MoveAxis(tr, TweenProperty::positionY, &Vec3::y, false, to, duration);
}
TweenHandle MoveZ(Transform& tr, float to, float duration) {
    return MoveAxis(tr, TweenProperty::positionZ, &Vec3::z, false, to, duration);
}
TweenHandle LocalMoveY(Transform& tr, float to, float duration) {
    return MoveAxis(tr, TweenProperty::localPositionY, &Vec3::y, true, to, duration);
}
TweenHandle Scale(Transform& tr, Vec3 to, float duration) {
    return Vector(Owner(tr), TweenProperty::scale, [&tr] { return tr.localScale(); },
                  [&tr](Vec3 v) { tr.SetLocalScale(v); }, to, duration);
}
TweenHandle Scale(Transform& tr, float to, float duration) { return Scale(tr, Vec3{to, to, to}, duration); }

TweenHandle Rotate(Transform& tr, Vec3 eulerTo, float duration) {
    TweenData* data = Add(Owner(tr), TweenProperty::rotation, duration);
    auto from = std::make_shared<Quat>();
    // As a quaternion, a turn of 360 degrees is no turn at all; LocalRotate is the one for full
    // turns.
    const Quat to = Quat::Euler(eulerTo);
    data->begin = [from, &tr] { *from = tr.rotation(); };
    data->apply = [from, to, &tr](float t) { tr.SetRotation(Quat::Slerp(*from, to, t)); };
    return TweenHandle(data);
}
TweenHandle LocalRotate(Transform& tr, Vec3 eulerTo, float duration) {
    TweenData* data = Add(Owner(tr), TweenProperty::localRotation, duration);
    auto from = std::make_shared<Vec3>();
    data->begin = [from, &tr] { *from = tr.localEulerAngles(); };
    // Euler interpolation, so a turn of 360 degrees turns all the way round.
    data->apply = [from, eulerTo, &tr](float t) { tr.SetLocalEulerAngles(Vec3::LerpUnclamped(*from, eulerTo, t)); };
    return TweenHandle(data);
}

TweenHandle ShakeRotation(Transform& tr, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    TweenData* data = Add(Owner(tr), TweenProperty::shakeRotation, duration);
    auto start = std::make_shared<Quat>();
    // The waypoints are drawn now, at the call, while start is read when the tween begins; the
    // offsets are relative to it.
    auto points = std::make_shared<std::vector<Vec3>>(ShakePoints(duration, strength, vibrato, randomness, fadeOut));
    data->ease = Ease::Linear;
    data->begin = [start, &tr] { *start = tr.localRotation(); };
    data->apply = [start, points, &tr](float t) {
        tr.SetLocalRotation(*start * Quat::Euler(AlongPoints(*points, t)));
    };
    return TweenHandle(data);
}

TweenHandle ShakePosition(Transform& tr, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    TweenData* data = Add(Owner(tr), TweenProperty::shakePosition, duration);
    auto start = std::make_shared<Vec3>();
    auto points = std::make_shared<std::vector<Vec3>>(ShakePoints(duration, strength, vibrato, randomness, fadeOut));
    data->ease = Ease::Linear;
    data->begin = [start, &tr] { *start = tr.localPosition(); };
    data->apply = [start, points, &tr](float t) { tr.SetLocalPosition(*start + AlongPoints(*points, t)); };
    return TweenHandle(data);
}

void Kill(const Object& target, bool complete) {
    for (auto* list : {&tweensOn[0], &tweensOn[1], &added})
        for (auto& t : *list)
            if (!t->killed && t->targetKey == &target) {
                // Only flagged, so a setter running inside Update can call this without changing
                // the list being walked. The onComplete is not called, even with complete set. The
                // target is tested before each write because the key can match an object already
                // gone.
                t->killed = true;
                if (complete && t->target && t->apply) t->apply(1.0f);
                if (complete && t->target && t->setFloat) t->setFloat(LerpValue(t->fromFloat, t->toFloat, 1.0f));
                if (complete && t->target && t->setVector) t->setVector(LerpValue(t->fromVector, t->toVector, 1.0f));
            }
}
void Kill(const Transform& transform, bool complete) { Kill(transform.gameObject(), complete); }

// An entry stays until the sweep after a kill or the target's end, so both are checked. Custom
// tweens have no entry and give false.
bool IsTweening(const Object& target, TweenProperty property) {
    const auto found = byProperty.find({&target, property});
    return found != byProperty.end() && !found->second->killed && found->second->target;
}

bool IsTweening(const Object& target) {
    for (auto* list : {&tweensOn[0], &tweensOn[1], &added})
        for (auto& t : *list)
            if (!t->killed && t->targetKey == &target && t->target) return true;
    return false;
}

void Update(Clock clock) {
    for (auto& t : added) tweensOn[int(t->clock)].push_back(std::move(t));
    added.clear();
    TweenList& tweens = tweensOn[int(clock)];
    std::vector<std::function<void()>> completed;
    for (auto& t : tweens) {
        if (t->killed) continue;
        if (!Advance(*t)) {
            t->killed = true;
            // Moved out because the tween is freed before the calls are made. A tween that ended
            // by losing its target calls nothing.
            if (t->onComplete && t->target) completed.push_back(std::move(t->onComplete));
        }
    }
    std::erase_if(tweens, [](const std::unique_ptr<TweenData>& t) {
        if (t->killed) Forget(*t);
        return t->killed;
    });
    for (auto& call : completed) call();  // may start new tweens
}

// Drops everything without writing end values or calling onComplete, and leaves any handle still
// held dangling. It must not be called from a setter, as it empties the list Update is walking.
void Clear() {
    for (auto& list : tweensOn) list.clear();
    added.clear();
    byProperty.clear();
}

int ActiveCount() {
    int count = 0;
    for (auto* list : {&tweensOn[0], &tweensOn[1], &added})
        for (auto& t : *list) count += !t->killed && t->target;
    return count;
}

}  // namespace Tween

namespace {
size_t Utf8Length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// Walks the text calling onTag for each whole tag and onChar for each visible character.
template <typename OnTag, typename OnChar>
void WalkRichText(std::string_view text, OnTag onTag, OnChar onChar) {
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            // A '<' with no '>' after it counts as a visible character.
            if (close != std::string_view::npos) {
                onTag(text.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
        }
        // The lead byte may ask for more bytes than the text has left, so the length is cut to
        // fit. It is at least 1, so the walk moves on.
        const size_t length = std::min(text.size() - i, Utf8Length(static_cast<unsigned char>(text[i])));
        onChar(text.substr(i, length));
        i += length;
    }
}
}  // namespace

size_t RichTextVisibleLength(std::string_view text) {
    size_t count = 0;
    WalkRichText(text, [](std::string_view) {}, [&](std::string_view) { ++count; });
    return count;
}

// Tags past the visible part are kept too, so every opened tag is closed.
std::string RichTextPrefix(std::string_view text, size_t visible) {
    std::string out;
    size_t shown = 0;
    WalkRichText(
        text, [&](std::string_view tag) { out.append(tag); },
        [&](std::string_view character) {
            // Characters past the limit are dropped while the walk goes on to later tags: a bold
            // "Hi" cut at 1 keeps its opening tag, the H and its closing tag.
            if (shown++ < visible) out.append(character);
        });
    return out;
}

}  // namespace df
