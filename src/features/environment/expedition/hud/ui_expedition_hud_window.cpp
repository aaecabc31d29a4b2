/*
 * Draws one zone's panel and handles its buttons for trips under way. SetExpeditionFishMode
 * chooses the zone, and UpdateUI redraws everything from zoneData: cost, reward icons, buttons by
 * status and star missions. During a tour UpdateUI starts CompletionTimer, which passes the end
 * time to SetImmeditateChargeCount frame by frame; that method prices an instant finish and starts
 * AdGauge. The buttons for finishing or shortening a trip queue packets and leave zoneData
 * untouched, so a later UpdateUI has to show the outcome. _OnInitialize must come first, as it
 * fetches the tables the rest reads.
 */
#include "features/environment/expedition/hud/ui_expedition_hud_window.h"

#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/environment/expedition/expedition_notice.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/events/tables/event_table.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/windows/make/ui_make_item_list.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "mainscreen/info_popup_category.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "packets/expedition_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/template_pool.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

using enum eExpeditionZoneStatus;

// The asset kind handed to CheckAssets, both to colour the price and to check the purchase.
constexpr int kPremiumCash = 2;
constexpr Color kDoneColor = {1, 1, 1, 1};
// For missions beyond the one now in progress.
constexpr Color kLaterColor = {0, 252 / 255.0f, 1, 0.8f};

void SetShown(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

// Wraps the number in a colour tag. Tinted(false, "<#F7EDFF>", 5) gives "<#ff99bc>5</color>", and
// with true the passed tag opens the text instead.
std::string Tinted(bool enough, const std::string& enoughTag, int64_t count) {
    return STD::Format("{0}{1}{2}", enough ? enoughTag : std::string("<#ff99bc>"), STD::Thound_Format(count),
                       std::string("</color>"));
}

// Goes negative once the end has passed, and is 0 without a record.
int64_t RemainingTicks(const Ref<ExpeditionData>& record) {
    return record ? record->expedition.endtimetick() - ServerNow() : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A star mission

NEROVA_DESCRIBE(UIExpeditionQuestItem,
                FIELDS(descText, descRoot, rewardRoot, rewardDisableCover, starOn, lockObj, index),
                METHODS(OnClickBtnIcon, OnClickBtnReward));
NEROVA_COMPONENT(UIExpeditionQuestItem);

// The star count equals the index of the mission in progress. With one star, mission 0 has its
// star lit, mission 1 shows its text under a lock, and mission 2 is tinted as a later one.
void UIExpeditionQuestItem::SetData(const Ref<ExpeditionZoneData>& zone, Action<int> action) {
    // Stored before the null check, so that a null zone also clears the old one and OnClickBtnIcon
    // then does nothing.
    zoneData = zone;
    touchAction = std::move(action);
    if (!zone) return;
    const int i = index;
    const int stars = zone->GetStarCount();
    descText->SetText(zone->QuestDesc(i, zone->GetQuestProgress(i)));
    // The first mission's reward depends on the zone's recipe flag, while the other two show
    // theirs regardless.
    SetShown(rewardRoot, i != 0 || zone->tableData.Expedition_Reward_Recipe_Bool != 0);
    // The third mission is never given a lock.
    SetShown(lockObj, i != 2 && stars <= i);
    // At three stars no index equals the count, so the last mission's text stays open instead.
    SetShown(descRoot, (stars == 3 && i == 2) || (stars < 3 && i == stars));
    SetShown(starOn, i < stars);
    SetShown(rewardDisableCover, i >= stars);
    descText->SetColor(i > stars ? kLaterColor : kDoneColor);
}

void UIExpeditionQuestItem::OnClickBtnIcon() {
    if (!zoneData) return;
    // With one star, missions 0 and 1 pass and mission 2 brings up the notice.
    if (zoneData->GetStarCount() < index) {
        ExpeditionNotice(LocalString::Get("AlertDescNeedBeforeQuestComplete"));
        return;
    }
    if (touchAction) touchAction(index);
}

void UIExpeditionQuestItem::OnClickBtnReward() {
    // The text keys count stars from 1, so index 0 becomes 1, index 1 becomes 2 and index 2
    // becomes 3.
    const int star = index == 2 ? 3 : index == 1 ? 2 : 1;
    const auto tooltip = ShowWindow<UIToolTipPopupWindow>();
    if (!tooltip) return;
    tooltip->SetData(rewardRoot, eToolTipType::Normal,
                     LocalString::Get(STD::Format("TooltipExpeditionStar{0}Title", star)),
                     LocalString::Get(STD::Format("TooltipExpeditionStar{0}Desc", star)));
}

void UIExpeditionQuestItem::ShowDesc(bool value) {
    SetShown(descRoot, value);
}

// ---------------------------------------------------------------------------------------------------------------
// The panel

NEROVA_DESCRIBE(UIExpeditionHudWindow,
                FIELDS(tourCostImage, buttonGroup, completeButton, adButton, expeditionButton, inputButton,
                       rewardGridRoot, inputLockObject, immediateCompleteRoot, noneCashRoot, rewardRoot,
                       expeditionFishListRoot, expeditionScroll, totalTime, tourCostText, adCountText, AdDecreaseTime,
                       m_imgAdGauge, immediateCost, expeditionMessageText, adSkipToolTipObj, uiExpeditionQuestList),
                METHODS(OnClickBtnComplteExpedition, OnClickBtnShowAD, OnClickBtnExpeditionFishList,
                        OnClickBtnSellFishList));
NEROVA_COMPONENT(UIExpeditionHudWindow);

// SetExpeditionFishMode uses expeditionTable, and the fish lists use userDB and fishTable, without
// a null check, so they rely on this having run.
void UIExpeditionHudWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    fishTable = Framework::GetTable<FishTable>();
    userDB = UserDB();
    expeditionTable = Framework::GetTable<ExpeditionZoneTable>();
    uiEventInteractiveSystem = UIBus();
    userAccountSystem = UserAccountSys();
    itemTable = Framework::GetTable<Items_Table>();
}

void UIExpeditionHudWindow::Show(const Values& values) {
    PopupUI::Show(values);
    SetShown(adSkipToolTipObj, userAccountSystem && userAccountSystem->HasAdSkipTicket());
}

void UIExpeditionHudWindow::Hide(const Values& values) {
    // Hiding without values, as SendFish and RequestSellFish do, keeps the close action for the
    // next opening.
    if (values.Count() >= 1 && values.Has(0)) closeTourBtnAction = {};
    PopupUI::Hide(values);
}

// The action is kept until a fish is sent, when SendFish hands it the server's answer. If the
// lookup yields no zone, UpdateUI stops after resetting the layout.
void UIExpeditionHudWindow::SetExpeditionFishMode(int zoneID, PacketAction action) {
    zoneData = expeditionTable->GetData(zoneID);
    sendFishAction = std::move(action);
    UpdateUI();
}

// Has to run before new icons are added, or the grid would keep the previous zone's rewards.
// Clearing the list keeps an icon from being returned twice.
void UIExpeditionHudWindow::ReturnPool() {
    for (const auto& icon : uiItemIconList) {
        if (icon) TemplatePool::Return(icon);
    }
    uiItemIconList.clear();
}

void UIExpeditionHudWindow::AddRewardIcon(int id, int category) {
    const auto icon = TemplatePool::Take(templateName, kIconPoolSize);
    if (!icon) return;
    // A pooled icon may still have the parent and transform of its last use, so all of them are
    // set again.
    icon->SetParent(rewardGridRoot, false);
    icon->SetLocalScale(Vector3(1));
    icon->SetLocalPosition(Vector3(0));
    icon->SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (const auto item = icon->GetComponent<UIItemIcon>()) item->SetData(id, category, zoneData->tableData.ID);
    // Recorded even if the node has no UIItemIcon, so that ReturnPool still gives it back.
    uiItemIconList.push_back(icon);
}

// Also the way back from a fish list: it hides the list and shows the buttons before it looks at
// the zone.
void UIExpeditionHudWindow::UpdateUI() {
    ReturnPool();
    SetShown(rewardRoot, true);
    SetShown(buttonGroup, true);
    SetShown(expeditionFishListRoot, false);
    if (!zoneData) return;
    const auto& row = zoneData->tableData;

    tourCostImage->SetSprite(NN::GUI::GetIconSpriteByItemID(zoneData->GetUseItem()));
    tourCostText->SetText(STD::Thound_Format(row.Ticket_Item_Count));
    tourCostText->SetColor(zoneData->IsEnoughTicket(true) ? Color::White() : Color::FromBytes(0xff, 0x99, 0xbc));
    totalTime->SetText(LocalString::Get("UICommonNeedTimeDesc",
                                        DateTimeUtil::ConvertSecToRemainingTime(row.Expedition_Time, false, false)));

    for (const auto& [id, category] : zoneData->GetRewardList()) AddRewardIcon(id, static_cast<int>(category));
    const auto events = Framework::RequireTable<EventTable>();
    // Event rewards follow the zone's own in the same grid and are chosen by the zone's grade.
    if (events->isExpeditionEvent()) {
        if (const auto reward = events->GetExpeditionRewardData(row.Expedition_Zone_Grade)) {
            for (const int id : reward->RewardItemIDs) {
                // An id of 0 marks an unused slot.
                if (id != 0) AddRewardIcon(id, static_cast<int>(InfoPopupCategory::Info_Item));
            }
        }
    }

    // Before a trip the send and sell buttons show, during one the finish and ad buttons. Other
    // statuses leave these buttons as they were.
    switch (zoneData->GetStatus()) {
        case Opened:
        case Sendable:
            SetShown(completeButton, false);
            SetShown(adButton, false);
            SetShown(expeditionButton, true);
            SetShown(inputButton, true);
            // Selling opens at two stars.
            SetShown(inputLockObject, zoneData->GetStarCount() < 2);
            break;
        case Tour:
            SetShown(completeButton, true);
            SetShown(adButton, true);
            SetShown(expeditionButton, false);
            SetShown(inputButton, false);
            SetShown(inputLockObject, false);
            // UpdateUI can run many times during one tour. Without the stop, each run would add
            // another timer loop.
            StopRoutine(m_CompletionTimer);
            m_CompletionTimer = StartRoutine(CompletionTimer());
            break;
        default:
            break;
    }
    for (const auto& mission : uiExpeditionQuestList) {
        // Tapping a mission reports its index to ShowQuestDesc, which opens that text and closes
        // the others.
        if (mission) mission->SetData(zoneData, {this, &UIExpeditionHudWindow::ShowQuestDesc});
    }
}

Routine UIExpeditionHudWindow::CompletionTimer() {
    // The record is held for the whole loop, so the end time is read from the same trip until the
    // routine ends.
    const auto record = zoneData ? zoneData->GetExpeditionData() : nullptr;
    if (!record) co_return;
    // Runs through the end tick itself and stops on the first frame after it.
    while (record->expedition.endtimetick() >= ServerNow()) {
        SetImmeditateChargeCount(record->expedition.endtimetick(), zoneData->tableData.Expedition_Time);
        co_await NextFrame();
    }
}

void UIExpeditionHudWindow::SetImmeditateChargeCount(int64_t endTime, int64_t totalSeconds) {
    const int cost = NN::Util_GameMath::CalculateSkipCash(endTime - ServerNow(), totalSeconds);
    // A price below 1 counts as free: the price and the ad button give way to noneCashRoot.
    const bool free = cost < 1;
    SetShown(immediateCompleteRoot, !free);
    SetShown(noneCashRoot, free);
    SetShown(adButton, !free);
    if (!free) {
        StopRoutine(m_AdGauge);
        m_AdGauge = StartRoutine(AdGauge());
        AdDecreaseTime->SetText(
            LocalString::Get("UiCommonADTimeDecrease01", NN::Util_GameMath::CalculateAdsSkipMinute(totalSeconds)));
    }
    // This runs each frame, so the text is rebuilt only for a new price. For 12, 12, 11 it is
    // written at the first 12 and at 11.
    if (cost == ImmeditateChargeCount) return;
    ImmeditateChargeCount = cost;
    immediateCost->SetText(
        Tinted(userAccountSystem && userAccountSystem->CheckAssets(kPremiumCash, cost, false, 0), "<#F7EDFF>", cost));
}

// With an ad in stock the loop is skipped. At a count of 0 the gauge is refilled per frame until
// the account's count reaches 1, and the text is then written again with the new count.
Routine UIExpeditionHudWindow::AdGauge() {
    const int maximum = GameConstant(eConstantType::AD_Max_Count);
    adCountText->SetText(LocalString::Get("UiCommonADCount02", userDB->account->adCount, maximum));
    while (userDB->account->adCount < 1) {
        if (m_imgAdGauge) m_imgAdGauge->SetFillAmount(NN::Util_GameMath::CalculateAdChargeGauge());
        co_await NextFrame();
    }
    co_await EndOfFrame();
    adCountText->SetText(LocalString::Get("UiCommonADCount02", userDB->account->adCount, maximum));
}

void UIExpeditionHudWindow::OnClickBtnComplteExpedition() {
    const auto record = zoneData ? zoneData->GetExpeditionData() : nullptr;
    if (!record) return;
    // The price is worked out afresh from the time left at the click, not taken from the number on
    // the button.
    const int cost = NN::Util_GameMath::CalculateSkipCash(RemainingTicks(record), zoneData->tableData.Expedition_Time);
    if (!userAccountSystem || !userAccountSystem->CheckAssets(kPremiumCash, cost, true, 0)) return;
    // Names the trip by its own id, unlike RequestExpeditionSubTime, which names the zone.
    QueuePacket<ExpeditionCompleteSendPacket>(static_cast<int16_t>(record->expedition.expeditionid()));
}

// The order of the checks decides what is used up. An empty ad count stops everything, an active
// skip buff comes before a ticket, and a video plays only when neither is there.
void UIExpeditionHudWindow::OnClickBtnShowAD() {
    const auto account = userDB->account;
    if (account->adCount < 1) {
        ExpeditionAdChargingNotice(uiEventInteractiveSystem);
        return;
    }
    if (account->HasAdSkipBuff()) {
        RequestExpeditionSubTime(false);
        return;
    }
    if (userAccountSystem && userAccountSystem->HasAdSkipTicket()) {
        RequestExpeditionSubTime(true);
        return;
    }
    const auto mediation = Framework::RequireSystem<MediationSystem>();
    // The start is logged only if a video is ready, whereas ShowVideo is called either way.
    if (mediation->IsShowVideo()) RequestLogAdStartSendPacket::RequestLogAdStart(eADType::TimeSaving_Expedition);
    // The time is cut from inside the callback, so opening the video does not by itself send the
    // request.
    mediation->ShowVideo({this, [this] {
                              LogCollectSystem::AdSHow(LogCollectSystem::AdShowType::Expedition);
                              RequestExpeditionSubTime(false);
                          }});
}

void UIExpeditionHudWindow::RequestExpeditionSubTime(bool isTicket) {
    if (zoneData) QueuePacket<ExpeditionSubTimeSendPacket>(static_cast<int16_t>(zoneData->tableData.ID), isTicket);
}

// An idx that matches no position closes all the texts.
void UIExpeditionHudWindow::ShowQuestDesc(int idx) {
    for (int i = 0; i < std::ssize(uiExpeditionQuestList); ++i) {
        if (uiExpeditionQuestList[i]) uiExpeditionQuestList[i]->ShowDesc(i == idx);
    }
}

}  // namespace Game
