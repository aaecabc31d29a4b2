/*
 * Decides which icon stands over a fish and what a tap on it does. Timer events raise an icon and
 * set currState; a picking event with this fish's uid turns that state into a request and takes
 * the icon away. The AO has a flag of its own, isWaitAcquireAO, because its countdown can end
 * while another icon is up: OpenFishAOHud shows the AO icon only when currState is None. Before an
 * icon is raised or a tap handled, the player's record must say that the fish is in the world.
 */
#include "features/fish/entities/fish_hud_part.h"

#include "data/account/user_account_system.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/fish/entities/fish_timer_part.h"
#include "features/fish/models/fish_model.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/render/sprite.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {

namespace {

Define_UI::eHudEnvState CurrentEnvironment() {
    const auto accounts = UserAccountSys();
    return accounts ? accounts->GetEnviromnetState() : Define_UI::eHudEnvState::Clean;
}

// A request that the network system does not hand out is reported, and nothing is sent.
template <class T>
bool QueueRequest(int fishUID, const Action<>& onFailure) {
    const Handle<GameNetworkSystem> network = GameNetworkSystem::Get();
    const Ref<T> packet = network ? network->CreateSendPacket<T>() : nullptr;
    if (!Checker::Assert(packet, "no request packet to send: {0}", typeid(T).name())) return false;
    packet->Initialize();
    // The fish and the failure action are set before AddPacket, so that the request is complete
    // when it is queued.
    packet->preSetData(fishUID);
    packet->failureAction = onFailure;
    network->AddPacket(packet);
    return true;
}

}  // namespace

void FishHudPart::Initialize() {
    ActorHudPart::Initialize();
    fishmodel = owner->GetModel<FishModel>();
    currState = eFishHudState::None;
    isPlayingFx = false;
    isWaitAcquireAO = false;
}

void FishHudPart::_OnAddEventListener() {
    ActorHudPart::_OnAddEventListener();
    if (const Handle<ActorTimerPart> timer = owner->TimerPart()) {
        const Ref<ActorTimerEvent> events = timer->partEvent();
        events->Event_TimerCompleted.Add(this, &FishHudPart::_OnEventCompleteFish);
        events->Event_HappyTimeCompleted.Add(this, &FishHudPart::OnEventHappyCompleteFish);
        events->Event_LevelUp.Add(this, &FishHudPart::OnLevelUpFish);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPikingFishObjEvent.Add(this, &FishHudPart::UIPickingEvent);
    }
    if (const Handle<UIEventInteractiveSystem> bus = UIBus()) {
        bus->myEvent->Event_FishHudbyEnviroment.Add(this, &FishHudPart::OnEnviromentState);
    }
}

void FishHudPart::_OnRemoveEventListener() {
    ActorHudPart::_OnRemoveEventListener();
    // Mirrors _OnAddEventListener: a handler added there but left out here would stay registered
    // after the part has stopped listening.
    if (const Handle<ActorTimerPart> timer = owner->TimerPart()) {
        const Ref<ActorTimerEvent> events = timer->partEvent();
        events->Event_TimerCompleted.Remove(this, &FishHudPart::_OnEventCompleteFish);
        events->Event_HappyTimeCompleted.Remove(this, &FishHudPart::OnEventHappyCompleteFish);
        events->Event_LevelUp.Remove(this, &FishHudPart::OnLevelUpFish);
    }
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPikingFishObjEvent.Remove(this, &FishHudPart::UIPickingEvent);
    }
    if (const Handle<UIEventInteractiveSystem> bus = UIBus()) {
        bus->myEvent->Event_FishHudbyEnviroment.Remove(this, &FishHudPart::OnEnviromentState);
    }
}

Handle<FishTimerPart> FishHudPart::Timer() const {
    return owner->TimerPart().As<FishTimerPart>();
}

bool FishHudPart::IsOnField() const {
    // The player's record decides, not the model. A true result also means that fishmodel is set;
    // callers then read it without a check of their own.
    const Ref<NetFishData> record = fishmodel ? UserHouse()->GetFishData(fishmodel->fishuID) : nullptr;
    return record && record->eStatus == Protocol::Fish::WORLD;
}

void FishHudPart::_FreeHud(int index) {
    ActorHudPart::_FreeHud(index);
    // Otherwise the wait begun for this icon could switch the power effect on for a later one.
    waitForPowerActiveEffectCo.Stop();
}

void FishHudPart::ShowIcon(int iconID, int soundID, bool withEnvironment) {
    const Handle<Hud_PGUI> widget = EnsureHud(0);
    Set_Structure_HUD_Type(Define_UI::eHudType::BigIcon, 0, soundID);
    widget->SetEventIconImage(iconID);
    widget->SetEnviromentBgOn(withEnvironment);
    if (withEnvironment) widget->SetEnviromentBg(CurrentEnvironment());
}

void FishHudPart::_OnEventCompleteFish(const Ref<ActorTimerEvent::TimerCompleteEvent>& event) {
    // Set first, so that the AO is remembered even if another icon keeps OpenFishAOHud from
    // showing it now.
    isWaitAcquireAO = true;
    OpenFishAOHud();
}

void FishHudPart::OpenFishAOHud() {
    if (currState != eFishHudState::None || !isWaitAcquireAO) return;
    if (!IsOnField()) {
        if (const Handle<FishTimerPart> timer = Timer()) timer->StopTimer();
        return;
    }
    currState = eFishHudState::AcquireAO;
    ShowIcon(kAOIcon, kClickSound, true);
}

// Unlike the AO icon, this one does not wait for None: it replaces whatever is shown, and an AO
// still waiting keeps its flag.
void FishHudPart::OpenFishHappyHud() {
    if (!IsOnField()) {
        if (const Handle<FishTimerPart> timer = Timer()) timer->StopTimer();
        return;
    }
    const Ref<Fish_Data> row = fishmodel->fishData();
    const int level = fishmodel->GrowthLevel;
    // A level-up needs a next level and enough experience. With three Growth_Product_Times, levels
    // 1 and 2 can qualify, level 2 being measured against entry 1 of the required experience;
    // level 3 gets the touch icon. The test for level 1 or more comes before at(), which would
    // throw on index -1.
    if (level < std::ssize(row->Growth_Product_Times) && level >= 1 &&
        fishmodel->GrowthExp >= row->Growth_Require_Touch_Exps.at(level - 1)) {
        currState = eFishHudState::LevelUp;
        ShowIcon(kLevelUpIcon, kLevelUpAfterTouchSound, false);
        return;
    }
    currState = eFishHudState::HappyTime;
    ShowIcon(kTouchIcon, kClickSound, false);
    waitForPowerActiveEffectCo.Stop();
    waitForPowerActiveEffectCo = StartRoutine(WaitForPowerActiveEffect());
}

Routine FishHudPart::WaitForPowerActiveEffect() {
    co_await Seconds(static_cast<float>(GameConstant(eConstantType::Fish_Happy_Effect_Time)));
    // The icon may have been removed during the wait.
    if (hud) hud->SetWaitForPowerEffectActive();
}

void FishHudPart::OnLevelUpFish(const Ref<ActorTimerEvent::LevelUpEvent>& event) {
    if (!IsOnField()) {
        if (const Handle<FishTimerPart> timer = Timer()) timer->StopTimer();
        return;
    }
    currState = eFishHudState::LevelUp;
    ShowIcon(kLevelUpIcon, kLevelUpSound, false);
}

void FishHudPart::UIPickingEvent(int entityUID) {
    // The event carries the uid of the tapped entity, and each HUD part answers only for its own.
    if (!hud || entityUID != static_cast<int>(owner->uid())) return;
    if (!IsOnField()) {
        _FreeHud(0);
        return;
    }
    const int fishUID = fishmodel->fishuID;
    const eFishHudState tapped = currState;
    // A refused request would leave the fish without an icon, so its failure brings the icon back.
    const Action<> restore{this, [this, tapped] {
                               // Acts only while the state is still the one the tap left behind;
                               // if it has moved on, a late failure changes nothing.
                               if (currState != eFishHudState::HappyTimeEff) return;
                               currState = eFishHudState::None;
                               if (tapped == eFishHudState::LevelUp) {
                                   OnLevelUpFish(nullptr);
                               } else {
                                   OpenFishHappyHud();
                               }
                           }};
    switch (tapped) {
        case eFishHudState::LevelUp:
            // Set before the request is queued, because restore acts only in this state.
            currState = eFishHudState::HappyTimeEff;
            if (!QueueRequest<FIshLevelUpReqSendPacket>(fishUID, restore)) return;
            break;
        case eFishHudState::HappyTime:
            currState = eFishHudState::HappyTimeEff;
            if (!QueueRequest<FishGrowthTouchReqSendPacket>(fishUID, restore)) return;
            break;
        case eFishHudState::HappyTimeEff:
            currState = eFishHudState::None;
            break;
        case eFishHudState::AcquireAO:
            currState = eFishHudState::None;
            // Cleared at once, so that the call at the end does not bring the AO icon back.
            isWaitAcquireAO = false;
            if (const auto accounts = UserAccountSys()) {
                accounts->NetSendAcquireAO(fishUID);
            } else {
                QueuePacket<FishAcquireReqSendPacket>(fishUID);
            }
            break;
        case eFishHudState::None:
            break;
    }
    _FreeHud(0);
    // After a touch or level-up request currState is HappyTimeEff, so this shows nothing; a tap in
    // HappyTimeEff leads to None, and then a waiting AO gets its icon.
    OpenFishAOHud();
}

void FishHudPart::OnEnviromentState(const Ref<UIEvent::Event_FishHudbyEnviromentData>& event) {
    if (!hud || !hud->Event_Image || !hud->Event_Image->GetSprite()) return;
    const Ref<Sprite> aoIcon = GUI::GetIconSprite(kAOIcon);
    // Of the icons raised here only the AO one has an environment background, so it is recognised
    // by its sprite's name before the background changes.
    if (aoIcon && hud->Event_Image->GetSprite()->Name() == aoIcon->Name()) hud->SetEnviromentBg(event->envState);
}

// Resets the same fields as a tap on the AO icon, but sends no request itself; the timer part is
// told instead.
void FishHudPart::ProceedAccAO() {
    currState = eFishHudState::None;
    isWaitAcquireAO = false;
    _FreeHud(0);
    if (const Handle<FishTimerPart> timer = Timer()) timer->ProceedAutoAccAO();
    PlaySound(kClickSound);
}

}  // namespace Game
