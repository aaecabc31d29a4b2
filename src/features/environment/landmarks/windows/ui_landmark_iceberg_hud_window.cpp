/*
 * Runs the exchange in which a player drags items onto the ice crystal, collects a fish and waits
 * out a cool time. Show takes the landmark entity and its record, and UpdateUI picks one of three
 * faces from the account system's status. A drop or a button press changes nothing locally: it
 * sends a request, and the matching reply handler stores the server's numbers before it redraws
 * the window and sets the entity's state. That order matters, because both redraws read the status
 * back from the stored data. Hide gives back the HUD, page buttons and music that Show took.
 */
#include "features/environment/landmarks/windows/ui_landmark_iceberg_hud_window.h"

#include <algorithm>

#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/environment/landmarks/landmark_entity.h"
#include "features/environment/landmarks/landmark_hud_part.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/effect_part.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "packets/landmark_packets.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// A tick is 100 nanoseconds here. Charge times come in seconds and are multiplied by this before
// they are compared with ServerNow().
constexpr int64_t kTicksPerSecond = 10'000'000;
// Steps run from 0 to 2 while items are still wanted. A step of 3 means that every item is in, and
// it must not be used as an index.
constexpr int kIceSteps = 3;
constexpr int kInputEffect = 10146;
constexpr int kOpenSound = 10601;
constexpr int kDropSound = 10602;
constexpr int kRewardSound = 10603;
constexpr int kFishProcessIcon = 3;
constexpr Vector3 kNoticePos{0, 10, 0};

// False both when the table has no ticket row and when the player owns none, so callers need no
// check of their own.
bool HasAdSkipTicket() {
    const auto items = Framework::RequireTable<Items_Table>();
    const auto ticket = items->GetAdSkipTicketData();
    return ticket && UserHouse()->GetStoredProductCount(ticket->id) > 0;
}

// Without an account system the status falls back to Idle, which shows the input face and puts the
// entity in its idle state.
eIceLandmarkStatus Status(const Handle<UserAccountSystem>& accounts) {
    return accounts ? accounts->GetIceLandmarkStatus() : eIceLandmarkStatus::Idle;
}

// Shows a short message through the event bus and drops it silently when there is no bus. Callers
// pass text that is already localised.
void Notice(const Handle<UIEventInteractiveSystem>& bus, const std::string& text, float size,
            const Vector3& at = kNoticePos) {
    if (bus) bus->Send_Event_TextNoti(nullptr, at, text, size);
}

}  // namespace

// ---- The item to hand in ------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UIIcebergPickingItem, FIELDS(releseRectSize, itemImage, dragImage, countText));
NEROVA_COMPONENT(UIIcebergPickingItem);

// Centres the drop area on the screen by stepping back half its size from the middle. On a 1920 by
// 1080 screen the default 600 by 600 area starts at (660, 240) and ends at (1260, 840). The result
// is compared with raw pointer positions, so it has to stay in screen units.
void UIIcebergPickingItem::OnStart() {
    releaseRect = {Screen::Width() / 2.0f - releseRectSize.x / 2, Screen::Height() / 2.0f - releseRectSize.y / 2,
                   releseRectSize.x, releseRectSize.y};
}

void UIIcebergPickingItem::SetData(int step, const Handle<UILandmarkIcebergHudWindow>& window, Action<> dropAction) {
    // The window and the drop action are stored before the step is checked, so an unusable step
    // keeps the old icon but still replaces the action. ReachTargetAction checks the step again
    // for that reason.
    parentWindow = window;
    reachTargetAction = std::move(dropAction);
    const auto record = window ? window->landmarkdata : nullptr;
    // With three ids, steps 0 to 2 pass and step 3, reached once the last item is in, stops here.
    if (!record || step < 0 || step >= std::ssize(record->Input_Item_IDs)) return;
    const int item = record->Input_Item_IDs.at(step);
    // Puts the dragged icon back at rest, so the next item does not start where the last one was
    // left.
    if (dragImage && itemImage) {
        RectTransform::Of(dragImage->GetNode())->SetAnchoredPosition(Vector2(0));
        dragImage->GetNode()->SetLocalScale(Vector3(1));
    }
    if (itemImage) itemImage->SetSprite(GUI::GetIconSpriteByItemID(item));
    if (dragImage) dragImage->SetSprite(GUI::GetIconSpriteByItemID(item));
    // The counts are a list of their own and may be shorter than the ids, so the index is checked
    // against them separately.
    if (countText && step < std::ssize(record->Input_Item_Counts)) {
        countText->SetText(STD::Thound_Format(record->Input_Item_Counts.at(step)));
    }
}

// The pointer comes in screen coordinates while the icon is placed relative to its parent, so the
// point is converted into the parent's space first. Without a parent there is nothing to convert
// against and the icon stays put.
void UIIcebergPickingItem::MoveDragImage(const Vector2& screen) {
    if (!dragImage) return;
    const auto parent = dragImage->GetNode()->Parent();
    if (!parent) return;
    RectTransform::Of(dragImage->GetNode())->SetAnchoredPosition(Canvas::ScreenToLocal(parent, screen));
}

void UIIcebergPickingItem::OnPointerDown(const Ref<PointerEvent>& pointer) {
    // A width of zero or less means the drop area has not been worked out yet. Working it out here
    // covers a press that arrives before OnStart has run.
    if (releaseRect.width <= 0) OnStart();
    MoveDragImage(pointer->position);
    if (dragImage) dragImage->GetNode()->SetLocalScale(Vector3(1));
}

void UIIcebergPickingItem::OnDrag(const Ref<PointerEvent>& pointer) {
    MoveDragImage(pointer->position);
}

void UIIcebergPickingItem::OnPointerUp(const Ref<PointerEvent>& pointer) {
    // The icon goes home before the drop is judged, so it returns after a miss as well as after a
    // hit.
    if (dragImage) RectTransform::Of(dragImage->GetNode())->SetAnchoredPosition(Vector2(0));
    // The finger's position decides, not the icon's. Letting go outside the area ends the gesture
    // with no sound and no request.
    if (!releaseRect.Contains(pointer->position)) return;
    PlaySound(kDropSound);
    if (reachTargetAction) reachTargetAction();
}

// ---- The window ------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UILandmarkIcebergHudWindow,
                FIELDS(inputRoot, touchToRewardRoot, readyRoot, bottomMessageObj, instantCompleteCostText,
                       adSkipCountLeftText, talkText, timeText, uIPickingItem, adSkipToolTipObj),
                METHODS(OnClickBtnReward, OnClickBtnInstantComplete, OnClickBtnSubTime, OnClickBtnClose));
NEROVA_COMPONENT(UILandmarkIcebergHudWindow);

// The three systems are looked up once and kept. Any of them may be missing, so the methods that
// use them test the handle first.
void UILandmarkIcebergHudWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_cGameNetworkSystem = GameNetworkSystem::Get();
    m_cUIEventInteractiveSystem = UIBus();
    m_cUserAccountSystem = UserAccountSys();
}

// Builds a packet of the given type and queues it. Nothing is sent, and the caller is not told,
// when the network system is missing or no packet could be made.
template <class T, class... Args>
void UILandmarkIcebergHudWindow::Send(Args&&... arguments) {
    if (!m_cGameNetworkSystem) return;
    if (const auto packet = MakePacket<T>(std::forward<Args>(arguments)...)) m_cGameNetworkSystem->AddPacket(packet);
}

void UILandmarkIcebergHudWindow::AddEventListener() {
    // One handler serves all four replies and sorts them by type, so a new reply needs both an id
    // here and a branch in OnRecivePacket.
    for (const eProtocolID id : {LandmarkRewardIceCrystalRecvPacket::ID, LandmarkInputIceCrystalRecvPacket::ID,
                                 LandmarkSubTimeIceCrystalRecvPacket::ID, LandmarkCompleteIceCrystalRecvPacket::ID}) {
        ListenForPacket(id, {this, &UILandmarkIcebergHudWindow::OnRecivePacket});
    }
}

// Any other packet under the same ids is ignored.
void UILandmarkIcebergHudWindow::OnRecivePacket(const Ref<NetRecvPacket>& packet) {
    if (const auto reply = packet.As<LandmarkInputIceCrystalRecvPacket>()) return OnInput(reply);
    if (const auto reply = packet.As<LandmarkRewardIceCrystalRecvPacket>()) return OnReward(reply);
    if (const auto reply = packet.As<LandmarkSubTimeIceCrystalRecvPacket>()) return OnSubTime(reply);
    if (const auto reply = packet.As<LandmarkCompleteIceCrystalRecvPacket>()) return OnComplete(reply);
}

// Returns 0 when there is no entity or it carries no building model, and the requests then go out
// with 0 as the id.
int UILandmarkIcebergHudWindow::NetUID() const {
    const auto model = structureEntity ? structureEntity->GetModel<BuildingModel>() : nullptr;
    return model ? model->net_Uid : 0;
}

// Time left until the stored end, in ticks. An end that has passed would give a negative number,
// so it is held at 0: an end of 1000 at time 1600 gives 0, not -600. A missing account system also
// gives 0.
int64_t UILandmarkIcebergHudWindow::TicksLeft() const {
    const auto& accounts = m_cUserAccountSystem;
    const int64_t end = accounts ? accounts->GetLandMarkTime(eLandmarkContentsType::Icecrystal) : 0;
    return std::max<int64_t>(0, end - ServerNow());
}

void UILandmarkIcebergHudWindow::Show(const Values& values) {
    if (values.Count() > 0) {
        // The entity is replaced only when the first value really holds one. Otherwise the entity
        // from an earlier Show is kept.
        if (const auto entity = values[0].TryGet<Handle<ActorEntity>>()) structureEntity = *entity;
    }
    PopupUI::Show(values);
    // The record and the entity's parts must be fetched before UpdateUI, which stops early when
    // there is no record.
    landmarkdata = LandmarkRecordOf(structureEntity);
    entityEffectPart = structureEntity ? structureEntity->EffectPart() : nullptr;
    landmarkHudpart = structureEntity ? structureEntity->HudPart().As<LandmarkHudPart>() : nullptr;
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(false);
    if (m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem->Send_HudActiveEvent(false);
    UpdateUI();
    UpdateEntityStatus();
    if (const auto music = GameSound()) music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, true);
    PlaySound(kOpenSound);
}

void UILandmarkIcebergHudWindow::UpdateUI() {
    const eIceLandmarkStatus status = Status(m_cUserAccountSystem);
    // The three faces are switched before the record is checked, so the right one shows even when
    // its texts cannot be filled in.
    if (inputRoot) inputRoot->SetActive(status == eIceLandmarkStatus::Idle);
    if (touchToRewardRoot) touchToRewardRoot->SetActive(status == eIceLandmarkStatus::Reward);
    if (readyRoot) readyRoot->SetActive(status == eIceLandmarkStatus::Ready);
    // Off for every status first. Only the Ready branch below may turn it on again.
    if (adSkipToolTipObj) adSkipToolTipObj->SetActive(false);
    if (!landmarkdata) return;
    // The sound belongs to the redraw, so it plays when the window opens on a waiting reward and
    // again on any redraw that still finds that status.
    if (status == eIceLandmarkStatus::Reward) {
        PlaySound(kRewardSound);
        if (bottomMessageObj) bottomMessageObj->SetActive(false);
        if (talkText) talkText->SetText(LocalString::Get("MessageIceCrystalInputItem4"));
        return;
    }
    // Ready is the status during the cool time, so this face offers the two ways to shorten it:
    // cash and an advert.
    if (status == eIceLandmarkStatus::Ready) {
        if (talkText) talkText->SetText(LocalString::Get("MessageIceCrystalCooltime"));
        if (instantCompleteCostText) {
            // The price depends on the time left at this redraw. OnClickBtnInstantComplete works
            // it out again from the time left at the click, so the amount checked there can differ
            // from the one on the label.
            instantCompleteCostText->SetText(STD::Thound_Format(
                Util_GameMath::CalculateSkipCash(TicksLeft(), static_cast<int64_t>(landmarkdata->CoolTime))));
        }
        if (adSkipCountLeftText) {
            adSkipCountLeftText->SetText(LocalString::Get("UiCommonADCount02", UserAccount()->adCount,
                                                          GameConstant(eConstantType::AD_Max_Count)));
        }
        if (timeText) {
            timeText->SetText(LocalString::Get("UiCommonADTimeDecrease01",
                                               Util_GameMath::CalculateAdsSkipMinute(landmarkdata->CoolTime)));
        }
        if (bottomMessageObj) bottomMessageObj->SetActive(true);
        if (adSkipToolTipObj) adSkipToolTipObj->SetActive(HasAdSkipTicket());
        return;
    }
    // The step counts the items already handed in, so it is also the index of the item wanted
    // next.
    const int step = UserHouse()->iceLandmarkStep;
    if (uIPickingItem) {
        uIPickingItem->SetData(step, GetComponent<UILandmarkIcebergHudWindow>(),
                               {this, &UILandmarkIcebergHudWindow::ReachTargetAction});
    }
    if (bottomMessageObj) bottomMessageObj->SetActive(true);
    if (!talkText) return;
    // The first request has a fixed text. Step 1 uses the second message and step 2 the third,
    // both with the item's name and count filled in.
    if (step == 0) {
        talkText->SetText(LocalString::Get("MessageIceCrystalInputItem1"));
    } else if (step < std::ssize(landmarkdata->Input_Item_IDs) && step < std::ssize(landmarkdata->Input_Item_Counts)) {
        const auto item = Framework::GetTable<Items_Table>()->GetData(landmarkdata->Input_Item_IDs.at(step));
        // An item without a table row gives an empty name, and the sentence is still shown.
        const std::string name = item ? LocalString::Get(item->nameCode) : std::string();
        talkText->SetText(LocalString::Get(step == 1 ? "MessageIceCrystalInputItem2" : "MessageIceCrystalInputItem3",
                                           name, landmarkdata->Input_Item_Counts.at(step)));
    }
}

// Makes the landmark in the field match the account status. The names cross over: Ready, the cool
// time, becomes LandmarkFinish, and Reward becomes LandmarkOpen. Every other status counts as
// idle.
void UILandmarkIcebergHudWindow::UpdateEntityStatus() {
    if (!structureEntity) return;
    switch (Status(m_cUserAccountSystem)) {
        case eIceLandmarkStatus::Ready:
            structureEntity->SetActiveBehaviourState(Actor::eState::LandmarkFinish);
            break;
        case eIceLandmarkStatus::Reward:
            structureEntity->SetActiveBehaviourState(Actor::eState::LandmarkOpen);
            break;
        default:
            structureEntity->SetActiveBehaviourState(Actor::eState::LandmarkIdle);
            break;
    }
}

// Runs when the item is dropped on the crystal. The step is left alone here and moves on in
// OnInput, so a refused or lost request does not skip an item.
void UILandmarkIcebergHudWindow::ReachTargetAction() {
    const int step = UserHouse()->iceLandmarkStep;
    if (!landmarkdata || step >= kIceSteps || step >= std::ssize(landmarkdata->Input_Item_IDs)) return;
    const int item = landmarkdata->Input_Item_IDs.at(step);
    // A missing count is treated as 0 rather than read past the end of the list.
    const int count = step < std::ssize(landmarkdata->Input_Item_Counts) ? landmarkdata->Input_Item_Counts.at(step) : 0;
    const auto row = Framework::GetTable<Items_Table>()->GetData(item);
    const auto& accounts = m_cUserAccountSystem;
    // The asset check takes the item's kind and its id.
    if (accounts && row && accounts->CheckAssets(row->itemType, count, false, item)) {
        // The request counts steps from 1 while the stored step counts from 0, so the first item
        // goes out as step 1 and the last as step 3.
        Send<LandmarkInputIceCrystalSendPacket>(NetUID(), step + 1);
        return;
    }
    Notice(m_cUIEventInteractiveSystem, LocalString::Get("AlertDescNotEnoughItem"), 30);
}

void UILandmarkIcebergHudWindow::OnClickBtnReward() {
    // The window stays open until the reply comes. OnReward then closes it and adds the fish.
    Send<LandmarkRewardIceCrystalSendPacket>(NetUID());
}

void UILandmarkIcebergHudWindow::OnClickBtnInstantComplete() {
    if (!landmarkdata) return;
    const int cost = Util_GameMath::CalculateSkipCash(TicksLeft(), static_cast<int64_t>(landmarkdata->CoolTime));
    const auto& accounts = m_cUserAccountSystem;
    // The request goes out only when the cash check passes. The new balance is taken from the
    // reply in OnComplete, and nothing is deducted here.
    if (accounts && accounts->CheckAssets(eItemType::NerovaCash, cost, true)) {
        Send<LandmarkCompleteIceCrystalSendPacket>(NetUID());
    }
}

void UILandmarkIcebergHudWindow::SendSubTime(bool isTicket) {
    Send<LandmarkSubTimeIceCrystalSendPacket>(NetUID(), isTicket);
}

// Tries the ways to shorten the wait in a fixed order: no uses left gives a notice, then the buff,
// then a ticket, then a real advert.
void UILandmarkIcebergHudWindow::OnClickBtnSubTime() {
    const auto account = UserAccount();
    if (account->adCount < 1) {
        // Ticks until the next advert use is charged: the last update plus the charge time, less
        // the present time.
        const int64_t next = account->adLastUpdateTime +
                             GameConstant(eConstantType::AD_Count_Charge_Time) * kTicksPerSecond - ServerNow();
        // Rounds up to whole seconds, so the notice does not show 0:00 while a fraction is left.
        // With 61.2 seconds to go, 612,000,000 ticks become 62 seconds, shown as 1 minute and 2
        // seconds. A moment already past gives 0.
        const int64_t seconds = std::max<int64_t>(0, (next + kTicksPerSecond - 1) / kTicksPerSecond);
        Notice(m_cUIEventInteractiveSystem, LocalString::Get("SystemMessageAdCharging", seconds / 60, seconds % 60), 30,
               Vector3(0, 1, 0));
        return;
    }
    // The buff is tested before the ticket, so a player who has both does not send a ticket
    // request.
    if (account->HasAdSkipBuff()) return SendSubTime(false);
    if (HasAdSkipTicket()) return SendSubTime(true);
    const auto mediation = Framework::RequireSystem<MediationSystem>();
    if (mediation->IsShowVideo()) RequestLogAdStartSendPacket::RequestLogAdStart(eADType::AdditionalReward_Landmark);
    // The time is asked for inside the callback, not at the click, and with false because no
    // ticket is involved.
    mediation->ShowVideo({this, [this] {
                              LogCollectSystem::AdSHow(LogCollectSystem::AdShowType::IceLandmark);
                              SendSubTime(false);
                          }});
}

void UILandmarkIcebergHudWindow::OnInput(const Ref<LandmarkInputIceCrystalRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    // The reply carries no step, so it is counted on here and capped: 2 becomes 3, and 3 stays 3.
    UserHouse()->iceLandmarkStep = std::min(kIceSteps, UserHouse()->iceLandmarkStep + 1);
    const auto& accounts = m_cUserAccountSystem;
    if (accounts) {
        accounts->SetLandMarkTime(eLandmarkContentsType::Icecrystal, message.icecrystalupdateticks());
        accounts->SetUserLife(message.life());
        accounts->SetUserCash(message.nerovacash());
        accounts->SetUserAO(message.ao());
        accounts->SetUserCoral(message.coral());
        accounts->SetUserSeaweed(message.seaweed());
        // The stacks come from the reply, so the hand-in is not subtracted a second time on this
        // side.
        for (const auto& item : message.updateditems()) accounts->SetStoredItemCount(item.itemid(), item.stack());
    }
    UpdateUI();
    UpdateEntityStatus();
    if (entityEffectPart) {
        // A second hand-in in one visit takes the first one's glow away: nothing else would ever free it, and it does
        // not end by itself.
        if (particleController) entityEffectPart->FreeEffect(particleController);
        // The handle is kept because Hide has to free the glow.
        particleController = entityEffectPart->Play(kInputEffect, false);
    }
}

void UILandmarkIcebergHudWindow::OnReward(const Ref<LandmarkRewardIceCrystalRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    // The window closes first, which also frees the glow and restores the HUD. The step, time and
    // fish are stored afterwards and need no redraw of the window.
    Hide({static_cast<int>(hideType::Force)});
    UserHouse()->iceLandmarkStep = 0;
    const auto& accounts = m_cUserAccountSystem;
    if (accounts) {
        accounts->SetLandMarkTime(eLandmarkContentsType::Icecrystal, message.icecrystalupdateticks());
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdataFishAir, message.fishair(), false);
    }
    // Hide has already called this once, but before the new step and time were stored. This second
    // call comes after them.
    if (landmarkHudpart) landmarkHudpart->ShowHud();
    const auto& fish = message.addedfish();
    // The fish is placed in the field and, below, recorded in the house under the same uid. The
    // house entry is made even when the creation system is missing.
    if (const auto creation = Framework::GetGameSystem<FishCreationSystem>()) {
        creation->CreateFish(fish.fishid(), fish.fishuid(), fish.growthlevel(), fish.growthexp(), fish.growthtime(),
                             fish.status(), true, fish.size(), std::nullopt);
    }
    UserHouse()->AddFish(fish.fishid(), fish.fishuid(), fish.status(), fish.acquiretime(), fish.growthlevel(),
                         fish.growthexp(), fish.growthtime(), fish.islock() == 1, fish.size(), true);
    if (m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem->Send_Evnet_OnFishProcessStateChange(kFishProcessIcon);
    UpdateEntityStatus();
}

void UILandmarkIcebergHudWindow::OnSubTime(const Ref<LandmarkSubTimeIceCrystalRecvPacket>& reply) {
    const auto& message = *reply->netResponse;
    const auto& accounts = m_cUserAccountSystem;
    if (accounts) {
        accounts->SetLandMarkTime(eLandmarkContentsType::Icecrystal, message.icecrystalupdateticks());
        for (const auto& item : message.updateditems()) accounts->SetStoredItemCount(item.itemid(), item.stack());
    }
    // These two values feed OnClickBtnSubTime: the count decides whether another advert is
    // allowed, and the time starts the countdown in its notice.
    UserAccount()->SetAdCount(message.adcount());
    UserAccount()->SetAdLastUpdateTime(message.adlastupdatetime());
    if (landmarkHudpart) landmarkHudpart->ShowHud();
    UpdateUI();
    UpdateEntityStatus();
}

void UILandmarkIcebergHudWindow::OnComplete(const Ref<LandmarkCompleteIceCrystalRecvPacket>& reply) {
    // Buying off the cool time keeps the step and the items already handed in.
    if (const auto& accounts = m_cUserAccountSystem) {
        // An end time of 0 lies in the past, so TicksLeft gives 0 from here on.
        accounts->SetLandMarkTime(eLandmarkContentsType::Icecrystal, 0);
        accounts->SetUserCash(reply->netResponse->nerovacash());
    }
    if (landmarkHudpart) landmarkHudpart->ShowHud();
    UpdateUI();
    UpdateEntityStatus();
}

void UILandmarkIcebergHudWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (particleController && entityEffectPart) entityEffectPart->FreeEffect(particleController, 0.5f);
    // Cleared after freeing, so a second Hide or the next hand-in does not free the same effect
    // again.
    particleController = nullptr;
    if (landmarkHudpart) landmarkHudpart->ShowHud();
    if (m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem->Send_HudActiveEvent(true);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        page->SetFieldRootBtnVisible(true);
        // Replies may have changed cash and other balances while the window was open, so the
        // counters are refreshed as the page comes back.
        if (const auto counters = page->GetUserDataWindow()) counters->UpdateUserDataUI();
    }
    if (const auto music = GameSound()) music->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, false);
}

}  // namespace Game
