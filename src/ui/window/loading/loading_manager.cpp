/*
 * Makes loading windows from templates or from source objects, keeps one per name in
 * allLoadingUITable and hands the same one out again. Present adds a window to openedLoadingList
 * and places it by the length of that list. ShowIndicator and ShowFriendLoadingWindow use the same
 * table but add nothing to the list.
 */
#include "ui/window/loading/loading_manager.h"

#include <algorithm>

#include "bootstrap/game_resource.h"
#include "framework/util/go.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/window_effects.h"

namespace Game {
namespace {

constexpr float kFriendWindowLingerSeconds = 2;

}  // namespace

NEROVA_DESCRIBE(LoadingManager, FIELDS(defaultOrder));
NEROVA_COMPONENT(LoadingManager);

Handle<UIIndicatorWindow> LoadingManager::ShowIndicator(const std::string& name, bool showbg, bool showicon,
                                                        bool autoclose) {
    if (!indicatorUI) indicatorUI = MakeLoadingUI(indicatorUITemplateName).As<UIIndicatorWindow>();
    // This only places the canvases, since the indicator's own Show is empty; OpenWindow is what
    // brings it up. With no window listed the count is 0, which puts it one kOrderStep below
    // defaultOrder.
    indicatorUI->ShowLoadingUIByManager(defaultOrder, OpenedCount(), {});
    indicatorUI->OpenWindow(name, showbg, showicon, autoclose);
    return indicatorUI;
}

void LoadingManager::HideIndicator(const std::string& callname) {
    if (indicatorUI) indicatorUI->HideWindow(callname);
}

void LoadingManager::HideIndicatorForce() {
    if (indicatorUI) indicatorUI->SetForceHide();
}

Handle<UIFriendLoadingWindow> LoadingManager::ShowFriendLoadingWindow() {
    m_cUIFriendLoadingWindow = MakeLoadingUI(UIFriendLoadingWindowTemplateName).As<UIFriendLoadingWindow>();
    m_cUIFriendLoadingWindow->Show();
    return m_cUIFriendLoadingWindow;
}

void LoadingManager::HideFriendLoadingWindow() {
    // The window is looked up when the delay ends, not now.
    CallLater(kFriendWindowLingerSeconds, {this, [this] {
                                               if (m_cUIFriendLoadingWindow) m_cUIFriendLoadingWindow->Hide();
                                           }});
}

Handle<LoadingUI> LoadingManager::MakeLoadingUI(const std::string& name) {
    // The first request inserts a null entry, and a failed make leaves it null, so the next call
    // tries again.
    Handle<LoadingUI>& window = allLoadingUITable[name];
    if (window) return window;
    window = GO::MakeSceneNodeFromTemplate<LoadingUI>(GameResource::LoadingUIRootPath + name, false);
    if (window) WindowEffects::Attach(window->GetNode(), GetNode());
    return window;
}

Handle<LoadingUI> LoadingManager::CopyOnce(const Handle<LoadingUI>& source) {
    Handle<LoadingUI>& window = allLoadingUITable[source->Name()];
    if (!window) window = GO::MakeItem(source, GetNode(), false);
    return window;
}

Handle<LoadingUI> LoadingManager::ShowLoadingUI(const std::string& name, const Values& args) {
    const auto window = MakeLoadingUI(name);
    return window ? Present(window, args) : nullptr;
}

Handle<LoadingUI> LoadingManager::Present(const Handle<LoadingUI>& window, const Values& args) {
    // A window shown again keeps its entry but takes the current count: with three listed, the
    // first one comes back at defaultOrder plus two steps.
    if (std::ranges::count(openedLoadingList, window) == 0) openedLoadingList.push_back(window);
    window->ShowLoadingUIByManager(defaultOrder, OpenedCount(), args);
    return window;
}

}  // namespace Game
