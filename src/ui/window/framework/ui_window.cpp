/*
 * Takes a window through its life: Initialize finds its parts and hides it, Open shows it and
 * starts its routines, and Close answers the opener, plays the closing animation and then hides or
 * destroys the node. Derived windows join in through the hooks, which run at fixed points of these
 * steps. UIPanelWindow uses them to open and close a modal collider, itself a window, together
 * with the panel.
 */
#include "ui/window/framework/ui_window.h"

#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/framework/ui_window_animator.h"

namespace Game {
namespace {

using eAnimType = UIWindowAnimator::eAnimType;

constexpr float kTransparentColliderAlpha = 0.01f;

}  // namespace

void UIWindow::Describe(Type<UIWindow>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(m_DelayCloseTime), METHODS(Close));
    type.Field("m_IsAutoDestroyOnClose", &UIWindow::isAutoDestroyOnClose);
}
NEROVA_COMPONENT(UIWindow);

void UIWindow::Initialize() {
    if (m_IsDoneInitialize) return;
    _SetActiveEntryGO(true);
    m_UIRoot = GetNode()->Find("UIRoot");
    // Without the root the window never counts as initialised, and Open then does nothing.
    if (!Checker::Assert(m_UIRoot, "01")) return Logger::Error(Name());

    m_WindowAnimator = GetComponent<UIWindowAnimator>();
    m_Canvas = GetComponentInChildren<Canvas>();
    m_CanvasRect = m_Canvas ? m_Canvas->GetRectTransform() : nullptr;
    if (m_CanvasRect) m_CanvasRect->Stretch();
    // Comes after the lookups, since the base hook walks m_UIRoot and overrides may want the
    // animator or the canvas.
    _OnInitialize();
    _SetActiveEntryGO(false);
    m_IsDoneInitialize = true;
}

void UIWindow::_InitializeChildWindow_Recursion(const Handle<Node>& node) {
    for (const Handle<Node>& child : node->Children()) {
        if (const auto window = child->GetComponent<UIWindow>()) {
            // The search stops at a window, because that window's own Initialize goes through what
            // lies under its root.
            window->Initialize();
        } else {
            _InitializeChildWindow_Recursion(child);
        }
    }
}

void UIWindow::Open(ResponseHandle::Handle handle, Ref<OpenParam> openParam) {
    if (!m_IsDoneInitialize || m_IsOpen) return;
    m_OpenParam = std::move(openParam);
    m_Handle_Close = std::move(handle);
    // Tells a closing routine still waiting from an earlier close that the window is in use again.
    ++m_OpenCount;
    // The node must be active before _OnOpen, which starts routines on it.
    _SetActiveEntryGO(true);
    _OnPrepareOpen();
    _OnOpen();
    // Set last, so isOpen is still false in _OnPrepareOpen and _OnOpen, and a Close called
    // directly from them does nothing.
    m_IsOpen = true;
}

void UIWindow::_OnOpen() {
    _AddEventListener();
    if (m_WindowAnimator) StartRoutine(AnimateOpening());
    StartRoutine(_OnOpenRoutine());
}

Routine UIWindow::AnimateOpening() {
    co_await m_WindowAnimator->PlayOpenAnimation();
    _OnFinishOpenAnimation();
}

void UIWindow::Close() {
    if (!m_IsOpen) return;
    // The hook and the answer to the opener come before any animation, so the opener need not wait
    // for the window to vanish.
    _OnClose();
    _DispatchCloseResponseResult();
    m_Handle_Close = nullptr;
    m_IsOpen = false;
    // No routine would start under a hidden parent.
    if (!GetNode()->IsActiveInHierarchy()) return Vanish();
    StartRoutine(AnimateClosing());
}

Routine UIWindow::AnimateClosing() {
    // An opening since this close ends it, even when the window has been closed again: that close has its own routine.
    const int opening = m_OpenCount;
    // What is left of the least time once the animation is over: a delay of 0.5 and an animation
    // of 0.3 leave 0.2 to wait. A longer animation makes this negative, and nothing is added.
    const float rest = m_DelayCloseTime - GetCloseAnimationTime();
    if (m_WindowAnimator) co_await m_WindowAnimator->PlayCloseAnimation();
    if (m_OpenCount != opening) co_return;
    if (rest > 0) co_await Seconds(rest);
    // Checked again, as the window may have been opened during the second wait.
    if (m_OpenCount == opening) Vanish();
}

void UIWindow::Vanish() {
    _SetActiveEntryGO(false);
    if (isAutoDestroyOnClose) GetNode()->Destroy();
}

void UIWindow::_DispatchCloseResponseResult() {
    if (m_Handle_Close) m_Handle_Close.RunOnce(_MakeCloseResponseResult());
}

Ref<ResponseResult> UIWindow::_MakeCloseResponseResult() {
    const auto data = MakeRef<UIWindowCloseResultData>();
    data->target = this;
    data->resultCode("Close");
    return MakeRef<ResponseResult>(data);
}

float UIWindow::GetOpenAnimationTime() const {
    return m_WindowAnimator ? m_WindowAnimator->GetAnimationTime(eAnimType::Open) : 0;
}

float UIWindow::GetCloseAnimationTime() const {
    return m_WindowAnimator ? m_WindowAnimator->GetAnimationTime(eAnimType::Close) : 0;
}

NEROVA_DESCRIBE(UIModalCollider, FIELDS(m_ModalSprite));
NEROVA_COMPONENT(UIModalCollider);

// ms_TemplateFullFileName must be set before the first panel with a modal collider is initialised.
Handle<UIModalCollider> UIModalCollider::Get(const Handle<Node>& parent, bool isTransparent) {
    const auto collider = GO::MakeSceneNodeFromTemplate<UIModalCollider>(ms_TemplateFullFileName, true);
    GO::SetParent(collider->GetNode(), parent, false, true);
    // Drawn first, it lies behind the window's own content and takes only the taps that miss it.
    collider->GetNode()->SetAsFirstSibling();
    if (isTransparent) collider->m_ModalSprite->SetAlpha(kTransparentColliderAlpha);
    return collider;
}

NEROVA_DESCRIBE(UIPanelWindow, FIELDS(m_IsModalCollider, m_IsTransparentModalCollider));
NEROVA_COMPONENT(UIPanelWindow);

void UIPanelWindow::_OnInitialize() {
    UIWindow::_OnInitialize();
    if (!m_IsModalCollider) return;
    m_ModalCollider = UIModalCollider::Get(GetNode(), m_IsTransparentModalCollider);
    // The collider hangs on the window's own node and not under UIRoot, so the search for child
    // windows does not reach it.
    m_ModalCollider->Initialize();
    // Replaces the authored delay. The collider is a child of this node, and hiding the window
    // sooner would cut its closing animation short.
    m_DelayCloseTime = m_ModalCollider->GetCloseAnimationTime();
}

void UIPanelWindow::_OnOpen() {
    UIWindow::_OnOpen();
    if (m_ModalCollider) m_ModalCollider->Open();
}

void UIPanelWindow::_OnClose() {
    UIWindow::_OnClose();
    // The window's node is not yet hidden here, so the collider can still run its own closing
    // routine.
    if (m_ModalCollider) m_ModalCollider->Close();
}

}  // namespace Game
