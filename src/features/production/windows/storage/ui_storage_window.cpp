/*
 * Lists the stacks stored in the player's house by tab and lets a tapped stack bring up the sell
 * tooltip. The cells hold no link to the window: a tap goes out on the UI bus and a drag through
 * the input system, and the window listens to both and passes the drags on to its list. FillItems
 * copies the house's stacks into itemInfoList, and PageOf picks and sorts the visible ones from
 * that copy, so the copy has to be filled before a page is shown. The notice of a full storage
 * leads to the same expansion menu as the upgrade button here.
 */
#include "features/production/windows/storage/ui_storage_window.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/production/entities/structure_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/standard_system.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/widgets/tooltips/ui_sell_tooltip_object.h"

namespace Game {
namespace {

using eMenu = Define_UI::eMenu;
using InputEvent = GameUserInputSystem::Event;
// Both windows look the building up in the field by this name; when nothing is found,
// storageEntity stays null and the expansion menu is asked for with a null entity.
constexpr const char* kStorageName = "Name_Building_Storage";

}  // namespace

void UIStorageItemObject::_OnAwake() {
    UIGridItemObject::_OnAwake();
    uiEventInteractiveSystem = UIBus();
    gameUserInputSystem = InputHub();
}

void UIStorageItemObject::ScrollCellContent(const Value& data) {
    // A value of another type leaves the cell showing what it showed before.
    if (const auto info = data.TryGet<StorageInfo>()) {
        itemInfo = *info;
        Initialize();
    }
}

void UIStorageItemObject::Initialize() {
    // A cell without an item row asks for icon 0 instead of reading through a null row.
    image_Icon->SetSprite(GetIcon(itemInfo.data ? itemInfo.data->iconID : 0));
    text_Count->SetText(STD::Thound_Format(itemInfo.count));
}

void UIStorageItemObject::OnPointerClick(const Ref<PointerEvent>& pointer) {
    // isDrag is set by the first OnDrag and cleared in OnEndDrag, so a click that arrives in
    // between belongs to a scroll and must not open the tooltip.
    if (isDrag) return;
    if (uiEventInteractiveSystem) {
        uiEventInteractiveSystem->Send_Event_OnStorageItemClick(itemInfo.TID, itemInfo.count, GetNode());
    }
}

void UIStorageItemObject::OnPointerDown(const Ref<PointerEvent>& pointer) {
    // The begin signal goes out on the press, not on the first movement, so the list has its
    // starting point before any OnDrag reaches it.
    if (gameUserInputSystem) gameUserInputSystem->Send_Event_OnUIInputBeginDrag(eMenu::Storage, pointer);
}

void UIStorageItemObject::OnDrag(const Ref<PointerEvent>& pointer) {
    isDrag = true;
    if (gameUserInputSystem) gameUserInputSystem->Send_Event_OnUIInputDrag(eMenu::Storage, pointer);
}

void UIStorageItemObject::OnEndDrag(const Ref<PointerEvent>& pointer) {
    if (gameUserInputSystem) gameUserInputSystem->Send_Event_OnUIInputEndDrag(eMenu::Storage, pointer);
    isDrag = false;
}
NEROVA_COMPONENT(UIStorageItemObject);

NEROVA_DESCRIBE(UIStorageWindow,
                FIELDS(text_Title, text_SubTitle, text_UpgradeBtn, text_StoredCount, loopScroll, sellTooltipObj,
                       contentRect, toggleBtns, toggleGroup),
                METHODS(ChangePage, UpgradeStorageSpace, OnClickClose));
NEROVA_COMPONENT(UIStorageWindow);

void UIStorageWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
    strMaker = Framework::Get() && Framework::Get()->standard ? Framework::Get()->standard->stringMaker : nullptr;
    // A content rect set beforehand wins; otherwise the list's own content serves, and
    // OnStorageItemClick measures the cells against it.
    if (!contentRect && loopScroll) contentRect = loopScroll->Content();
    text_Title->SetText(LocalString::Get("UiPopupStorageTitle"));
    text_SubTitle->SetText(LocalString::Get("UiPopupStorageGuide"));
    text_UpgradeBtn->SetText(LocalString::Get("UiPopupStorageButtonUpgrade"));
}

void UIStorageWindow::AddEventListener() {
    Listen(&UIEvent::Event_UpdateUI, &UIStorageWindow::OnUpdateUI);
    Listen(&UIEvent::Event_OnStorageItemClick, &UIStorageWindow::OnStorageItemClick);
    Listen(&InputEvent::Event_OnUIInputBeginDrag, &UIStorageWindow::OnUIBeginDragEvent);
    Listen(&InputEvent::Event_OnUIInputDrag, &UIStorageWindow::OnUIDragEvent);
    Listen(&InputEvent::Event_OnUIInputEndDrag, &UIStorageWindow::OnUIEndDragEvent);
}

namespace {

// Returns the pointer of a drag that began in this window's cells, or null for another payload or
// another menu. The input signals carry a menu tag, and without this check drags tagged for other
// menus would scroll this list too.
Ref<PointerEvent> StorageDrag(const Ref<EventData>& event) {
    const auto drag = event.As<InputEvent::UIInputControlEventData>();
    return drag && drag->cur_Sel_Menu == eMenu::Storage ? drag->pointerData : nullptr;
}

}  // namespace

void UIStorageWindow::OnUIBeginDragEvent(const Ref<EventData>& event) {
    if (const auto pointer = StorageDrag(event)) loopScroll->OnBeginDrag(pointer);
}

void UIStorageWindow::OnUIDragEvent(const Ref<EventData>& event) {
    const auto pointer = StorageDrag(event);
    if (!pointer) return;
    loopScroll->OnDrag(pointer);
    // The tooltip is placed at the cell's position when it is tapped, so it would stay behind once
    // the cells scroll away under it.
    ShowSellTooltip(false);
}

void UIStorageWindow::OnUIEndDragEvent(const Ref<EventData>& event) {
    if (const auto pointer = StorageDrag(event)) loopScroll->OnEndDrag(pointer);
}

void UIStorageWindow::OnPointerDown(const Ref<PointerEvent>& pointer) {
    // The search through the parents makes a press on a cell's icon or count text count as a press
    // on the cell. A press that hits nothing hides the tooltip.
    ShowSellTooltip(pointer->hit && pointer->hit->GetComponentInParent<UIStorageItemObject>());
}

void UIStorageWindow::Open(const Values& values) {
    SetEntity();
    // The tooltip goes away outright, a sale under way included: the page filled below would hide it anyway.
    ShowSellTooltip(false);
    ShoUIInfo();
    // The window's own list routine fills nothing; the stacks of the storage are what it lists.
    FillItems();
    // Opens on the tab held in curPageType, which is All until ChangePage sets another. This has
    // to follow FillItems, since the page is cut from itemInfoList.
    ChangePage(static_cast<int>(curPageType));
    ShowTotalCount();
}

void UIStorageWindow::ShoUIInfo() {
    StartRoutine(ConvertStoreDictionayToStore(this));
}

Routine UIStorageWindow::ConvertStoreDictionayToStore(Handle<UIStorageWindow> self) {
    co_return;
}

void UIStorageWindow::Toggletab(const Handle<Node>& toggle) {
    const auto control = toggle ? toggle->GetComponent<Toggle>() : nullptr;
    const Handle<Node> on = toggle ? toggle->FindDescendant("On") : nullptr;
    if (control && on) on->SetActive(control->IsOn());
}

void UIStorageWindow::SetEntity() {
    const auto entities = FieldEntities();
    storageEntity =
        entities ? entities->FindEntityByName(eEntityType::Building, kStorageName).As<StructureEntity>() : nullptr;
}

void UIStorageWindow::FillItems() {
    itemInfoList.clear();
    const auto items = Framework::GetTable<Items_Table>();
    for (const ItemConvertData& stack : UserHouse()->GetConvertStoreData()) {
        // A stack whose id has no row in the item table is left out of the list, though the total
        // in ShowTotalCount is taken from the house and does not depend on this.
        if (const auto item = items->GetData(stack.tid)) itemInfoList.emplace_back(stack.tid, stack.count, item);
    }
}

// Builds the page in a new vector and leaves the given items untouched, so one filled itemInfoList
// serves every tab change. A page value that matches no case gives an empty list.
std::vector<StorageInfo> UIStorageWindow::PageOf(const std::vector<StorageInfo>& items, ePage page, bool isRefresh) {
    std::vector<StorageInfo> kept;
    const auto keep = [&](eItemType type) {
        for (const auto& info : items) {
            if (info.itemType == type) kept.push_back(info);
        }
    };
    switch (page) {
        case ePage::All:
            for (const auto& info : items) {
                if (info.itemType != eItemType::None) kept.push_back(info);
            }
            break;
        case ePage::Crop:
            keep(eItemType::Crops);
            break;
        case ePage::Product:
            keep(eItemType::Goods);
            break;
        case ePage::Material:
            if (isRefresh) {
                keep(eItemType::Storage_Extend);
            } else {
                keep(eItemType::Area_Extend);
                keep(eItemType::Storage_Extend);
                keep(eItemType::Building_Active);
            }
            break;
        case ePage::Special:
            // Items of type None appear on this tab only; the All tab leaves them out.
            keep(eItemType::None);
            break;
    }
    // Only a refresh drops emptied stacks. On a tab change a stack with count 0 stays and is
    // sorted behind those that hold something.
    if (isRefresh) std::erase_if(kept, [](const StorageInfo& info) { return info.count == 0; });
    // Largest count first, and stable, so equal counts keep the order in which they were
    // collected: counts 3, 9, 3 become 9, 3, 3 with the earlier 3 still ahead. An unstable sort
    // could make equal stacks swap places between refreshes.
    std::ranges::stable_sort(kept, std::greater{}, &StorageInfo::count);
    return kept;
}

void UIStorageWindow::ChangePage(int index) {
    ShowSellTooltip(false);
    curPageType = static_cast<ePage>(index);
    SetStoredItem(PageOf(itemInfoList, curPageType, false), false);
}

void UIStorageWindow::RefreshWindow() {
    ShowSellTooltip(false);
    SetStoredItem(PageOf(itemInfoList, curPageType, true), true);
}

void UIStorageWindow::SetStoredItem(const std::vector<StorageInfo>& items, bool refresh) {
    for (const auto& info : items) Logger::Error("=======Store ID {0} , Count {1}", info.TID, info.count);
    loopScroll->SetItems(items);
    if (refresh) {
        loopScroll->RefreshCells();
    } else {
        loopScroll->RefillCells();
    }
}

void UIStorageWindow::ShowTotalCount() {
    const auto house = UserHouse();
    // The numbers come from the house and not from the page, so they are the same on every tab.
    // With 12 stored and room for 50, the coloured label is followed by 12/50.
    text_StoredCount->SetText(STD::Format("<color=#8AA9ECFF>{0}</color>{1}/{2}",
                                          LocalString::Get("UiPopupStorageSpace"), house->GetAllStoredCount(),
                                          house->GetMaxStorageCount()));
}

void UIStorageWindow::OnUpdateUI(const Ref<EventData>& event) {
    const auto update = event.As<UIEventPayloads::Event_UpdateUIData>();
    // The update signal is shared by the menus, so one meant for another menu must not rebuild
    // this list.
    if (!update || update->cur_Sel_Menu != eMenu::Storage) return;
    ShoUIInfo();
    // The copy is renewed before RefreshWindow cuts the page from it; the other way round the list
    // would show the counts from before the update.
    FillItems();
    RefreshWindow();
    ShowTotalCount();
}

void UIStorageWindow::OnStorageItemClick(const Ref<EventData>& event) {
    const auto click = event.As<UIEventPayloads::StorageItemEventData>();
    const auto tooltip = sellTooltipObj ? sellTooltipObj->GetComponent<UISellTooltipObject>() : nullptr;
    // Without a payload, a cell or a tooltip component there is nothing to place, so the node is
    // merely switched on, if there is one.
    if (!click || !click->obj || !tooltip) {
        ShowSellTooltip(true);
        return;
    }
    const float contentX = contentRect ? contentRect->GetNode()->LocalPosition().x : 0;
    // A cell to the right of the content's x gets -1, any other gets 1. With contentX at -200, a
    // cell at 150 gives -1 and a cell at exactly -200 gives 1.
    const int side = click->obj->LocalPosition().x > contentX ? -1 : 1;
    tooltip->Initialize(click->TID, click->Count, click->obj->Position(), side);
}

void UIStorageWindow::ShowSellTooltip(bool active) {
    // The node's own active flag is compared first, so the many calls that hide an already hidden
    // tooltip do not touch the node.
    if (sellTooltipObj && sellTooltipObj->IsActiveSelf() != active) sellTooltipObj->SetActive(active);
}

void UIStorageWindow::UpgradeStorageSpace() {
    if (const auto input = InputHub()) input->Send_MenuBtnEvent(eMenu::ExpandWindow_Storage, {storageEntity});
}

void UIStorageWindow::OnClickClose() {
    // The input system is told before the window hides; if there is no input system, the window
    // still hides.
    if (const auto input = InputHub()) input->Send_MenuCloseEvent(eMenu::Storage);
    Hide();
}

NEROVA_DESCRIBE(UIStorageFullWindow, FIELDS(tmp_Title, tmp_Description, tmp_Button, text_UpgradeF),
                METHODS(OnClickConfirm));
NEROVA_COMPONENT(UIStorageFullWindow);

void UIStorageFullWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gameUserInputSystem = InputHub();
    text_UpgradeF->SetText(LocalString::Get("UiPopupStorageButtonUpgrade"));
}

void UIStorageFullWindow::Open(const Values& values) {
    PopupUI::Open(values);
    const auto entities = FieldEntities();
    storageEntity =
        entities ? entities->FindEntityByName(eEntityType::Building, kStorageName).As<StructureEntity>() : nullptr;
}

// Closes the notice through the menu signal before asking for the expansion menu. The handle from
// _OnInitialize is used, so without an input system at that time the button does nothing.
void UIStorageFullWindow::OnClickConfirm() {
    if (!gameUserInputSystem) return;
    gameUserInputSystem->Send_MenuCloseEvent(eMenu::Notice_StorageFull);
    gameUserInputSystem->Send_MenuBtnEvent(eMenu::ExpandWindow_Storage, {storageEntity});
}

NEROVA_DESCRIBE(UIStorageSlideButton, FIELDS(image_Gauge, text_Count));
NEROVA_COMPONENT(UIStorageSlideButton);

}  // namespace Game
