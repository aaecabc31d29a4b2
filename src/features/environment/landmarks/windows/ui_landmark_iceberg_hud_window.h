// The ice crystal's window. It takes three items, each dragged onto the crystal, then gives a fish; a cool time
// follows, which an advert shortens or cash ends.
#pragma once

#include "platform/canvas/pointer.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class ActorEntity;
class EntityEffectPart;
class GameNetworkSystem;
class LandmarkHudPart;
class ParticleController;
class UIEventInteractiveSystem;
class UILandmarkIcebergHudWindow;
class UserAccountSystem;
struct LandmarkData;
struct LandmarkCompleteIceCrystalRecvPacket;
struct LandmarkInputIceCrystalRecvPacket;
struct LandmarkRewardIceCrystalRecvPacket;
struct LandmarkSubTimeIceCrystalRecvPacket;

// The item to hand in, whose icon follows the finger to the crystal.
class UIIcebergPickingItem : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UIIcebergPickingItem>& type);

    // Called again on each redraw of the input face, so it must cope with being repeated and with
    // a step past the last item.
    void SetData(int step, const Handle<UILandmarkIcebergHudWindow>& window, Action<> dropAction);
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void OnDrag(const Ref<PointerEvent>& pointer) override;

    // Read when the drop area is worked out. A change after that has no effect until OnStart runs
    // again.
    Vector2 releseRectSize{600, 600};
    Handle<Image> itemImage;
    Handle<Image> dragImage;
    Handle<Text> countText;
    // In screen units. A width of zero or less is read as not worked out yet.
    Rect releaseRect;
    Handle<UILandmarkIcebergHudWindow> parentWindow;
    // Runs once for each release inside the drop area. It is replaced by every SetData.
    Action<> reachTargetAction;

private:
    // OnPointerDown may call this as well, so it must stay harmless to repeat.
    void OnStart() override;
    void MoveDragImage(const Vector2& screen);
};

class UILandmarkIcebergHudWindow : public PopupUI {
public:
    static void Describe(Type<UILandmarkIcebergHudWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;
    // Redraws the face of the crystal's status.
    void UpdateUI();
    // The button handlers are listed by name in the METHODS of the descriptor, so a rename has to
    // be made there too.
    void OnClickBtnReward();
    void OnClickBtnInstantComplete();
    void OnClickBtnSubTime();

    Handle<Node> inputRoot;
    Handle<Node> touchToRewardRoot;
    Handle<Node> readyRoot;
    Handle<Node> bottomMessageObj;
    Handle<Text> instantCompleteCostText;
    Handle<Text> adSkipCountLeftText;
    Handle<Text> talkText;
    Handle<Text> timeText;
    Handle<UIIcebergPickingItem> uIPickingItem;
    Handle<Node> adSkipToolTipObj;
    // Outlives a Show that passes no entity. It may be null, and the requests then carry the id 0.
    Handle<ActorEntity> structureEntity;
    // May be null. UIIcebergPickingItem reads it through its window handle, so it must be set
    // before SetData is called.
    Ref<LandmarkData> landmarkdata;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;

private:
    // Defined in the source file, so it can be instantiated only from there.
    template <class T, class... Args>
    void Send(Args&&... arguments);
    void UpdateEntityStatus();
    void ReachTargetAction();
    int NetUID() const;
    int64_t TicksLeft() const;
    void SendSubTime(bool isTicket);
    void OnRecivePacket(const Ref<NetRecvPacket>& packet);
    void OnInput(const Ref<LandmarkInputIceCrystalRecvPacket>& reply);
    void OnReward(const Ref<LandmarkRewardIceCrystalRecvPacket>& reply);
    void OnSubTime(const Ref<LandmarkSubTimeIceCrystalRecvPacket>& reply);
    void OnComplete(const Ref<LandmarkCompleteIceCrystalRecvPacket>& reply);

    Handle<EntityEffectPart> entityEffectPart;
    Handle<LandmarkHudPart> landmarkHudpart;
    // The glow of the latest hand-in, or null when there is none to free.
    Handle<ParticleController> particleController;
    Handle<GameNetworkSystem> m_cGameNetworkSystem;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Handle<UserAccountSystem> m_cUserAccountSystem;
};

}  // namespace Game
