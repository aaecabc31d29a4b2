/*
 * Evaluates named easings and curves through keys. The small shape functions describe easing in;
 * Out mirrors them and InOut joins two halves. Once a curve has keys its easing is ignored, and
 * the value comes from the two keys around the time and the slopes there.
 */
#include "platform/animation/curve.h"

#include <sstream>

#include "platform/core/error.h"
#include "platform/core/math.h"

namespace Platform {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}

// Dips by a tenth before it rises.
float Back(float t) {
    // The result is below zero until t reaches about 0.63, where the bracket changes sign.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    // The cosine makes three full turns and is 1 at t = 1, while the cube keeps the early swings
    // small.
    return t * t * t * std::cos((1 - t) * 6 * kPi);
}
float Bounce(float t) {
    return t * t * std::abs(std::cos((1 - t) * 3.5f * kPi));
}

float Out(float (*in)(float), float t) {
    // For Quad at 0.25 this gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Eased(Ease ease, float t) {
    // Times outside the range hold 0 or 1, and the ends are exact for every shape. Step therefore
    // stays at 0 until t reaches 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::InSine:     return Sine(t);
        case Ease::OutSine:    return Out(Sine, t);
        case Ease::InOutSine:  return InOut(Sine, t);
        case Ease::InQuad:     return Quad(t);
        case Ease::OutQuad:    return Out(Quad, t);
        case Ease::InOutQuad:  return InOut(Quad, t);
        case Ease::InCubic:    return Cubic(t);
        case Ease::OutCubic:   return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack:     return Back(t);
        case Ease::OutBack:    return Out(Back, t);
        case Ease::InOutBack:  return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce:  return Out(Bounce, t);
        case Ease::Step:       return 0;
    }
    // clang-format on
    return t;
}

}  // namespace

Curve Curve::Parse(std::string_view text) {
    if (const auto ease = ParseEnum<Ease>(text)) return *ease;
    std::vector<Key> keys;
    std::istringstream list{std::string(text)};
    for (std::string entry; std::getline(list, entry, ',');) {
        Key key{};
        const bool isRead = bool(std::istringstream(entry) >> key.time >> key.value);
        if (!isRead || (!keys.empty() && key.time <= keys.back().time)) {
            throw Error("expected an easing, or keys in rising order, not " + std::string(text));
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return Eased(m_Ease, time);
    // Written as a negation, this also sends a time that is not a number to the first key. Past
    // both tests there is a key on either side.
    if (!(time > m_Keys.front().time)) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;

    const size_t next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time) - m_Keys.begin();
    const Key from = m_Keys[next - 1], to = m_Keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    // The bend is 0 at both keys and brings in their slopes, which makes the whole a cubic Hermite
    // segment. With just the keys 0 0 and 1 1 both slopes are 1, and the line is straight.
    const float bend = t * (1 - t) * span * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return SmoothStep(from.value, to.value, t) + bend;
}

// Flat at peaks and troughs, so that the line never overshoots its keys there.
float Curve::SlopeAt(size_t key) const {
    // An end key stands in for its missing neighbour, giving a one-sided slope. For "0 0, 0.4 1.2,
    // 1 1" the first slope is 3, and the middle one is 0 because the values rise and then fall.
    const Key before = m_Keys[key == 0 ? key : key - 1], after = m_Keys[std::min(key + 1, m_Keys.size() - 1)];
    const bool isInner = key != 0 && key + 1 != m_Keys.size();
    if (isInner && (m_Keys[key].value - before.value) * (after.value - m_Keys[key].value) <= 0) return 0;
    return (after.value - before.value) / (after.time - before.time);
}

}  // namespace Platform
