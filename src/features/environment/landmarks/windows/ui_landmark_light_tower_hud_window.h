// The lighthouse's window: a row of closed boxes with the cash each may hold. The player opens one, and after an
// advert (or with a skip ticket or buff) one more. Closing after a reward starts the next cool time.
#pragma once

#include "ui/window/popup_ui.h"

namespace Platform {
// Forward declarations are enough here because the members hold these types through Handle and
// Ref. A source file that calls into them needs their full headers.
class Animator;
class Text;
}  // namespace Platform

namespace Game {

class ActorEntity;
class KinetMove;
class NRVWButton;
struct LandmarkData;
struct RequestLandmarkLightHouseRecvPacket;
struct RequestLandmarkLightHouseReRecvPacket;

// This window keeps its own state between clicks, adverts, server replies and animation ends, so
// each handler depends on the flags and indexes left by the earlier ones.
class UILandmarkLightTowerHudWindow : public PopupUI {
public:
    static void Describe(Type<UILandmarkLightTowerHudWindow>& type);

    void Open(const Values& values) override;
    void Hide(const Values& values = {}) override;
    void OnClickBox(int index);
    void OnClickAdButton();
    void OnShowAnimEnd();
    // Deliberately does nothing: the end of the idle animation may be reported here without
    // changing any state.
    void OnIdleAnimEnd() {}
    void OnHideSoundEvent();
    void OnShowSoundEvent();
    void OpenAfterEffect();
    void AfterHideAction(const Handle<PopupUI>& window);
    void CoralStateChage();
    void SetVolcano() {}

    // Starts at -1, which is no valid index into the box lists, so it must be checked before it is
    // used to reach a box.
    int currBoxIndex = -1;
    int changeCash = 0;
    std::vector<Handle<Node>> openBoxList;
    std::vector<Handle<Node>> idleBoxList;
    std::vector<Handle<Animator>> openBoxAnim;
    std::vector<Handle<Text>> boxCountList;
    std::vector<Handle<Text>> boxCountList_First;
    std::vector<Handle<NRVWButton>> openButton;
    int nAdEnableWatchCnt = 0;
    int nAdDailyMaxCount = 0;
    int finishEffectID = 0;
    // Empty until something is assigned, so test it before calling.
    Action<> finishAfterAction;
    bool isOpen = false;
    bool isReciveReward = false;
    bool isOpenningBox = false;
    // An int, unlike the bools around it, so it can hold more than two states.
    int isADWatching = 0;
    bool isTicket = false;
    Handle<Text> landMarkTitle;
    Handle<Text> landMarkDesc;
    Handle<Text> textADcount;
    Handle<KinetMove> tweenMove;
    Handle<Node> adSkipToolTipObj;
    Handle<ActorEntity> actorEntity;
    Ref<LandmarkData> landmarkData;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;

private:
    void Init();
    void SetLightHouse();
    // The first pick and the retry are answered by different packet types, so each has its own
    // handler.
    void OnFirstReward(const Ref<RequestLandmarkLightHouseRecvPacket>& reply);
    void OnRetryReward(const Ref<RequestLandmarkLightHouseReRecvPacket>& reply);
    void ShowPickedAmount(int totalCash);
    void OnOpenBoxAnimEnd();
    void OnCompleteTimer(const Ref<EventData>& event);
    void SlideAdvert(bool in);
    void IdleOthers();
    void SetBoxesUsable(bool usable);
    void Notice(const std::string& key);
    int NetUID() const;
    Routine waitforCamSetting();

    int buildingID = 0;
    bool isFirstRewarded = false;
    bool isSecondPicked = false;
};

}  // namespace Game
