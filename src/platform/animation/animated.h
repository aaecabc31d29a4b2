// The base of the components that the engine moves on in its animation phase, with or without a display.
#pragma once

#include "platform/scene/component.h"

namespace Platform {

class Animated : public Component {
public:
    static void Describe(Type<Animated>& type);

    // Also with zero seconds, which takes up pending triggers and shows the first pose.
    virtual void Advance(float seconds) = 0;

    bool ignoreTimeScale = false;

protected:
    void OnEnable() override;

private:
    friend void AdvanceAnimated();

    bool m_IsListed = false;
};

}  // namespace Platform
