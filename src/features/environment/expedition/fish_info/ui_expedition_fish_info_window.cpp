/*
 * Lists the fish that are out on expeditions and fills the detail panel for the chosen one.
 * SetData stores the record and calls UpdateUI, which rebuilds or re-marks the cells and ends in
 * UpdateFishInfoUI; a tap on a cell reaches the same panel through OnCellClicked.
 * selectedExpedition is the state that the panel, the gauge and the requests share, and it may be
 * empty. _OnInitialize has to run first, because the tables and the user database are used without
 * a test. The buttons only queue packets and leave the record as it is, so a new state shows when
 * SetData or UpdateUI is called again.
 */
#include "features/environment/expedition/fish_info/ui_expedition_fish_info_window.h"

#include <algorithm>

#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/services/mediation_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/environment/expedition/expedition_notice.h"
#include "features/environment/expedition/expedition_window_fish.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "net/game_network_system.h"
#include "packets/auth_packets.h"
#include "packets/expedition_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_system_popup.h"

namespace Game {
namespace {

// An empty handle is skipped, so callers can pass nodes that may not be there.
void SetShown(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A cell

NEROVA_DESCRIBE(UIItemTourFish, FIELDS(image_Icon, text_Count, selectObject, rewardIconObject),
                METHODS(OnClickBtnItem));
NEROVA_COMPONENT(UIItemTourFish);

// A cell is filled again with other entries as the list scrolls, so the whole entry is copied and
// the selection and reward marks are set anew. Data of another type leaves the cell as it was.
void UIItemTourFish::ScrollCellContent(const Value& data) {
    const auto entry = data.TryGet<UIFishSelectData>();
    if (!entry) return;
    fishSelectData = *entry;
    if (fishSelectData.fishData) SetIcon(fishSelectData.fishData->iconID, 0);
    SetSelected(fishSelectData.isSelected);
}

// Goes on to UpdateUI, so the reward mark is brought up to date together with the selection mark.
void UIItemTourFish::SetSelected(bool value) {
    SetShown(selectObject, value);
    UpdateUI();
}

// Swaps the record under the same fish: the icon and the selection mark stay, and only the reward
// mark is worked out again.
void UIItemTourFish::SetData(const Ref<ExpeditionData>& record) {
    fishSelectData.expeditionData = record;
    UpdateUI();
}

// A cell without a record shows no reward mark.
void UIItemTourFish::UpdateUI() {
    SetRewardIcon(fishSelectData.expeditionData && fishSelectData.expeditionData->HasReward());
}

void UIItemTourFish::SetRewardIcon(bool value) {
    SetShown(rewardIconObject, value);
}

// The cell hands itself over, so that the receiver can read the record from fishSelectData.
void UIItemTourFish::OnClickBtnItem() {
    if (fishSelectData.clickAction) fishSelectData.clickAction(Handle<UIItemTourFish>(this));
}

// ---------------------------------------------------------------------------------------------------------------
// The window

NEROVA_DESCRIBE(UIExpeditionFishInfoWindow,
                FIELDS(sideFishScroll, titleText, secondTitleText, remainTimeText, gaugeImage, tierImage, fishRoot,
                       bottomObject, sendButtonObject, rewardButtonObject, noVoyageText, adSkipToolTipObj, fishScale),
                METHODS(OnClickBtnCompleteRequest, OnClickBtnRewardRequest));
NEROVA_COMPONENT(UIExpeditionFishInfoWindow);

void UIExpeditionFishInfoWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    zoneTable = Framework::GetTable<ExpeditionZoneTable>();
    userDB = UserDB();
    creationSystem = Framework::GetGameSystem<FishCreationSystem>();
}

// The window is hidden before the callback runs, so the callback already finds it closing.
void UIExpeditionFishInfoWindow::OnClickBtnClose() {
    Hide();
    if (cancelTargetAction) cancelTargetAction();
}

void UIExpeditionFishInfoWindow::SetData(const Ref<ExpeditionData>& selected, bool refresh) {
    selectedExpedition = selected;
    UpdateUI(refresh);
}

// With refresh the list is built anew from the account's records and scrolled to its start;
// without it only the cells that exist now are marked again, and the scroll position is kept.
void UIExpeditionFishInfoWindow::UpdateUI(bool refresh) {
    // The gauge of the former choice stops here; UpdateFishInfoUI starts a new one only for a trip
    // that is still under way.
    StopRoutine(gaugeCoroutine);
    std::vector<Ref<ExpeditionData>> records;
    for (const auto& [zoneID, record] : userDB->account->expeditionDic) records.push_back(record);
    // The choice is compared by fish uid and not by record, so it survives when a record has been
    // replaced by a newer object for the same fish. -1 stands for no choice.
    const int selectedUID = selectedExpedition ? selectedExpedition->expedition.fishuid() : -1;
    SetShown(noVoyageText, records.empty());
    if (refresh) {
        uiFishList.clear();
        if (records.empty()) {
            // With no voyages left there is nothing to choose, and the empty selection makes
            // UpdateFishInfoUI hide the lower panel.
            selectedExpedition = nullptr;
            SetShown(sideFishScroll ? sideFishScroll->GetNode() : nullptr, false);
        } else {
            // The fish that is back first comes first: end ticks 300, 100, 200 become 100, 200,
            // 300. Equal ticks keep the order they have in expeditionDic.
            std::ranges::stable_sort(records, {}, [](const auto& record) { return record->expedition.endtimetick(); });
            for (const auto& record : records) {
                const auto fish = userDB->userHouseModel->GetFishData(record->expedition.fishuid());
                uiFishList.push_back({.fishData = fish ? fish->GetFishData() : nullptr,
                                      .expeditionData = record,
                                      .clickAction = {this, &UIExpeditionFishInfoWindow::OnCellClicked},
                                      .isSelected = record->expedition.fishuid() == selectedUID});
            }
            sideFishScroll->GetNode()->SetActive(true);
            sideFishScroll->SetItems(uiFishList);
            sideFishScroll->RefillCells(0);
        }
    } else if (sideFishScroll) {
        for (const auto& node : sideFishScroll->Cells()) {
            const auto cell = node->GetComponent<UIItemTourFish>();
            if (!cell || !cell->fishSelectData.expeditionData) continue;
            const bool chosen = cell->fishSelectData.expeditionData->expedition.fishuid() == selectedUID;
            // The cell may still hold an older record of this fish, so it takes the selected one
            // before its marks are drawn.
            if (chosen) cell->SetData(selectedExpedition);
            cell->SetSelected(chosen);
        }
    }
    UpdateFishInfoUI();
}

// The selection and the panel are updated before the callback runs, so the callback sees the new
// choice. The selection mark in the list is not moved here; that is the work of UpdateUI without
// refresh.
void UIExpeditionFishInfoWindow::OnCellClicked(Handle<UIItemTourFish> cell) {
    if (!cell) return;
    selectedExpedition = cell->fishSelectData.expeditionData;
    UpdateFishInfoUI();
    if (selectSideFishAction) selectSideFishAction(cell);
}

// Reads the fish and its zone afresh from the selected record, so it can be called after any
// change of the selection.
void UIExpeditionFishInfoWindow::UpdateFishInfoUI() {
    if (!selectedExpedition) {
        SetShown(bottomObject, false);
        return;
    }
    SetShown(bottomObject, true);
    const auto& record = selectedExpedition->expedition;
    const auto fish = userDB->userHouseModel->GetFishData(record.fishuid());
    const auto row = fish ? fish->GetFishData() : nullptr;
    // Kept as a member because the early finish later takes the full trip time from it, for the
    // price and for the popup.
    zoneData = zoneTable->GetData(record.expeditionid());
    if (!row || !zoneData) return;
    titleText->SetText(LocalString::Get(row->nameCode));
    secondTitleText->SetText(zoneData->GetAreaName());
    NN::GUI::SetExpeditionGradeImage(tierImage, row->rank, row->temperature_Grade);
    CreateFish(fish);
    // The end tick itself already counts as ended, in line with Gauge, which runs only while the
    // time is before it.
    const bool ended = ServerNow() >= record.endtimetick();
    SetShown(sendButtonObject, !ended);
    SetShown(rewardButtonObject, ended);
    if (ended) {
        SetShown(remainTimeText->GetNode(), false);
        gaugeImage->SetFillAmount(1);
        return;
    }
    SetShown(remainTimeText->GetNode(), true);
    remainTimeText->SetServerEndTime(record.endtimetick());
    // Expedition_Time is in seconds and the end time in ticks. An hour gives 3600 * 10,000,000 =
    // 36,000,000,000 ticks, more than 32 bits hold, so the total is kept in 64 bits.
    expeditionTotalTime = int64_t{zoneData->tableData.Expedition_Time} * kTicksPerSecond;
    // Set once at once, so the bar does not show the former fish's value until the routine gets
    // its turn.
    SetGauge();
    // A tap on a cell comes here without passing through UpdateUI, so the gauge of the fish shown
    // before may still be running.
    StopRoutine(gaugeCoroutine);
    gaugeCoroutine = StartRoutine(Gauge(record.endtimetick()));
}

// Fills by the share of the trip that is done: with 9,000,000,000 of 36,000,000,000 ticks left the
// bar stands at 0.75. The test for a total of 0 keeps the division valid, and dividing as double
// keeps the fraction that whole numbers would drop.
void UIExpeditionFishInfoWindow::SetGauge() {
    if (!selectedExpedition || expeditionTotalTime <= 0) return;
    const int64_t remaining = selectedExpedition->expedition.endtimetick() - ServerNow();
    gaugeImage->SetFillAmount(1 - static_cast<float>(static_cast<double>(remaining) / expeditionTotalTime));
}

// The end tick is passed by value, so the loop keeps its own limit even if the selection changes.
// One step a second is enough for the bar, as the time text is given the end time itself.
Routine UIExpeditionFishInfoWindow::Gauge(int64_t endTick) {
    while (ServerNow() < endTick) {
        SetGauge();
        co_await Seconds(1);
    }
}

// The old model is destroyed first, so it goes even when no new one can be made.
void UIExpeditionFishInfoWindow::CreateFish(const Ref<NetFishData>& fish) {
    if (fishObject) fishObject->Destroy();
    fishObject = MakeWindowFish(fish ? fish->GetFishData() : nullptr, fishRoot, fishScale, Vector3(-6, 22, 0));
    if (!fishObject) return;
    fishObject->SetParent(fishRoot, false);
    const auto renderers = fishObject->GetComponentsInChildren<MeshRenderer>(true);
    // Only the last renderer found is dressed. The canvas order is passed on so that the fish can
    // be drawn in relation to this window; 0 stands in when there is no canvas.
    if (!renderers.empty()) DressWindowFish(renderers.back(), canvas ? canvas->SortingOrder() : 0, creationSystem);
    if (const auto animator = fishObject->GetComponentInChildren<Animator>(true)) {
        // Each state is tested before it is played, as models differ in the states they have.
        // fish_swim is asked for last, so it is the final request on a model with both.
        if (animator->HasState("fish_feeding")) animator->Play("fish_feeding");
        if (animator->HasState("fish_swim")) animator->Play("fish_swim");
    }
}

// Checks the price before the popup opens: with a cost of 50, a player with 49 gets the notice and
// one with 50 goes on.
void UIExpeditionFishInfoWindow::OnClickBtnCompleteRequest() {
    if (!selectedExpedition || !zoneData) return;
    const auto& record = selectedExpedition->expedition;
    const int cost =
        NN::Util_GameMath::CalculateSkipCash(record.endtimetick() - ServerNow(), zoneData->tableData.Expedition_Time);
    if (userDB->account->userCash < cost) {
        ExpeditionNotice(LocalString::Get("AlertPopupNotEnoughCash"));
        return;
    }
    const auto popups = SystemPopupManager::Inst();
    const auto popup = popups ? popups->ShowSystemPopupUI(UISystemPopup::PopupType::InstantComplete, "",
                                                          LocalString::Get("UiPopupExpeditionQuick"))
                              : nullptr;
    if (!popup) return;
    popup->SetOnClickButtonAction(
        {this, [this](UISystemPopup::ButtonType button) { OnPopupButton(static_cast<int>(button)); }});
    popup->SetCashData(record.endtimetick(), eConstantType::Immediately_Time_Expedition,
                       zoneData->tableData.Expedition_Time);
    // An earlier popup may have left its ad gauge routine running; it is stopped so that only one
    // is at work.
    StopRoutine(m_PopupAdGauge);
    m_PopupAdGauge = StartRoutine(PopupAdGauge());
}

// The selection is tested again because it can be emptied by UpdateUI while the popup is open.
void UIExpeditionFishInfoWindow::OnPopupButton(int button) {
    using Button = UISystemPopup::ButtonType;
    if (!selectedExpedition) return;
    const int uid = selectedExpedition->expedition.fishuid();
    switch (static_cast<Button>(button)) {
        // Both buttons send the same request, which names the expedition and carries no price.
        case Button::Confirm:
        case Button::Cash:
            QueuePacket<ExpeditionCompleteSendPacket>(
                static_cast<int16_t>(selectedExpedition->expedition.expeditionid()));
            break;
        // The order decides what the player gives up. No ad count left ends in a notice, a skip
        // buff comes before a ticket, and a ticket before the video. With an ad count of 2, a
        // ticket and no buff, the request goes out at once with the ticket flag set.
        case Button::Ad: {
            const auto account = userDB->account;
            if (account->adCount < 1) {
                ExpeditionAdChargingNotice();
            } else if (account->HasAdSkipBuff()) {
                RequestExpeditionSubTime(uid, false);
            } else if (const auto accounts = UserAccountSys(); accounts && accounts->HasAdSkipTicket()) {
                RequestExpeditionSubTime(uid, true);
            } else {
                const auto mediation = Framework::RequireSystem<MediationSystem>();
                // The start of an ad is logged only when IsShowVideo agrees, while ShowVideo is
                // called in both cases.
                if (mediation->IsShowVideo())
                    RequestLogAdStartSendPacket::RequestLogAdStart(eADType::TimeSaving_Expedition);
                // The request sits in the callback and not after the call, so it waits until the
                // mediation system reports back.
                mediation->ShowVideo({this, [this, uid] {
                                          LogCollectSystem::AdSHow(LogCollectSystem::AdShowType::Expedition);
                                          RequestExpeditionSubTime(uid, false);
                                      }});
            }
            break;
        }
        case Button::Close:
            break;
    }
}

// Reads the popup that is active now, so it has to be started after the popup is shown; without an
// active one it ends at once. With an ad count of 1 or more the bar is full and the loop is
// skipped. At 0 the bar follows the charge each frame until the count rises.
Routine UIExpeditionFishInfoWindow::PopupAdGauge() {
    const auto popups = SystemPopupManager::Inst();
    const auto open = popups ? popups->GetActiveSystemPopup().As<UISystemPopup>() : nullptr;
    if (!open || !open->GetNode()->IsActiveInHierarchy()) co_return;
    const auto gauge = open->GetAdGauge();
    const auto count = open->GetAdCount();
    const int maximum = GameConstant(eConstantType::AD_Max_Count);
    if (gauge) gauge->SetFillAmount(1);
    if (count) count->SetText(LocalString::Get("UiCommonADCount01", userDB->account->adCount, maximum));
    while (userDB->account->adCount < 1) {
        if (gauge) gauge->SetFillAmount(NN::Util_GameMath::CalculateAdChargeGauge());
        co_await NextFrame();
    }
    co_await EndOfFrame();
    // The text was written before the wait, so the count that has come in since then is written
    // again.
    if (count) count->SetText(LocalString::Get("UiCommonADCount01", userDB->account->adCount, maximum));
}

void UIExpeditionFishInfoWindow::OnClickBtnRewardRequest() {
    if (selectedExpedition) {
        QueuePacket<ExpeditionRewardSendPacket>(static_cast<int16_t>(selectedExpedition->expedition.expeditionid()));
    }
}

// The expedition is taken from the selection at the time of the call, which matters after a video,
// when the selection may have become empty.
void UIExpeditionFishInfoWindow::RequestExpeditionSubTime(int, bool isTicket) {
    if (selectedExpedition) {
        QueuePacket<ExpeditionSubTimeSendPacket>(static_cast<int16_t>(selectedExpedition->expedition.expeditionid()),
                                                 isTicket);
    }
}

}  // namespace Game
