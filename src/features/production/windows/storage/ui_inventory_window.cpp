/*
 * Shows the storage as a list of cells and lets the player sell stacks or enlarge the storage.
 * Cells don't act themselves: they send taps and long presses over the UI bus, and the window
 * answers with an info popup, a selection or the expansion dialog. BuildEntries turns the stored
 * stacks into itemList, and the list control is handed that list again after each change. Selling
 * and expanding send a packet, and the user's data changes only when the reply arrives, after
 * which CancleSell leaves sell mode and rebuilds the entries.
 */
#include "features/production/windows/storage/ui_inventory_window.h"

#include <algorithm>

#include "bootstrap/game_define.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "features/production/tables/storage_table.h"
#include "field/map/input/game_user_input_system.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "packets/building_packets.h"
#include "packets/item_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_confirm_window.h"

namespace Game {
namespace {

constexpr float kLongPressSeconds = 1;
// Only a starting value: RepeatCount shortens it before the first wait.
constexpr float kFirstRepeatDelay = 0.5f;

// Pads to at least two digits: 7 gives "x07", 12 gives "x12" and 120 gives "x120".
std::string TwoDigits(int count) {
    return STD::Format("x{0}", count < 10 ? "0" + std::to_string(count) : std::to_string(count));
}

// Ties the tabs to their node names in the scene, so renaming a node there makes its tab yield
// None.
eStorageFilterType KindOfTab(const std::string& name) {
    if (name == "Tap_MapItem") return eStorageFilterType::Maps;
    if (name == "Tap_UniqueItem") return eStorageFilterType::Goods;
    if (name == "Tap_MaterialItem") return eStorageFilterType::Item;
    return eStorageFilterType::None;
}

}  // namespace

NEROVA_DESCRIBE(UIInventoryInnerItem, FIELDS(SelectIcon, PlusIcon, button, itemBg, bgImage, newImage, textCategory));
NEROVA_COMPONENT(UIInventoryInnerItem);

void UIInventoryInnerItem::ScrollCellContent(const Value& data) {
    if (const auto entry = data.TryGet<InventoryInnerItemData>()) ResetItem(*entry);
}

void UIInventoryInnerItem::ResetItem(const InventoryInnerItemData& data) {
    // A cell is reused for other entries, and a press still being timed belongs to the entry it
    // showed before.
    StopRoutine(m_Press);
    itemData = data;
    isExpansion = false;
    SelectIcon->SetActive(data.isSelect);
    PlusIcon->SetActive(false);
    itemBg->SetActive(true);
    image_Icon->GetNode()->SetActive(true);
    // The expansion cell is recognised by its Count alone, so this test has to come before the one
    // for a missing item, which would also match it.
    if (data.Count == kExpansion) {
        image_Icon->GetNode()->SetActive(false);
        itemBg->SetActive(false);
        PlusIcon->SetActive(true);
        text_Count->SetText("");
        textCategory->SetText("");
        isExpansion = true;
    } else if (!data.itemData) {
        image_Icon->GetNode()->SetActive(false);
        text_Count->SetText("");
        textCategory->SetText("");
    } else {
        image_Icon->SetSprite(GetIcon(data.itemData->iconID));
        text_Count->SetText(STD::Thound_Format(data.Count));
        textCategory->SetText(LocalString::Get(data.itemData->nameCode));
    }
    image_Icon->SetGrey(data.doGrayScale ? 1.0f : 0.0f);
    // PosNum picks one of the repeating places; x and y are the background's position, and z is
    // its rotation in degrees.
    const Vector3 place = Constant::FishMngInnerItemPos.at(data.PosNum);
    if (const auto rect = RectTransform::Of(bgImage)) rect->SetAnchoredPosition({place.x, place.y});
    bgImage->SetLocalEulerAngles({0, 0, place.z});
    const auto& fresh = UserHouse()->m_lstStorageNewItems;
    newImage->SetActive(data.itemData && std::ranges::count(fresh, data.itemData->id) > 0);
}

void UIInventoryInnerItem::OnPointerDown(const Ref<PointerEvent>& pointer) {
    // Empty and greyed cells ignore presses. The expansion cell has no item either, but its Count
    // is kExpansion, so it gets through.
    if (itemData.Count == 0 || itemData.doGrayScale) return;
    StopRoutine(m_Press);
    m_Press = StartRoutine(LongPress());
}

Routine UIInventoryInnerItem::LongPress() {
    // In sell mode a plain tap already selects, so holding has nothing to add.
    if (itemData.isSellMode) co_return;
    co_await Seconds(kLongPressSeconds);
    // Ends the hold on the expansion cell, which reacts only to the release.
    if (!itemData.itemData) co_return;
    UIBus()->Send_Event_OnClickItemManage(itemData.itemData->id, itemData.index, true);
    UIBus()->Send_Event_OnStopScrollDrag();
}

void UIInventoryInnerItem::OnPointerUp(const Ref<PointerEvent>& pointer) {
    if (itemData.Count == 0 || itemData.doGrayScale) return;
    // After a long press the release is a tap too; the window is in sell mode by then, so it selects the same stack.
    StopRoutine(m_Press);
    m_Press = {};
    // A release that ends a scroll drag is not a tap.
    if (pointer->dragging) return;
    // Without an item the Count goes out as the id. For the expansion cell that is kExpansion, and
    // OnClickItemManage takes a negative id as the request to expand.
    const int tid = itemData.itemData ? itemData.itemData->id : itemData.Count;
    UIBus()->Send_Event_OnClickItemManage(tid, itemData.index, false);
}

void UIInventoryInnerItem::_OnDisable() {
    // A cell that is disabled during a press must not report a long press later.
    StopRoutine(m_Press);
    UIGridItemObject::_OnDisable();
}

NEROVA_DESCRIBE(UIInventoryWindow,
                FIELDS(InventoryCountText, SellCountText, SellObject, sellDesc, m_btnSellMinus, m_btnSellPlus,
                       expandButton, tabGroup, loopHorizontalScrollRect),
                METHODS(OnToggleChange, SetSellCountButtonDown, SetSellCountButtonUP, ConfirmSell, CancleSell,
                        OnOffSellDesc, OpenStorageExpansion));
NEROVA_COMPONENT(UIInventoryWindow);

void UIInventoryWindow::AddEventListener() {
    Listen(&UIEvent::Event_ClickItemManage, &UIInventoryWindow::OnClickItemManage);
    ListenFor<ItemSellRecvPacket>(&UIInventoryWindow::OnSold);
    ListenFor<StorageExpandReqRecvPacket>(&UIInventoryWindow::OnStorageUpgraded);
}

void UIInventoryWindow::Open(const Values& values) {
    SellObject->SetActive(false);
    // Reset before FillTab, because each stack's entry takes a copy of this flag.
    isSellMode = false;
    const auto tabs = tabGroup->Toggles();
    m_CurrentTab = tabs.empty() ? nullptr : tabs.front();
    // Switches the tab on without raising OnToggleChange; FillTab is called explicitly below, once
    // the other state is set.
    if (m_CurrentTab) m_CurrentTab->SetIsOnWithoutNotify(true);
    haveItemCount = 0;
    enableStorageExpand = NextLevelExists();
    expandButton->SetActive(enableStorageExpand);
    sellDesc->SetActive(true);
    FillTab();
}

// The highest level is not a constant: expansion ends where the table has no row for the current
// level plus one.
bool UIInventoryWindow::NextLevelExists() const {
    return static_cast<bool>(Framework::GetTable<Storage_Table>()->GetStorageData(UserHouse()->GetStorageLevel() + 1));
}

// Starts a tab afresh: the selection and sell count are dropped first, since selectItem is a
// position in the list that is about to be replaced.
void UIInventoryWindow::FillTab() {
    sellCount = 1;
    selectItem = -1;
    ShowSellCount();
    itemList.clear();
    loopHorizontalScrollRect->ClearCells();
    toggleType = m_CurrentTab ? KindOfTab(m_CurrentTab->GetNode()->Name()) : eStorageFilterType::None;
    BuildEntries();
    loopHorizontalScrollRect->SetItems(itemList);
    loopHorizontalScrollRect->RefillCells();
}

void UIInventoryWindow::BuildEntries() {
    itemList.clear();
    const auto storage = Framework::GetTable<Storage_Table>();
    Ref<Storage_Data> level = storage->GetStorageData(UserHouse()->GetStorageLevel());
    // If the current level has no row, the number of rows is used as the level, which is the last
    // one when levels count up from 1 without gaps. If that fails too, the capacity is 0.
    if (!level) level = storage->GetStorageData(storage->GetContainer().count());
    const int capacity = level ? level->storage_Capacity : 0;
    const auto items = Framework::GetTable<Items_Table>();
    int itemCells = 0;
    for (const ItemConvertData& stack : UserHouse()->GetConvertStoreData()) {
        const Ref<Items_Data> item = items->GetData(stack.tid);
        // Stacks with an unknown item or without a filter type get no cell and don't count towards
        // the number shown.
        if (!item || item->storageFilterType == eStorageFilterType::None) continue;
        const int place = static_cast<int>(itemList.size());
        itemList.push_back(Entry{.itemData = item,
                                 .totalIndex = place,
                                 .index = stack.index,
                                 .Count = stack.count,
                                 .PosNum = place % 6,
                                 .isSellMode = isSellMode});
        ++itemCells;
    }
    // Fills up to the capacity with cells that hold no item. With 17 stacks and a capacity of 20
    // it adds places 17, 18 and 19, whose PosNum is 5, 0 and 1. When the stacks exceed the
    // capacity it adds none.
    while (std::ssize(itemList) < capacity) {
        const int place = static_cast<int>(itemList.size());
        itemList.push_back(Entry{.totalIndex = place, .PosNum = place % 6, .isSellMode = isSellMode});
    }
    // The expansion cell comes last, after the padding, and isn't counted as a stack.
    if (NextLevelExists()) {
        const int place = static_cast<int>(itemList.size());
        itemList.push_back(Entry{.totalIndex = UIInventoryInnerItem::kExpansion,
                                 .Count = UIInventoryInnerItem::kExpansion,
                                 .PosNum = place % 6});
    }
    // The highlight needs more stacks than the capacity; a storage that is exactly full, such as
    // 20 of 20, keeps the normal colour.
    const std::string colour = itemCells > capacity ? "<#faeb14>" : "<#F7EDFF>";
    InventoryCountText->SetText(
        STD::Format("{0}{1}</color> / {2}", colour, STD::Thound_Format(itemCells), STD::Thound_Format(capacity)));
}

void UIInventoryWindow::ShowSellCount() {
    SellCountText->SetText(TwoDigits(sellCount));
}

void UIInventoryWindow::OnClickItemManage(const Ref<EventData>& event) {
    const auto click = event.As<UIEvent::Event_ClickItemManageData>();
    if (!click) return;
    // Has to be tested first, as a negative id names no item that could be selected or shown.
    if (click->tid < 0) {
        OpenStorageExpansion();
        return;
    }
    if (click->longtouch) {
        if (!isSellMode) {
            // Set before Select, which copies the flag into the entries so that the cells know the
            // mode on their next press.
            isSellMode = true;
            SellObject->SetActive(true);
            sellDesc->SetActive(false);
        }
        Select(click->tid, click->index);
        m_btnSellMinus->SetEnable(true);
        return;
    }
    if (!isSellMode) {
        sellDesc->SetActive(false);
        ShowWindow("UIInfoPopupWindow", {0, click->tid});
        return;
    }
    Select(click->tid, click->index);
}

// Selects the stack that matches both id and index, since one item can fill several stacks. The
// count returns to 1 each time, so a number chosen for one stack never carries over to another.
// With no match, selectItem stays -1 and the sell methods do nothing.
void UIInventoryWindow::Select(int tid, int index) {
    if (selectItem >= 0 && selectItem < std::ssize(itemList)) itemList[selectItem].isSelect = false;
    selectItem = -1;
    sellCount = 1;
    ShowSellCount();
    for (int i = 0; i < std::ssize(itemList); ++i) {
        Entry& entry = itemList[i];
        entry.isSellMode = isSellMode;
        if (entry.itemData && entry.itemData->id == tid && entry.index == index) {
            entry.isSelect = true;
            selectItem = i;
        }
    }
    // The list is handed over again after the entries have changed, so the cells redraw with the
    // new selection and mode.
    loopHorizontalScrollRect->SetItems(itemList);
    loopHorizontalScrollRect->RefreshCells();
    ColourButtons();
}

void UIInventoryWindow::ColourButtons() {
    // Without a selection the limit is 0, which leaves plus disabled.
    const int most = selectItem >= 0 ? itemList[selectItem].Count : 0;
    m_btnSellPlus->SetEnable(sellCount < most);
}

void UIInventoryWindow::SetSellCountButtonDown(bool isPlus) {
    if (selectItem < 0) return;
    // Ends a repeat that is still running, so two of them never change the count at once.
    StopRoutine(m_Repeat);
    m_Repeat = StartRoutine(RepeatCount(isPlus));
}

// Changes the count once at once and then again after each wait while the button is held. Plus
// stops at the stack's size; minus goes round from 1 to the full stack, so with 5 in the stack 1
// is followed by 5.
Routine UIInventoryWindow::RepeatCount(bool isPlus) {
    float delay = kFirstRepeatDelay;
    while (selectItem >= 0) {
        const float frame = Time::DeltaTime();
        // Each wait moves halfway towards the frame time, so the count speeds up. At a frame of
        // 0.02 s the waits are 0.26, 0.14 and 0.08 s, and they never fall below one frame.
        delay = delay <= frame ? frame : (delay + frame) / 2;
        const int most = itemList.at(selectItem).Count;
        if (isPlus) {
            if (sellCount < most) ++sellCount;
        } else {
            sellCount = sellCount <= 1 ? most : sellCount - 1;
        }
        ShowSellCount();
        m_btnSellMinus->SetEnable(true);
        ColourButtons();
        if (isPlus && sellCount >= most) co_return;
        co_await Seconds(delay);
    }
}

void UIInventoryWindow::SetSellCountButtonUP() {
    StopRoutine(m_Repeat);
    if (selectItem >= 0) ColourButtons();
}

void UIInventoryWindow::ConfirmSell() {
    if (!isSellMode || selectItem < 0) return;
    const Entry& entry = itemList.at(selectItem);
    // The price is for the chosen count, not the whole stack: 3 pieces at a refund of 40 ask for
    // 120.
    const int price = entry.itemData->refund_Price * sellCount;
    // Id and count are copied for the handler, because the selection, and the entry itself, can
    // change while the question is open.
    const int itemID = entry.itemData->id;
    const int count = sellCount;
    ShowWindow<UIConfirmWindow>({LocalString::Get("UiPopupSellItemsAsk", STD::Thound_Format(price)),
                                 LocalString::Get("UiPopupSellItemsTitle", LocalString::Get(entry.itemData->nameCode))})
        ->SetButtonAction({{this, [itemID, count] { QueuePacket<ItemSellReqSendpacket>(itemID, count); }},
                           nullptr,
                           nullptr,
                           UIConfirmWindow::JustClose()});
}

// The reply carries totals, not differences, so both values are stored as they come. The gain for
// the money bar is worked out here: a reply of 150 with 120 stored gives 30.
void UIInventoryWindow::OnSold(const Ref<ItemSellRecvPacket>& reply) {
    const auto accounts = UserAccountSys();
    if (accounts) {
        accounts->SetStoredItemCount(reply->ItemTID, reply->ItemCount);
    } else {
        UserHouse()->Set_Storage_Item_Count(reply->ItemTID, reply->ItemCount);
    }
    // The money bar's gauge moves by the gain before the new total is stored.
    const Ref<AccountModel> account = UserAccount();
    if (const auto bus = UIBus())
        bus->Send_Event_OnChangeCashValue(reply->AO - account->userNerovaOrganic, eLocalCategory::AO);
    if (accounts) {
        accounts->SetUserAO(reply->AO);
    } else {
        account->SetUserAO(reply->AO);
    }
    // Runs after the new count is stored, since it rebuilds the entries from the user's storage.
    CancleSell(false);
}

void UIInventoryWindow::OpenStorageExpansion() {
    const auto storage = Framework::GetTable<Storage_Table>();
    const Ref<Storage_Data> next = storage->GetStorageData(UserHouse()->GetStorageLevel() + 1);
    // At the highest level there is nothing to offer, so no dialog opens.
    if (!next) return;
    const Ref<Storage_Data> current = storage->GetStorageData(UserHouse()->GetStorageLevel());
    // The cost is the first value in the next level's list, or 0 if that list is empty.
    const int cost = next->extend_Input_ItemIDs.empty() ? 0 : next->extend_Input_ItemIDs.front();
    // Decides only the colour of the price; the dialog opens either way, and SendStorageUpgrade
    // makes the check that counts.
    const bool canPay = UserAccount()->GetAssetCount(eItemType::NerovaCash) >= cost;
    const std::string price =
        STD::Format("{0}{1}</color>", canPay ? "<#FFFFFF>" : "<#ff99bc>", STD::Thound_Format(cost));
    const std::string description =
        LocalString::Get("UiPopupStorageExpandDesc", STD::Thound_Format(current ? current->storage_Capacity : 0),
                         STD::Thound_Format(next->storage_Capacity));
    ShowWindow<UIConfirmWindow>({description, LocalString::Get("UiPopupStorageExpandTitle")})
        ->SetButtonAction(
            {nullptr, {this, [this, cost] { SendStorageUpgrade(cost); }}, nullptr, UIConfirmWindow::JustClose()})
        ->SetCashItemSetting(LocalString::Get("UiPopupStorageButtonUpgrade"), price);
}

void UIInventoryWindow::SendStorageUpgrade(int cost) {
    // Checked again on confirming, because the balance can change while the dialog is open. If it
    // is too low, an alert appears and no packet is sent.
    if (UserAccount()->GetAssetCount(eItemType::NerovaCash) < cost) {
        if (const auto accounts = UserAccountSys()) {
            accounts->ShowAssetAlertPopup(eItemType::NerovaCash);
        } else {
            ShowWindow("UINeedCashWindow");
        }
        return;
    }
    QueuePacket<StorageExpandReqSendPacket>();
}

// Stores the new level first, because NextLevelExists and the rebuild at the end both read it. The
// expansion button, the notice for the last level and the new capacity all follow from that.
void UIInventoryWindow::OnStorageUpgraded(const Ref<StorageExpandReqRecvPacket>& reply) {
    if (const auto accounts = UserAccountSys()) {
        accounts->SetStorageLevel(reply->storageLevel);
        accounts->SetUserCash(reply->nerovaCash);
    } else {
        UserHouse()->SetStorageLevel(reply->storageLevel);
        // Without the account system the capacity is set here from the level's row; a level
        // without a row leaves the old maximum in place.
        if (const auto level = Framework::GetTable<Storage_Table>()->GetStorageData(reply->storageLevel)) {
            UserHouse()->SetMaxStorageCount(level->storage_Capacity);
        }
        UserAccount()->SetUserCash(reply->nerovaCash);
    }
    enableStorageExpand = NextLevelExists();
    expandButton->SetActive(enableStorageExpand);
    if (!enableStorageExpand) {
        SystemPopupManager::Inst()->ShowSystemPopupUI(
            UISystemPopup::PopupType::OneButton, LocalString::Get("UIPopupMaxStorageTitle"),
            LocalString::Get("UIPopupMaxStorageDesc"), LocalString::Get("UiCommonOk"));
    }
    CancleSell(true);
}

// Leaves sell mode in one of two ways. With refresh the list is cleared and filled again through
// FillTab, as after an expansion; without it only the entries are rebuilt and the existing cells
// redrawn, as after a sale.
void UIInventoryWindow::CancleSell(bool refresh) {
    StopRoutine(m_Repeat);
    // Cleared before either rebuild, so that the new entries don't carry the old mode into the
    // cells.
    isSellMode = false;
    if (refresh) {
        FillTab();
    } else {
        BuildEntries();
        selectItem = -1;
        loopHorizontalScrollRect->SetItems(itemList);
        loopHorizontalScrollRect->RefreshCells();
        sellCount = 1;
        ShowSellCount();
    }
    SellObject->SetActive(false);
    sellDesc->SetActive(true);
}

void UIInventoryWindow::OnOffSellDesc(bool show) {
    sellDesc->SetActive(show);
}

void UIInventoryWindow::OnToggleChange(bool isOn) {
    const Handle<Toggle> active = tabGroup->ActiveToggle();
    // Switching tabs also reports the one going off, which is ignored, and a repeat of the current
    // tab doesn't fill the list again.
    if (!isOn || !active || active == m_CurrentTab) return;
    m_CurrentTab = active;
    FillTab();
}

void UIInventoryWindow::OnClickBtnClose() {
    // The field camera closes every window, this one too, once it has let go of its target.
    if (const auto bus = UIBus()) bus->Send_FollowCamEvent(nullptr, 0, 15, {}, true);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) page->SetFieldRootBtnVisible(true);
    if (const auto input = InputHub()) input->Send_MenuCloseEvent(Define_UI::eMenu::Storage);
    // Where no field camera hears the event, nothing else would close it.
    Hide();
}

}  // namespace Game
