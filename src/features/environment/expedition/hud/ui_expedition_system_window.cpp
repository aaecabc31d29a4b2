/*
 * Asks for a last confirmation before one fish is sent to a zone or sold there. SetData stores the
 * mode, the zone, the fish and an action, and UpdateUI draws the matching half of the window. The
 * window builds no request itself: its buttons check the zone again, run the stored action and
 * hide.
 */
#include "features/environment/expedition/hud/ui_expedition_system_window.h"

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/events/tables/event_table.h"
#include "features/fish/tables/fish_table.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

using Mode = UIWorldMapWindow::PopupMode;

// Must match the constant of the same name in ui_expedition_hud_lists.cpp. That one decides which
// fish can be sold in any zone, this one which of them can earn the event reward.
constexpr int kFirstEventFamily = 1000;

void SetShown(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

NEROVA_DESCRIBE(UIExpeditionSystemWindow,
                FIELDS(expeditionObject, sellFishObject, expeditionButton, sellFishButton, expeditionDiscover,
                       sellFishDiscover, expeditionIconImage, sellFishIconImage, sellFishRewardImage,
                       expeditionCostIconImage, expeditionCostText, sellFishRewardName, sellFishRewardCount, titleText,
                       descText),
                METHODS(OnClickBtnSendFish, OnClickBtnSellFish, OnClickBtnSendFishByTutorial));
NEROVA_COMPONENT(UIExpeditionSystemWindow);

void UIExpeditionSystemWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userDB = UserDB();
    fishTable = Framework::GetTable<FishTable>();
    expeditionTable = Framework::GetTable<ExpeditionZoneTable>();
    itemTable = Framework::GetTable<Items_Table>();
    if (expeditionCostText) orgTextColor = expeditionCostText->GetColor();
}

void UIExpeditionSystemWindow::Show(const Values& values) {
    PopupUI::Show(values);
    if (const auto windows = GlobalPopupManager::Inst()) windows->RefreshOrder();
}

// The window has to be initialized by now, since UpdateUI returns without drawing when fishTable
// is missing.
void UIExpeditionSystemWindow::SetData(Mode mode, const Ref<ExpeditionZoneData>& zone, const Ref<NetFishData>& fish,
                                       Action<> okAction) {
    popupMode = mode;
    zoneData = zone;
    netFishData = fish;
    okButtonAction = std::move(okAction);
    UpdateUI();
}

void UIExpeditionSystemWindow::UpdateUI() {
    if (!zoneData || !netFishData || !fishTable) return;
    const auto row = fishTable->GetData(netFishData->TID);
    if (!row) return;
    // A mode other than expeditionFish is drawn as a sale.
    const bool sending = popupMode == Mode::expeditionFish;
    SetShown(expeditionObject, sending);
    SetShown(expeditionButton, sending);
    SetShown(sellFishObject, !sending);
    SetShown(sellFishButton, !sending);
    if (sending) {
        expeditionIconImage->SetSprite(NN::GUI::GetIconSprite(row->iconID));
        expeditionCostIconImage->SetSprite(NN::GUI::GetIconSpriteByItemID(zoneData->GetUseItem()));
        titleText->SetText(LocalString::Get("UIPopupExpeditionFishDesc"));
        // Both modes share this text, so the description of an earlier sale has to be emptied.
        descText->SetText("");
        expeditionCostText->SetText(
            STD::Format("{0}{1}{2}", std::string(zoneData->IsEnoughTicket(true) ? "<#FFFFFF>" : "<#ff99bc>"),
                        STD::Thound_Format(zoneData->tableData.Ticket_Item_Count), std::string("</color>")));
        return;
    }
    sellFishIconImage->SetSprite(NN::GUI::GetIconSprite(row->iconID));
    titleText->SetText(LocalString::Get("UIPopupExpeditionSellFishTitle"));
    descText->SetText(LocalString::Get("UIPopupExpeditionSellFishDesc2", LocalString::Get(row->nameCode)));
    const int level = netFishData->GrowthLevel;
    int rewardItem = row->SellRewardID;
    // Levels count from 1 and the array from 0, so level 3 reads element 2. Level 0, or level 6
    // with five counts, gives 0 instead of reading outside the array.
    int rewardCount = level >= 1 && level <= std::ssize(row->SellRewardCounts) ? row->SellRewardCounts[level - 1] : 0;
    const auto events = Framework::RequireTable<EventTable>();
    const auto event = events->GetCurrExpeditionEvent();
    // The event reward needs both a running event and a fish of an event family. Other sales keep
    // the reward from the fish's own row.
    const auto eventReward = event && row->family >= kFirstEventFamily
                                 ? events->GetExpeditionRewardData(zoneData->tableData.Expedition_Zone_Grade)
                                 : nullptr;
    // A missing or zero first reward id also falls back to the fish's row.
    if (eventReward && !eventReward->SellRewardIDs.empty() && eventReward->SellRewardIDs[0] != 0) {
        rewardItem = eventReward->SellRewardIDs[0];
        // Item and count are replaced together, so an event item is never paired with the ordinary
        // count. The 0 is the same slot the item id came from.
        rewardCount = events->GetSellItemCount(eventReward->RewardGroupID, 0, level);
    }
    sellFishRewardImage->SetSprite(NN::GUI::GetIconSpriteByItemID(rewardItem));
    sellFishRewardName->SetText(LocalString::Get("UiPopupExpeditionSellRewardText1"));
    sellFishRewardCount->SetText(std::to_string(rewardCount));
}

// Reads zoneData unchecked, so callers test it first. Reward counts as busy too, which blocks the
// zone after a trip has ended until that status clears.
bool UIExpeditionSystemWindow::IsZoneBusy() const {
    const auto status = zoneData->GetStatus();
    return status == eExpeditionZoneStatus::Tour || status == eExpeditionZoneStatus::Reward;
}

void UIExpeditionSystemWindow::OnClickBtnSendFish() {
    if (!zoneData) return;
    // Checked at the click, because the zone's status and the tickets may have changed while the
    // window was open. A refusal leaves the window up and the action unused.
    if (IsZoneBusy()) {
        ShowMessage(LocalString::Get("AlertMessageExpeditionNotStart1"));
        return;
    }
    if (!zoneData->IsEnoughTicket(true)) {
        ShowMessage(LocalString::Get("AlertPopupNotEnoughMapDesc"));
        return;
    }
    // For a normal ticket this queues the packet and hides the panel, and for mapItemID it opens
    // one more question. This window closes in both cases.
    if (okButtonAction) okButtonAction();
    Hide();
}

// Has no ticket check, as the sale request carries just the zone and the fish.
void UIExpeditionSystemWindow::OnClickBtnSellFish() {
    if (!zoneData) return;
    if (IsZoneBusy()) {
        ShowMessage(LocalString::Get("AlertMessageExpeditionNotStart1"));
        return;
    }
    if (okButtonAction) okButtonAction();
    Hide();
}

// Goes straight to the action without the status and ticket checks. The tutorial flag is already
// bound inside the action, so nothing needs passing here.
void UIExpeditionSystemWindow::OnClickBtnSendFishByTutorial() {
    if (okButtonAction) okButtonAction();
    Hide();
}

}  // namespace Game
