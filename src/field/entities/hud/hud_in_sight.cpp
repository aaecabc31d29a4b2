#include "field/entities/hud/hud_in_sight.h"

#include <algorithm>
#include <vector>

#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UIHudClearOfCounters, FIELDS(staysOnScreen, margin));
NEROVA_COMPONENT(UIHudClearOfCounters);

void UIHudClearOfCounters::OnStart() {
    m_Rest = RectTransform::Of(GetNode())->AnchoredPosition();
    m_HasRest = true;
}

void UIHudClearOfCounters::LateUpdate() {
    const Handle<Node> parent = GetNode()->Parent();
    if (!m_HasRest || !parent || !GetNode()->IsActiveInHierarchy()) return;
    const auto rect = RectTransform::Of(GetNode());
    // Where the part would stand at rest, from where it stands now.
    const Vector2 rest = Canvas::LocalToScreen(parent, m_Rest);
    const Vector2 now = Canvas::LocalToScreen(parent, rect->AnchoredPosition());
    Rect atRest = Canvas::ScreenBounds(GetNode());
    atRest.x += rest.x - now.x;
    atRest.y += rest.y - now.y;
    if (atRest.width <= 0) return;

    Vector2 by{0};
    const float width = static_cast<float>(Screen::Width());
    if (staysOnScreen && atRest.x < margin) {
        by.x = margin - atRest.x;
    } else if (staysOnScreen && atRest.Max().x > width - margin) {
        by.x = width - margin - atRest.Max().x;
    }
    // The counters hang from the top of the screen, so a part that one of them would cover goes down below it, and
    // below the next one that it meets there.
    const std::vector<Rect> counters = UIUserDataWindow::MainScreensCountersOnScreen();
    // Each step goes below one more counter, so as many steps as there are counters reach below them all.
    for (size_t step = 0; step < counters.size(); ++step) {
        const Rect shifted{atRest.x + by.x, atRest.y + by.y, atRest.width, atRest.height};
        const auto covering = std::ranges::find_if(counters, [&](const Rect& counter) {
            const Rect room{counter.x - margin, counter.y - margin, counter.width + 2 * margin,
                            counter.height + 2 * margin};
            return room.Overlaps(shifted);
        });
        if (covering == counters.end()) break;
        by.y = std::min(by.y, covering->y - margin - atRest.Max().y - 1);
    }
    const Vector2 wanted = Canvas::ScreenToLocal(parent, rest + by);
    if (glm::distance(rect->AnchoredPosition(), wanted) > 0.5f) rect->SetAnchoredPosition(wanted);
}

}  // namespace Game
