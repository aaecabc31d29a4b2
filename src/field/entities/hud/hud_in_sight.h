// Keeps what a widget over a field object shows clear of the main screen's counters, buttons and panels, and of a
// lesson's Next button, which are drawn over the field and its widgets, so that nothing stands half hidden behind them:
// the part slides down below a counter that would cover it, round a button or a panel, and, where it asks, sideways to
// stay whole on the screen. The widget itself stays over its object, and the part comes back to its place once it is
// clear.
#pragma once

#include <vector>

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
    // How far round a part, in its own sizes, the controls lie whose edges it may go to.
    static constexpr float kNear = 3;

    void OnStart() override;
    Vector2 AroundTheControls(const Rect& part, const std::vector<Rect>& counters) const;
    void LateUpdate() override;

    // Where the template hangs the part.
    Vector2 m_Rest{0};
    bool m_HasRest = false;
};

}  // namespace Game
