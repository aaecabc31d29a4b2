#include "field/entities/hud/hud_in_sight.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "features/quests/tutorial/ui_tutorial_window.h"
#include "field/entities/hud/hud_pgui.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UIHudClearOfCounters, FIELDS(staysOnScreen, margin));
NEROVA_COMPONENT(UIHudClearOfCounters);

namespace {

Rect WithRoom(const Rect& rect, float room) {
    return {rect.x - room, rect.y - room, rect.width + 2 * room, rect.height + 2 * room};
}

bool IsClearOf(const Rect& part, const std::vector<Rect>& others, float room) {
    return std::ranges::none_of(others, [&](const Rect& other) { return WithRoom(other, room).Overlaps(part); });
}

// How much of a rectangle lies on the screen.
float AreaOnScreen(const Rect& rect, const Rect& screen) {
    const Vector2 low = glm::max(rect.Min(), screen.Min());
    const Vector2 high = glm::min(rect.Max(), screen.Max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

// Where a part stands in this frame, and the widget that it belongs to.
struct TakenPlace {
    Rect rect;
    Handle<Node> part;
    const Node* widget = nullptr;
};

// Parts that meet at the same place beside a control would lie over each other there, so one that goes round a control
// keeps clear of the parts of other widgets placed before it in the same frame.
std::vector<TakenPlace>& PlacesTakenThisFrame() {
    static int64_t frame = -1;
    static std::vector<TakenPlace> taken;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) taken.clear();
    return taken;
}

}  // namespace

// The main screen's buttons and panels stand over the field as well, down its sides and along its foot, where going
// below them would not help, and so does a lesson's Next button: a part that one of them would cover goes the shortest
// way to a place clear of them all, to the side of those near it, above or below them, keeping on the screen and clear
// of the counters. Where there is no such place it stays.
Vector2 UIHudClearOfCounters::AroundTheControls(const Rect& part, const std::vector<Rect>& counters) const {
    std::vector<Rect> controls = UIFieldRootPageWindow::ControlsOnScreen();
    const std::vector<Rect> lessons = UITutorialWindow::ControlsOnScreen();
    controls.insert(controls.end(), lessons.begin(), lessons.end());
    if (IsClearOf(part, controls, margin)) return Vector2(0);
    const auto hud = GetNode()->GetComponentInParent<Hud_PGUI>();
    const Node* widget = hud ? hud->GetNode().Get() : nullptr;
    std::vector<Rect> others;
    // A part that hangs from another of its widget, as words from their sign, may touch it but not lie over it.
    std::vector<Rect> holders;
    for (const TakenPlace& place : PlacesTakenThisFrame()) {
        if (place.widget != widget) others.push_back(place.rect);
        if (place.widget == widget && place.part && GetNode()->IsChildOf(place.part)) holders.push_back(place.rect);
    }
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const auto fits = [&](const Rect& moved) {
        // A part that hangs over the screen's edge at rest may stay there, as long as no more of it leaves the screen.
        const bool onScreen = staysOnScreen ? WithRoom(screen, -margin).Contains(moved.Min()) &&
                                                  WithRoom(screen, -margin).Contains(moved.Max() - Vector2(1))
                                            : AreaOnScreen(moved, screen) >= AreaOnScreen(part, screen) - 1;
        return onScreen && IsClearOf(moved, counters, margin) && IsClearOf(moved, controls, margin) &&
               IsClearOf(moved, others, margin) && IsClearOf(moved, holders, 0);
    };
    // The places worth trying lie beside the edges of the controls near the part.
    const Rect near = WithRoom(part, kNear * std::max(part.width, part.height));
    std::vector<float> across = {0};
    std::vector<float> up = {0};
    for (const Rect& control : controls) {
        const Rect room = WithRoom(control, margin);
        if (!room.Overlaps(near)) continue;
        across.insert(across.end(), {room.x - part.Max().x - 1, room.Max().x - part.x + 1});
        up.insert(up.end(), {room.y - part.Max().y - 1, room.Max().y - part.y + 1});
    }
    std::optional<Vector2> best;
    for (const float x : across) {
        for (const float y : up) {
            const Vector2 by(x, y);
            if (best && glm::length(by) >= glm::length(*best)) continue;
            if (fits(Rect{part.x + x, part.y + y, part.width, part.height})) best = by;
        }
    }
    return best.value_or(Vector2(0));
}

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
    by += AroundTheControls(Rect{atRest.x + by.x, atRest.y + by.y, atRest.width, atRest.height}, counters);
    const auto hud = GetNode()->GetComponentInParent<Hud_PGUI>();
    PlacesTakenThisFrame().push_back({Rect{atRest.x + by.x, atRest.y + by.y, atRest.width, atRest.height}, GetNode(),
                                      hud ? hud->GetNode().Get() : nullptr});
    const Vector2 wanted = Canvas::ScreenToLocal(parent, rest + by);
    if (glm::distance(rect->AnchoredPosition(), wanted) > 0.5f) rect->SetAnchoredPosition(wanted);
}

}  // namespace Game
