// The strip of goods, seeds or actions that a factory, farm, crop field or object HUD window shows: it waits hidden
// for a window to ask for it, moves under that window and fills itself by the window's menu.
#pragma once

#include <string>
#include <vector>

#include "data/tables/actor_data.h"
#include "data/tables/item_records.h"
#include "field/map/input/game_user_input_system.h"
#include "platform/core/per_run.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class NRVWButton;

class UIMakeItemList : public PopupUI {
public:
    using eMenu = Define_UI::eMenu;
    using InputControl = GameUserInputSystem::Event::UIInputControlEventData;

    static void Describe(Type<UIMakeItemList>& type);

    // The entries of a menu for a building: item records, or for the HUD kinds action words with an icon.
    static std::vector<Ref<ActorData>> EntriesOf(eMenu menu, int buildingID);

    // Makes the list when the scene has none yet, so that it hears the windows that ask for it.
    static Handle<UIMakeItemList> Ensure();

    void StartUp(const Handle<Node>& parent) { defaultParent = parent; }
    void Open(eMenu listMenu, int buildingID);
    void AttachToWindow(const Handle<Node>& window);
    void CloseList();
    void MakeItemList(eMenu listMenu, int buildingID);
    void ShowItemList(bool refresh);
    void SetItemListRectSize(int count);
    void RefreshMakeList() { ShowItemList(true); }
    bool CanScrollList() const { return itemViewCount < curItemCount; }
    void OnRArrowClick();
    void OnLArrowClick();
    void OnScaleEvent(int number);
    // Its own close button ends its service to the windows that ask for it: it no longer hears them.
    void OnClickBtnClose() override;

    std::vector<MakeItemData> itemDatalist;
    std::vector<Ref<ActorData>> totalItemList;
    Handle<RecycledList> loopScrollRect;
    Handle<Node> rect_ListBG;
    Handle<Node> btn_Arrow_L;
    Handle<Node> btn_Arrow_R;
    int itemViewCount = 4;
    float itemSpacing = 180;
    float borderSpacing = 60;
    int ArrowScrollSpeed = 2000;
    int curItemCount = 0;
    eMenu menu = eMenu::None;
    // The cell that was picked last; it shows again when its drag ends.
    Handle<Node> selectedMakeItem;
    Handle<Node> defaultParent;

protected:
    using PopupUI::Open;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnAttach(const Ref<EventData>& event);
    void OnListUpdate() { ShowItemList(true); }
    // The cells take the finger for themselves and hand their drags on to the list, which scrolls by them until one
    // is picked up.
    void ListenToInput(bool listen);
    void OnInputPick(const Ref<InputControl>& event);
    void OnInputBeginDrag(const Ref<InputControl>& event);
    void OnInputDrag(const Ref<InputControl>& event);
    void OnInputEndDrag(const Ref<InputControl>& event);

    bool m_Scrolls = true;
    std::string CellTemplate() const;

    static inline PerRun<Handle<UIMakeItemList>> ms_Instance;
};

// An icon that opens the info popup of what it shows.
class UIItemIcon : public MonoBase {
public:
    static void Describe(Type<UIItemIcon>& type);
    void SetData(int id, int category, int expeditionID);

    Handle<Image> icon;
    Handle<NRVWButton> button;
};

// An item's icon, stack and name.
class UIBaseItem : public MonoBase {
public:
    static void Describe(Type<UIBaseItem>& type);
    void SetData(int itemID, int stack);

    Handle<Image> icon;
    Handle<Text> count;
    Handle<Text> itemName;
};

}  // namespace Game
