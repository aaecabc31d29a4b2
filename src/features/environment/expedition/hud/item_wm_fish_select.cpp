/*
 * Fills one fish cell and decides what a tap on it does. ScrollCellContent stores the entry and
 * UpdateUI draws it; OnClickItem later judges the same stored entry, so its rules have to match
 * the marks drawn. The popup mode picks the rule: when sending fish out the level counts,
 * otherwise the lock does.
 */
#include "features/environment/expedition/hud/item_wm_fish_select.h"

#include "data/player/net_fish_data.h"
#include "data/util/gui.h"
#include "features/environment/expedition/expedition_notice.h"
#include "features/fish/tables/fish_table.h"
#include "mainscreen/info_popup_category.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"

namespace Game {

NEROVA_DESCRIBE(Item_WmFishSelect, FIELDS(disableCover, expeditionMark, expedition_Lock, normalLvText, iconImage),
                METHODS(OnClickItem));
NEROVA_COMPONENT(Item_WmFishSelect);

// Remembers the text's own colour before UpdateUI can turn it red, so that a reused cell can go
// back to it.
void Item_WmFishSelect::_OnAwake() {
    if (normalLvText) orgColor = normalLvText->GetColor();
}

void Item_WmFishSelect::ScrollCellContent(const Value& data) {
    const auto entry = data.TryGet<UIFishSelectData>();
    if (!entry) return;
    uiEventInteractiveSystem = UIBus();
    itemData = *entry;
    fishData = entry->fishData;
    disableCover->SetActive(!entry->netFishData);
    UpdateUI();
    for (const auto& button : GetNode()->GetComponentsInChildren<NRVWButton>(true)) button->SetInteractable(true);
}

void Item_WmFishSelect::UpdateUI() {
    if (!itemData || !fishData) return;
    iconImage->SetSprite(NN::GUI::GetIconSprite(fishData->iconID));
    // Hidden before the early return, since the cell may have shown a locked fish before.
    expedition_Lock->SetActive(false);
    const auto& fish = itemData->netFishData;
    if (!fish) {
        normalLvText->SetText("");
        expeditionMark->SetActive(false);
        return;
    }
    normalLvText->SetText(LocalString::Get("UiCommonLevelNumber", fish->GrowthLevel, std::string()));
    // When sending, level 2 is drawn red and level 3 in the normal colour.
    const bool sending = itemData->popupMode == UIWorldMapWindow::PopupMode::expeditionFish;
    normalLvText->SetColor(sending && fish->GrowthLevel < kLowestTravellingLevel ? Color::FromBytes(0xff, 0x40, 0x40)
                                                                                 : orgColor);
    expeditionMark->SetActive(fish->eStatus == Protocol::Fish::EXPEDITION);
    if (!sending) expedition_Lock->SetActive(fish->isLock);
}

// The first rule that fits wins. A travelling fish of level 2 gets the level notice when sending
// and the travelling notice otherwise; the lock is looked at only outside sending. The click
// action runs when no rule refuses.
void Item_WmFishSelect::OnClickItem() {
    if (!itemData || !fishData) return;
    const auto& fish = itemData->netFishData;
    // A kind the player does not own opens its info window instead, and the window order is
    // refreshed after that.
    if (!fish) {
        ShowWindow("UIInfoPopupWindow", {static_cast<int>(InfoPopupCategory::Info_Fish), fishData->id});
        if (const auto windows = GlobalPopupManager::Inst()) windows->RefreshOrder();
        return;
    }
    const bool sending = itemData->popupMode == UIWorldMapWindow::PopupMode::expeditionFish;
    if (sending && fish->GrowthLevel < kLowestTravellingLevel) {
        ExpeditionNotice(uiEventInteractiveSystem, LocalString::Get("AlertMessageExpeditionLackLevelDesc"));
    } else if (fish->eStatus == Protocol::Fish::EXPEDITION) {
        ExpeditionNotice(uiEventInteractiveSystem, LocalString::Get("AlertMessageExpeditionNowTravelingDesc"));
    } else if (!sending && fish->isLock) {
        ExpeditionNotice(uiEventInteractiveSystem, LocalString::Get("UiPopupSellLocked"));
    } else if (itemData->clickAction) {
        itemData->clickAction(Handle<Item_WmFishSelect>(this));
    }
}

}  // namespace Game
