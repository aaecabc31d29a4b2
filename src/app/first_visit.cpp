/*
 * Plays a new guest's way from the title to the field by pressing buttons found by name in the
 * loaded scenes. Each call of Frame looks up one target, waits until it has been shown long
 * enough, presses it, and releases it on a later call. The fixed answers come first, in order;
 * after them the start touch and the film's skip button are pressed whenever they appear. Once the
 * field is ready, Frame asks the engine to quit and does nothing more.
 */
#include "app/first_visit.h"

#include <fmt/format.h>

#include <algorithm>

#include "bootstrap/game_framework.h"
#include "platform/canvas/canvas.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace App {
namespace {

using namespace Platform;

// A window opens over a few frames; a button is pressed once it has stood still.
constexpr int kFramesBeforeAPress = 30;

bool IsNamed(const Node& node, const std::string& name) {
    return node.Name() == name || node.Name() == name + "(Clone)";
}

// Searches depth first and returns the first match. A hidden node ends the search of its whole
// branch, since nothing below it can be shown.
Handle<Node> FindShown(const std::vector<Handle<Node>>& nodes, const std::string& name) {
    for (const Handle<Node>& node : nodes) {
        if (!node->IsActiveInHierarchy()) continue;
        if (IsNamed(*node, name)) return node;
        if (Handle<Node> found = FindShown(node->Children(), name)) return found;
    }
    return nullptr;
}

// "Window/Button": the shown button of that name in the shown window of that name.
Handle<Node> FindButton(const std::string& path) {
    const size_t slash = path.find('/');
    for (const Handle<Scene>& scene : Scenes::All()) {
        if (const Handle<Node> window = FindShown(scene->Roots(), path.substr(0, slash))) {
            if (Handle<Node> button = FindShown(window->Children(), path.substr(slash + 1))) return button;
        }
    }
    return nullptr;
}

// Finished loading is not enough: the title scene must be gone as well.
bool IsTheFieldReady() {
    const auto title = Scenes::Find("Title_Scene");
    const auto game = Game::GameFramework::Get();
    return game && game->m_FinishLoading && !(title && title->IsLoaded());
}

}  // namespace

FirstVisit::FirstVisit()
    : m_Answers({"UITitlePopupWindow/Right", "UITitleLoginPopupWindow/Guest", "UITitlePopupWindow/Left",
                 "UITitleClauseWindow/AllAgree"}) {}

Handle<Node> FirstVisit::Target() const {
    if (m_Next < m_Answers.size()) return FindButton(m_Answers[m_Next]);
    // Then the touch to start, or the new guest's film, until the title has gone.
    if (Handle<Node> touch = FindButton("UITitleTouchStartWindow/Touch")) return touch;
    return FindButton("VideoScreen/Skip");
}

void FirstVisit::Frame() {
    if (m_HasReachedTheField) return;
    if (IsTheFieldReady()) {
        m_HasReachedTheField = true;
        fmt::print("nerova: a new guest has reached the field\n");
        return Engine::Quit();
    }
    const Handle<Node> button = Target();
    if (!button) {
        // The wait starts again whenever no target is shown.
        m_FramesShown = 0;
        return;
    }
    const Vector2 centre = Canvas::ScreenBounds(button).Center();
    if (m_IsPressing) {
        Input::FeedMouseButton(MouseButton::Left, false, centre);
        m_IsPressing = false;
        m_FramesShown = 0;
        // The index stops at the number of answers, 4, where Target turns to the start touch and
        // the film.
        m_Next = std::min(m_Next + 1, m_Answers.size());
    } else if (++m_FramesShown >= kFramesBeforeAPress) {
        // A button found on 30 calls in a row is pressed on the 30th and released on the 31st if
        // it is still found.
        Input::FeedMouseButton(MouseButton::Left, true, centre);
        m_IsPressing = true;
    }
}

}  // namespace App
