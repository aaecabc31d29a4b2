// The storage: the player's item stacks in a scrolling list, the stacks held against the capacity, the sale of items
// for AO and the purchase of the next storage level.
#pragma once

#include <vector>

#include "data/rows/enums.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
class ToggleGroup;
class Toggle;
class RecycledList;
}  // namespace Platform

namespace Game {

struct Items_Data;
struct ItemSellRecvPacket;
struct StorageExpandReqRecvPacket;
class NRVWButton;

// One cell: a stack, an empty slot, or the cell that buys room.
class UIInventoryInnerItem : public UIGridItemObject, public PressHandler {
public:
    static constexpr int kExpansion = -99;

    struct InventoryInnerItemData {
        Ref<Items_Data> itemData;
        int totalIndex = 0;
        int index = 0;
        int Count = 0;
        int PosNum = 0;
        bool isSellMode = false;
        bool isSelect = false;
        bool doGrayScale = false;
    };

    static void Describe(Type<UIInventoryInnerItem>& type);

    void ScrollCellContent(const Value& data) override;
    void ResetItem(const InventoryInnerItemData& data);
    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;

    InventoryInnerItemData itemData;
    bool isExpansion = false;
    Handle<Node> SelectIcon;
    Handle<Node> PlusIcon;
    // What the player presses: the cell itself, which takes the presses.
    Handle<Node> button;
    Handle<Node> itemBg;
    Handle<Node> bgImage;
    Handle<Node> newImage;
    Handle<Text> textCategory;

protected:
    void _OnDisable() override;

private:
    Routine LongPress();

    RoutineHandle m_Press;
};

class UIInventoryWindow : public PopupUI {
public:
    using Entry = UIInventoryInnerItem::InventoryInnerItemData;

    static void Describe(Type<UIInventoryWindow>& type);

    void OnClickBtnClose() override;
    void OnToggleChange(bool isOn);
    void SetSellCountButtonDown(bool isPlus);
    void SetSellCountButtonUP();
    void ConfirmSell();
    void CancleSell(bool refresh);
    void OnOffSellDesc(bool show);

    std::vector<Entry> itemList;
    // The selected stack's place in itemList, or -1.
    int selectItem = -1;
    int sellCount = 1;
    bool isSellMode = false;
    bool enableStorageExpand = false;
    eStorageFilterType toggleType = eStorageFilterType::None;
    int haveItemCount = 0;

    Handle<Text> InventoryCountText;
    Handle<Text> SellCountText;
    Handle<Node> SellObject;
    Handle<Node> sellDesc;
    Handle<NRVWButton> m_btnSellMinus;
    Handle<NRVWButton> m_btnSellPlus;
    Handle<Node> expandButton;
    Handle<ToggleGroup> tabGroup;
    Handle<RecycledList> loopHorizontalScrollRect;

protected:
    void AddEventListener() override;
    void Open(const Values& values) override;

private:
    void FillTab();
    void BuildEntries();
    void ShowSellCount();
    void OnClickItemManage(const Ref<EventData>& event);
    void Select(int tid, int index);
    void ColourButtons();
    void OpenStorageExpansion();
    void SendStorageUpgrade(int cost);
    void OnSold(const Ref<ItemSellRecvPacket>& reply);
    void OnStorageUpgraded(const Ref<StorageExpandReqRecvPacket>& reply);
    Routine RepeatCount(bool isPlus);
    bool NextLevelExists() const;

    Handle<Toggle> m_CurrentTab;
    RoutineHandle m_Repeat;
};

}  // namespace Game
