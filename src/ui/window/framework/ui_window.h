// The framework's window, for pages, a scene's own windows and the system's covers. It is initialised once, and tells
// its opener when it closes. Its template needs a direct child "UIRoot". The game's popups derive from PopupUI instead.
#pragma once

#include "framework/core/mono_base.h"
#include "framework/core/response.h"

namespace Platform {
class Canvas;
class Image;
class RectTransform;
}  // namespace Platform

namespace Game {

class UIWindowAnimator;

class UIWindow : public MonoBase {
public:
    // Windows derive their own parameters from this.
    struct OpenParam : Object {
        int param = 0;
    };

    static void Describe(Type<UIWindow>& type);

    // Each does nothing in the wrong state.
    virtual void Initialize();
    virtual void Open(ResponseHandle::Handle handle, Ref<OpenParam> openParam);
    void Open(Ref<OpenParam> openParam = nullptr) { Open(nullptr, std::move(openParam)); }
    virtual void Close();

    template <class T>
    Ref<T> GetOpenParam() const {
        return m_OpenParam.As<T>();
    }
    float GetOpenAnimationTime() const;
    float GetCloseAnimationTime() const;

    // False while the close animation still shows the window.
    bool isOpen() const { return m_IsOpen; }
    bool isDoneInitialize() const { return m_IsDoneInitialize; }
    void handleClose(ResponseHandle::Handle handle) { m_Handle_Close = std::move(handle); }
    const Handle<Canvas>& canvas() const { return m_Canvas; }
    const Handle<RectTransform>& canvasRectTransform() const { return m_CanvasRect; }

    bool isAutoDestroyOnClose = false;

protected:
    virtual void _DispatchCloseResponseResult();
    virtual void _SetActiveEntryGO(bool active) { GetNode()->SetActive(active); }
    virtual Ref<ResponseResult> _MakeCloseResponseResult();
    virtual void _InitializeChildWindow_Recursion(const Handle<Node>& node);

    // Overrides of _OnInitialize, _OnOpen and _OnClose call their base.
    virtual void _OnInitialize() { _InitializeChildWindow_Recursion(m_UIRoot); }
    virtual void _OnPrepareOpen() {}
    virtual void _OnOpen();
    virtual Routine _OnOpenRoutine() { co_return; }
    // Only for a window with an animator.
    virtual void _OnFinishOpenAnimation() {}
    virtual void _OnClose() { _RemoveEventListener(); }

    // The least time from the close until the node is hidden.
    float m_DelayCloseTime = 0;
    Handle<Node> m_UIRoot;
    Handle<UIWindowAnimator> m_WindowAnimator;

private:
    Routine AnimateOpening();
    Routine AnimateClosing();
    void Vanish();

    ResponseHandle::Handle m_Handle_Close;
    Ref<OpenParam> m_OpenParam;
    Handle<Canvas> m_Canvas;
    Handle<RectTransform> m_CanvasRect;
    bool m_IsOpen = false;
    bool m_IsDoneInitialize = false;
    int m_OpenCount = 0;
};

class UIWindowCloseResultData : public ResponseResultData {
public:
    Handle<UIWindow> target;
};

// Lies behind a panel and takes the taps that miss it.
class UIModalCollider : public UIWindow {
public:
    static void Describe(Type<UIModalCollider>& type);
    static Handle<UIModalCollider> Get(const Handle<Node>& parent, bool isTransparent);

    // The game gives it when it makes its framework systems.
    static inline std::string ms_TemplateFullFileName;

private:
    Handle<Image> m_ModalSprite;
};

// A window that can have a modal collider.
class UIPanelWindow : public UIWindow {
public:
    static void Describe(Type<UIPanelWindow>& type);

protected:
    void _OnInitialize() override;
    void _OnOpen() override;
    void _OnClose() override;

private:
    bool m_IsModalCollider = false;
    bool m_IsTransparentModalCollider = false;
    Handle<UIModalCollider> m_ModalCollider;
};

}  // namespace Game
