// Tweens: values animated over a time on scaled or real time.
//   Tween::Scale(panel.transform(), 1.0f, 0.15f).Unscaled().SetEase(Ease::OutQuad).OnComplete([]{...});
// A tween dies with its target, and a new tween on the same property of a target replaces the old.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"

namespace df {

class Transform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack };
float Evaluate(Ease ease, float t);

// The property a tween drives, so a second tween on it replaces the first.
enum class TweenProperty : int {
    position, localPosition, positionX, positionY, positionZ, localPositionX, localPositionY,
    scale, rotation, localRotation, shakeRotation, shakePosition,
    alpha, color, text, orthographicSize, lineColors, value, custom
};

struct TweenData;

class TweenHandle {
public:
    explicit TweenHandle(TweenData* data) : data_(data) {}
    TweenHandle& Unscaled();
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, bool yoyo = false);  // -1 loops for ever
    TweenHandle& OnComplete(std::function<void()> call);
    TweenHandle& From(float value);  // for Float tweens: start here instead of the current value

private:
    TweenData* data_;
};

namespace Tween {
// Generic: getter is read when the tween starts, setter gets the eased value.
TweenHandle Float(Object& target, TweenProperty property, std::function<float()> getter,
                  std::function<void(float)> setter, float to, float duration);
TweenHandle Vector(Object& target, TweenProperty property, std::function<Vec3()> getter,
                   std::function<void(Vec3)> setter, Vec3 to, float duration);
TweenHandle Colour(Object& target, TweenProperty property, std::function<Color()> getter,
                   std::function<void(Color)> setter, Color to, float duration);
// Types text out over the time; rich-text tags are kept whole.
TweenHandle Text(Object& target, std::function<void(const std::string&)> setter, std::string text, float duration);

TweenHandle Move(Transform& transform, Vec3 to, float duration);
TweenHandle LocalMove(Transform& transform, Vec3 to, float duration);
TweenHandle MoveX(Transform& transform, float to, float duration);
TweenHandle MoveY(Transform& transform, float to, float duration);
TweenHandle MoveZ(Transform& transform, float to, float duration);
TweenHandle LocalMoveY(Transform& transform, float to, float duration);
TweenHandle Scale(Transform& transform, Vec3 to, float duration);
TweenHandle Scale(Transform& transform, float to, float duration);
TweenHandle Rotate(Transform& transform, Vec3 eulerTo, float duration);  // world
TweenHandle LocalRotate(Transform& transform, Vec3 eulerTo, float duration);
// Shakes around the current value and returns to it; vibrato is shakes per second.
TweenHandle ShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
TweenHandle ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);

void Kill(const Object& target, bool complete = false);
void Kill(const Transform& transform, bool complete = false);
bool IsTweening(const Object& target);
bool IsTweening(const Object& target, TweenProperty property);  // one property, without a scan
void Update(Clock clock);  // scaled tweens once a tick, unscaled ones once a frame
void Clear();
int ActiveCount();
}  // namespace Tween

// The text of richText up to visibleCharacters characters, with every tag whole.
std::string RichTextPrefix(std::string_view richText, size_t visibleCharacters);
size_t RichTextVisibleLength(std::string_view richText);

}  // namespace df
