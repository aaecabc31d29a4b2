// A number as a function of time: a named easing from 0 to 1, or a smooth line through keys.
// In a template: "OutBack", or "0 0, 0.4 1.2, 1 1" for keys of time and value.
#pragma once

#include <string_view>
#include <vector>

#include "base/enum_names.h"

namespace Platform {

NEROVA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
            OutBack, InOutBack, OutElastic, OutBounce, Step);

class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve(Ease ease = Ease::Linear) : m_Ease(ease) {}
    // The keys come in the order of their times.
    explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}
    static Curve Parse(std::string_view text);

    // Before the first key and after the last, the value is theirs.
    float Evaluate(float time) const;
    float EndTime() const { return m_Keys.empty() ? 1 : m_Keys.back().time; }
    const std::vector<Key>& Keys() const { return m_Keys; }

private:
    float SlopeAt(size_t key) const;

    Ease m_Ease = Ease::Linear;
    std::vector<Key> m_Keys;
};

}  // namespace Platform
