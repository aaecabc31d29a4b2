// Keeps what a widget over a field object shows clear of the main screen's counters, which are drawn over the field and
// its widgets, so that nothing stands half hidden behind them: the part slides down below a counter that would cover
// it, and, where it asks, sideways to stay whole on the screen. The widget itself stays over its object, and the part
// comes back to its place once it is clear.
#pragma once

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Game {

class UIHudClearOfCounters : public Component {
public:
    static void Describe(Type<UIHudClearOfCounters>& type);

    // Whether the part also slides sideways to stay whole on the screen, as a text does.
    bool staysOnScreen = false;
    // The room left between the part and the screen's edge or a counter, in pixels.
    float margin = 8;

private:
    void OnStart() override;
    void LateUpdate() override;

    // Where the template hangs the part.
    Vector2 m_Rest{0};
    bool m_HasRest = false;
};

}  // namespace Game
