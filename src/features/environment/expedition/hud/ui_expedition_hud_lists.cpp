// The two fish lists of the zone's panel, and the requests that send a fish there or sell it there.
#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/environment/expedition/expedition_notice.h"
#include "features/environment/expedition/hud/ui_expedition_hud_window.h"
#include "features/environment/expedition/hud/ui_expedition_system_window.h"
#include "features/events/tables/event_table.h"
#include "features/fish/tables/fish_table.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "packets/expedition_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/text.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

using Entry = Item_WmFishSelect::UIFishSelectData;
using Mode = UIWorldMapWindow::PopupMode;

// Fish families numbered from here up can be sold in any zone. A zone whose Sell_Fish_Family is 3
// takes family 3 and family 1000, but not family 4.
constexpr int kFirstEventFamily = 1000;

// Both lists filter on this, so an owned fish in another status appears in neither.
bool IsAwayOrHome(const NetFishData& fish) {
    return fish.eStatus == Protocol::Fish::WORLD || fish.eStatus == Protocol::Fish::EXPEDITION;
}

// Entries filled from the fish table alone have no netFishData, so the pointer is tested before
// the status.
bool IsTravelling(const Entry& entry) {
    return entry.netFishData && entry.netFishData->eStatus == Protocol::Fish::EXPEDITION;
}

bool IsEventFish(int fishID) {
    const auto events = Framework::RequireTable<EventTable>();
    return events->IsEventFish(fishID);
}

bool IsEventRunning() {
    const auto events = Framework::RequireTable<EventTable>();
    return events->isExpeditionEvent();
}

}  // namespace

// A failed ticket or storage check returns before anything is switched, so the buttons stay on
// screen and closeTourBtnAction does not run.
void UIExpeditionHudWindow::OnClickBtnExpeditionFishList() {
    if (!zoneData) return;
    if (!zoneData->IsEnoughTicket(true)) {
        ExpeditionNotice(uiEventInteractiveSystem, LocalString::Get("AlertPopupNotEnoughMapDesc"));
        return;
    }
    if (userAccountSystem && !userAccountSystem->CheckStoreSpace(true, false, 0, 0)) return;
    ShowExpeditionFishList(false);
    if (closeTourBtnAction) closeTourBtnAction();
}

// Skips the ticket and storage checks of the normal button. The true passed here travels through
// OpenConfirmation and RequestSendFish into the start packet.
void UIExpeditionHudWindow::OnClickBtnExpeditionFishListByTutorial() {
    ShowExpeditionFishList(true);
    if (closeTourBtnAction) closeTourBtnAction();
}

void UIExpeditionHudWindow::OnClickBtnSellFishList() {
    if (userAccountSystem && !userAccountSystem->CheckStoreSpace(true, false, 0, 0)) return;
    ShowSellFishList();
    if (closeTourBtnAction) closeTourBtnAction();
}

void UIExpeditionHudWindow::ShowExpeditionFishList(bool isTutorial) {
    if (!zoneData) return;
    const int grade = zoneData->tableData.Expedition_Zone_Grade;
    // The list takes the place of the buttons. UpdateUI is what swaps them back.
    buttonGroup->SetActive(false);
    expeditionFishListRoot->SetActive(true);
    uiFishList.clear();
    // One handler serves all owned entries, and isTutorial is bound here because the cell it later
    // receives does not carry it.
    const Action<Handle<Item_WmFishSelect>> open(
        this, [this, isTutorial](Handle<Item_WmFishSelect> cell) { OpenConfirmation(cell, isTutorial); });
    for (const auto& fish : userDB->userHouseModel->user_FishDataList) {
        const auto row = fish->GetFishData();
        // The rank has to equal the zone's grade: a grade 3 zone lists rank 3 and refuses both
        // rank 2 and rank 4.
        if (!row || !IsAwayOrHome(*fish) || row->rank != grade) continue;
        uiFishList.push_back(
            {.popupMode = Mode::expeditionFish, .fishData = row, .netFishData = fish, .clickAction = open});
    }
    // Fish that are not travelling come first, then higher growth, then lower id. A travelling
    // fish of level 9 thus sits below a home fish of level 1. The comparison reads netFishData
    // unchecked, so the sort must run before table-only entries are added.
    std::ranges::stable_sort(uiFishList, [](const Entry& a, const Entry& b) {
        if (IsTravelling(a) != IsTravelling(b)) return !IsTravelling(a);
        if (a.netFishData->GrowthLevel != b.netFishData->GrowthLevel) {
            return a.netFishData->GrowthLevel > b.netFishData->GrowthLevel;
        }
        return a.fishData->id < b.fishData->id;
    });
    // Remembered now because the fallback below fills the same vector, after which its size no
    // longer tells whether the player owns a fitting fish.
    const bool owned = !uiFishList.empty();
    if (!owned) {
        for (const auto& [id, row] : fishTable->GetContainer()) {
            // These samples show which fish would fit. They have neither netFishData nor a click
            // action, so no request can start from them.
            if (row->rank == grade) uiFishList.push_back({.popupMode = Mode::expeditionFish, .fishData = row});
        }
    }
    ShowList();
    expeditionMessageText->SetText(owned ? LocalString::Get("UIPopupExpeditionListDesc3")
                                         : LocalString::Get("UIPopupExpeditionListDesc4", grade));
}

void UIExpeditionHudWindow::ShowSellFishList() {
    if (!zoneData) return;
    if (zoneData->GetStarCount() < 2) {
        ExpeditionNotice(uiEventInteractiveSystem, LocalString::Get("AlertMessageLockedSellDesc"));
        return;
    }
    const int family = zoneData->tableData.Sell_Fish_Family;
    buttonGroup->SetActive(false);
    expeditionFishListRoot->SetActive(true);
    uiFishList.clear();
    const Action<Handle<Item_WmFishSelect>> open(
        this, [this](Handle<Item_WmFishSelect> cell) { OpenConfirmation(cell, false); });
    for (const auto& fish : userDB->userHouseModel->user_FishDataList) {
        const auto row = fish->GetFishData();
        if (!row || !IsAwayOrHome(*fish) || row->sellable == 0) continue;
        // Skips a fish only if its family is neither the zone's own nor an event family.
        if (row->family != family && row->family < kFirstEventFamily) continue;
        uiFishList.push_back({.popupMode = Mode::sellFish, .fishData = row, .netFishData = fish, .clickAction = open});
    }
    // Read once and captured, so the order cannot change its meaning in the middle of the sort.
    const bool eventFirst = IsEventRunning();
    // Locked fish go last whatever else they are. After that come the event rule, fish that are
    // not travelling, higher rank and lower id. As above, each entry needs its netFishData here.
    std::ranges::stable_sort(uiFishList, [eventFirst](const Entry& a, const Entry& b) {
        if (a.netFishData->isLock != b.netFishData->isLock) return !a.netFishData->isLock;
        const bool aEvent = IsEventFish(a.fishData->id);
        const bool bEvent = IsEventFish(b.fishData->id);
        // Event fish lead while an event runs and trail otherwise. If a is an event fish and b is
        // not, the result is true during an event, putting a first, and false outside one.
        if (aEvent != bEvent) return eventFirst ? aEvent : bEvent;
        if (IsTravelling(a) != IsTravelling(b)) return !IsTravelling(a);
        if (a.fishData->rank != b.fishData->rank) return a.fishData->rank > b.fishData->rank;
        return a.fishData->id < b.fishData->id;
    });
    if (!uiFishList.empty()) {
        expeditionMessageText->SetText(LocalString::Get("UIPopupExpeditionListDesc5"));
    } else {
        // Nothing to sell, so the sellable fish of the zone's own family are shown as samples. The
        // match is exact here, without the exception for event families.
        for (const auto& [id, row] : fishTable->GetContainer()) {
            if (row->family == family && row->sellable != 0) {
                uiFishList.push_back({.popupMode = Mode::sellFish, .fishData = row});
            }
        }
        // The family's name is read from the first sample. With no sample there is no element 0 to
        // read, hence the empty string.
        const std::string familyName =
            uiFishList.empty() ? std::string() : LocalString::Get(uiFishList[0].fishData->familyName);
        expeditionMessageText->SetText(LocalString::Get("UIPopupExpeditionListDesc6", familyName));
    }
    ShowList();
}

void UIExpeditionHudWindow::ShowList() {
    if (uiFishList.empty() || !expeditionScroll) return;
    expeditionScroll->GetNode()->SetActive(true);
    // The new entries go in before the refill, which builds the cells from them, and the view then
    // returns to the start.
    expeditionScroll->SetItems(uiFishList);
    expeditionScroll->RefillCells(0);
    expeditionScroll->ScrollToStart();
}

// Gives null while the list has no cells, so callers have to test the result.
Handle<Item_WmFishSelect> UIExpeditionHudWindow::GetTutorialItemFish() {
    if (!expeditionScroll) return nullptr;
    const auto cells = expeditionScroll->Cells();
    return cells.empty() ? nullptr : cells.front()->GetComponent<Item_WmFishSelect>();
}

// Samples stop at the first check because they have no netFishData.
void UIExpeditionHudWindow::OpenConfirmation(Handle<Item_WmFishSelect> cell, bool isTutorial) {
    if (!cell || !cell->itemData || !cell->itemData->netFishData) return;
    // The fish and the mode are copied out of the cell, since a recycled cell can show another
    // entry by the time the player confirms.
    const auto fish = cell->itemData->netFishData;
    const Mode mode = cell->itemData->popupMode;
    const auto confirm = ShowWindow<UIExpeditionSystemWindow>();
    if (!confirm) return;
    // The window gets the finished request as an action and need not know which one it runs. A
    // mode other than expeditionFish leads to a sale.
    Action<> ok = mode == Mode::expeditionFish
                      ? Action<>(this, [this, fish, isTutorial] { RequestSendFish(fish, isTutorial); })
                      : Action<>(this, [this, fish] { RequestSellFish(fish); });
    confirm->SetData(mode, zoneData, fish, std::move(ok));
}

void UIExpeditionHudWindow::RequestSendFish(const Ref<NetFishData>& fish, bool isTutorial) {
    if (!zoneData || !fish) return;
    // Determined once and handed on, so the item the player agrees to in the question is the item
    // named in the packet.
    const int useItem = zoneData->GetUseItem();
    // Spending mapItemID needs a yes from the player first, while another item is sent without
    // asking.
    if (useItem != ExpeditionZoneData::mapItemID) {
        SendFish(fish, useItem, isTutorial);
        return;
    }
    AskYesNo(LocalString::Get("AlertPopupExpeditionGrobalticketUseDesc"),
             {this, [this, fish, useItem, isTutorial] { SendFish(fish, useItem, isTutorial); }});
}

void UIExpeditionHudWindow::SendFish(const Ref<NetFishData>& fish, int useItem, bool isTutorial) {
    const auto zone = zoneData;
    // Copied so that the answer reaches the action that was set when the fish left, even if
    // SetExpeditionFishMode has replaced sendFishAction since.
    const PacketAction reply = sendFishAction;
    // Zone and item ids travel as 16-bit values, so they must not exceed 32767. The fish's UID is
    // passed unnarrowed.
    QueuePacket<ExpeditionStartSendPacket>(fish->fishUID, static_cast<int16_t>(zone->tableData.ID),
                                           static_cast<int16_t>(useItem), isTutorial,
                                           PacketAction(this, [reply](const Ref<NetRecvPacket>& packet) {
                                               if (reply) reply(packet);
                                           }));
    const auto row = fish->GetFishData();
    // Shown as soon as the packet is queued, without waiting for the answer. A fish without a
    // table row leaves its name empty in the text.
    ExpeditionNotice(uiEventInteractiveSystem, LocalString::Get("UiPopupExpeditionStart", zone->GetAreaName(),
                                                                row ? LocalString::Get(row->nameCode) : std::string()));
    Hide();
}

void UIExpeditionHudWindow::RequestSellFish(const Ref<NetFishData>& fish) {
    if (!zoneData || !fish) return;
    // The packet takes a list of fish, and this panel sells one at a time, so the list has one
    // element.
    QueuePacket<ExpeditionSellFishSendPacket>(static_cast<int16_t>(zoneData->tableData.ID),
                                              std::vector<int>{fish->fishUID});
    Hide();
}

}  // namespace Game
