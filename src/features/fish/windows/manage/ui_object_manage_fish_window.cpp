/*
 * Shows one kind of fish and lets the player move its fish between world and storage, lock them,
 * and step through the kinds of a family and on to neighbouring families. A change is applied to
 * the local records and air counter at once, while the window gathers it in a status map and two
 * lock lists. Cells report moves through the UI event bus and locks by calling the window
 * directly. Hiding the window sends everything gathered as one packet and clears it. Filling the
 * list copies the records into cell data, so a cell has to update its copy along with the shared
 * record.
 */
#include "features/fish/windows/manage/ui_object_manage_fish_window.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "data/util/gui.h"
#include "features/environment/landmarks/landmark_navigation.h"
#include "features/events/noti/noti_point_system.h"
#include "features/events/tables/event_table.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_collection_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/tables/building_table.h"
#include "features/production/windows/etc/etc_cells.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/draggable_ui_object.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/gui.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/window/popup_manager.h"

namespace Game {

namespace {

using Status = Protocol::Fish_eStatus;
constexpr Status kShelter = Protocol::Fish::SHELTER;
constexpr Status kWorld = Protocol::Fish::WORLD;
constexpr Status kExpedition = Protocol::Fish::EXPEDITION;
// Family ids from this value up are looked up in the event order, lower ones in the normal order.
// StepFamily tests the same boundary as "> 999", so the two must change together.
constexpr int kEventFamilies = 1000;
// A fish at this level shows a full gauge, and no experience requirement is read for it.
constexpr int kTopLevel = 3;
constexpr float kNoticeSize = 30;

void ShowFishNotice(const std::string& text) {
    UIBus()->Send_Event_TextNoti(nullptr, {0, 100, 0}, text, kNoticeSize);
}

// Picks the largest fitting unit and drops the remainder. For example, 3700 seconds gives 1 for
// the hour text and (3700 % 3600) / 60 = 1 for the minute text, losing 40 seconds; 90 gives 1
// minute, and 45 stays 45 seconds.
std::string Duration(int seconds) {
    if (seconds >= 3600) {
        return STD::Format("{0} {1}", LocalString::Get("UiCommonRemainingTimeHM2", seconds / 3600),
                           LocalString::Get("UiCommonRemainingTimeMS", (seconds % 3600) / 60));
    }
    if (seconds >= 60) return LocalString::Get("UiCommonRemainingTimeMS", seconds / 60);
    return LocalString::Get("UiCommonRemainingTimeS", seconds);
}

// Moves one fish in the player's records and the water's air; the server hears of it when the window goes.
void ApplyMove(const Ref<NetFishData>& fish, Status to) {
    // The change depends on the status the fish has before the move, so it is worked out before
    // anything below overwrites it. For a kind that uses 5 air, storage to world gives +5, world
    // to storage gives -5, and a move that neither starts nor ends in the world gives 0.
    const int air = AirOfFish(fish->TID);
    const int change = fish->eStatus == kWorld && to != kWorld   ? -air
                       : fish->eStatus != kWorld && to == kWorld ? air
                                                                 : 0;
    // With the account system present, both the air and the status go through it; otherwise the
    // counter is written straight to the account model. The fish passed in gets its new status in
    // both cases.
    if (const auto accounts = UserAccountSys()) {
        accounts->OperationFishAir(change);
        accounts->SetNetFishDataStatus(fish->fishUID, to);
    } else {
        UserAccount()->SetFishAir(UserAccount()->fishAir + change);
    }
    fish->eStatus = to;
}

}  // namespace

// An unknown kind counts as 0 air, so moving such a fish leaves the counter as it was. The check
// before a move and the change made by it both read the air here, which keeps them in agreement.
int AirOfFish(int fishID) {
    const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(fishID);
    return row ? row->environment_Air : 0;
}

// Cells

NEROVA_DESCRIBE(UIListItemFishMngObject, FIELDS(m_imgExpGauge, m_txtLv, m_arrStatuses, m_toggle),
                METHODS(OnClickBtnStatus));
NEROVA_COMPONENT(UIListItemFishMngObject);

// The toggle calls back into the cell only between enable and disable; _OnDisable clears the
// action so that a disabled cell gets no lock changes.
void UIListItemFishMngObject::_OnEnable() {
    if (m_toggle) m_toggle->ToggleOnAction({this, &UIListItemFishMngObject::OnValueChange});
}

void UIListItemFishMngObject::_OnDisable() {
    if (m_toggle) m_toggle->ToggleOnAction(nullptr);
}

// Looks the fish up by uid on each call instead of keeping a reference, because the cell's data is
// only a copy. The result can be empty, and both callers then do nothing.
Ref<NetFishData> UIListItemFishMngObject::Record() const {
    return UserHouse()->GetFishData(data.uID);
}

// Takes a copy of the record that SetScrollData built. A later change to the fish does not reach
// this copy by itself, which is why the handlers below write to both.
void UIListItemFishMngObject::ScrollCellContent(const Value& value) {
    data = value.Get<FishMngData>();
    RefreshUI();
}

void UIListItemFishMngObject::RefreshUI() {
    const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(data.tID);
    m_toggle->SetInteractable(true);
    // Set without notifying, because drawing the stored lock state is not a choice by the player
    // and must not run OnValueChange.
    m_toggle->SetIsOnWithoutNotify(data.isLock);
    m_txtLv->SetText(STD::Format("LV{0}", data.level));
    // For an unknown kind the toggle and level are already drawn, while the icon, gauge and status
    // marks keep what they showed before.
    if (!row) {
        Logger::Error("cant find data in Fish TABLE : ID - {0}", data.tID);
        return;
    }
    image_Icon->SetSprite(GUI::GetIconSprite(row->iconID));
    // Requirements are stored from level 1 at index 0. A level 1 fish with 30 experience out of
    // 120 fills 30 / 120 = 0.25 of the gauge; the casts to float keep that from becoming an
    // integer 0. The top level is tested first, so the table needs no entry for it. Level 0 gives
    // index -1, which is logged and drawn empty.
    const int index = data.level - 1;
    float fill = 0;
    if (data.level == kTopLevel) {
        fill = 1;
    } else if (index >= 0 && index < std::ssize(row->Growth_Require_Touch_Exps)) {
        fill = static_cast<float>(data.exp) / static_cast<float>(row->Growth_Require_Touch_Exps[index]);
    } else {
        Logger::Error("Fish Level is wrong : Fish UID - {0}", data.uID);
    }
    m_imgExpGauge->SetFillAmount(fill);
    // The position of a mark in the array has to equal the numeric value of the status it stands
    // for.
    for (size_t i = 0; i < m_arrStatuses.size(); ++i) m_arrStatuses[i]->SetActive(static_cast<int>(i) == data.eStatus);
}

// Moves the fish to the other side: storage goes to the world if the air allows it, an expedition
// fish stays where it is with a notice, and any remaining status goes to storage.
void UIListItemFishMngObject::OnClickBtnStatus() {
    const Ref<NetFishData> fish = Record();
    if (!fish) return;
    Status to = fish->eStatus;
    switch (fish->eStatus) {
        case kExpedition:
            return ShowFishNotice(LocalString::Get("UiPopUpStorageBtnClickMessage2"));
        case kShelter:
            if (!UIObjectManageFishWindow::FitsTheAir(AirOfFish(fish->TID))) {
                return ShowFishNotice(LocalString::Get("AlertDescFishSendOver"));
            }
            to = kWorld;
            ShowFishNotice(LocalString::Get("UiPopUpStorageBtnClickMessage3"));
            break;
        default:
            to = kShelter;
            ShowFishNotice(LocalString::Get("UiPopUpStorageBtnClickMessage1"));
            break;
    }
    // The move comes before the event. OnFishCountChange also writes the status into the record,
    // and if it ran first, ApplyMove would find the fish already at its target and leave the air
    // unchanged.
    ApplyMove(fish, to);
    UIBus()->Send_Event_OnFishCountChange(data.uID, to);
    data.eStatus = to;
    RefreshUI();
    // Passing true redraws the window's texts and model but does not refill the list, so this cell
    // stays in place during its own click. A fish that no longer matches the filter therefore
    // remains listed until the next refill.
    if (const auto window = FindWindow<UIObjectManageFishWindow>()) window->RefreshUI(true);
}

void UIListItemFishMngObject::OnValueChange(bool isLock) {
    const Ref<NetFishData> fish = Record();
    // A value equal to the record's is no change, so it gives no notice and adds nothing to the
    // lock lists.
    if (!fish || isLock == fish->isLock) return;
    ShowFishNotice(LocalString::Get(isLock ? "UiPopupSellLock" : "UiPopupSellUnlock"));
    const auto window = FindWindow<UIObjectManageFishWindow>();
    if (!window) return;
    window->FishLockControl(isLock, data.uID);
    // The fish's own record takes the lock at once, as it takes a move, so that everything reading it agrees before
    // the reply; a refused request puts it back.
    fish->isLock = isLock;
    data.isLock = isLock;
}

// The window

NEROVA_DESCRIBE(UIObjectManageFishWindow,
                FIELDS(m_txtCurFishFamilyName, m_txtCurFishName, m_txtCurAir, m_txtUseAir, m_txtFishDesc,
                       m_txtProductCycle, m_txtProductValLv2, m_txtProductValLv3, m_txtEmpty, m_txtWhereGetToFishLabel,
                       m_arrTiers, m_cItemWhereToGet, m_cScrollRect, m_arrSortBtnGroup, m_arrFilterBtnGroup,
                       m_btnPrevFamily, m_btnNextFamily, m_btnAllFishToWorld, m_btnAllFishToStorage,
                       m_trsFishModelOffset, m_cUIDragObj, m_goAllToWorldBtnDisableCover,
                       m_goAllToStorageBtnDisablCover, m_GradeImage),
                METHODS(OnClickBtnSort, OnClickBtnFilter, OnClickBtnPrevFamily, OnClickBtnNextFamily,
                        OnClickBtnAllFishToWorld, OnClickBtnAllFishToStorage, OnClickBtnBack));
NEROVA_COMPONENT(UIObjectManageFishWindow);

// Asks whether a fish using this much air can still go into the world. In the fallback a remainder
// of exactly 0 still fits: with 10 available, a fish of 10 passes and one of 11 does not.
bool UIObjectManageFishWindow::FitsTheAir(int air) {
    const auto accounts = UserAccountSys();
    return accounts ? accounts->CanMakeOrExpolateFish(air) : UserAccount()->userAir() - air >= 0;
}

// This subscription is how moves enter the pending map: single taps and MoveAll both send the
// count change event, and neither writes to the map itself.
void UIObjectManageFishWindow::AddEventListener() {
    Listen(&UIEvent::Event_FishCountChange, &UIObjectManageFishWindow::OnFishCountChangeData);
}

void UIObjectManageFishWindow::OnFishCountChangeData(const Ref<UIEvent::FishCountChangeData>& change) {
    OnFishCountChange(change->uID, change->status);
}

// Expects the fish kind's id as the first value and the tab it was opened from as the second,
// defaulting to 0 and the fish tab. The family list has to be built before RefreshUI, which finds
// the current kind in it to enable the step buttons. Filter and sort start afresh on each opening,
// with the first button of each group lit.
void UIObjectManageFishWindow::Open(const Values& values) {
    PopupUI::Open(values);
    if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(false);
    m_nFishTID = values.GetOr<int>(0, 0);
    preToggleType = values.GetOr<ToggleType>(1, ToggleType::Fish);
    if (const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(m_nFishTID)) {
        RebuildFamily(row->family);
    } else {
        Logger::Error("cant find data in Fish TABLE : ID - {0}", m_nFishTID);
    }
    m_eCurFilter = eFilter::All;
    m_eCurSort = eSort::ByLv;
    for (size_t i = 0; i < m_arrSortBtnGroup.size(); ++i) m_arrSortBtnGroup[i]->SetActive(i == 0);
    for (size_t i = 0; i < m_arrFilterBtnGroup.size(); ++i) m_arrFilterBtnGroup[i]->SetActive(i == 0);
    m_lockFishList.clear();
    m_unLockFishList.clear();
    if (m_cUIDragObj) m_cUIDragObj->SetEventDragAction({this, &UIObjectManageFishWindow::TurnModel});
    RefreshUI(false);
}

// Leaves the family's kind ids without duplicates and in ascending order. StepFamily relies on
// that order, as previous and next are simply neighbouring positions in this list.
void UIObjectManageFishWindow::RebuildFamily(int familyID) {
    m_lstFishFamilys.clear();
    for (const Ref<Fish_Data>& kind : Framework::GetTable<FishTable>()->GetFamily(familyID)) {
        if (std::ranges::count(m_lstFishFamilys, kind->id) == 0) m_lstFishFamilys.push_back(kind->id);
    }
    std::ranges::sort(m_lstFishFamilys);
}

// Shows the air in use against the limit, for example "12/40". ApplyMove changes the first number,
// so this has to run after moves.
void UIObjectManageFishWindow::RedrawAir() {
    const Ref<AccountModel> account = UserAccount();
    m_txtCurAir->SetText(STD::Format("{0}/{1}", account->fishAir, account->userEnableAirCount()));
}

// Redraws everything about the current kind. With isChildReflesh true the fish list is left alone,
// which a cell needs when it asks for a redraw from its own click; opening and stepping pass false
// to fill the list too.
void UIObjectManageFishWindow::RefreshUI(bool isChildReflesh) {
    const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(m_nFishTID);
    if (!row) {
        Logger::Error("cant find data in Fish TABLE : ID - {0}", m_nFishTID);
        return;
    }
    m_txtCurFishFamilyName->SetText(LocalString::Get(row->familyName));
    m_txtCurFishName->SetText(LocalString::Get(row->nameCode));
    RedrawAir();
    m_txtFishDesc->SetText(LocalString::Get(row->fish_description));
    m_GradeImage->SetSprite(GUI::GetExpeditionGradeImage(row->rank));
    for (size_t i = 0; i < m_arrTiers.size(); ++i) {
        if (const Handle<Node> on = m_arrTiers[i]->Find("On")) on->SetActive(static_cast<int>(i) + 1 == row->rank);
    }
    m_txtUseAir->SetText(STD::Thound_Format(row->environment_Air));
    // The cycle shown is that of the last growth level: with three product counts, index 2 is read
    // from both time lists. These must be at least as long as the counts, because at() throws
    // beyond the end.
    const int levels = static_cast<int>(row->Growth_Product_Counts.size());
    if (levels > 0) {
        m_txtProductCycle->SetText(LocalString::Get("UiPopupDetailFishAOMakeIntervalDesc",
                                                    Duration(row->Growth_Product_Times.at(levels - 1)),
                                                    Duration(row->Growth_Product_Max_Times.at(levels - 1))));
    }
    // Index 1 holds level 2 and index 2 holds level 3. A kind with just two levels shows "0" for
    // level 3.
    m_txtProductValLv2->SetText(levels > 1 ? STD::Thound_Format(row->Growth_Product_Counts[1]) : "0");
    m_txtProductValLv3->SetText(levels > 2 ? STD::Thound_Format(row->Growth_Product_Counts[2]) : "0");
    m_txtWhereGetToFishLabel->SetText(GUI::GetStringWhereGetToFish(m_nFishTID));

    const std::vector<int> groups = Framework::GetTable<FishRecipeGroupTable>()->getRecipeGroupIDsByFishID(m_nFishTID);
    const Ref<EventTable> events = Framework::RequireTable<EventTable>();
    for (const int group : groups) {
        const Ref<FishRecipeData> recipe = Framework::GetTable<FishRecipeTable>()->GetData(group);
        if (!recipe) continue;
        Item_Wheretoget::WheretogetItem entry;
        entry.descript = LocalString::Get(recipe->Local_String);
        // The recipe id is copied into the action, because the recipe reference is local to this
        // pass of the loop and the tap comes later.
        entry.action = {this, [this, id = recipe->Recipe_ID] { OnClickRecipe(id); }};
        // Marked as not open when the player's area is too low, when the window came from the
        // event tab and the recipe's event is not running, or when it is an event reservation.
        // OnClickRecipe tests the same three conditions to choose its notice, so keep both in
        // step.
        const bool closed = UserAccount()->openArea < recipe->getExpandArea ||
                            (preToggleType == ToggleType::Fish_Event && !events->DoingRecipeEvent(recipe->Recipe_ID)) ||
                            recipe->recipe_type == eRecipeType::Event_Reservation;
        entry.wtgState = closed ? Item_Wheretoget::eWTGState::NotOpen : Item_Wheretoget::eWTGState::None;
        m_cItemWhereToGet->ScrollCellContent(Value(entry));
    }
    m_cItemWhereToGet->GetNode()->SetActive(!groups.empty());

    const auto at = std::ranges::find(m_lstFishFamilys, m_nFishTID);
    const bool isFirst = at == m_lstFishFamilys.begin();
    // The end test comes first so that at + 1 is not formed from the end iterator when the kind is
    // missing from the list.
    const bool isLast = at == m_lstFishFamilys.end() || at + 1 == m_lstFishFamilys.end();
    const bool several = m_lstFishFamilys.size() > 1;
    // A step is possible inside the family or, at its edge, into a neighbouring one. For kinds
    // 101, 102 and 103 at 101, next is enabled by 102, while previous depends on a family one
    // place earlier.
    m_btnPrevFamily->SetEnable((!isFirst && several) || HasNeighbourFamily(-1));
    m_btnNextFamily->SetEnable((!isLast && several) || HasNeighbourFamily(+1));
    SetFish3DModel();
    if (!isChildReflesh) SetScrollData();
}

// Looks one place before or after the family's order number, within the event or the normal
// collection. The two are separate sequences, so stepping does not cross from one to the other.
// StepFamily makes the same lookup when it leaves the family.
bool UIObjectManageFishWindow::HasNeighbourFamily(int step) const {
    const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(m_nFishTID);
    const Ref<FishCollection_Table> collections = Framework::GetTable<FishCollection_Table>();
    const Ref<FishCollection_Data> current = row ? collections->GetData(row->family) : nullptr;
    if (!current) return false;
    const int order = current->Family_Order + step;
    return current->Family_ID >= kEventFamilies ? collections->GetDataByFamilyOrder_Event(order) != nullptr
                                                : collections->GetDataByFamilyOrder(order) != nullptr;
}

// Sorts in descending order by comparing tuples field by field. By level, a fish at level 3 with 0
// experience comes before one at level 2 with 50; equal level and experience fall back to size.
// The uid at the end settles full ties, so the order does not vary between refills.
void UIObjectManageFishWindow::SortingList(std::vector<Ref<NetFishData>>& fish, eSort order) {
    const auto key = [order](const Ref<NetFishData>& one) {
        return order == eSort::ByLv ? std::tuple(one->GrowthLevel, one->GrowthExp, one->modelScale, one->fishUID)
                                    : std::tuple(one->modelScale, one->GrowthLevel, one->GrowthExp, one->fishUID);
    };
    std::ranges::stable_sort(fish, [&](const auto& a, const auto& b) { return key(a) > key(b); });
}

// Rebuilds the list from the player's records using the current kind, filter and sort. Call it
// after anything that changes these, or after moves that can change which fish pass the filter.
void UIObjectManageFishWindow::SetScrollData() {
    m_cScrollRect->ClearCells();
    std::vector<Ref<NetFishData>> fish;
    for (const Ref<NetFishData>& one : UserHouse()->user_FishDataList) {
        if (one->TID != m_nFishTID) continue;
        // A filter's value is one more than the status it selects, which leaves room for the
        // setting that shows all fish. A change to either enum's numbering breaks this match.
        if (m_eCurFilter != eFilter::All && static_cast<int>(one->eStatus) + 1 != static_cast<int>(m_eCurFilter))
            continue;
        fish.push_back(one);
    }
    SortingList(fish, m_eCurSort);
    std::vector<UIListItemFishMngObject::FishMngData> records;
    for (const Ref<NetFishData>& one : fish) {
        UIListItemFishMngObject::FishMngData record;
        record.contentIndex = static_cast<int>(records.size());
        record.tID = one->TID;
        record.size = one->modelScale;
        record.uID = one->fishUID;
        record.exp = one->GrowthExp;
        record.level = one->GrowthLevel;
        record.eStatus = one->eStatus;
        // A lock change not yet sent takes precedence over the record. FishLockControl keeps a uid
        // in at most one of the two lists, so the order of these tests does not matter.
        record.isLock = std::ranges::count(m_lockFishList, one->fishUID)     ? true
                        : std::ranges::count(m_unLockFishList, one->fishUID) ? false
                                                                             : one->isLock;
        records.push_back(record);
    }
    // The list is not made a centred one: that would start it with the first fish in the middle of the view and an
    // empty half above it, where a list of fish starts at its top.
    m_cScrollRect->SetItems(records);
    m_cScrollRect->RefillCells(0);
    m_txtEmpty->GetNode()->SetActive(records.empty());
    const size_t filter = static_cast<size_t>(m_eCurFilter);
    // Only the button of the active filter gets its number updated, since the count belongs to the
    // filtered list.
    if (filter < m_arrFilterBtnGroup.size()) {
        if (const Handle<Node> count = m_arrFilterBtnGroup[filter]->FindDescendant("Text_Num")) {
            if (const Handle<Text> text = count->GetComponent<Text>())
                text->SetText(STD::Thound_Format(records.size()));
        }
    }
    SetAllFishMoveBtn();
}

// Looks at all fish of the kind, whatever the filter hides, because the move-all buttons act on
// them all. One stored fish that fits the air is enough to uncover the first button, and one fish
// in the world uncovers the second.
void UIObjectManageFishWindow::SetAllFishMoveBtn() {
    bool canGoOut = false;
    bool canGoIn = false;
    for (const Ref<NetFishData>& one : UserHouse()->user_FishDataList) {
        if (one->TID != m_nFishTID) continue;
        if (one->eStatus == kShelter && FitsTheAir(AirOfFish(one->TID))) canGoOut = true;
        if (one->eStatus == kWorld) canGoIn = true;
    }
    m_goAllToWorldBtnDisableCover->SetActive(!canGoOut);
    m_goAllToStorageBtnDisablCover->SetActive(!canGoIn);
}

// Replaces the shown model, so any turn given by dragging ends with each RefreshUI. The old model
// is destroyed before the checks; if the preview or table row is missing, the window shows none
// instead of the previous kind's.
void UIObjectManageFishWindow::SetFish3DModel() {
    if (m_goFish3DModel) m_goFish3DModel->DestroyImmediate();
    m_goFish3DModel = nullptr;
    const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>();
    const Handle<Node> preview = creation ? creation->GetFishDummyObject(m_nFishTID) : nullptr;
    const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(m_nFishTID);
    if (!preview || !row || !m_trsFishModelOffset) return;
    m_goFish3DModel = Instantiate(preview, m_trsFishModelOffset);
    m_goFish3DModel->SetLocalPosition(Vector3(0));
    m_goFish3DModel->SetLocalScale(Vector3(static_cast<float>(row->ui_Scale)));
    m_goFish3DModel->SetActive(true);
}

// Turns the model about the vertical axis alone, against the horizontal drag. With a speed of 0.5,
// a drag of 20 to the right takes a yaw of 30 to 30 - 20 * 0.5 = 20 degrees.
void UIObjectManageFishWindow::TurnModel(const Ref<PointerEvent>& pointer) {
    if (!m_goFish3DModel) return;
    const float yaw = m_goFish3DModel->LocalEulerAngles().y - pointer->delta.x * m_fModelRotationSpeed;
    m_goFish3DModel->SetLocalRotation(AngleAxis(yaw, kUp));
}

// The last choice wins: the uid leaves the opposite list and enters its own once, so one request
// cannot ask to both lock and unlock the same fish.
void UIObjectManageFishWindow::FishLockControl(bool isLock, int fishUID) {
    std::vector<int>& into = isLock ? m_lockFishList : m_unLockFishList;
    std::vector<int>& outOf = isLock ? m_unLockFishList : m_lockFishList;
    std::erase(outOf, fishUID);
    if (std::ranges::count(into, fishUID) == 0) into.push_back(fishUID);
}

void UIObjectManageFishWindow::OnFishCountChange(int fishUID, Status status) {
    // A second move cancels the first, as moves here go back and forth between storage and world.
    // Fish 7 sent out is stored as world; brought back, its entry is erased and nothing is sent
    // for it. This holds only while each event stands for a real change, since a repeated event
    // would erase a pending move.
    if (m_dicChangeFishStatus.contains(fishUID)) {
        m_dicChangeFishStatus.erase(fishUID);
    } else {
        m_dicChangeFishStatus[fishUID] = status;
    }
    if (const Ref<NetFishData> fish = UserHouse()->GetFishData(fishUID)) fish->eStatus = status;
    SetAllFishMoveBtn();
}

void UIObjectManageFishWindow::Notice(const std::string& key) {
    ShowFishNotice(LocalString::Get(key));
}

// Moves the kind's fish that are in one status, including those the filter hides; fish on an
// expedition are in neither starting status and stay there. The matching fish are collected first,
// so the moves work from a fixed list.
void UIObjectManageFishWindow::MoveAll(Status from, Status to) {
    std::vector<Ref<NetFishData>> fish;
    for (const Ref<NetFishData>& one : UserHouse()->user_FishDataList) {
        if (one->TID == m_nFishTID && one->eStatus == from) fish.push_back(one);
    }
    if (fish.empty()) return Notice(to == kWorld ? "AlertDescNotOutputFish" : "AlertDescNotInputFish");
    for (const Ref<NetFishData>& one : fish) {
        // Checked anew for each fish, because each move before it has used up air. A fish that
        // does not fit is skipped and stays in storage.
        if (to == kWorld && !FitsTheAir(AirOfFish(one->TID))) continue;
        ApplyMove(one, to);
        UIBus()->Send_Event_OnFishCountChange(one->fishUID, to);
    }
    Notice(to == kWorld ? "UiPopUpStorageBtnClickMessage4" : "UiPopUpStorageBtnClickMessage5");
    // The list is refilled here because many cells may have changed or dropped out of the filter.
    // Refreshing just the list and the air text leaves the model and its rotation alone.
    SetScrollData();
    RedrawAir();
}

void UIObjectManageFishWindow::OnClickBtnAllFishToWorld() {
    MoveAll(kShelter, kWorld);
}

void UIObjectManageFishWindow::OnClickBtnAllFishToStorage() {
    MoveAll(kWorld, kShelter);
}

void UIObjectManageFishWindow::OnClickBtnSort() {
    m_eCurSort = m_eCurSort == eSort::ByLv ? eSort::BySize : eSort::ByLv;
    for (size_t i = 0; i < m_arrSortBtnGroup.size(); ++i) {
        m_arrSortBtnGroup[i]->SetActive(static_cast<int>(i) == static_cast<int>(m_eCurSort));
    }
    SetScrollData();
}

void UIObjectManageFishWindow::OnClickBtnFilter() {
    // Goes to the next filter and wraps round: the last value before Max plus one, modulo Max, is
    // 0. The button groups are indexed by these same numbers.
    m_eCurFilter = static_cast<eFilter>((static_cast<int>(m_eCurFilter) + 1) % static_cast<int>(eFilter::Max));
    for (size_t i = 0; i < m_arrFilterBtnGroup.size(); ++i) {
        m_arrFilterBtnGroup[i]->SetActive(static_cast<int>(i) == static_cast<int>(m_eCurFilter));
    }
    SetScrollData();
}

// Moves to the neighbouring kind, or beyond the edge into the next family. From 101 in a list of
// 101 and 102, a step of -1 gives index -1 and opens the previous family at its last kind; a step
// of +1 from 102 opens the following family at its first. Unsent changes are kept by uid, so they
// survive the step.
void UIObjectManageFishWindow::StepFamily(int step) {
    const auto at = std::ranges::find(m_lstFishFamilys, m_nFishTID);
    int index = at == m_lstFishFamilys.end() ? 0 : static_cast<int>(at - m_lstFishFamilys.begin()) + step;
    if (index < 0 || index >= std::ssize(m_lstFishFamilys)) {
        const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(m_nFishTID);
        const Ref<FishCollection_Table> collections = Framework::GetTable<FishCollection_Table>();
        const Ref<FishCollection_Data> current = row ? collections->GetData(row->family) : nullptr;
        if (!current) return;
        const int order = current->Family_Order + step;
        const Ref<FishCollection_Data> next = current->Family_ID > 999 ? collections->GetDataByFamilyOrder_Event(order)
                                                                       : collections->GetDataByFamilyOrder(order);
        if (!next) return;
        RebuildFamily(next->Family_ID);
        if (m_lstFishFamilys.empty()) return;
        index = step < 0 ? static_cast<int>(m_lstFishFamilys.size()) - 1 : 0;
    }
    m_nFishTID = m_lstFishFamilys.at(index);
    RefreshUI(false);
}

void UIObjectManageFishWindow::OnClickBtnPrevFamily() {
    StepFamily(-1);
}

void UIObjectManageFishWindow::OnClickBtnNextFamily() {
    StepFamily(+1);
}

// Gives the reason when the recipe is closed, otherwise leads to it. The area is checked first, so
// a player who fails several conditions hears about the area. A landmark recipe goes to its
// building instead of the recipe window.
void UIObjectManageFishWindow::OnClickRecipe(int recipeID) {
    const Ref<FishRecipeData> recipe = Framework::GetTable<FishRecipeTable>()->GetData(recipeID);
    if (!recipe) return;
    const Ref<EventTable> events = Framework::RequireTable<EventTable>();
    const bool fromEvents = preToggleType == ToggleType::Fish_Event;
    if (UserAccount()->openArea < recipe->getExpandArea) {
        const Ref<World_Area_Data> area = Framework::GetTable<World_Area_Table>()->GetData(recipe->getExpandArea);
        return ShowFishNotice(
            LocalString::Get("AlertMessageTouchRecipe", area ? LocalString::Get(area->Area_Name) : ""));
    }
    if (recipe->recipe_type == eRecipeType::Event_Reservation) {
        return ShowFishNotice(
            LocalString::Get("AlertMessageEventRecipeNowDisableDesc01", LocalString::Get(recipe->dropDesc)));
    }
    if (fromEvents && !events->DoingRecipeEvent(recipeID)) {
        return ShowFishNotice(
            LocalString::Get("AlertMessageEventRecipeNowDisableDesc", LocalString::Get(recipe->dropDesc)));
    }
    if (recipe->recipe_type == eRecipeType::Landmark) return FlyToLandmarkOfFamily();
    // Hiding first queues the pending fish changes before the recipe window opens.
    Hide();
    ShowWindow("UIRecipeSelectWindow", {recipeID, 0, fromEvents});
}

// The first landmark that lists the family decides the outcome. If it has no entity or model, or
// is at level 0, a notice names its area and the search ends; later landmarks are not tried.
void UIObjectManageFishWindow::FlyToLandmarkOfFamily() {
    const Ref<Fish_Data> fish = Framework::GetTable<FishTable>()->GetData(m_nFishTID);
    if (!fish) return;
    for (const auto& [id, landmark] : Framework::GetTable<Building_Table>()->GetLandmarkContainer()) {
        if (std::ranges::count(landmark->TargetFamilyIDs, fish->family) == 0) continue;
        const Handle<GameEntitySystem> entities = FieldEntities();
        const Handle<StructureEntity> entity = entities ? entities->landMarkList.Get(id) : nullptr;
        const Ref<BuildingModel> model = entity ? entity->GetModel<BuildingModel>() : nullptr;
        if (!model || model->BuildingLevel() == 0) {
            const auto area = Framework::GetTable<World_Area_Table>()->GetDataByLandmarkID(id);
            ShowFishNotice(LocalString::Get("AlertMessageTouchRecipeLandmark",
                                            area ? LocalString::Get(area->Area_Name) : "",
                                            LocalString::Get(landmark->AnnounceUpperString)));
            return;
        }
        GoToLandmark(entity);
        return;
    }
}

// Queues one request for all pending moves and locks, or none if nothing is pending. Clearing the
// containers afterwards means that a repeated Hide does not send the same changes again.
void UIObjectManageFishWindow::SendFishMoveData() {
    if (!m_dicChangeFishStatus.empty() || !m_lockFishList.empty() || !m_unLockFishList.empty()) {
        std::vector<int> toShelter;
        std::vector<int> toWorld;
        // What the fish were before, to put back when the server refuses the move.
        std::vector<std::pair<int, Status>> before;
        for (const auto& [uid, status] : m_dicChangeFishStatus) {
            (status == kWorld ? toWorld : toShelter).push_back(uid);
            // The map holds just the target, so the former status is taken to be the opposite one.
            // That fits the moves made here, which run between storage and world.
            before.emplace_back(uid, status == kWorld ? kShelter : kWorld);
        }
        const std::vector<int> locked = m_lockFishList;
        const std::vector<int> unlocked = m_unLockFishList;
        // The request is queued here rather than through the account system's RequestMoveFishList, so that a
        // refusal can undo the moves.
        QueuePacket<FishMoveReqSendPacket>(toShelter, toWorld, locked, unlocked)->failureAction = {
            // The reply may arrive after the window has gone, so the handler has no owner and
            // carries its own copies of the lists, which are cleared below. Moves are undone
            // through ApplyMove so that the air is put back along with the status.
            kUnowned, [before, locked, unlocked] {
                for (const auto& [uid, status] : before) {
                    if (const Ref<NetFishData> fish = UserHouse()->GetFishData(uid)) ApplyMove(fish, status);
                }
                for (const int uid : locked) {
                    if (const Ref<NetFishData> fish = UserHouse()->GetFishData(uid)) fish->isLock = false;
                }
                for (const int uid : unlocked) {
                    if (const Ref<NetFishData> fish = UserHouse()->GetFishData(uid)) fish->isLock = true;
                }
            }};
    }
    m_lstFishFamilys.clear();
    m_dicChangeFishStatus.clear();
    m_lockFishList.clear();
    m_unLockFishList.clear();
}

// Unlike going back or opening a recipe, closing brings back the main screen and clears the
// new-fish marks, through the notification system if it exists and otherwise on each fish
// directly.
void UIObjectManageFishWindow::OnClickBtnClose() {
    Hide();
    if (const auto manager = GlobalPopupManager::Inst()) manager->HideMainUI(true);
    UIBus()->Send_HudActiveEvent(true);
    if (const auto marks = NotiPointSystem::Get()) {
        marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::NewFishType, false);
        marks->NotiPointSystemEvent()->Send_NotiNewPoint();
    } else {
        for (const Ref<NetFishData>& fish : UserHouse()->user_FishDataList) fish->isNew = false;
    }
}

// Returns to the kind list on the tab this window was opened from, at the family now shown, which
// may differ from the first one after stepping. An unknown kind passes family 0.
void UIObjectManageFishWindow::OnClickBtnBack() {
    int family = 0;
    if (const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(m_nFishTID)) family = row->family;
    Hide();
    ShowWindow("UIObjectManageWindow", {static_cast<int>(preToggleType), family});
}

void UIObjectManageFishWindow::Hide(const Values& values) {
    // Every way out sends what the player changed, once: the records and the air have changed already, and a move left
    // unsent would keep the player's state and the server's apart until some later close.
    SendFishMoveData();
    PopupUI::Hide(values);
    m_cScrollRect->ClearCells();
    // The air counters show what the moves changed.
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto counters = page->GetUserDataWindow()) counters->UpdateUserDataUI();
    }
    if (m_goFish3DModel) m_goFish3DModel->DestroyImmediate();
    m_goFish3DModel = nullptr;
}

}  // namespace Game
