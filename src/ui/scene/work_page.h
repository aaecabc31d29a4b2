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
    virtual void SetActiveChildPage(const Handle<WorkPage>& child);
    void SetActiveChildPage(const std::string& pageName) { SetActiveChildPage(GetChildPage(pageName)); }
    void SetActiveChildPageByLocalIndex(int index) { SetActiveChildPage(GetChildPageByLocalIndex(index)); }
    // Leaves this page for the nearest ancestor that would not activate it again by itself.
    virtual void DoReturnActivatedToParent();

    Handle<WorkPage> GetChildPage(const std::string& pageName) const;
    Handle<WorkPage> GetChildPageByLocalIndex(int index) const;
    Handle<WorkPage> FindChildPageDeep(const std::string& pageName) const;

    const Handle<WorkPage>& ParentPage() const { return m_ParentPage; }
    bool IsActive() const { return m_IsActive; }
    bool IsFocus() const { return m_IsFocus; }
    int LocalIndex() const { return m_LocalIndex; }

    Handlers<Handle<WorkPage>> Event_ActiveChildPage;
    Handlers<Handle<WorkPage>> Event_DeactiveChildPage;
    Handlers<bool> Event_ChangeFocus;

protected:
    virtual void _OnInitialize(const InsideInitData& data) {}
    virtual void _OnActivePage() {}
    virtual void _OnDeactivePage() {}
    virtual void _OnFocusPage() {}
    virtual void _OnDefocusPage() {}

private:
    void _DoInitialize(const Handle<WorkPage>& parent, const InsideInitData& data);
    void _SetFocusPage();
    void _SetFocusPage(bool focus);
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

    const Handle<UIPageWindow>& Window() const { return m_Window; }

    Handle<Node> attachTarget;
    Handle<UIPageWidgetManager> widgetManager;
    Handle<UIWindowManager> windowmanager;

protected:
    void _OnInitialize(const InsideInitData& data) override;
    void _OnActivePage() override;
    void _OnDeactivePage() override;
    void _OnFocusPage() override;
    void _OnDefocusPage() override;

private:
    Handle<UIPageWindow> m_WindowTemplate;
    Handle<UIPageWindow> m_Window;
};

// Its source is a template, or a view that already stands in the scene.
class StageWorkPage : public WorkPage {
public:
    static void Describe(Type<StageWorkPage>& type);

    const Handle<StageView>& PageView() const { return m_PageView; }

    Handle<Node> attachTarget;

protected:
    void _OnInitialize(const InsideInitData& data) override;
    void _OnActivePage() override;
    void _OnDeactivePage() override;
    void _OnFocusPage() override;
    void _OnDefocusPage() override;

private:
    Handle<StageView> m_PageViewSource;
    Handle<StageView> m_PageView;
};

}  // namespace Game
