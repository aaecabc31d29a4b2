/*
 * Drives the windows that send fish to an expedition zone, sell items or fish there for its
 * missions, and follow one travelling fish. Each window takes its zone or record in SetData, which
 * must come first because the drawing and click code reads what it stores. The zone window keeps
 * one list of candidate fish for both dispatch and sale and remembers the choice as an index into
 * it, so the list has to match the page on screen. Clicks queue packets, and a dispatch reply goes
 * to the caller's callback before the window is redrawn. Reward icons are borrowed from a template
 * pool and go back before each rebuild.
 */
#include "features/environment/expedition/popups/ui_expedition_popup_window.h"
#include "features/environment/expedition/expedition_window_fish.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/environment/expedition/expedition_notice.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/windows/make/ui_make_item_list.h"
#include "features/quests/tables/quest_tables.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/go.h"
#include "framework/util/gui.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/expedition_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/template_pool.h"
#include "platform/canvas/text.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

using Entry = Item_WmFishSelect::UIFishSelectData;
using Mode = UIWorldMapWindow::PopupMode;
using enum eExpeditionZoneStatus;

constexpr int kIconPoolSize = 10;
// Applies to dispatch alone: the list for the fish sale takes owned fish of any growth level.
constexpr int kGrownLevel = 3;
constexpr Color kDoneColor = {1, 1, 1, 1};
constexpr Color kLaterColor = {0, 252 / 255.0f, 1, 0.8f};

// Accepts a null handle, so nodes that a layout leaves unset need no check at the call.
void SetShown(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

int StoredCount(const Ref<UserDatabase>& userDB, int itemID) {
    return userDB->userHouseModel->Get_Storage_Item_TIDCount(itemID);
}

// The zone's ticket, or the map-wide one, or none (-1 when there is no chart at all).
int TicketToUse(const ExpeditionZoneData& zone, int none) {
    // The zone's own ticket is tried first, so the map-wide one is spent only when the zone's is
    // short. The caller picks the fallback: drawing code passes the zone's ticket id so that an
    // icon still appears, while the send handlers pass 0 or -1 and test for it.
    if (zone.IsEnoughTicket(false)) return zone.tableData.Ticket_Item_ID;
    if (zone.IsEnoughTicket(true)) return ExpeditionZoneData::mapItemID;
    return none;
}

// The caller keeps the returned handles and must pass them to ReturnIcons before overwriting its
// list, or the old icons stay under the parent beside the new ones.
std::vector<Handle<Node>> AddRewardIcons(const ExpeditionZoneData& zone, const Handle<Node>& parent,
                                         const char* templatePath) {
    std::vector<Handle<Node>> icons;
    for (const auto& [id, category] : zone.GetRewardList()) {
        const auto icon = TemplatePool::Take(templatePath, kIconPoolSize);
        // A failed take drops that one reward and keeps the rest, so the result can be shorter
        // than the reward list.
        if (!icon) continue;
        icon->SetParent(parent, false);
        // A pooled icon can still carry the scale and position of its last use, so both are reset
        // after it gets its new parent.
        icon->SetLocalScale(Vector3(1));
        icon->SetLocalPosition(Vector3(0));
        if (const auto item = icon->GetComponent<UIItemIcon>()) {
            item->SetData(id, static_cast<int>(category), zone.tableData.ID);
        }
        icons.push_back(icon);
    }
    return icons;
}

// Emptying the list at the end means a second call finds nothing, so no icon goes back to the pool
// twice when a redraw and OnDisable follow each other.
void ReturnIcons(std::vector<Handle<Node>>& icons) {
    for (const auto& icon : icons) {
        if (icon) TemplatePool::Return(icon);
    }
    icons.clear();
}

// Reads the name from the first kind, which relies on all kinds of a family carrying the same
// family name. A family without kinds gives an empty string.
std::string FamilyName(int family) {
    const auto kinds = Framework::GetTable<FishTable>()->GetFamily(family);
    return kinds.empty() ? std::string() : LocalString::Get(kinds.front()->familyName);
}

// Every entry needs a non-null fishData, which the list builders ensure by skipping fish without a
// row. The sort is stable, so several fish of one kind keep their order from the user's list.
void SortByRankThenId(std::vector<Entry>& entries) {
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.fishData->rank != b.fishData->rank) return a.fishData->rank < b.fishData->rank;
        return a.fishData->id < b.fishData->id;
    });
    // Numbering comes after sorting because a clicked cell hands back this index as a position in
    // the sorted list. Rank and id pairs (2,7), (1,9), (1,4) end up as (1,4), (1,9), (2,7) with
    // indexes 0, 1, 2.
    for (int i = 0; i < std::ssize(entries); ++i) entries[i].index = i;
}

}  // namespace

NEROVA_DESCRIBE(UIExpeditionPopupWindow,
                FIELDS(titleText, timeText, fishEmptyText, rewardGridRoot, uiItemIconTemplate, costImage, tierIcon,
                       costText, buyButtonImage, sendText, fishScroll, rewardUIObj, sellFishUIObj, starInfoUIObj,
                       itemInputUIObj, questIngObj, starOnObj, starOnAnimator, sideStarOnObj, descTexts, lockObj,
                       shortCut02, shortCut03, tooltipPivot01, tooltipPivot02, tooltipPivot03, subPopupRoot,
                       rewardScrollRect, sellItemImage, sellItemGauge, sellItemProgress, itemHoldCount, sellItemButton,
                       sellItemDisableCover, sellFishAccCountText, sellFishProgressText, sellCountGauge, rewardText,
                       sellCompleteMark, rewardImage, rewardCountText, sellFishDisableCover),
                METHODS(OnClickLeftBtn, OnClickRightBtn, OnClickBtnShortCut, OnClickBtnInfoStar01, OnClickBtnInfoStar02,
                        OnClickBtnInfoStar03, OnClickOpenSellItemPopup, OnClickOpenSellFishPopup, OnClickCloseSubPopup,
                        OnClickSellItemBtn, OnClickSellFishBtn, OnClickBtnSendFish));
NEROVA_COMPONENT(UIExpeditionPopupWindow);

// Fetches what does not depend on a zone. SetData relies on expeditionTable being set here, so
// initialization has to come before it.
void UIExpeditionPopupWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    fishEmptyText->SetText(LocalString::Get("UiPopupExpeditionNotAvailableFish"));
    itemTable = Framework::GetTable<Items_Table>();
    expeditionTable = Framework::GetTable<ExpeditionZoneTable>();
    uiEventInteractiveSystem = UIBus();
    uiFishList.clear();
    selectedFishIndex = 0;
    hasActiveFish = false;
}

// Gives the borrowed icons back as soon as the window is disabled, so that they are free for other
// users of the pool.
void UIExpeditionPopupWindow::OnDisable() {
    ReturnPool();
}

void UIExpeditionPopupWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
}

void UIExpeditionPopupWindow::ReturnPool() {
    ReturnIcons(uiItemIconList);
}

// Both actions are stored for later: reply is called when the answer to a dispatch arrives, scroll
// when a sale needs the map moved to the zone first.
void UIExpeditionPopupWindow::SetData(int zoneID, PacketAction reply, ScrollAction scroll) {
    callback = std::move(reply);
    targetScrollAction = std::move(scroll);
    userDB = UserDB();
    zoneData = expeditionTable->GetData(zoneID);
    sendText->SetText(LocalString::Get("UiPopupExpeditionFishSend"));
    currUIType = ExpeditionUIType::Normal;
    UpdateUI(true);
    // Comes after the redraw so that the window opens on its main page even if it was last left on
    // a sale page.
    SetShown(subPopupRoot, false);
}

// With refresh true the fish list is rebuilt and scrolled to its start. With false the existing
// cells are redrawn in place, which is what a click on a row needs to keep the scroll position.
void UIExpeditionPopupWindow::UpdateUI(bool refresh) {
    if (!zoneData) return;
    SetShown(sellFishUIObj, false);
    SetShown(itemInputUIObj, false);
    SetShown(rewardUIObj, true);
    SetShown(starInfoUIObj, true);
    const int stars = zoneData->GetStarCount();
    SetStarOn(stars);
    SetSideStarOn(stars);
    const auto mission = zoneData->GetQuestData(SellItemQuestIndex);
    // The two shortcuts exclude each other: exactly one star can show the item sale, provided that
    // mission really asks for an item, and two or more stars show the other one. With no star both
    // are hidden.
    SetShown(shortCut02, mission && mission->Object_Type == eQuestType::Expedition_Input_Item && stars == 1);
    SetShown(shortCut03, stars > 1);
    // The star animations stay hidden except while StarAnimation plays one; its closing UpdateUI
    // comes through here and hides that node again.
    for (const auto& animator : starOnAnimator) {
        if (animator) animator->GetNode()->SetActive(false);
    }
    if (tierIcon) tierIcon->SetSprite(NN::GUI::GetExpeditionGradeImage(zoneData->tableData.Expedition_Zone_Grade));
    titleText->SetText(zoneData->GetAreaName());
    UpdateNormalUI(refresh);
    // Uses the same limit as OnClickRightBtn, which refuses to leave the normal page while the
    // zone has no star.
    SetShown(lockObj, stars < 1);
    UpdateQuestInfo();
}

// Lights the stars already earned and marks the mission in progress. One star lights slot 0 and
// marks slot 1; three stars light slots 0 to 2 and keep the marker on slot 2, the last mission.
void UIExpeditionPopupWindow::SetStarOn(int number) {
    for (int i = 0; i < std::ssize(starOnObj); ++i) SetShown(starOnObj[i], i < number);
    for (int i = 0; i < std::ssize(questIngObj); ++i) SetShown(questIngObj[i], i == number || (i == 2 && number > 2));
}

void UIExpeditionPopupWindow::SetSideStarOn(int number) {
    for (int i = 0; i < std::ssize(sideStarOnObj); ++i) SetShown(sideStarOnObj[i], i < number);
}

void UIExpeditionPopupWindow::UpdateQuestInfo() {
    const int stars = zoneData->GetStarCount();
    for (int i = 0; i < std::ssize(descTexts); ++i) {
        if (!descTexts[i]) continue;
        descTexts[i]->SetText(zoneData->QuestDesc(i, zoneData->GetQuestProgress(i)));
        descTexts[i]->SetColor(stars >= i ? kDoneColor : kLaterColor);
    }
}

// Switches the scroll node on first, since a busy zone or the item sale page may have switched it
// off. The notice is cleared only for owned fish; otherwise the caller writes its own text after
// this call.
void UIExpeditionPopupWindow::FillList(bool owned) {
    fishScroll->GetNode()->SetActive(true);
    fishScroll->SetItems(uiFishList);
    fishScroll->RefillCells(0);
    fishScroll->ScrollToStart();
    if (owned) fishEmptyText->SetText("");
}

void UIExpeditionPopupWindow::UpdateNormalUI(bool refresh) {
    // The icons are borrowed again further down on every call, so the previous set has to go back
    // first.
    ReturnPool();
    const int grade = zoneData->tableData.Expedition_Zone_Grade;
    if (refresh) {
        uiFishList.clear();
        // A zone with an expedition under way offers no choice: the list stays empty and hidden,
        // and ChosenFish then returns null.
        if (zoneData->GetExpeditionData()) {
            fishEmptyText->SetText(LocalString::Get("UiPopupExpeditionCondition", 1, grade));
            fishScroll->GetNode()->SetActive(false);
            selectedFishIndex = 0;
        } else {
            // Stores the position and redraws without a refresh. A rebuild here would replace the
            // cells during their own click and throw the list back to the top.
            const Action<Handle<Item_WmFishSelect>> choose(this, [this](Handle<Item_WmFishSelect> cell) {
                if (cell && cell->itemData) selectedFishIndex = cell->itemData->index;
                UpdateUI(false);
            });
            for (const auto& fish : userDB->userHouseModel->user_FishDataList) {
                const auto row = fish->GetFishData();
                // A fish qualifies when it is in the WORLD state, grown enough and of exactly the
                // zone's grade. For a grade 2 zone, a rank 2 fish at growth level 3 is listed,
                // while a rank 3 fish or one at level 2 is not.
                if (!row || fish->eStatus != Protocol::Fish::WORLD || fish->GrowthLevel < kGrownLevel ||
                    row->rank != grade) {
                    continue;
                }
                uiFishList.push_back(
                    {.popupMode = Mode::expeditionFish, .fishData = row, .netFishData = fish, .clickAction = choose});
            }
            // Has to be read before the fallback below fills the list, because afterwards a
            // non-empty list no longer means that the user owns a suitable fish.
            hasActiveFish = !uiFishList.empty();
            if (!hasActiveFish) {
                for (const auto& [id, row] : Framework::GetTable<FishTable>()->GetContainer()) {
                    // These rows show which kinds would qualify. They have no netFishData and no
                    // click action, so ChosenFish returns null for them and nothing can be sent.
                    if (row->rank == grade) uiFishList.push_back({.popupMode = Mode::expeditionFish, .fishData = row});
                }
            }
            SortByRankThenId(uiFishList);
            // The index survives a rebuild, so it may point past a shorter list: index 5 with
            // three rows left falls back to the first row.
            if (selectedFishIndex >= std::ssize(uiFishList)) selectedFishIndex = 0;
            FillList(hasActiveFish);
            if (!hasActiveFish) {
                fishEmptyText->SetText(LocalString::Get("UiPopUpExpeditionListDesc2"));
                selectedFishIndex = 0;
            }
        }
    } else if (fishScroll) {
        for (const auto& cell : fishScroll->Cells()) {
            if (const auto item = cell->GetComponent<Item_WmFishSelect>()) item->UpdateUI();
        }
    }

    // Shows the ticket that would be spent now. When neither is sufficient the zone's own is
    // shown, so the user sees what to get.
    const int ticket = TicketToUse(*zoneData, zoneData->tableData.Ticket_Item_ID);
    costImage->SetSprite(NN::GUI::GetIconSpriteByItemID(ticket));
    costText->SetText(std::to_string(zoneData->tableData.Ticket_Item_Count));
    // Only changes the look of the button; OnClickBtnSendFish makes its own checks and tells the
    // user why a dispatch is refused.
    if (buyButtonImage) buyButtonImage->SetGrey(hasActiveFish && zoneData->IsEnoughTicket(true) ? 0.0f : 1.0f);

    uiItemIconList = AddRewardIcons(*zoneData, rewardGridRoot, templateName);
    if (rewardScrollRect) rewardScrollRect->ScrollToStart();
    timeText->SetText(DateTimeUtil::ConvertSecToRemainingTime(zoneData->tableData.Expedition_Time, false, false));
}

// Steps through the pages by adding one to the enum value, so the pages must stay consecutive in
// ExpeditionUIType. Stopping at QuestExecution keeps the cast from producing a value beyond the
// last page.
void UIExpeditionPopupWindow::OnClickRightBtn() {
    if (currUIType == ExpeditionUIType::QuestExecution) return;
    if (currUIType == ExpeditionUIType::Normal && zoneData->GetStarCount() == 0) return;
    currUIType = static_cast<ExpeditionUIType>(static_cast<int>(currUIType) + 1);
    UpdateUI(true);
}

// Mirror of OnClickRightBtn: QuestInfo is the lowest page, and stopping there keeps the value from
// dropping below it.
void UIExpeditionPopupWindow::OnClickLeftBtn() {
    if (currUIType == ExpeditionUIType::QuestInfo) return;
    currUIType = static_cast<ExpeditionUIType>(static_cast<int>(currUIType) - 1);
    UpdateUI(true);
}

void UIExpeditionPopupWindow::OnClickBtnShortCut() {
    currUIType = ExpeditionUIType::QuestExecution;
    UpdateUI(true);
}

// The index selects one of three pivots directly, so it must be 0, 1 or 2.
void UIExpeditionPopupWindow::ShowStarTooltip(int index) {
    const Handle<Node> pivots[] = {tooltipPivot01, tooltipPivot02, tooltipPivot03};
    if (const auto tooltip = ShowWindow<UIToolTipPopupWindow>()) {
        tooltip->SetData(pivots[index], eToolTipType::ExpeditionStar, "", "");
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The sale pages

int UIExpeditionPopupWindow::SaleMission() const {
    return zoneData->GetStarCount() < 2 ? SellItemQuestIndex : SellFishQuestIndex;
}

// Null means either that the index lies outside the list or that the row is a mere kind which the
// user does not own. Callers treat both as having no fish to send or sell.
Ref<NetFishData> UIExpeditionPopupWindow::ChosenFish() const {
    if (selectedFishIndex < 0 || selectedFishIndex >= std::ssize(uiFishList)) return nullptr;
    return uiFishList[selectedFishIndex].netFishData;
}

// The item page has no use for the fish list, so the scroll node is switched off and no rebuild is
// asked for.
void UIExpeditionPopupWindow::OnClickOpenSellItemPopup() {
    SetShown(subPopupRoot, true);
    SetShown(itemInputUIObj, true);
    if (fishScroll) fishScroll->GetNode()->SetActive(false);
    UpdateExecutionUI(false);
}

// Asks for a rebuild because the shared list still holds the dispatch candidates, picked by grade,
// whereas this page needs a family.
void UIExpeditionPopupWindow::OnClickOpenSellFishPopup() {
    SetShown(subPopupRoot, true);
    SetShown(sellFishUIObj, true);
    UpdateExecutionUI(true);
}

void UIExpeditionPopupWindow::OnClickCloseSubPopup() {
    SetShown(subPopupRoot, false);
    SetShown(sellFishUIObj, false);
    SetShown(itemInputUIObj, false);
    // The fish sale replaces the list with its own candidates, so the dispatch list has to be
    // rebuilt here. Otherwise a later send would look up its index among fish picked for sale.
    UpdateNormalUI(true);
}

// The star count decides which page is drawn, through SaleMission, and not the button that was
// pressed. Object_Type_ID changes meaning with it: a fish family in the fish mission, an item id
// in the item mission.
void UIExpeditionPopupWindow::UpdateExecutionUI(bool refresh) {
    const int mission = SaleMission();
    const auto quest = zoneData->GetQuestData(mission);
    if (!quest) return;
    if (mission == SellFishQuestIndex) {
        if (refresh) {
            uiFishList.clear();
            const Action<Handle<Item_WmFishSelect>> choose(this, [this](Handle<Item_WmFishSelect> cell) {
                if (cell && cell->itemData) selectedFishIndex = cell->itemData->index;
                UpdateExecutionUI(false);
            });
            for (const auto& fish : userDB->userHouseModel->user_FishDataList) {
                const auto row = fish->GetFishData();
                // Family is what counts here; neither growth level nor rank is checked, so this
                // list can hold fish that the dispatch page leaves out.
                if (!row || fish->eStatus != Protocol::Fish::WORLD || row->family != quest->Object_Type_ID) continue;
                uiFishList.push_back(
                    {.popupMode = Mode::expeditionFish, .fishData = row, .netFishData = fish, .clickAction = choose});
            }
            // Taken before the kinds of the family are added as placeholders, for the same reason
            // as hasActiveFish on the dispatch page.
            const bool owned = !uiFishList.empty();
            if (!owned) {
                for (const auto& kind : Framework::GetTable<FishTable>()->GetFamily(quest->Object_Type_ID)) {
                    uiFishList.push_back({.popupMode = Mode::expeditionFish, .fishData = kind});
                }
            }
            SortByRankThenId(uiFishList);
            // Can only happen when the fish table has no kind of the wanted family, since the
            // fallback would have added one.
            if (uiFishList.empty()) {
                fishScroll->GetNode()->SetActive(false);
                selectedFishIndex = 0;
            } else {
                if (selectedFishIndex >= std::ssize(uiFishList)) selectedFishIndex = 0;
                FillList(owned);
            }
            // Written after FillList, which leaves the notice alone when the fish are not owned.
            if (!owned) {
                fishEmptyText->SetText(
                    LocalString::Get("MessageExpeditionSellImpossibleNotice", FamilyName(quest->Object_Type_ID)));
            }
        } else if (fishScroll) {
            for (const auto& cell : fishScroll->Cells()) {
                if (const auto item = cell->GetComponent<Item_WmFishSelect>()) item->UpdateUI();
            }
        }
        SetShown(sellFishUIObj, true);
        sellFishAccCountText->SetText(LocalString::Get("UiPopupExpeditionSellAllCount", zoneData->GetSellFishCount()));
        const int progress = zoneData->GetQuestProgress(SellFishQuestIndex);
        sellFishProgressText->SetText(STD::Format("{0}/{1}", progress, quest->Object_Count));
        // The check avoids dividing by a zero count, and the cast avoids integer division: 3 of 12
        // fills 0.25 of the gauge, where plain integers would give 0.
        sellCountGauge->SetFillAmount(quest->Object_Count > 0 ? static_cast<float>(progress) / quest->Object_Count : 0);
        SetShown(sellCompleteMark, progress >= quest->Object_Count);
        const int rewardID = zoneData->tableData.Sell_Reward_ID;
        const auto reward = itemTable->GetData(rewardID);
        rewardText->SetText(STD::Format("{0} {1}", LocalString::Get("UiPopupExpeditionSellRewardText"),
                                        reward ? LocalString::Get(reward->nameCode) : std::string()));
        rewardImage->SetSprite(NN::GUI::GetIconSpriteByItemID(rewardID));
        const auto chosen = ChosenFish();
        SetShown(sellFishDisableCover, !chosen);
        // The reward depends on the growth level of the chosen fish; without one, the amount for
        // level 1 is shown as a preview.
        rewardCountText->SetText(STD::Format("{0} {1}", LocalString::Get("UiPopupExpeditionSellRewardText"),
                                             zoneData->GetSellRewardCount(chosen ? chosen->GrowthLevel : 1)));
        return;
    }
    SetShown(itemInputUIObj, true);
    const int item = quest->Object_Type_ID;
    sellItemImage->SetSprite(NN::GUI::GetIconSpriteByItemID(item));
    const int progress = zoneData->GetQuestProgress(SellItemQuestIndex);
    sellItemProgress->SetText(STD::Format("{0}/{1}", progress, quest->Object_Count));
    sellItemGauge->SetFillAmount(quest->Object_Count > 0 ? static_cast<float>(progress) / quest->Object_Count : 0);
    const int held = StoredCount(userDB, item);
    itemHoldCount->SetText(STD::Format("{0}{1}", LocalString::Get("UiPopupExpeditionSellPossesionText"),
                                       LocalString::Get("UiPopupExpeditionSellRewardCount", held)));
    // The cover does more than dim the button: OnClickSellItemBtn returns at once while it is
    // active.
    SetShown(sellItemDisableCover, held == 0);
    fishEmptyText->SetText(held == 0 ? LocalString::Get("UiPopupExpeditionLackNotice") : std::string());
}

void UIExpeditionPopupWindow::OnClickSellItemBtn() {
    // The cover doubles as a lock. It is up when nothing is held and is raised again below once a
    // click is accepted, so a second click has no effect until the page is redrawn.
    if (sellItemDisableCover && sellItemDisableCover->IsActiveSelf()) return;
    const auto quest = zoneData->GetQuestData(SellItemQuestIndex);
    if (!quest) return;
    const int item = quest->Object_Type_ID;
    // Counts the storage again because it may have changed since the page was drawn and the cover
    // set.
    if (StoredCount(userDB, item) < 1) {
        ExpeditionNotice(uiEventInteractiveSystem, LocalString::Get("UiPopupExpeditionLackNotice"));
        return;
    }
    SetShown(sellItemDisableCover, true);
    if (!targetScrollAction) return;
    // Copied into a local for the callbacks, because zoneData may point to another zone by the
    // time the map has finished scrolling.
    const int zoneID = zoneData->tableData.ID;
    // The sale runs in steps: the map scrolls to the zone, the input window opens, and its hiding
    // queues the packet for one item. If the input window cannot be opened, nothing is sent.
    targetScrollAction(zoneID, {this, [this, zoneID, item] {
                                    const auto row = itemTable->GetData(item);
                                    const auto input = ShowWindow("UIWMItemInputWindow", {row ? row->iconID : 0});
                                    const auto sell = [this, zoneID](Handle<PopupUI>) {
                                        QueuePacket<ExpeditionSellItemSendPacket>(static_cast<int16_t>(zoneID), 1);
                                        SetShown(subPopupRoot, false);
                                        SetShown(itemInputUIObj, false);
                                    };
                                    if (input) input->AddHideAction({this, sell});
                                }});
}

void UIExpeditionPopupWindow::OnClickSellFishBtn() {
    const auto quest = zoneData->GetQuestData(SellFishQuestIndex);
    if (!quest) return;
    // Held by reference through the whole chain below, so a new choice or a rebuilt list in the
    // meantime cannot change which fish is sold.
    const auto fish = ChosenFish();
    if (!fish) {
        ExpeditionNotice(uiEventInteractiveSystem,
                         LocalString::Get("MessageExpeditionSellImpossibleNotice", FamilyName(quest->Object_Type_ID)));
        return;
    }
    if (!targetScrollAction) return;
    const int zoneID = zoneData->tableData.ID;
    // Same chain as the item sale with a warning put in between: the map scrolls, the user
    // confirms, the input window opens, and its hiding queues the packet.
    targetScrollAction(zoneID, {this, [this, zoneID, fish] {
                                    const auto sellAfterInput = [this, zoneID, fish](Handle<PopupUI>) {
                                        QueuePacket<ExpeditionSellFishSendPacket>(static_cast<int16_t>(zoneID),
                                                                                  std::vector<int>{fish->fishUID});
                                        SetShown(subPopupRoot, false);
                                        SetShown(sellFishUIObj, false);
                                    };
                                    AskYesNo(LocalString::Get("UiPopupExpeditionSellWarning"),
                                             {this,
                                              [this, fish, sellAfterInput] {
                                                  const auto row = fish->GetFishData();
                                                  const auto input =
                                                      ShowWindow("UIWMItemInputWindow", {row ? row->iconID : 0});
                                                  if (input) input->AddHideAction({this, sellAfterInput});
                                              }},
                                             LocalString::Get("UiPopupExpeditionWarning"));
                                }});
}

// The checks run from the zone to the user, and the first that fails gives the message: zone busy
// or reward waiting, then no suitable fish, then no ticket. The zone's own ticket is spent
// directly, the map-wide one only after a question.
void UIExpeditionPopupWindow::OnClickBtnSendFish() {
    // Zero stands for no ticket at all, which works as long as no ticket has item id 0.
    const int useItem = TicketToUse(*zoneData, 0);
    const auto status = zoneData->GetStatus();
    if (status == Tour || status == Reward) {
        ShowMessage(LocalString::Get("AlertMessageExpeditionNotStart1"));
    } else if (!hasActiveFish) {
        ShowMessage(LocalString::Get("UiPopupExpeditionCondition", 1, zoneData->tableData.Expedition_Zone_Grade));
    } else if (useItem == 0) {
        ShowMessage(LocalString::Get("AlertPopupNotEnoughMapDesc"));
    } else if (useItem == mapItemID) {
        AskYesNo(LocalString::Get("AlertPopupExpeditionGrobalticketUseDesc"), {this, [this] { Send(mapItemID); }});
    } else {
        Send(useItem);
    }
}

// Queues the dispatch, announces it and closes the window without waiting for the server; the
// reply is handled later by the packet's callback.
void UIExpeditionPopupWindow::Send(int useItem) {
    const auto fish = ChosenFish();
    if (!fish) return;
    // A local copy, so the reply reaches the caller who started this dispatch even if SetData has
    // stored another callback since.
    const PacketAction reply = callback;
    // Zone and item ids are narrowed to 16 bits for the packet, so both must stay at or below
    // 32767.
    QueuePacket<ExpeditionStartSendPacket>(fish->fishUID, static_cast<int16_t>(zoneData->tableData.ID),
                                           static_cast<int16_t>(useItem), false,
                                           PacketAction(this, [this, reply](const Ref<NetRecvPacket>& packet) {
                                               // The caller's handler goes first, so that the
                                               // redraw picks up whatever it has stored from the
                                               // packet.
                                               if (reply) reply(packet);
                                               UpdateUI(true);
                                           }));
    const auto row = fish->GetFishData();
    ExpeditionNotice(uiEventInteractiveSystem, LocalString::Get("UiPopupExpeditionStart", zoneData->GetAreaName(),
                                                                row ? LocalString::Get(row->nameCode) : std::string()));
    Hide();
}

// The count starts at one and the animators at zero, so the second star plays animator 1. Stopping
// the window's routines first keeps two star animations from overlapping.
void UIExpeditionPopupWindow::BeginStarAnimation(int count, Action<> action) {
    StopAllRoutines();
    StartRoutine(StarAnimation(count - 1, std::move(action)));
}

// An index without an animator, such as -1 from a count of 0, skips the wait but still redraws and
// runs the action, so a caller waiting on it is not left hanging.
Routine UIExpeditionPopupWindow::StarAnimation(int index, Action<> action) {
    const auto animator = index >= 0 && index < std::ssize(starOnAnimator) ? starOnAnimator[index] : nullptr;
    if (animator) {
        animator->GetNode()->SetActive(true);
        while (animator->CurrentState().normalizedTime < 1) co_await NextFrame();
    }
    // Redraws before the action runs, which hides the animation node and shows the star as earned
    // by the time the caller continues.
    UpdateUI(true);
    if (action) action();
}

// ---------------------------------------------------------------------------------------------------------------
// The compact dispatch window

NEROVA_DESCRIBE(ExpeditionMainPopup,
                FIELDS(titleText, timeText, rewardGridRoot, uiItemIconTemplate, costImage, tierIcon, costText,
                       buyButtonImage, sendText, worldMapUI, mainObjectRoot, messageBoxRoot),
                METHODS(OnClickBtnSendFish));
NEROVA_COMPONENT(ExpeditionMainPopup);

void ExpeditionMainPopup::SetData(int zoneID, PacketAction reply) {
    SetShown(mainObjectRoot, true);
    SetShown(messageBoxRoot, false);
    callback = std::move(reply);
    expeditionTable = Framework::GetTable<ExpeditionZoneTable>();
    userDB = UserDB();
    zoneData = expeditionTable->GetData(zoneID);
    sendText->SetText(LocalString::Get("UiPopupExpeditionFishSend"));
    // A fish chosen for an earlier zone must not carry over; the user has to pick again through
    // SelectFish.
    netFishData = nullptr;
    UpdateUI();
}

// Passing null clears the choice, which greys the send button and makes a click show the condition
// notice instead.
void ExpeditionMainPopup::SelectFish(const Ref<NetFishData>& fish) {
    netFishData = fish;
    UpdateUI();
}

// Lasts until the next UpdateUI, which brings the main part back and hides the message.
void ExpeditionMainPopup::SetMessageBox() {
    SetShown(mainObjectRoot, false);
    SetShown(messageBoxRoot, true);
}

void ExpeditionMainPopup::ReturnPool() {
    ReturnIcons(uiItemIconList);
}

void ExpeditionMainPopup::UpdateUI() {
    if (!zoneData) return;
    // Placed after the zone check, so a call without a zone leaves the icons already shown in
    // place.
    ReturnPool();
    SetShown(mainObjectRoot, true);
    SetShown(messageBoxRoot, false);
    if (buyButtonImage) buyButtonImage->SetGrey(netFishData && zoneData->IsEnoughTicket(true) ? 0.0f : 1.0f);
    titleText->SetText(zoneData->GetAreaName());
    timeText->SetText(DateTimeUtil::ConvertSecToRemainingTime(zoneData->tableData.Expedition_Time, false, false));
    if (tierIcon) tierIcon->SetSprite(NN::GUI::GetExpeditionGradeImage(zoneData->tableData.Expedition_Zone_Grade));
    // The cost row is filled as the zone's dispatch window fills its own: left as it stands it would show a blank
    // icon and a dash beside the send button.
    const int ticket = TicketToUse(*zoneData, zoneData->tableData.Ticket_Item_ID);
    if (costImage) costImage->SetSprite(NN::GUI::GetIconSpriteByItemID(ticket));
    if (costText) costText->SetText(std::to_string(zoneData->tableData.Ticket_Item_Count));
    uiItemIconList = AddRewardIcons(*zoneData, rewardGridRoot, templateName);
}

// Unlike the zone window, this one spends the map-wide ticket without asking and stays open after
// sending.
void ExpeditionMainPopup::OnClickBtnSendFish() {
    if (!zoneData) return;
    if (!netFishData) {
        ExpeditionNotice(LocalString::Get("UiPopupExpeditionCondition", 1, zoneData->tableData.Expedition_Zone_Grade));
        return;
    }
    // Here -1 marks the lack of a ticket, where the zone window uses 0; the test below has to
    // match the value passed.
    const int useItem = TicketToUse(*zoneData, -1);
    if (useItem == -1) {
        ExpeditionNotice(LocalString::Get("AlertPopupNotEnoughItem"));
        return;
    }
    // Copied for the same reason as in the zone window: a later SetData may replace the callback
    // before the reply comes.
    const PacketAction reply = callback;
    QueuePacket<ExpeditionStartSendPacket>(netFishData->fishUID, static_cast<int16_t>(zoneData->tableData.ID),
                                           static_cast<int16_t>(useItem), false,
                                           PacketAction(this, [this, reply](const Ref<NetRecvPacket>& packet) {
                                               if (reply) reply(packet);
                                               UpdateUI();
                                           }));
}

// ---------------------------------------------------------------------------------------------------------------
// One travelling fish

NEROVA_DESCRIBE(ExpeditionFishInfoPopup,
                FIELDS(rewardButtonObject, sendButtonObject, titleText, timeTitleText, remainTimeText, costText,
                       gaugeImage, tierImage, worldMapUI, fishRoot, fishScale),
                METHODS(OnClickBtnCompleteRequest, OnClickBtnRewardRequest));
NEROVA_COMPONENT(ExpeditionFishInfoPopup);

// The entry is copied into the window, so UpdateUI can run again later without the caller passing
// it once more.
void ExpeditionFishInfoPopup::SetData(const UIItemTourFish::UIFishSelectData& entry) {
    userDB = UserDB();
    zoneTable = Framework::GetTable<ExpeditionZoneTable>();
    creationSystem = Framework::GetGameSystem<FishCreationSystem>();
    selectData = entry;
    UpdateUI();
}

// Draws one of two states. A finished trip shows the reward button and a full gauge; a running one
// shows the remaining time, the price for finishing at once and a gauge that moves.
void ExpeditionFishInfoPopup::UpdateUI() {
    if (!selectData || !selectData->expeditionData) return;
    const auto& record = selectData->expeditionData->expedition;
    // May be null if the user no longer has the fish; the name then stays empty and CreateFish is
    // given no row.
    const auto fish = userDB->userHouseModel->GetFishData(record.fishuid());
    zoneData = zoneTable->GetData(record.expeditionid());
    if (!zoneData) return;
    titleText->SetText(zoneData->GetAreaName());
    if (tierImage) tierImage->SetSprite(NN::GUI::GetExpeditionGradeImage(zoneData->tableData.Expedition_Zone_Grade));
    CreateFish(fish);
    // The exact end tick already counts as finished, matching the loop in Gauge, which runs only
    // while the time is below it.
    if (ServerNow() >= record.endtimetick()) {
        SetShown(rewardButtonObject, true);
        SetShown(sendButtonObject, false);
        SetShown(remainTimeText ? remainTimeText->GetNode() : nullptr, false);
        gaugeImage->SetFillAmount(1);
        return;
    }
    remainTimeText->SetServerEndTime(record.endtimetick());
    const auto row = fish ? fish->GetFishData() : nullptr;
    timeTitleText->SetText(row ? LocalString::Get(row->nameCode) : std::string());
    // The table gives seconds and the record ticks, so the duration is converted to ticks.
    // Widening to 64 bits before multiplying keeps the product from overflowing an int.
    expeditionTotalTime = int64_t{zoneData->tableData.Expedition_Time} * UIExpeditionFishInfoWindow::kTicksPerSecond;
    SetShown(rewardButtonObject, false);
    SetShown(sendButtonObject, true);
    SetGaugeAndCost();
    // UpdateUI may run again for another fish, so the old routine is stopped first; otherwise two
    // of them would write to the same gauge, each for its own end time.
    StopRoutine(m_Gauge);
    m_Gauge = StartRoutine(Gauge(record.endtimetick()));
}

void ExpeditionFishInfoPopup::SetGaugeAndCost() {
    const auto& record = selectData->expeditionData->expedition;
    const int64_t remaining = record.endtimetick() - ServerNow();
    if (expeditionTotalTime > 0) {
        // Fills as the trip goes on: with a quarter of the time left the gauge stands at 0.75. The
        // division is done in double because a float cannot hold large tick counts exactly.
        gaugeImage->SetFillAmount(1 - static_cast<float>(static_cast<double>(remaining) / expeditionTotalTime));
    }
    // The remaining time goes in as ticks, the full duration as the table's seconds.
    costText->SetText(
        std::to_string(NN::Util_GameMath::CalculateSkipCash(remaining, zoneData->tableData.Expedition_Time)));
}

// Refreshes gauge and price once a second and ends by itself at the end tick. It does not swap the
// buttons; that happens in UpdateUI.
Routine ExpeditionFishInfoPopup::Gauge(int64_t endTick) {
    while (ServerNow() < endTick) {
        SetGaugeAndCost();
        co_await Seconds(1);
    }
}

void ExpeditionFishInfoPopup::CreateFish(const Ref<NetFishData>& fish) {
    // The old model is destroyed first, since each UpdateUI makes a new one and they would pile up
    // under fishRoot.
    if (fishObject) fishObject->Destroy();
    fishObject = MakeWindowFish(fish ? fish->GetFishData() : nullptr, fishRoot, fishScale, Vector3(-5, -20, 0));
    if (!fishObject) return;
    // The model gets the canvas's sorting order so that it is drawn in step with the window, or 0
    // if there is no canvas.
    DressWindowFish(fishObject->GetComponentInChildren<MeshRenderer>(true), canvas ? canvas->SortingOrder() : 0,
                    creationSystem);
}

void ExpeditionFishInfoPopup::OnClickBtnCompleteRequest() {
    if (!selectData || !selectData->expeditionData || !zoneData) return;
    const auto& record = selectData->expeditionData->expedition;
    // Worked out again from the current server time, so it can be lower than the price on screen,
    // which is up to a second old.
    const int cost =
        NN::Util_GameMath::CalculateSkipCash(record.endtimetick() - ServerNow(), zoneData->tableData.Expedition_Time);
    // Cash equal to the price is enough: 50 against a cost of 50 goes through, 49 does not.
    if (userDB->account->userCash < cost) {
        ExpeditionNotice(LocalString::Get("AlertPopupNotEnoughCash"));
        return;
    }
    // Hidden before the packet is queued, so a second press cannot ask for the same completion
    // again.
    SetShown(sendButtonObject, false);
    QueuePacket<ExpeditionCompleteSendPacket>(static_cast<int16_t>(record.expeditionid()));
}

void ExpeditionFishInfoPopup::OnClickBtnRewardRequest() {
    if (!selectData || !selectData->expeditionData) return;
    // Taken away at once for the same reason, so that the reward is requested once per display of
    // the button.
    SetShown(rewardButtonObject, false);
    QueuePacket<ExpeditionRewardSendPacket>(
        static_cast<int16_t>(selectData->expeditionData->expedition.expeditionid()));
}

NEROVA_COMPONENT(UIExpeditionGachaPopup);

}  // namespace Game
