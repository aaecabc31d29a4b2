/*
 * Keeps popups by name in allPopup and the shown ones, in the order they were added, in
 * openedPopupLists. ShowPopup finds or makes a popup, puts it on that stack and gives it
 * OnHidePopup as the callback that takes it off again; it stays in allPopup for the next time.
 * Managers are found by depth through a shared table, and the free functions at the end work on
 * the global one.
 */
#include "ui/window/popup_manager.h"

#include <algorithm>
#include "field/map/input/game_user_input_system.h"

#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/core/per_run.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/window_effects.h"

namespace Game {

NEROVA_DESCRIBE(PopupManager, FIELDS(depth, defaultOrder));
NEROVA_COMPONENT(PopupManager);
NEROVA_COMPONENT(GlobalPopupManager);

Handle<PopupManager> PopupManager::AtDepth(int depth) {
    const auto found = popupManager->find(depth);
    return found == popupManager->end() ? nullptr : found->second;
}

void PopupManager::OnCreate() {
    // The first manager at a depth keeps it; while it is there, a later one with the same depth is
    // left out of the table.
    if (!AtDepth(depth)) (*popupManager)[depth] = this;
}

Handle<PopupUI> PopupManager::Cached(const std::string& name) const {
    const auto found = allPopup.find(name);
    return found == allPopup.end() ? nullptr : found->second;
}

Handle<PopupUI> PopupManager::MakePopup(const std::string& name) {
    if (const auto cached = Cached(name)) return cached;
    const auto popup = GO::MakeSceneNodeFromTemplate<PopupUI>(GameResource::PopupRootPath2 + name, false);
    // Nothing is stored on failure, so the next request tries the template again.
    if (!popup) return nullptr;
    WindowEffects::Attach(popup->GetNode(), GetNode());
    return allPopup[name] = popup;
}

Handle<PopupUI> PopupManager::CopyOnce(const Handle<PopupUI>& source) {
    // Copies and template popups share one table, so a popup already made under the source's name
    // is returned instead of a new copy.
    if (const auto cached = Cached(source->Name())) return cached;
    return allPopup[source->Name()] = GO::MakeItem(source, GetNode(), false);
}

void PopupManager::Preload(const Handle<PopupUI>& source) {
    CopyOnce(source)->GetNode()->SetActive(false);
}

Handle<PopupUI> PopupManager::ShowPopup(const std::string& name, const Values& args) {
    const auto popup = MakePopup(name);
    return popup ? _ShowPopup(popup, args) : nullptr;
}

Handle<PopupUI> PopupManager::_ShowPopup(const Handle<PopupUI>& popup, const Values& args) {
    // A popup still on the stack keeps its place instead of moving to the top.
    if (std::ranges::count(openedPopupLists, popup) == 0) openedPopupLists.push_back(popup);
    // Cleared before GetOpnedCount, which leaves out hiding popups, so that this one is counted
    // too.
    popup->isHiding = false;
    popup->ShowPopupByManager({this, &PopupManager::OnHidePopup}, defaultOrder, GetOpnedCount(), args);
    return popup;
}

Handle<PopupUI> PopupManager::GetPopup(const std::string& name) const {
    const auto popup = Cached(name);
    return std::ranges::count(openedPopupLists, popup) > 0 ? popup : nullptr;
}

Handle<PopupUI> PopupManager::GetPopupAtLIFO() const {
    return openedPopupLists.empty() ? nullptr : openedPopupLists.back();
}

int PopupManager::GetOpnedCount() const {
    const auto isOpen = [](const Handle<PopupUI>& popup) { return !popup->IsHiding(); };
    return static_cast<int>(std::ranges::count_if(openedPopupLists, isOpen));
}

bool PopupManager::IsContains(const Handle<PopupUI>& popup) const {
    return std::ranges::any_of(allPopup, [&](const auto& entry) { return entry.second == popup; });
}

void PopupManager::HidePopup(const std::string& name, const Values& args) {
    if (const auto popup = Cached(name)) popup->Hide(args);
}

void PopupManager::CloseAllBut(const Handle<PopupUI>& kept) {
    // Hide actions may open or close other windows, and one that they open stays on the stack.
    for (const Handle<PopupUI>& popup : std::vector(openedPopupLists)) {
        if (popup == kept) continue;
        // Off the stack before Hide, so that a hide action which looks at the stack no longer
        // finds it.
        std::erase(openedPopupLists, popup);
        popup->Hide({PopupUI::hideType::HideAll});
    }
}

void PopupManager::OnHidePopup(const Handle<PopupUI>& popup) {
    std::erase(openedPopupLists, popup);
}

void PopupManager::RefreshOrder() {
    int order = defaultOrder;
    for (const Handle<PopupUI>& popup : openedPopupLists) {
        // Hiding popups that are still listed take a step too: three entries get defaultOrder,
        // then one and two steps more.
        popup->SetCanvasOder(order);
        order += WindowEffects::kOrderStep;
    }
}

int PopupManager::GetNextSortOrder() const {
    return defaultOrder + WindowEffects::kOrderStep * static_cast<int>(openedPopupLists.size());
}

Handle<PopupUI> PopupManager::ShowWatchModePopup(bool isCreateResult) {
    if (!watchModePopup) watchModePopup = MakePopup("UIWatchModeWindow");
    // Shown without a hide callback and not put on the stack here, so CloseAllBut passes over it;
    // HidePopup still finds it by name.
    watchModePopup->ShowPopupByManager(nullptr, defaultOrder, GetOpnedCount(), {isCreateResult});
    return watchModePopup;
}

void PopupManager::TouchBlock(bool value) {
    if (const auto events = InputEvents()) events->Send_TouchBlock(value);
}

void PopupManager::HideMainUI(bool enable) {
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(enable);
}

void GlobalPopupManager::OnCreate() {
    PopupManager::OnCreate();
    // Here the latest manager wins, while the depth table keeps the first.
    _Inst = this;
}

Handle<PopupUI> ShowWindow(const std::string& name, const Values& args) {
    // The global manager must exist by now; FindWindow and CloseWindow allow for its absence.
    return GlobalPopupManager::Inst()->ShowPopup(name, args);
}

Handle<PopupUI> FindWindow(const std::string& name) {
    const auto manager = GlobalPopupManager::Inst();
    return manager ? manager->GetPopup(name) : nullptr;
}

void CloseWindow(const std::string& name, const Values& args) {
    if (const auto manager = GlobalPopupManager::Inst()) manager->HidePopup(name, args);
}

}  // namespace Game
