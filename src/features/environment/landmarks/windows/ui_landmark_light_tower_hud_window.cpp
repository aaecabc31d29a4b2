// The lighthouse's window: a row of closed boxes with the cash each may hold. The player opens one, and after an
// advert (or with a skip ticket or buff) one more. Closing after a reward starts the next cool time.

#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "features/environment/landmarks/landmark_states.h"
#include "features/environment/landmarks/windows/ui_landmark_hud_window.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_table.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "packets/landmark_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/window/popup_manager.h"
#include "ui/window/popup_ui.h"

namespace Game {

// Open resets the round and lets the boxes be clicked once the camera has settled. OnClickBox
// sends a request, the reply sets the cash and starts the box's animation, and OnOpenBoxAnimEnd
// finishes the round and offers an advert. Accepting it allows one more pass through OnClickBox
// with the retry request. The flags below hold the place in this sequence and also decide when
// Hide may close the window.
class UILandmarkLightTowerHudWindow : public PopupUI {
public:
    static void Describe(Type<UILandmarkLightTowerHudWindow>& type);

    void Open(const Values& values) override;
    void Hide(const Values& values = {}) override;
    void OnClickBox(int index);
    void OnClickAdButton();
    void OnShowAnimEnd();
    void OnIdleAnimEnd() {}
    void OnHideSoundEvent();
    void OnShowSoundEvent();
    void OpenAfterEffect();
    void AfterHideAction(const Handle<PopupUI>& window);
    void CoralStateChage();
    void SetVolcano() {}

    // The box picked last, or -1 before the first pick. It is also the index used for the reply,
    // so it must be set before the reply arrives.
    int currBoxIndex = -1;
    // What the latest box paid, not the balance.
    int changeCash = 0;
    // The box lists run in parallel: the same index means the same box in each. They may differ in
    // length, so they are read through At or with a bounds check.
    std::vector<Handle<Node>> openBoxList;
    std::vector<Handle<Node>> idleBoxList;
    std::vector<Handle<Animator>> openBoxAnim;
    std::vector<Handle<Text>> boxCountList;
    // The amounts on offer, filled in by SetLightHouse. The amount really won goes into
    // boxCountList.
    std::vector<Handle<Text>> boxCountList_First;
    std::vector<Handle<NRVWButton>> openButton;
    int nAdEnableWatchCnt = 0;
    int nAdDailyMaxCount = 0;
    // Doubles as a guard: once it is not 0, CoralStateChage sends no further request. Initialising
    // the window with arguments sets it back to 0.
    int finishEffectID = 0;
    Action<> finishAfterAction;
    // Whether the landmark had finished its cool time when Init last ran.
    bool isOpen = false;
    // Cleared when the player accepts the advert, so it speaks for the latest pick.
    // isFirstRewarded keeps the first reward on record.
    bool isReciveReward = false;
    // True from the reply until the box's animation ends. Hide refuses to close the window while
    // it is set.
    bool isOpenningBox = false;
    // Has three values: 0 before an advert is accepted, 1 when the extra pick is granted, and 2
    // when that pick has been paid out.
    int isADWatching = 0;
    // Set when a ticket stands in for the advert, and sent later with the second pick.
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
    void OnRecivePacket(const Ref<NetRecvPacket>& packet);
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
    // Set as the second request goes out, not when it is answered, so Hide does not depend on the
    // reply.
    bool isSecondPicked = false;
};
namespace {

constexpr int kLighthouseRow = 8004;
constexpr int kRewardEffect = 10136;
constexpr int kOpenSound = 10401;
constexpr int kHideSound = 10402;
constexpr int kShowSound = 10403;
constexpr int kPickSound = 10404;
constexpr float kReleaseDistance = 15;

bool HasAdSkipTicket() {
    const auto items = Framework::RequireTable<Items_Table>();
    const auto ticket = items->GetAdSkipTicketData();
    return ticket && UserHouse()->GetStoredProductCount(ticket->id) > 0;
}

// Gives null for an index outside the list. A currBoxIndex of -1 and a box missing from one list
// are thus covered by the caller's null check.
template <class T>
Handle<T> At(const std::vector<Handle<T>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

NEROVA_DESCRIBE(UILandmarkLightTowerHudWindow,
                FIELDS(openBoxList, idleBoxList, openBoxAnim, boxCountList, boxCountList_First, openButton,
                       landMarkTitle, landMarkDesc, textADcount, tweenMove, adSkipToolTipObj),
                METHODS(OnClickBox, OnClickAdButton, OnShowAnimEnd, OnIdleAnimEnd, OnHideSoundEvent, OnShowSoundEvent,
                        OpenAfterEffect, CoralStateChage, SetVolcano, OnClickBtnClose));
NEROVA_COMPONENT(UILandmarkLightTowerHudWindow);

void UILandmarkLightTowerHudWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // Without arguments the landmark read earlier is kept, along with its finish effect and
    // action.
    if (values.Count() < 1) return;
    finishEffectID = 0;
    finishAfterAction = {};
    ReadLandmarkWindowArguments(values, buildingID, landmarkData, actorEntity);
}

void UILandmarkLightTowerHudWindow::AddEventListener() {
    ListenForPacket(RequestLandmarkLightHouseRecvPacket::ID, {this, &UILandmarkLightTowerHudWindow::OnRecivePacket});
    ListenForPacket(RequestLandmarkLightHouseReRecvPacket::ID, {this, &UILandmarkLightTowerHudWindow::OnRecivePacket});
    Listen(&UIEvent::Event_EndBoxOpenAni, &UILandmarkLightTowerHudWindow::OnOpenBoxAnimEnd);
    // The timer belongs to the landmark entity, so the arguments must have been read before this
    // runs. Without an entity the window does not hear the cool time end.
    if (const auto timer = actorEntity ? actorEntity->TimerPart() : nullptr) {
        timer->partEvent()->Event_TimerCompleted.Add(this, &UILandmarkLightTowerHudWindow::OnCompleteTimer);
    }
}

// Any other packet under the same ids is ignored.
void UILandmarkLightTowerHudWindow::OnRecivePacket(const Ref<NetRecvPacket>& packet) {
    if (const auto reply = packet.As<RequestLandmarkLightHouseRecvPacket>()) return OnFirstReward(reply);
    if (const auto reply = packet.As<RequestLandmarkLightHouseReRecvPacket>()) return OnRetryReward(reply);
}

void UILandmarkLightTowerHudWindow::RemoveEventListener() {
    if (const auto timer = actorEntity ? actorEntity->TimerPart() : nullptr) {
        timer->partEvent()->Event_TimerCompleted.Remove(this, &UILandmarkLightTowerHudWindow::OnCompleteTimer);
    }
    // Ends a camera wait that is still running, so it cannot switch the buttons on afterwards.
    StopAllRoutines();
}

int UILandmarkLightTowerHudWindow::NetUID() const {
    const auto model = actorEntity ? actorEntity->GetModel<BuildingModel>() : nullptr;
    return model ? model->net_Uid : 0;
}

void UILandmarkLightTowerHudWindow::Open(const Values& values) {
    PopupUI::Open(values);
    // A value left over from an earlier round would make Hide refuse to close the window.
    isOpenningBox = false;
    isTicket = false;
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(false);
    if (const auto music = GameSound()) music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, true);
    PlaySound(kOpenSound);
    if (adSkipToolTipObj) adSkipToolTipObj->SetActive(HasAdSkipTicket());
    Init();
    SetLightHouse();
    // The window's show animation carries no events, so the boxes close and the wait for the camera starts as it
    // opens; the landmark's open state has no window to tell.
    OnShowAnimEnd();
    AddHideAction({this, &UILandmarkLightTowerHudWindow::AfterHideAction});
    // Its first step switches the boxes off, so no box can be picked while the camera is still
    // moving.
    StartRoutine(waitforCamSetting());
}

// The camera goes back to the field once the window has gone. It closes no windows as it goes: the window's own hide
// has given the main screen back, so whatever stands open by now is what the player opened from there as the window
// faded, and a window closed that way would never give the main screen back in turn.
void UILandmarkLightTowerHudWindow::AfterHideAction(const Handle<PopupUI>&) {
    if (const auto bus = UIBus()) bus->Send_FollowCamEvent(nullptr, 0, kReleaseDistance, {}, false);
}

// Moves the advert offer in or out. The panel has to be active before it slides in, and is
// switched off only when the slide out has finished.
void UILandmarkLightTowerHudWindow::SlideAdvert(bool in) {
    if (!tweenMove) return;
    const Handle<Node> panel = tweenMove->GetNode();
    if (in) {
        panel->SetActive(true);
        tweenMove->Kinet();
        return;
    }
    // A shown offer slides back down, and goes once it is there; one not shown only waits at its start.
    if (!panel->IsActiveSelf()) return tweenMove->Place(tweenMove->from);
    tweenMove->KinetReverse().OnComplete({panel, [panel] { panel->SetActive(false); }});
}

// Puts the round back to its start. It runs on Open and again when the cool time ends while the
// window is showing.
void UILandmarkLightTowerHudWindow::Init() {
    SlideAdvert(false);
    isReciveReward = false;
    isFirstRewarded = false;
    isSecondPicked = false;
    isADWatching = 0;
    currBoxIndex = -1;
    if (landmarkData) {
        if (landMarkTitle) landMarkTitle->SetText(LocalString::Get(landmarkData->AnnounceUpperString));
        if (landMarkDesc) landMarkDesc->SetText(LocalString::Get(landmarkData->AnnounceUnderString));
    }
    // The state has to be read before the next line changes it from LandmarkTimeDone to
    // LandmarkOpen.
    isOpen = actorEntity && actorEntity->ActiveState() == Actor::eState::LandmarkTimeDone;
    if (isOpen) actorEntity->SetActiveBehaviourState(Actor::eState::LandmarkOpen);
    if (landMarkDesc) landMarkDesc->GetNode()->SetActive(isOpen);
}

void UILandmarkLightTowerHudWindow::SetLightHouse() {
    // The amounts on offer are those of the lighthouse's own record, whichever landmark opened the window.
    const auto row = Framework::GetTable<Building_Table>()->GetLandmarkData(kLighthouseRow);
    if (!row) return;
    for (int index = 0; index < std::ssize(boxCountList_First); ++index) {
        // Labels beyond the end of the amounts keep their text: with five labels and three
        // amounts, the first three are filled.
        if (boxCountList_First[index] && index < std::ssize(row->Gacha_Counts)) {
            boxCountList_First[index]->SetText(STD::Thound_Format(row->Gacha_Counts[index]));
        }
    }
}

// Keeps the boxes locked until the camera has stopped following, or goes straight on when there is
// no camera.
Routine UILandmarkLightTowerHudWindow::waitforCamSetting() {
    SetBoxesUsable(false);
    co_await Until([] {
        const auto camera = FieldCamera();
        return !camera || camera->isFllowingEnd();
    });
    // For a landmark of another kind, or with no record, the boxes stay locked.
    if (landmarkData && landmarkData->contentsType == eLandmarkContentsType::Lighthouse) SetBoxesUsable(true);
}

void UILandmarkLightTowerHudWindow::SetBoxesUsable(bool usable) {
    for (const auto& button : openButton) {
        if (button) button->SetInteractable(usable);
    }
}

// Closes every box. Hiding the open nodes is more than looks, because OnClickBox refuses a box
// whose open node is active.
void UILandmarkLightTowerHudWindow::OnShowAnimEnd() {
    for (const auto& open : openBoxList) {
        if (open) open->SetActive(false);
    }
    for (const auto& closed : idleBoxList) {
        if (closed) closed->SetActive(true);
    }
    for (const auto& animator : openBoxAnim) {
        if (animator) animator->SetTrigger("Idle");
    }
}

void UILandmarkLightTowerHudWindow::OnHideSoundEvent() {
    PlaySound(kHideSound);
}

void UILandmarkLightTowerHudWindow::OnShowSoundEvent() {
    PlaySound(kShowSound);
}

void UILandmarkLightTowerHudWindow::OpenAfterEffect() {
    StartRoutine(waitforCamSetting());
}

void UILandmarkLightTowerHudWindow::Notice(const std::string& key) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, Vector3(0, 10, 0), LocalString::Get(key), 50);
}

// Sends the request that fits the stage of the round. The first click, say on box 2 with
// currBoxIndex at -1, sends the normal request. Another box then gives the advert notice while
// isADWatching is 0, sends the retry request at 1, and gives the final notice at 2.
void UILandmarkLightTowerHudWindow::OnClickBox(int index) {
    const auto opened = At(openBoxList, index);
    // A box that is already open is ignored without a notice.
    if (index == currBoxIndex || (opened && opened->IsActiveSelf())) return;
    if (currBoxIndex != -1 && isADWatching == 0) return Notice("AlertMessageNeedWatchAd");
    if (isADWatching == 2) return Notice("AlertMessageNotGachaMore");
    if (isADWatching == 1) {
        isSecondPicked = true;
        QueuePacket<RequestLandmarkLightHouseReSendPacket>(NetUID(), isTicket);
    } else {
        QueuePacket<RequestLandmarkLightHouseSendPacket>(NetUID());
    }
    PlaySound(kPickSound);
    // The buttons stay off until OnOpenBoxAnimEnd. The flags do not move on until the reply comes,
    // so a further click could otherwise send the retry request twice.
    SetBoxesUsable(false);
    currBoxIndex = index;
    if (const auto closed = At(idleBoxList, index)) closed->SetActive(false);
    if (opened) {
        opened->SetActive(true);
        if (const auto icon = opened->FindDescendant("Icon_Open")) icon->SetLocalScale(Vector3(0));
    }
}

void UILandmarkLightTowerHudWindow::ShowPickedAmount(int totalCash) {
    // The reply gives the new balance, so the winnings are the difference from the old one: 1200
    // against 1000 held is 200. This has to be worked out before the new balance is stored.
    changeCash = totalCash - UserAccount()->userCash;
    if (const auto accounts = UserAccountSys()) accounts->SetUserCash(totalCash);
    if (const auto text = At(boxCountList, currBoxIndex)) text->SetText(STD::Thound_Format(changeCash));
    // Set before the animation starts, because OnOpenBoxAnimEnd ignores an ending that comes while
    // this is false.
    isOpenningBox = true;
    if (const auto animator = At(openBoxAnim, currBoxIndex)) animator->SetTrigger("Open");
}

void UILandmarkLightTowerHudWindow::OnFirstReward(const Ref<RequestLandmarkLightHouseRecvPacket>& reply) {
    isReciveReward = true;
    isFirstRewarded = true;
    // The end of the cool time is written to the account, the house and the building model, so
    // that the three agree.
    const int64_t ready = reply->netResponse->lighthouseupdateticks();
    if (const auto accounts = UserAccountSys()) accounts->SetLandMarkTime(eLandmarkContentsType::Lighthouse, ready);
    UserHouse()->SetLandMarkTime(eLandmarkContentsType::Lighthouse, ready);
    if (const auto model = actorEntity ? actorEntity->GetModel<BuildingModel>() : nullptr) model->crop_LeftTime = ready;
    ShowPickedAmount(reply->netResponse->nerovacash());
    // A reply after the window has closed has no box to play: the landmark takes its cool time at once.
    if (!GetNode()->IsActiveInHierarchy()) {
        // No animation will end in a closed window, so the flag set by ShowPickedAmount is taken
        // back here.
        isOpenningBox = false;
        if (actorEntity && actorEntity->ActiveState() != Actor::eState::LandmarkIdle) {
            actorEntity->SetActiveBehaviourState(Actor::eState::LandmarkIdle);
        }
    }
}

void UILandmarkLightTowerHudWindow::OnRetryReward(const Ref<RequestLandmarkLightHouseReRecvPacket>& reply) {
    isReciveReward = true;
    // Closes the round: from now on OnClickBox answers a closed box with a notice, and no new
    // advert is offered.
    isADWatching = 2;
    const auto& message = *reply->netResponse;
    UserAccount()->SetAdCount(message.adcount());
    UserAccount()->SetAdLastUpdateTime(message.adlastupdatetime());
    ShowPickedAmount(message.nerovacash());
    if (const auto accounts = UserAccountSys()) {
        for (const auto& item : message.updateditems()) accounts->SetStoredItemCount(item.itemid(), item.stack());
    }
    if (!GetNode()->IsActiveInHierarchy()) isOpenningBox = false;
}

void UILandmarkLightTowerHudWindow::OnOpenBoxAnimEnd() {
    // Only the box this window is opening ends here: a reply that comes in after the window closed, or a box
    // opened elsewhere, would otherwise fly the won cash to the counter again and slide the advert offer back in.
    if (!isOpenningBox) return;
    for (int index = 0; index < std::ssize(openBoxAnim); ++index) {
        // Dims the boxes that were not picked. IdleOthers wakes them again if the player gains a
        // second pick.
        if (index != currBoxIndex && openBoxAnim[index]) openBoxAnim[index]->SetTrigger("Disable");
    }
    // The buttons come back even when no pick is left, so that a click can be answered with the
    // notice that explains why.
    SetBoxesUsable(true);
    // Read afresh for the label, and used by OnClickAdButton to decide whether an advert may be
    // taken.
    nAdEnableWatchCnt = UserAccount()->adCount;
    nAdDailyMaxCount = GameConstant(eConstantType::AD_Max_Count);
    // Nothing flies for a box that held no cash.
    if (const auto bus = UIBus(); bus && changeCash > 0) {
        // The icons set off from a point on the screen, where the amount stands.
        const auto text = At(boxCountList, currBoxIndex);
        const Vector3 from = text ? Vector3(Canvas::ScreenBounds(text->GetNode()).Center(), 0) : Vector3(0);
        bus->Send_ItemGetEvent(false, eLocalCategory::NerovaCash, true, from, 2, changeCash);
    }
    isOpenningBox = false;
    // Only the first box leads on to the advert offer. After the second, isADWatching is 2 and the
    // method ends here.
    if (isADWatching != 0) return;
    if (landMarkDesc) {
        landMarkDesc->SetText(LocalString::Get("MessageLighthouseSelect1"));
        landMarkDesc->GetNode()->SetActive(true);
    }
    if (textADcount) textADcount->SetText(fmt::format("{}/{}", nAdEnableWatchCnt, nAdDailyMaxCount));
    SlideAdvert(true);
}

void UILandmarkLightTowerHudWindow::IdleOthers() {
    for (int index = 0; index < std::ssize(openBoxAnim); ++index) {
        if (index != currBoxIndex && openBoxAnim[index]) openBoxAnim[index]->SetTrigger("Idle");
    }
}

void UILandmarkLightTowerHudWindow::OnClickAdButton() {
    // With no adverts left the click does nothing, and the offer stays where it is.
    if (nAdEnableWatchCnt < 1) return;
    isReciveReward = false;
    if (landMarkDesc && landmarkData) landMarkDesc->SetText(LocalString::Get(landmarkData->AnnounceUnderString));
    SlideAdvert(false);
    // The buff comes before the ticket, so isTicket stays false for a player who has both.
    if (UserAccount()->HasAdSkipBuff()) {
        isADWatching = 1;
        IdleOthers();
        return;
    }
    if (HasAdSkipTicket()) {
        isADWatching = 1;
        // Nothing is sent yet. The flag waits for the second box, whose request carries it.
        isTicket = true;
        IdleOthers();
        return;
    }
    const auto mediation = Framework::RequireSystem<MediationSystem>();
    if (mediation->IsShowVideo()) RequestLogAdStartSendPacket::RequestLogAdStart(eADType::AdditionalReward_Landmark);
    // The first callback grants the extra pick. The second undoes the click by setting the reward
    // flag and sliding the offer back in.
    mediation->ShowVideo({this,
                          [this] {
                              LogCollectSystem::AdSHow(LogCollectSystem::AdShowType::LightTower);
                              isADWatching = 1;
                              IdleOthers();
                          }},
                         {this, [this] {
                              isReciveReward = true;
                              SlideAdvert(true);
                          }});
}

// Opens the window when the landmark was not ready. When it was, asks for the reward directly,
// once, and notes the effect that Hide passes on to the finish state.
void UILandmarkLightTowerHudWindow::CoralStateChage() {
    if (!isOpen) {
        ShowWindow("UILandmarkLightTowerHudWindow", {buildingID, actorEntity});
        return;
    }
    if (finishEffectID != 0) return;
    QueuePacket<RequestLandmarkLightHouseSendPacket>(NetUID());
    finishEffectID = kRewardEffect;
}

void UILandmarkLightTowerHudWindow::Hide(const Values& values) {
    // A watched advert waits for its pick; once that box is picked the window may close, even if its reply
    // never comes.
    if (isOpenningBox || (isADWatching == 1 && !isSecondPicked)) return;
    PopupUI::Hide(values);
    if (actorEntity) {
        // The first box's reward starts the cool time, whatever became of the second.
        actorEntity->SetActiveBehaviourState(Actor::eState::LandmarkFinish,
                                             LandMarkFinishBehaviourState::MakeStateData(
                                                 finishEffectID, finishAfterAction, isReciveReward || isFirstRewarded));
    }
    if (const auto music = GameSound()) music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, false);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
    if (const auto bus = UIBus()) bus->Send_HudActiveEvent(true);
    // The action has been handed to the finish state above, so it is dropped here and a later Hide
    // cannot pass it on again.
    finishAfterAction = {};
}

void UILandmarkLightTowerHudWindow::OnCompleteTimer(const Ref<EventData>& event) {
    // The cool time can end while the window is hidden, and the round is then left for the next
    // Open to set up.
    if (!GetNode()->IsActiveInHierarchy()) return;
    Init();
    SetLightHouse();
}

}  // namespace Game
