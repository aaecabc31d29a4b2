/*
 * Opens the tutorial window from its template through the base popup manager and keeps its handle,
 * which the later queries read.
 */
#include "features/quests/tutorial/tutorial_popup_manager.h"

#include "features/quests/tutorial/ui_tutorial_window.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(TutorialPopupManager, FIELDS(m_goTutorialWindowTemplate));
NEROVA_COMPONENT(TutorialPopupManager);

void TutorialPopupManager::OnCreate() {
    PopupManager::OnCreate();
    _Inst = this;
    defaultOrder = kDefaultOrder;
}

void TutorialPopupManager::ShowTutorialPopup(const Values& args) {
    m_cUITutorialWindow = ShowPopup(m_goTutorialWindowTemplate, args).As<UITutorialWindow>();
}

Handle<PopupUI> TutorialPopupManager::GetPopupUI() const {
    return m_cUITutorialWindow;
}

bool TutorialPopupManager::IsShown() {
    const auto manager = Inst();
    // Callers may ask before OnCreate has set _Inst or before the first popup; both cases give
    // null and count as not shown.
    const auto window = manager ? manager->m_cUITutorialWindow : nullptr;
    return window && window->GetNode()->IsActiveInHierarchy();
}

}  // namespace Game
