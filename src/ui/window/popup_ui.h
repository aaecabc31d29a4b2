// The base of every game window. A window is made once and shown many times, so Open resets all that it shows.
//
//     void UITideWindow::AddEventListener() {
//         Listen(&UIEvent::Event_UpdateUI, &UITideWindow::Refresh);
//         ListenFor<TideCollectRecvPacket>(&UITideWindow::OnCollected);
//     }
//
// Every show calls _OnInitialize, AddEventListener and Open, and after its animation ButtonInterActiveSet. Every hide
// ends with RemoveEventListener and the hide actions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/framework.h"
#include "net/net_packet.h"

namespace Platform {
class Animator;
class Canvas;
}  // namespace Platform

namespace Game {

class PopupUI : public Component {
public:
    // Force skips the animation. HideAll skips the hide action, as its manager empties the stack itself.
    enum class hideType { Normal, Force, HideAll };
    enum class textEditWindowType { WorldName, Greeting, FriendMemo };
    using HideAction = Action<Handle<PopupUI>>;

    static void Describe(Type<PopupUI>& type);
    PopupUI();

    void ShowPopupByManager(HideAction hidePopupAction, int defaultOrder, int order, const Values& values);
    virtual void Show(const Values& values = {});
    // The first value is the hideType. Nothing happens to a window that is hiding or hidden.
    virtual void Hide(const Values& values = {});
    virtual void OnClickBtnClose() { Hide(); }
    // What the back key calls in place of OnClickBtnClose while isBackAction is set.
    virtual void OnClickBtnBack() {}

    bool IsHiding() const { return isHiding; }
    bool IsBackAction() const { return isBackAction; }
    bool IsShowNHideAnim() const { return true; }

    // These run once, when a hide other than HideAll has finished. A show drops them, so add them after it.
    Handle<PopupUI> AddHideAction(HideAction action);
    Handle<PopupUI> RemoveHideAction(const HideAction& action);
    // These run once, when any hide has finished, and outlast a show.
    Handle<PopupUI> SetHidePopupAction(HideAction action);
    Handle<PopupUI> AddHidePopupAction(HideAction action);
    Handle<PopupUI> RemoveHidePopupAction(const HideAction& action);
    // Drops both kinds, and with them the manager's own.
    void InitHideAction();
    Handle<PopupUI> SetOnRefreshAction(Action<> action);

    void SetCanvasOder(int order);
    void InitParticleOrder();
    void CheckReturnMainLobby();

    // The animator's numbers for "popupshow" and "popuphide".
    int showHashTag;
    int hideHashTag;
    // The window's first canvas, unless the template names one.
    Handle<Canvas> canvas;
    Handle<Canvas> overCanvas;
    int overCanver_Zorder = -500;
    bool touchBackground = true;
    bool isBackAction = false;
    bool isHiding = false;

protected:
    // An override calls this one first.
    virtual void _OnInitialize(const Values& values);
    virtual void AddEventListener() {}
    virtual void RemoveEventListener() {}
    virtual void Open(const Values& values) {}
    // The show animation has just made every button usable; here a window switches off those that must not be.
    virtual void ButtonInterActiveSet() {}

    // Listens to a list of any registered event object until the window has hidden, and only once however often the
    // window is shown meanwhile. RemoveEventListener has nothing to undo.
    template <class List, class Element, class Method, class Self>
    void Listen(List Element::* list, Method Self::* method) {
        const Handle<Element> element = Framework::GetEvent<Element>();
        const typename List::Handler handler(static_cast<Self*>(this), method);
        if (!element || ((*element).*list).Contains(handler)) return;
        ((*element).*list).Add(handler);
        m_StopListening.emplace_back(element, [=] { ((*element).*list).Remove(handler); });
    }

    // The same for one kind of reply; the method takes a `const Ref<Packet>&`. Replies to requests that are still
    // queued at the end of the hide do arrive, while the window's node is inactive.
    template <class Packet, class Method, class Self>
    void ListenFor(Method Self::* method) {
        const Action<Ref<Packet>> handler(static_cast<Self*>(this), method);
        ListenForPacket(Packet::ID, {this, [handler](const Ref<NetRecvPacket>& packet) {
                                         if (const auto reply = packet.As<Packet>()) handler(reply);
                                     }});
    }

    Handlers<Handle<PopupUI>> hideAction;
    Handlers<Handle<PopupUI>> hideActionFreeAll;
    Action<> refreshAction;
    // Runs when the animation ends. Show and Hide each start it afresh, so add to it after calling them.
    Handlers<> completeAction;
    Handle<Animator> popupAnimator;
    // Fires the trigger and runs completeAction once its animation has played, with the buttons switched off.
    void CompleteAfter(const std::string& trigger);

    // The same for a reply by its id; the listener tells the kinds apart itself.
    void ListenForPacket(eProtocolID id, PacketAction listener);

private:
    void RemoveAllListeners();
    bool IsA(std::string_view className);
    void LeaveSelectedObject();
    Routine CompleteAfterAnimation();
    void FinishShow();
    void FinishHide(hideType type);
    void SetButtonsInteractable(bool interactable);
    void LetPointerThrough(bool through);

    RoutineHandle m_Completion;
    std::vector<Action<>> m_StopListening;
    std::map<eProtocolID, PacketAction> m_PacketListeners;
};

}  // namespace Game
