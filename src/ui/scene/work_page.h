// A scene shows what two trees of pages say: UI pages each own a window, and stage pages a 3D view. One chain of pages
// from the root down is active, and the deepest of them holds the focus.
#pragma once

#include <string>
#include <vector>

#include "framework/core/mono_base.h"

namespace Game {

class StageView;
class UIPageWidgetManager;
class UIPageWindow;
class UIWindowManager;

class WorkPage : public MonoBase {
public:
    struct InsideInitData {
        Handle<WorkPage> m_Root;
    };

    static void Describe(Type<WorkPage>& type);

    // Builds the tree from the pages on the child nodes, once.
    virtual void Initialize();
    virtual void SetActivePage();
    virtual void SetDeactivePage();
    // These do nothing on a page that is not active.
    virtual void SetActiveChildPageByLocalIndex(int index) { SetActiveChildPage(GetChildPageByLocalIndex(index)); }
    virtual void SetActiveChildPage(const std::string& pageName) { SetActiveChildPage(GetChildPage(pageName)); }
    virtual void SetActiveChildPage(const Handle<WorkPage>& child);
    // Leaves this page for the nearest ancestor that would not activate it again by itself.
    virtual void DoReturnActivatedToParent() { _OnReturnActive_Recursive(); }

    Handle<WorkPage> GetChildPage(const std::string& pageName) const;
    Handle<WorkPage> GetChildPageByLocalIndex(int index) const;
    Handle<WorkPage> FindChildPageDeep(const std::string& pageName) const;

    const Handle<WorkPage>& parentPage() const { return m_ParentPage; }
    void parentPage(const Handle<WorkPage>& page) { m_ParentPage = page; }
    bool isActive() const { return m_IsActive; }
    void isActive(bool active) { m_IsActive = active; }
    bool isFocus() const { return m_IsFocus; }
    void isFocus(bool focus) { m_IsFocus = focus; }
    int localIndex() const { return m_LocalIndex; }

    Handlers<Handle<WorkPage>> Event_ActiveChildPage;
    Handlers<Handle<WorkPage>> Event_DeactiveChildPage;
    Handlers<bool> Event_ChangeFocus;

protected:
    virtual void _DoInitialize(const Handle<WorkPage>& parent, const InsideInitData& data);
    virtual void _OnInitialize(const InsideInitData& data) {}
    virtual void _OnReturnActive_Recursive();
    virtual void _SetFocusPage();
    // False when the page's focus was that already.
    virtual bool _SetFocusPage(bool focus);
    virtual void _DoActivePage();
    virtual void _DoDeactivePage();
    virtual void _DoFocusPage();
    virtual void _DoDefocusPage();
    virtual void _OnActivePage() {}
    virtual void _OnDeactivePage() {}
    virtual void _OnFocusPage() {}
    virtual void _OnDefocusPage() {}

    void _SendEventActiveChildPage(const Handle<WorkPage>& page) { Event_ActiveChildPage(page); }
    void _SendEventDeactiveChildPage(const Handle<WorkPage>& page) { Event_DeactiveChildPage(page); }
    void _SendEventChangeFocus(bool focus) { Event_ChangeFocus(focus); }

private:
    void DeactivateChild();

    Handle<WorkPage> m_ParentPage;
    std::vector<Handle<WorkPage>> m_ChildPageList;
    Handle<WorkPage> m_CurActiveChildPage;
    // Activated whenever this page would take the focus.
    Handle<WorkPage> m_AutoActiveChild;
    int m_LocalIndex = 0;
    bool m_IsDoneInitialize = false;
    bool m_IsActive = false;
    bool m_IsFocus = false;
};

// The attach target and the two managers come from the root. The window is made at the first activation.
class UIWorkPage : public WorkPage {
public:
    static void Describe(Type<UIWorkPage>& type);

    const Handle<UIPageWindow>& window() const { return m_Window; }
    void attachTarget(const Handle<Node>& target) { m_AttachTarget = target; }
    const Handle<UIPageWidgetManager>& widgetManager() const { return m_WidgetManager; }
    void widgetManager(const Handle<UIPageWidgetManager>& manager) { m_WidgetManager = manager; }
    const Handle<UIWindowManager>& windowmanager() const { return m_Windowmanager; }
    void windowmanager(const Handle<UIWindowManager>& manager) { m_Windowmanager = manager; }

protected:
    void _OnInitialize(const InsideInitData& data) override;
    void _OnActivePage() override;
    void _OnDeactivePage() override;
    void _OnFocusPage() override;
    void _OnDefocusPage() override;

private:
    Handle<UIPageWindow> m_WindowTemplate;
    Handle<Node> m_AttachTarget;
    Handle<UIPageWindow> m_Window;
    Handle<UIPageWidgetManager> m_WidgetManager;
    Handle<UIWindowManager> m_Windowmanager;
};

// Its source is a template, or a view that already stands in the scene.
class StageWorkPage : public WorkPage {
public:
    static void Describe(Type<StageWorkPage>& type);

    const Handle<StageView>& pageView() const { return m_PageView; }
    void attachTarget(const Handle<Node>& target) { m_AttachTarget = target; }

protected:
    void _OnInitialize(const InsideInitData& data) override;
    void _OnActivePage() override;
    void _OnDeactivePage() override;
    void _OnFocusPage() override;
    void _OnDefocusPage() override;

private:
    Handle<StageView> m_PageViewSource;
    Handle<Node> m_AttachTarget;
    Handle<StageView> m_PageView;
};

}  // namespace Game
