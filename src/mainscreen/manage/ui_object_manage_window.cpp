/*
 * Runs the management window that lists a player's fish, event fish, decorations and ETC objects
 * on tabs. Opening builds row records from the tables and the player's own data, and SetTapData
 * then hands the records of the chosen tab to its list, so the records have to be built first. The
 * name of the current toggle's node decides which tab that is, and _toggleType keeps the kind for
 * later clicks on cells. Server replies and sorting rebuild the fish records the same way. Where
 * the account system is absent, several methods work on the player's models directly instead.
 */
#include "mainscreen/manage/ui_object_manage_window.h"

#include <algorithm>
#include "data/account/user_account_system.h"
#include "features/events/noti/noti_point_system.h"

#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/events/tables/event_table.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_collection_table.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_price_table.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/etc_data.h"
#include "features/production/windows/result/reward_result.h"
#include "features/production/windows/result/ui_itemresult_window.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/logger.h"
#include "framework/util/std.h"
#include "mainscreen/info_popup_category.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using InnerItem = UIObjectMngFishInnerItem::fishInnerItemData;
using CellKind = UIObjectMngFishInnerItem::buildingItemType;

// Family ids from 1000 up go to the event tab's records: 999 makes an ordinary row, 1000 an event
// row. The counts without the account system use IsEventFish instead, which asks the event table
// about a single fish, so the two have to agree for rows and counts to match.
constexpr int kFirstEventFamily = 1000;
constexpr int kRowLength = 5;
// Turns the whole-number display version of the game constants into the scale of Version_Check: a
// constant of 120 is compared as 1.2.
constexpr float kVersionScale = 0.01f;

bool IsEventFish(int fishID) {
    const auto events = Framework::RequireTable<EventTable>();
    return events->IsEventFish(fishID);
}

}  // namespace

NEROVA_DESCRIBE(UIObjectManageWindow,
                FIELDS(fishScroll, fishScroll_Event, decoScroll, etcScroll, leftContents, _toggleGruop, sortingBtnObj,
                       title, subjectCount, totalCount, subtitle, m_txtFamilyTierSort, longPressPopup,
                       longPressPopupCount, ToWorldButtonMask, ToShelterButtonMask, longPressLeftButton,
                       longPressRightButton, longPressCloseButton, fishAirCount),
                METHODS(OnClickBtnClose, OnToggleChange, OnClickBtnFamilyTierSort, OnClickOutall,
                        OnClickSendFishToWorld, OnClickSendFishToShelter, closeLongPressPopup, OnClickBuildingSet));
NEROVA_COMPONENT(UIObjectManageWindow);

// ---------------------------------------------------------------------------------------------------------------
// Showing and hiding

void UIObjectManageWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gameEntitySystem = Framework::GetGameSystem<GameEntitySystem>();
    // Both handles are set to the same network system here.
    netSystem = gameNetSystem = GameNetworkSystem::Get();
    // This may be null. The methods below test it and then either skip the step or fall back to
    // the player's models.
    userAccount = UserAccountSys();
}

// Also fetches the UI bus, which the other methods test before they send on it, since it is not
// set by _OnInitialize.
void UIObjectManageWindow::AddEventListener() {
    uiEventInteractiveSystem = UIBus();
    Listen(&UIEvent::Event_CloseSellFish, &UIObjectManageWindow::OnCloseSellFish);
    Listen(&UIEvent::Event_OpenFishManagePopup, &UIObjectManageWindow::OnOpenFishManage);
    // The drag events belong to the input system, so they are listened to only when that system's
    // events exist.
    if (InputEvents()) {
        Listen(&GameUserInputSystem::Event::Event_OnUIInputBeginDrag, &UIObjectManageWindow::OnBeginDrag);
        Listen(&GameUserInputSystem::Event::Event_OnUIInputDrag, &UIObjectManageWindow::OnDrag);
        Listen(&GameUserInputSystem::Event::Event_OnUIInputEndDrag, &UIObjectManageWindow::OnEndDrag);
    }
    ListenFor<FishMoveAllRecvPacket>(&UIObjectManageWindow::OnMoveAll);
    ListenFor<FishListRecvPacket>(&UIObjectManageWindow::OnReciveFishList);
    ListenFor<FishCollectionRewardRecvPacket>(&UIObjectManageWindow::OnEventNet_Result);
}

// The first value is the index of the tab among the toggle group's children, 0 if absent. The
// second is the family the list should start at, where 0 means the top. An index outside the
// children leaves the toggle of the previous opening in place.
void UIObjectManageWindow::Open(const Values& values) {
    PopupUI::Open(values);
    const int tab = values.Has(0) ? values.Get<int>(0) : 0;
    m_nScrollStartFamilyID = values.Has(1) ? values.Get<int>(1) : 0;
    if (_toggleGruop) {
        const auto children = _toggleGruop->GetNode()->Children();
        if (tab >= 0 && tab < std::ssize(children)) {
            // _toggle is set before the toggle is switched on, so an OnToggleChange raised by the
            // switch finds the current tab already on and returns without filling the lists from
            // records not yet rebuilt.
            _toggle = children[tab]->GetComponent<NRVWToggle>();
            if (_toggle) _toggle->SetToggleOn(true);
        }
    }
    if (longPressPopup) longPressPopup->SetActive(false);
    SetSortLabel();
    // These three calls come before SetTapData, which reads the row records and also the formatted
    // deco and ETC counts they leave behind.
    FishDataInit();
    DecoDataInit();
    EtcDataInit();
    SetTapData();
    m_isClickFishDetailInfo = false;
}

// The population is brought up to date before the event goes out, so listeners to UpdateFishData
// read the new figure.
void UIObjectManageWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (userAccount) userAccount->UpdatePopulation();
    if (uiEventInteractiveSystem) uiEventInteractiveSystem->Send_UpdateUIEvent(Define_UI::eMenu::UpdateFishData);
}

void UIObjectManageWindow::OnClickBtnClose() {
    PopupUI::OnClickBtnClose();
    if (longPressPopup) longPressPopup->SetActive(false);
    if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(true);
    if (uiEventInteractiveSystem) uiEventInteractiveSystem->Send_HudActiveEvent(true);
    // Opening a fish's detail also closes this window through here, with the flag set. The new and
    // reward marks are then kept; they are cleared on an ordinary close.
    if (!m_isClickFishDetailInfo) {
        if (const auto marks = NotiPointSystem::Get()) {
            marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::NewFishType, false);
            marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::FishFamilyReward, false);
            marks->NotiPointSystemEvent()->Send_NotiFishNewPoint();
        }
    }
}

void UIObjectManageWindow::SetSortLabel() {
    if (!m_txtFamilyTierSort) return;
    m_txtFamilyTierSort->SetText(LocalString::Get(
        m_eCurFamilyTierSort == eFamilyTierSort::Asc ? "UiPopUpFishManageSortTier2" : "UiPopUpFishManageSortTier1"));
}

// ---------------------------------------------------------------------------------------------------------------
// Records

void UIObjectManageWindow::SortFamilies(std::vector<int>& familyIDs, eFamilyTierSort order) {
    const auto collections = Framework::RequireTable<FishCollection_Table>();
    // The order of a family, or nothing. Families without a row sort after the others, so that the comparison stays
    // a strict weak order whatever the table holds.
    const auto orderOf = [&](int familyID) -> std::optional<int> {
        const auto row = collections->GetData(familyID);
        if (!row) {
            Logger::Error("cant find data in FishCollection TABLE : ID - {0}", familyID);
            return std::nullopt;
        }
        return row->Family_Order;
    };
    // The keys are looked up once before sorting, so a family without a row is logged once per
    // sort and not at each comparison.
    std::vector<std::pair<std::optional<int>, int>> keyed;
    for (const int id : familyIDs) keyed.emplace_back(orderOf(id), id);
    // A family without a row goes last in both directions: orders 3, none, 1 become 3, 1, none
    // when descending and 1, 3, none when ascending. Two without a row compare as equal, and the
    // stable sort keeps them, like families of equal order, in their earlier sequence.
    std::stable_sort(keyed.begin(), keyed.end(), [order](const auto& a, const auto& b) {
        if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
        return order == eFamilyTierSort::Desc ? *a.first > *b.first : *a.first < *b.first;
    });
    for (size_t index = 0; index < keyed.size(); ++index) familyIDs[index] = keyed[index].second;
}

// Rebuilds the records of both fish tabs, one row per family however many fish it has. It changes
// only the records; a list on screen shows them after SettingContent.
void UIObjectManageWindow::FishDataInit() {
    fishObjectData.clear();
    fishObjectData_Event.clear();
    const auto fishes = Framework::RequireTable<FishTable>();
    // The table's own list takes the order, so it keeps the one chosen here last.
    std::vector<int>& families = fishes->GetFamilyIDList();
    SortFamilies(families, m_eCurFamilyTierSort);
    const auto house = UserHouse();
    for (const int familyID : families) {
        const bool isEvent = familyID >= kFirstEventFamily;
        RowData row{.m_eObjectType = isEvent ? ToggleType::Fish_Event : ToggleType::Fish, .m_nFamilyID = familyID};
        int position = 0;
        for (const auto& fish : fishes->GetFamily(familyID)) {
            // A fish counts as had when one is in the player's list now or when the house's
            // isHavedFish says so, so either source alone is enough to mark the cell.
            const bool owned = std::ranges::any_of(house->user_FishDataList,
                                                   [&](const Ref<NetFishData>& mine) { return mine->TID == fish->id; });
            // 1 to 5, then 0, and round again.
            position = (position + 1) % (kRowLength + 1);
            row.afishData.push_back({.TID = fish->id,
                                     .PosNum = position,
                                     .isHave = owned || house->isHavedFish(fish->id),
                                     .type = CellKind::None});
        }
        (isEvent ? fishObjectData_Event : fishObjectData).push_back(std::move(row));
    }
}

// Cuts the ids into rows of five and fills in what the player owns: 12 ids give rows of 5, 5 and
// 2. The counts are added to total and stored, so the caller passes them in as 0. Unlike the fish
// cells, PosNum here runs from 0 to 4.
std::vector<UIObjectManageWindow::RowData> UIObjectManageWindow::LayOutRows(const std::vector<int>& ids,
                                                                            ToggleType type, int& total, int& stored) {
    std::vector<RowData> rows;
    const auto& placed = UserMap()->userMapDataModel_Dic;
    const auto itemType = type == ToggleType::Deco ? CellKind::Deco : CellKind::Etc;
    for (size_t index = 0; index < ids.size(); ++index) {
        // Index 0 opens the first row, so rows.back() below has a row to return; with no ids the
        // loop does not run and the result is empty.
        if (index % kRowLength == 0) rows.push_back({.m_eObjectType = type});
        InnerItem item{.TID = ids[index], .PosNum = static_cast<int>(index % kRowLength), .type = itemType};
        if (placed.ContainsKey(ids[index])) {
            const auto& records = placed.Get(ids[index]);
            item.isHave = true;
            // Records not in the world are the ones in storage. With three copies, one of them
            // placed, Count is 2, total grows by 3 and stored by 2. An object whose copies are all
            // placed still has isHave set, with a Count of 0.
            item.Count =
                static_cast<int>(std::ranges::count_if(records, [](const auto& record) { return !record->isWorld; }));
            total += static_cast<int>(records.size());
            stored += item.Count;
        }
        rows.back().afishData.push_back(item);
    }
    return rows;
}

void UIObjectManageWindow::DecoDataInit() {
    const auto buildings = Framework::RequireTable<Building_Table>();
    std::vector<int> ids;
    const float version = static_cast<float>(GameConstant(eConstantType::Deco_Display_Version)) * kVersionScale;
    for (const auto& deco : buildings->GetDecoContainer().Values()) {
        // Decorations of a later version than the display version are left out of the ids, so
        // copies of them are missing from both counts as well.
        if (deco->Version_Check <= version) ids.push_back(deco->id);
    }
    int total = 0;
    int stored = 0;
    decoObjectData = LayOutRows(ids, ToggleType::Deco, total, stored);
    DecoTotalCount = STD::Thound_Format(total);
    DecoStorageCount = STD::Thound_Format(stored);
}

void UIObjectManageWindow::EtcDataInit() {
    const auto buildings = Framework::RequireTable<Building_Table>();
    std::vector<int> ids;
    // ETC objects have no version test, so the whole container is laid out.
    for (const auto& etc : buildings->GetETCContainer().Values()) ids.push_back(etc->id);
    int total = 0;
    int stored = 0;
    etcObjectData = LayOutRows(ids, ToggleType::Etc, total, stored);
    EtcTotalCount = STD::Thound_Format(total);
    EtcStorageCount = STD::Thound_Format(stored);
}

// Takes the highest population among the player's farmland prices and shows it in the guide text.
// Without farmland, or without a price row for it, the figure is 0.
void UIObjectManageWindow::InitMinimumPopulation() {
    const auto prices = Framework::RequireTable<Building_Price_Table>();
    int highest = 0;
    for (const auto& [buildingID, records] : UserMap()->userMapDataModel_Dic) {
        const bool isField = std::ranges::any_of(
            records, [](const auto& record) { return record->buildingType == eBuildingType::Farmland; });
        if (!isField) continue;
        // The number of copies of the building serves as the level: three records under one id
        // look up the price row of level 3.
        const auto price = prices->GetPricedataWithLevel(buildingID, static_cast<int>(records.size()));
        if (price) highest = std::max(highest, price->population);
    }
    minimunPopulation = highest;
    if (subtitle) subtitle->SetText(LocalString::Get("UiPopupFishManageGuide", minimunPopulation));
}

// ---------------------------------------------------------------------------------------------------------------
// Tabs and lists

void UIObjectManageWindow::SetTapData() {
    if (longPressPopup) longPressPopup->SetActive(false);
    for (const auto& list : {fishScroll, decoScroll, etcScroll}) {
        if (list) list->ClearCells();
    }
    const std::string name = _toggle ? _toggle->GetNode()->Name() : std::string();
    if (sortingBtnObj) sortingBtnObj->SetActive(name == "Tap_Fish");
    // Passing null hides all four lists, because a list that exists never equals it; the recipe
    // tab uses this.
    const auto showOnly = [&](const Handle<RecycledList>& shown) {
        for (const auto& list : {fishScroll, fishScroll_Event, decoScroll, etcScroll}) {
            if (list) list->GetNode()->SetActive(list == shown);
        }
    };
    // Stands in for the account system's counts. Owned counts every fish of the wanted sort and
    // kinds the different ids among them: fish with ids 3, 3 and 7 give 3 owned and 2 kinds.
    const auto fishCounts = [&](bool event, int& kinds, int& owned) {
        std::vector<int> seen;
        for (const auto& fish : UserHouse()->user_FishDataList) {
            if (IsEventFish(fish->TID) != event) continue;
            ++owned;
            if (std::ranges::count(seen, fish->TID) == 0) seen.push_back(fish->TID);
        }
        kinds = static_cast<int>(seen.size());
    };
    const auto fishes = Framework::RequireTable<FishTable>();
    if (name == "Tap_Fish" || name == "Tap_EvFish") {
        const bool event = name == "Tap_EvFish";
        _toggleType = event ? ToggleType::Fish_Event : ToggleType::Fish;
        showOnly(event ? fishScroll_Event : fishScroll);
        int kinds = 0;
        int owned = 0;
        if (const auto& accounts = userAccount) {
            kinds = event ? accounts->GetHaveEventFishTIDCout() : accounts->GetHaveNomalFishTIDCout();
            owned = event ? accounts->GetEventFishHaveCount() : accounts->GetNomalFishHaveCount();
        } else {
            fishCounts(event, kinds, owned);
        }
        const int all = event ? fishes->GetEventFishCount() : fishes->GetNomalFishCount();
        if (title) title->SetText(LocalString::Get(event ? "UIPopupEventFishManageTitle" : "UiPopupFishManageTitle"));
        if (subjectCount) subjectCount->SetText(LocalString::Get("UiPopupFishManageSubject", kinds, all));
        if (totalCount) totalCount->SetText(LocalString::Get("UiPopupFishManageTotal", owned));
        SettingContent(event ? fishScroll_Event : fishScroll, event ? fishObjectData_Event : fishObjectData);
    } else if (name == "Tap_Recipe") {
        showOnly(nullptr);
    } else if (name == "Tap_Deco") {
        _toggleType = ToggleType::Deco;
        showOnly(decoScroll);
        if (title) title->SetText(LocalString::Get("UiPopupDecoManageTitle"));
        if (subjectCount)
            subjectCount->SetText(LocalString::Get("UiPopupDecoManageSubject", DecoStorageCount, DecoTotalCount));
        // This label is shared by the tabs, so the fish total of an earlier tab is blanked out.
        if (totalCount) totalCount->SetText("");
        SettingContent(decoScroll, decoObjectData);
    } else if (name == "Tap_Build") {
        _toggleType = ToggleType::Etc;
        showOnly(etcScroll);
        if (title) title->SetText(LocalString::Get("UiPopupEtcManageTitle"));
        // The helpers' own window says how many kinds were found; these numbers are the copies in storage and
        // all that are owned, as on the decorations' tab, and read as such.
        if (subjectCount)
            subjectCount->SetText(LocalString::Get("UiPopupEtcManageStored", EtcStorageCount, EtcTotalCount));
        if (totalCount) totalCount->SetText("");
        SettingContent(etcScroll, etcObjectData);
    }
}

// Gives the list its rows and fills it, from the top unless a start family is pending. For a
// family in the fifth row RefillCells gets 4.
void UIObjectManageWindow::SettingContent(const Handle<RecycledList>& list, const std::vector<RowData>& rows) {
    if (!list) return;
    list->SetItems(rows);
    if (m_nScrollStartFamilyID == 0) {
        list->RefillCells();
        return;
    }
    const auto found =
        std::ranges::find_if(rows, [&](const RowData& row) { return row.m_nFamilyID == m_nScrollStartFamilyID; });
    list->RefillCells(static_cast<int>(found - rows.begin()));
    // The start family serves one fill only. Left set, it would make later tab changes and sorts
    // jump back to that family.
    m_nScrollStartFamilyID = 0;
}

// Leaves at once while the current tab's toggle is still on, so a switch counts only when the old
// toggle is off and another is on. With none on, the present tab stays.
void UIObjectManageWindow::OnToggleChange() {
    if (!_toggleGruop) return;
    Handle<NRVWToggle> last;
    for (const auto& child : _toggleGruop->GetNode()->Children()) {
        const auto toggle = child->GetComponent<NRVWToggle>();
        if (!toggle || !toggle->IsOn()) continue;
        if (_toggle && toggle->GetNode()->Name() == _toggle->GetNode()->Name()) return;
        last = toggle;
    }
    if (!last) return;
    _toggle = last;
    SetTapData();
}

// Does nothing unless the ordinary fish list is the one showing. The chosen order is kept in the
// window, and Open does not reset it.
void UIObjectManageWindow::OnClickBtnFamilyTierSort() {
    if (!fishScroll || !fishScroll->GetNode()->IsActiveSelf()) return;
    m_eCurFamilyTierSort = m_eCurFamilyTierSort == eFamilyTierSort::Asc ? eFamilyTierSort::Desc : eFamilyTierSort::Asc;
    SetSortLabel();
    // This rebuilds the event records too, but only the ordinary list is refilled here; the event
    // list takes the new order when its tab is next shown.
    FishDataInit();
    fishScroll->ClearCells();
    SettingContent(fishScroll, fishObjectData);
}

// Only queues the request. Nothing changes on screen until the reply arrives in OnMoveAll.
void UIObjectManageWindow::OnClickOutall() {
    QueuePacket<FishMoveAllReqSendPacket>();
}

void UIObjectManageWindow::OnMoveAll(const Ref<FishMoveAllRecvPacket>&) {
    // The fish entities in the field go first, then the player's list is brought up to date, and
    // the rows are rebuilt from it last. Without the account system a fresh list is requested from
    // the server instead.
    if (const auto creation = Framework::GetGameSystem<FishCreationSystem>()) creation->RemoveEntityNListAll();
    if (userAccount) {
        userAccount->FishListUpdate();
    } else {
        QueuePacket<FishListReqSendPacket>();
    }
    FishDataInit();
}

// ---------------------------------------------------------------------------------------------------------------
// Cells

void UIObjectManageWindow::OnOpenFishManage(const Ref<UIEvent::OpneFishManageData>& data) {
    if (!data || (longPressPopup && longPressPopup->IsActiveSelf())) return;
    // The template's own bindings stay; only what was added at run time goes.
    for (const auto& button : {longPressLeftButton, longPressRightButton, longPressCloseButton}) {
        if (button) button->onClick.Clear();
    }
    // Stored before the long-touch test, so a long touch also changes the selection that the
    // long-press panel and OnClickBuildingSet work with.
    currSelectTid = data->TID;
    if (data->LongTouch) return;
    switch (_toggleType) {
        case ToggleType::Fish:
        case ToggleType::Fish_Event:
            // Has to be set before OnClickBtnClose, which reads it to decide whether the notice
            // marks are cleared.
            m_isClickFishDetailInfo = true;
            OnClickBtnClose();
            // The list's kind goes along as a number, so the fish window knows whether it was
            // opened from the ordinary or the event tab. Decorations and ETC objects open their
            // popup without closing this window.
            ShowWindow("UIObjectManageFishWindow", {data->TID, static_cast<int>(_toggleType)});
            break;
        case ToggleType::Deco:
            ShowWindow("UIInfoPopupWindow", {static_cast<int>(InfoPopupCategory::Info_Deco), data->TID});
            break;
        case ToggleType::Etc:
            ShowWindow("UIInfoPopupWindow", {static_cast<int>(InfoPopupCategory::Info_Etc), data->TID});
            break;
    }
}

void UIObjectManageWindow::OnEventNet_Result(const Ref<FishCollectionRewardRecvPacket>& packet) {
    const auto& reply = *packet->netResponse;
    const auto account = UserAccount();
    RewardMap rewards;
    // A reference into the reward map, so each gain written below lands in the map that the result
    // window gets a copy of. All gains must therefore be entered before ShowWindow.
    std::map<int, int>& gains = rewards.Get(eItemResult::Item);
    const auto& accounts = userAccount;
    // The reply carries new totals, not gains. The difference is taken before the total is stored:
    // life going from 30 to 50 enters 20 under id 1. A total that is equal or lower adds no gain
    // but is still stored.
    const auto take = [&](int itemID, int newTotal, int& current, Define_UI::eMenu update, auto set) {
        if (newTotal - current > 0) gains[itemID] += newTotal - current;
        // The account system's setter takes over completely; without it the field is written by
        // hand and the bus is told which counter changed.
        if (accounts) return set(*accounts, newTotal);
        current = newTotal;
        if (uiEventInteractiveSystem) uiEventInteractiveSystem->Send_UpdateUIEvent(update);
    };
    take(1, reply.life(), account->userLife, Define_UI::eMenu::UpdateLifeData,
         [](UserAccountSystem& self, int total) { self.SetUserLife(total); });
    take(2, reply.nerovacash(), account->userCash, Define_UI::eMenu::UpdateCashData,
         [](UserAccountSystem& self, int total) { self.SetUserCash(total); });
    take(4, reply.ao(), account->userNerovaOrganic, Define_UI::eMenu::UpdateAOData,
         [](UserAccountSystem& self, int total) { self.SetUserAO(total); });
    take(5, reply.coral(), account->userCoral, Define_UI::eMenu::UpdateCoralData,
         [](UserAccountSystem& self, int total) { self.SetUserCoral(total); });
    take(6, reply.seaweed(), account->userSeaweeds, Define_UI::eMenu::UpdateSeaweedsData,
         [](UserAccountSystem& self, int total) { self.SetUserSeaweed(total); });
    const auto house = UserHouse();
    if (reply.has_rewarditem()) {
        const auto& item = reply.rewarditem();
        // The stack is the new total as well, so the stored count has to be read before it is
        // overwritten two lines on: a stack of 7 over 4 held is a gain of 3.
        const int gain = item.stack() - house->Get_Storage_Item_TIDCount(item.itemid());
        if (gain > 0) gains[item.itemid()] += gain;
        house->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
    // The family comes from the packet, not from the reply inside it. Recording it before the
    // result window opens lets the refreshed cells find the reward as taken.
    house->SetPossessedRewardFamilyIDs(packet->m_nFishFamilyID);
    const auto refreshMoneyBar = [] {
        const auto page = UIFieldRootPageWindow::GetInstance();
        if (const auto counters = page ? page->GetUserDataWindow() : nullptr) counters->UpdateUserDataUI();
    };
    if (const auto result = ShowWindow("UIItemresultWindow", {MakeRef<RewardMap>(rewards), eResultOpenType::None})) {
        // Runs when the result window hides. The visible cells are redrawn in place then, which
        // keeps the scroll position, and the money bar is brought up to date again.
        result->AddHideAction({this, [this, refreshMoneyBar](const Handle<PopupUI>&) {
                                   refreshMoneyBar();
                                   if (fishScroll) fishScroll->RefreshCells();
                               }});
    }
    refreshMoneyBar();
}

// The three drag handlers pass the pointer on to the left contents, and only for drags reported
// under the fish manager's menu; drags belonging to other menus are ignored.
void UIObjectManageWindow::OnBeginDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data) {
    if (data && data->cur_Sel_Menu == Define_UI::eMenu::FishManager && leftContents)
        leftContents->OnBeginDrag(data->pointerData);
}

void UIObjectManageWindow::OnDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data) {
    if (data && data->cur_Sel_Menu == Define_UI::eMenu::FishManager && leftContents)
        leftContents->OnDrag(data->pointerData);
}

void UIObjectManageWindow::OnEndDrag(const Ref<GameUserInputSystem::Event::UIInputControlEventData>& data) {
    if (data && data->cur_Sel_Menu == Define_UI::eMenu::FishManager && leftContents)
        leftContents->OnEndDrag(data->pointerData);
}

// ---------------------------------------------------------------------------------------------------------------
// The long-press panel, which nothing opens yet

void UIObjectManageWindow::SetLongPressMasks() {
    const auto house = UserHouse();
    const int inWorld = house->GetFishDicWorldCount(currSelectTid);
    const int all = house->GetFishDicTotalCount(currSelectTid);
    // Fish on an expedition are neither in the world nor free to be sent there, so they are
    // counted against the limit.
    const int away =
        static_cast<int>(std::ranges::count_if(house->user_FishDataList, [&](const Ref<NetFishData>& fish) {
            return fish->TID == currSelectTid && fish->eStatus == Protocol::Fish_eStatus_EXPEDITION;
        }));
    if (longPressPopupCount) longPressPopupCount->SetText(fmt::format("{}/{}", inWorld + ToWorldCount, all));
    if (ToShelterButtonMask) ToShelterButtonMask->SetActive(inWorld + ToWorldCount == 0);
    const auto& accounts = userAccount;
    // Asks for the air of the pending fish plus one more, so the button is masked before a click
    // that could not be paid for. At 3 air a fish with 2 pending, 9 is needed; in the fallback
    // exactly 9 is enough.
    const int air = fishAirCount * (ToWorldCount + 1);
    const bool noAir = accounts ? !accounts->CanMakeOrExpolateFish(air) : UserAccount()->userAir() - air < 0;
    if (ToWorldButtonMask) ToWorldButtonMask->SetActive(inWorld + away + ToWorldCount >= all || noAir);
}

// The mask is the limit itself: while it is active the click is dropped. Only the pending count
// changes, and the masks have to be worked out again after each step.
void UIObjectManageWindow::OnClickSendFishToWorld() {
    if (ToWorldButtonMask && ToWorldButtonMask->IsActiveSelf()) return;
    ++ToWorldCount;
    SetLongPressMasks();
}

void UIObjectManageWindow::OnClickSendFishToShelter() {
    if (ToShelterButtonMask && ToShelterButtonMask->IsActiveSelf()) return;
    --ToWorldCount;
    SetLongPressMasks();
}

void UIObjectManageWindow::closeLongPressPopup() {
    if (longPressPopup) longPressPopup->SetActive(false);
    // Moves out and back that cancel each other leave 0, and then nothing is sent.
    if (ToWorldCount == 0) return;
    if (userAccount) {
        // The sign becomes the direction and the size the number: 2 sends two fish to the world,
        // -3 sends three to the shelter.
        userAccount->RequestMoveFishAuto(currSelectTid, std::abs(ToWorldCount), ToWorldCount > 0);
    }
    FishDataInit();
    if (fishScroll) {
        fishScroll->ClearCells();
        SettingContent(fishScroll, fishObjectData);
    }
}

// Starts placing the selected object. It calls the base class's close directly, so the HUD event
// and the clearing of notice marks in this window's own OnClickBtnClose do not happen.
void UIObjectManageWindow::OnClickBuildingSet() {
    PopupUI::OnClickBtnClose();
    if (longPressPopup) longPressPopup->SetActive(false);
    const bool deco = _toggleType == ToggleType::Deco;
    const bool etc = _toggleType == ToggleType::Etc;
    if (const auto input = InputHub()) {
        // The input system and the edit panel are both told the same id and kind. On a tab that is
        // neither decorations nor ETC objects they get None.
        input->Send_UIObjEventData(deco  ? Define_UI::eMenu::Shop_Sub_Deco
                                   : etc ? Define_UI::eMenu::Shop_Sub_ETC
                                         : Define_UI::eMenu::None,
                                   currSelectTid, false);
    }
    if (const auto& bus = uiEventInteractiveSystem) {
        bus->Send_UIEditPanelEvent(Define_UI::EditBuildingUIMenuType::Edit_Depoly, currSelectTid, 0,
                                   deco  ? Define_UI::eShopSubMenu::DECO
                                   : etc ? Define_UI::eShopSubMenu::ETC
                                         : Define_UI::eShopSubMenu::NONE,
                                   -1);
    }
}

}  // namespace Game
