/*
 * Moves activity and focus through a tree of pages. Initialize on the root comes first, since it
 * links the pages that the later calls walk. Activation sets a page's flag, runs its hook and then
 * gives the focus to the page itself or to its m_AutoActiveChild. Switching to another child first
 * closes the old branch from its deepest page upwards. UIWorkPage and StageWorkPage only answer
 * the hooks, by creating, opening, closing and focusing their window or view.
 */
#include "ui/scene/work_page.h"

#include <ranges>

#include "framework/util/go.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/scene/stage_view.h"
#include "ui/window/framework/ui_page_window.h"

namespace Game {

NEROVA_DESCRIBE(WorkPage, FIELDS(m_AutoActiveChild, m_LocalIndex));
NEROVA_COMPONENT(WorkPage);

void WorkPage::Initialize() {
    if (!m_IsDoneInitialize) _DoInitialize(nullptr, {this});
}

void WorkPage::_DoInitialize(const Handle<WorkPage>& parent, const InsideInitData& data) {
    m_ParentPage = parent;
    _OnInitialize(data);
    m_IsDoneInitialize = true;
    // Looks at direct child nodes only: a node without a page ends the search there, so pages
    // below it are not linked.
    for (const Handle<Node>& child : GetNode()->Children()) {
        const auto page = child->GetComponent<WorkPage>();
        if (!page) continue;
        m_ChildPageList.push_back(page);
        page->_DoInitialize(this, data);
    }
}

// On an active page without focus this takes the focus back, which closes the child open below it
// unless that is the auto child.
void WorkPage::SetActivePage() {
    if (!m_IsActive) {
        _DoActivePage();
    } else if (!m_IsFocus) {
        _SetFocusPage();
    }
}

void WorkPage::SetDeactivePage() {
    if (!m_IsActive) return;
    // The child goes first, so the hooks of deeper pages run while this page is still active.
    DeactivateChild();
    _DoDeactivePage();
}

void WorkPage::DeactivateChild() {
    if (m_CurActiveChildPage) m_CurActiveChildPage->SetDeactivePage();
    m_CurActiveChildPage = nullptr;
}

void WorkPage::SetActiveChildPage(const Handle<WorkPage>& child) {
    if (!child || !m_IsActive) return;
    // Choosing the current child again still passes the call on. With A current and B open below
    // it, this closes B and focuses A if A has no auto child.
    if (child == m_CurActiveChildPage) return child->SetActivePage();
    DeactivateChild();
    // The old branch and this page both lose the focus before the new child can take it, so two
    // pages never hold it together.
    _SetFocusPage(false);
    m_CurActiveChildPage = child;
    child->SetActivePage();
    _SendEventActiveChildPage(child);
}

void WorkPage::_DoActivePage() {
    // Must precede the focus step: SetActiveChildPage refuses an inactive page, so the auto child
    // would not open.
    m_IsActive = true;
    _OnActivePage();
    _SetFocusPage();
}

void WorkPage::_DoDeactivePage() {
    // Focus goes before activity, so a window is defocused before it is closed.
    if (m_IsFocus) _DoDefocusPage();
    m_IsActive = false;
    _OnDeactivePage();
}

void WorkPage::_SetFocusPage() {
    if (m_IsFocus) return;
    if (m_AutoActiveChild) {
        if (m_AutoActiveChild == m_CurActiveChildPage) {
            m_AutoActiveChild->SetActivePage();
        } else {
            SetActiveChildPage(m_AutoActiveChild);
        }
        return;
    }
    DeactivateChild();
    _SetFocusPage(true);
}

bool WorkPage::_SetFocusPage(bool focus) {
    if (m_IsFocus == focus) return false;
    if (focus) {
        _DoFocusPage();
    } else {
        _DoDefocusPage();
    }
    return true;
}

void WorkPage::_DoFocusPage() {
    m_IsFocus = true;
    _OnFocusPage();
    _SendEventChangeFocus(true);
}

void WorkPage::_DoDefocusPage() {
    m_IsFocus = false;
    _OnDefocusPage();
    _SendEventChangeFocus(false);
}

// If the parent shows its auto child, focusing the parent would only lead back there, so the
// request climbs one level. Otherwise the parent takes the focus, or opens its auto child if it
// has one.
void WorkPage::_OnReturnActive_Recursive() {
    if (!m_ParentPage) return;
    if (m_ParentPage->m_AutoActiveChild == m_ParentPage->m_CurActiveChildPage) {
        m_ParentPage->DoReturnActivatedToParent();
    } else {
        m_ParentPage->_SetFocusPage();
    }
}

Handle<WorkPage> WorkPage::GetChildPage(const std::string& pageName) const {
    for (const Handle<WorkPage>& page : m_ChildPageList) {
        if (page->Name() == pageName) return page;
    }
    return nullptr;
}

Handle<WorkPage> WorkPage::GetChildPageByLocalIndex(int index) const {
    for (const Handle<WorkPage>& page : m_ChildPageList) {
        if (page->m_LocalIndex == index) return page;
    }
    return nullptr;
}

// Direct children are tried before deeper pages, and from last to first: among equal names the
// last one wins here, but the first one in GetChildPage.
Handle<WorkPage> WorkPage::FindChildPageDeep(const std::string& pageName) const {
    for (const Handle<WorkPage>& page : std::views::reverse(m_ChildPageList)) {
        if (page->Name() == pageName) return page;
    }
    for (const Handle<WorkPage>& page : m_ChildPageList) {
        if (const auto found = page->FindChildPageDeep(pageName)) return found;
    }
    return nullptr;
}

void UIWorkPage::Describe(Type<UIWorkPage>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(m_WindowTemplate, m_AttachTarget));
}
NEROVA_COMPONENT(UIWorkPage);

void UIWorkPage::_OnInitialize(const InsideInitData& data) {
    // The values are copied once, so the root needs its target and managers before Initialize;
    // later changes there do not reach this page.
    const auto root = data.m_Root.As<UIWorkPage>();
    if (!root) return;
    m_WidgetManager = root->m_WidgetManager;
    m_Windowmanager = root->m_Windowmanager;
    m_AttachTarget = root->m_AttachTarget;
}

void UIWorkPage::_OnActivePage() {
    if (!m_Window && m_WindowTemplate) {
        m_Window = Instantiate(m_WindowTemplate, m_AttachTarget);
        // The owner is set before Initialize, so the window already knows its page while it sets
        // itself up.
        m_Window->ownerWorkPage(this);
        m_Window->Initialize();
    }
    if (m_Window) m_Window->Open();
}

void UIWorkPage::_OnDeactivePage() {
    if (m_Window) m_Window->Close();
}

void UIWorkPage::_OnFocusPage() {
    if (m_Window) m_Window->DoFocusPage();
}

void UIWorkPage::_OnDefocusPage() {
    if (m_Window) m_Window->DoDefocusPage();
}

void StageWorkPage::Describe(Type<StageWorkPage>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(m_PageViewSource, m_AttachTarget));
}
NEROVA_COMPONENT(StageWorkPage);

void StageWorkPage::_OnInitialize(const InsideInitData& data) {
    if (const auto root = data.m_Root.As<StageWorkPage>()) m_AttachTarget = root->m_AttachTarget;
}

void StageWorkPage::_OnActivePage() {
    if (!m_PageView && m_PageViewSource) {
        const bool isTemplate = GO::IsTemplateSource(m_PageViewSource->GetNode());
        // A view that stands in the scene is used itself, so m_AttachTarget matters for templates
        // only.
        m_PageView = isTemplate ? Instantiate(m_PageViewSource, m_AttachTarget) : m_PageViewSource;
        m_PageView->ownerWorkPage(this);
        m_PageView->Initialize();
    }
    if (m_PageView) m_PageView->Open();
}

void StageWorkPage::_OnDeactivePage() {
    if (m_PageView) m_PageView->Close();
}

void StageWorkPage::_OnFocusPage() {
    if (m_PageView) m_PageView->DoFocusPage();
}

void StageWorkPage::_OnDefocusPage() {
    if (m_PageView) m_PageView->DoDefocusPage();
}

}  // namespace Game
