/*
 * Turns the XML text of an effect into an EffectSpec: a sound name, a scale and a list of particle
 * emitters. ParseEffectSpec reads the root element and passes its sorting order down to
 * ReadEmitter, which reads one emitter and hands its burst children to ReadBurst. Each of them
 * wraps its element in a Reader, whose methods write to a field when the attribute can be used.
 * Fields therefore hold their defaults beforehand, and a bad range, vector, colour list or choice
 * costs a warning, not the whole effect. Only a document without a usable root yields no result.
 */
#include "scene/EffectSpec.h"

#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/audio/AudioXml.h"
#include "engine/math/FromChars.h"
#include "engine/platform/Log.h"

namespace df {
namespace {
// Limits for values from the file. Number refuses a value beyond them and does not clamp it.
constexpr float kMaxDistance = 100, kMaxSeconds = 60, kMaxSpeed = 200, kMaxGravity = 20, kMaxGrow = 20;
constexpr int kMaxCount = 1000;

// Splits at blanks and skips runs of them, so " 1  2 " gives "1" and "2" and a blank text gives an
// empty list. The words are views into the given text and must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t start = text.find_first_not_of(" \t\n");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const size_t end = std::min(text.find_first_of(" \t\n"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

template <typename T>
std::optional<T> Number(std::string_view text, T min, T max) {
    T value{};
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole text, so "1.5x" fails, and so does "1.5" when T is an
    // integer, where reading stops at the point.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

// Reads the attributes of one element, each a number, a range "a b", a vector "x y z", a colour list or a name.
class Reader {
public:
    Reader(pugi::xml_node node, std::string_view source) : attributes_(node, source) {}

    void Float(const char* name, float& value, float min, float max) { attributes_.Float(name, value, min, max); }
    void Int(const char* name, int& value, int min, int max) { attributes_.Int(name, value, min, max); }
    void Text(const char* name, std::string& value) {
        if (const auto text = attributes_.Text(name)) value = *text;
    }

    // "v" or "a b"; a range wants a <= b.
    template <typename T>
    void Range(const char* name, T& min, T& max, T lowest, T highest, bool ordered = true) {
        const auto text = attributes_.Text(name);
        if (!text) return;
        const auto words = Words(*text);
        // With one word, front and back are the same, so "2" sets both ends to 2. Neither end is
        // written until both have passed, which keeps a half-read range out of the spec.
        if (words.size() == 1 || words.size() == 2) {
            const auto a = Number<T>(words.front(), lowest, highest);
            const auto b = Number<T>(words.back(), lowest, highest);
            if (a && b && (!ordered || *a <= *b)) {
                min = *a, max = *b;
                return;
            }
        }
        attributes_.Warn(name, *text, "the default");
    }
    void Range(const char* name, MinMax& value, float lowest, float highest) {
        Range(name, value.min, value.max, lowest, highest);
    }

    void Vector(const char* name, Vec3& value, float limit) {
        const auto text = attributes_.Text(name);
        if (!text) return;
        const auto words = Words(*text);
        if (words.size() == 3) {
            const auto x = Number(words[0], -limit, limit), y = Number(words[1], -limit, limit),
                       z = Number(words[2], -limit, limit);
            // All three parts must be good; a vector is taken whole or not at all.
            if (x && y && z) {
                value = {*x, *y, *z};
                return;
            }
        }
        attributes_.Warn(name, *text, "the default");
    }

    // One to three keys "#RRGGBB[AA][@t]"; keys without a time spread evenly over the life.
    void Colors(const char* name, std::vector<ColorKey>& value) {
        const auto text = attributes_.Text(name);
        if (!text) return;
        const auto words = Words(*text);
        std::vector<ColorKey> keys;
        // More than three words skip the loop altogether and leave keys empty, which ends in the
        // warning below.
        for (size_t i = 0; i < words.size() && words.size() <= 3; ++i) {
            const size_t at = words[i].find('@');
            const auto color = Color::ParseHex(words[i].substr(0, at));
            // Three keys fall at 0, 0.5 and 1. A single key gets 0, which also avoids dividing by
            // zero.
            const float even = words.size() == 1 ? 0 : float(i) / float(words.size() - 1);
            const auto time =
                at == std::string_view::npos ? std::optional(even) : Number(words[i].substr(at + 1), 0.0f, 1.0f);
            // Times must not go backwards, and even times count too: with three keys, "@0.7" on
            // the first clashes with the 0.5 of an untimed second. Leaving the loop early makes
            // keys shorter than words, and that is how the check below notices a bad key.
            if (!color || !time || (!keys.empty() && *time < keys.back().time)) break;
            keys.push_back({*color, *time});
        }
        if (!keys.empty() && keys.size() == words.size())
            value = std::move(keys);
        else
            attributes_.Warn(name, *text, "the default");
    }

    template <typename E, size_t N>
    void Choice(const char* name, E& value, const std::pair<std::string_view, E> (&names)[N]) {
        const auto text = attributes_.Text(name);
        if (!text) return;
        for (const auto& [word, choice] : names)
            if (word == *text) {
                value = choice;
                return;
            }
        attributes_.Warn(name, *text, "the default");
    }

    // Called after the last attribute has been read. A new attribute has to be read before this
    // call.
    void Done() const { attributes_.WarnAboutUnknown(); }

private:
    AttributeReader attributes_;
};

constexpr std::pair<std::string_view, ParticleShape> kShapes[] = {{"sphere", ParticleShape::sphere},
                                                                  {"hemisphere", ParticleShape::hemisphere},
                                                                  {"circle", ParticleShape::circle},
                                                                  {"cone", ParticleShape::cone}};
constexpr std::pair<std::string_view, BlendMode> kBlends[] = {{"alpha", BlendMode::alpha},
                                                              {"additive", BlendMode::additive}};

ParticleBurst ReadBurst(pugi::xml_node node, std::string_view source) {
    ParticleBurst burst;
    Reader reader(node, source);
    reader.Float("time", burst.time, 0, kMaxSeconds);
    reader.Range("count", burst.minCount, burst.maxCount, 0, kMaxCount);
    reader.Int("cycles", burst.cycles, 1, kMaxCount);
    // The lower limit keeps the time between cycles above zero.
    reader.Float("interval", burst.interval, 0.001f, kMaxSeconds);
    reader.Done();
    return burst;
}

EmitterSpec ReadEmitter(pugi::xml_node node, std::string_view source, int effectOrder) {
    EmitterSpec e;
    // Set first, so the effect's order holds unless the emitter has an "order" of its own, read
    // further down.
    e.sortingOrder = effectOrder;
    Reader reader(node, source);
    reader.Text("name", e.name);
    reader.Vector("position", e.position, kMaxDistance);
    reader.Vector("rotation", e.rotation, 360);
    reader.Choice("shape", e.shape, kShapes);
    reader.Float("radius", e.radius, 0, kMaxDistance);
    reader.Float("angle", e.angle, 0, 89);
    reader.Float("duration", e.duration, 0.01f, kMaxSeconds);
    reader.Float("rate", e.rate, 0, float(kMaxCount));
    ParticleBurst first;
    // A short form for one burst. The check matters because the push would otherwise give each
    // emitter a burst it never asked for. If the value cannot be read, a burst with the default
    // counts is still added.
    if (node.attribute("burst")) {
        reader.Range("burst", first.minCount, first.maxCount, 0, kMaxCount);
        e.bursts.push_back(first);
    }
    reader.Range("lifetime", e.lifetime, 0.01f, kMaxSeconds);
    reader.Range("speed", e.speed, -kMaxSpeed, kMaxSpeed);
    reader.Range("size", e.size, 0, kMaxDistance);
    reader.Float("gravity", e.gravity, -kMaxGravity, kMaxGravity);
    // Passing false drops the rule that the first number is the smaller, because these are a start
    // and an end: "1 0" shrinks a particle over its life.
    reader.Range("grow", e.growStart, e.growEnd, -kMaxGrow, kMaxGrow, false);
    reader.Colors("colors", e.colors);
    reader.Choice("blend", e.blend, kBlends);
    reader.Int("order", e.sortingOrder, -1000, 1000);
    reader.Int("max", e.maxParticles, 1, kMaxCount * 10);
    reader.Text("sprite", e.sprite);
    reader.Float("stretch", e.stretch, 0, kMaxSeconds);
    reader.Done();
    // Burst elements come after the one from the attribute, so an emitter can use both forms
    // together.
    for (pugi::xml_node burst : node.children("burst")) e.bursts.push_back(ReadBurst(burst, source));
    return e;
}
}  // namespace

std::optional<EffectSpec> ParseEffectSpec(std::string_view xmlText, std::string_view source) {
    // Owns the nodes that the readers below walk through, so it has to live until the last emitter
    // is read.
    pugi::xml_document doc;
    const auto root = LoadAudioXmlRoot(doc, xmlText, "effect", source);
    if (!root) return std::nullopt;
    EffectSpec description;
    int order = 0;
    Reader reader(*root, source);
    reader.Text("sound", description.sound);
    reader.Float("scale", description.scale, 0.001f, kMaxDistance);
    // Read before the loop, since each emitter takes it as its starting value.
    reader.Int("order", order, -1000, 1000);
    reader.Done();
    for (pugi::xml_node emitter : root->children("emitter"))
        description.emitters.push_back(ReadEmitter(emitter, source, order));
    // Still returned as a valid effect after the warning; its sound and scale are kept.
    if (description.emitters.empty()) LogWarningf("{}: an effect without emitters shows nothing", source);
    return description;
}

}  // namespace df
