/*
 * Runs one strip of cells that several production windows share. A window's request arrives in
 * OnAttach, which closes the list, then lets Open switch it on and fill it by menu and
 * AttachToWindow move it under the window; CloseList undoes both. The cells send their pointer
 * events through the input events, and the handlers here pass them to the scroll control until a
 * cell is picked up. Two small icon widgets at the end look up an id in the item and recipe
 * tables.
 */
#include "features/production/windows/make/ui_make_item_list.h"
#include "bootstrap/game_define.h"

#include "data/player/account_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/production/windows/factory/ui_factory_windows.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/util/go.h"
#include "mainscreen/hud/ui_stone_hud_items.h"
#include "mainscreen/info_popup_category.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using eMenu = Define_UI::eMenu;

constexpr int kSeedItem = 4;
constexpr int kCropIcon = 2003;
constexpr int kFishBuilding = 900101;
constexpr int kRightArrowCell = 6;

// Wraps an action as an item record, so that HUD actions pass through the same list as goods. The
// word travels in nameCode, by which UIFarmlandHudItem chooses what a press does, and id holds the
// building and not an item.
Ref<ActorData> Action(const std::string& word, int iconID, int buildingID, int itemBuilding = 0) {
    const auto entry = MakeRef<Items_Data>();
    entry->nameCode = word;
    entry->iconID = iconID;
    entry->id = buildingID;
    entry->buildingID = itemBuilding;
    return entry;
}

// Takes the entries in order; the first that the player's level does not reach is shown, the second ends the list.
std::vector<Ref<ActorData>> UpToTheSecondLocked(const std::vector<Ref<Items_Data>>& items) {
    std::vector<Ref<ActorData>> entries;
    const int level = UserAccount()->userLv;
    int locked = 0;
    for (const auto& item : items) {
        // The count goes up only for locked items, because the level test comes first. At player
        // level 5, unlock levels 1, 5, 8, 3, 9 give the entries 1, 5, 8 and 3, and the list ends
        // at 9.
        if (item->unlock_Level > level && ++locked == 2) break;
        entries.push_back(item);
    }
    return entries;
}

}  // namespace

NEROVA_DESCRIBE(UIMakeItemList,
                FIELDS(loopScrollRect, rect_ListBG, btn_Arrow_L, btn_Arrow_R, itemViewCount, itemSpacing, borderSpacing,
                       ArrowScrollSpeed),
                METHODS(OnRArrowClick, OnLArrowClick, OnScaleEvent, CloseList));
NEROVA_COMPONENT(UIMakeItemList);

// Can be called again and again: a list that exists is returned as it is. The result is null when
// the template cannot be made. The parent a new list gets here is kept as defaultParent, the place
// CloseList returns it to.
Handle<UIMakeItemList> UIMakeItemList::Ensure() {
    if (*ms_Instance) return *ms_Instance;
    const auto manager = GlobalPopupManager::Inst();
    const Handle<Node> list = GO::MakeSceneNodeFromTemplate("GUI/Product/UIMakeItemList", true);
    if (!list) return nullptr;
    if (manager) list->SetParent(manager->GetNode(), false);
    // The template is hidden, and a hidden node's components are only created on its first activation: show it once
    // so that the list hears the windows that ask for it.
    list->SetActive(true);
    list->SetActive(false);
    *ms_Instance = list->GetComponent<UIMakeItemList>();
    if (*ms_Instance) (*ms_Instance)->defaultParent = list->Parent();
    return *ms_Instance;
}

void UIMakeItemList::OnCreate() {
    PopupUI::OnCreate();
    // Only fills the gap: a parent already named through StartUp stays.
    if (!defaultParent) defaultParent = GetNode()->Parent();
    // It must hear the windows that ask for it while it is still hidden.
    if (const auto events = UIEvents()) events->Event_AttachMakeList.Add(this, &UIMakeItemList::OnAttach);
}

void UIMakeItemList::OnDestroy() {
    // Matches the Add in OnCreate, so that the event does not go on calling a destroyed list.
    if (const auto events = UIEvents()) events->Event_AttachMakeList.Remove(this, &UIMakeItemList::OnAttach);
    PopupUI::OnDestroy();
}

void UIMakeItemList::OnClickBtnClose() {
    if (const auto events = UIEvents()) events->Event_AttachMakeList.Remove(this, &UIMakeItemList::OnAttach);
    PopupUI::OnClickBtnClose();
}

// Closing comes before every request, even one from the same window, because Open adds its
// handlers without looking whether they are there already. A menu that the switch does not name
// therefore leaves the list closed.
void UIMakeItemList::OnAttach(const Ref<EventData>& event) {
    const auto attach = event.As<UIEventPayloads::AttachMakeListData>();
    if (!attach) return;
    CloseList();
    switch (attach->menu) {
        case eMenu::None:
            CloseList();
            if (const auto bus = UIBus()) bus->Send_FollowCamEvent(nullptr, 0, 15, {}, true);
            break;
        case eMenu::Select_EmptyField:
        case eMenu::Crop_Seed:
        case eMenu::Crop:
        case eMenu::Factory_A:
        case eMenu::Farm:
        case eMenu::Nature:
        case eMenu::StoneHud:
        case eMenu::Farmland:
            Open(attach->menu, attach->TID);
            // A request without a target window returns from here at once, and the list stays open
            // under the parent it has.
            AttachToWindow(attach->attachTarget);
            break;
        default:
            break;
    }
}

// Does not touch any list's state, so the entries of a menu can be had without opening one. A menu
// it does not know gives an empty result.
std::vector<Ref<ActorData>> UIMakeItemList::EntriesOf(eMenu listMenu, int buildingID) {
    const auto items = Framework::GetTable<Items_Table>();
    switch (listMenu) {
        case eMenu::Select_EmptyField:
            return UpToTheSecondLocked(items->GetDataListByType(eItemType::Crops));
        case eMenu::Crop_Seed: {
            const auto seed = items->GetData(kSeedItem);
            // A missing seed record gives an empty list and not a list with a null entry.
            return seed ? std::vector<Ref<ActorData>>{seed} : std::vector<Ref<ActorData>>{};
        }
        case eMenu::Crop:
            return {Action("info", 0, buildingID), Action("crop", kCropIcon, buildingID)};
        case eMenu::Factory_A:
        case eMenu::Farm:
        case eMenu::Farmland:
            return UpToTheSecondLocked(items->GetGoodsDataListByBuildingID(buildingID));
        case eMenu::Nature:
            return {Action("info", 0, buildingID)};
        case eMenu::StoneHud:
            // The order counts: OnScaleEvent reaches the heart and the fish by their positions 1
            // and 2. The fish entry carries two buildings, the one the HUD belongs to in id and
            // the fish building in buildingID.
            return {Action("info", 0, buildingID), Action("heart", Constant::HeartIConID, buildingID),
                    Action("fish", 0, buildingID, kFishBuilding)};
        default:
            return {};
    }
}

// Reads the menu field and not a parameter, so MakeItemList has to store the new menu before
// calling this. The goods and seed menus share the default template.
std::string UIMakeItemList::CellTemplate() const {
    switch (menu) {
        case eMenu::Crop:
            return "GUI/Product/UIFarmLandHudItem";
        case eMenu::Nature:
            return "GUI/Product/UINatureHudItem";
        case eMenu::StoneHud:
            return "GUI/Product/UIStoneHudItem";
        default:
            return "GUI/Product/UIProductItem";
    }
}

// MakeItemList must run before ShowItemList, which builds the cells from totalItemList. The
// handlers added here are the ones CloseList removes, so each Open needs a CloseList before the
// next.
void UIMakeItemList::Open(eMenu listMenu, int buildingID) {
    GetNode()->SetActive(true);
    if (const auto events = UIEvents()) events->Event_MakeItemlistUpdate.Add(this, &UIMakeItemList::OnListUpdate);
    ListenToInput(true);
    MakeItemList(listMenu, buildingID);
    ShowItemList(false);
}

void UIMakeItemList::MakeItemList(eMenu listMenu, int buildingID) {
    totalItemList.clear();
    menu = listMenu;
    totalItemList = EntriesOf(listMenu, buildingID);
    loopScrollRect->SetCellTemplate(CellTemplate());
}

// Builds the cell data from the stored totalItemList and does not ask EntriesOf again, so a
// refresh keeps the set of entries from the time the list was opened, even if the player's level
// has changed since.
void UIMakeItemList::ShowItemList(bool refresh) {
    itemDatalist.clear();
    // Each cell also gets the menu, which it sends along with its input events, and the list
    // itself, which it asks whether it can scroll.
    for (const auto& entry : totalItemList) itemDatalist.push_back({menu, entry, this});
    // Must be set before the resize below, which decides on the arrows by this field and not by
    // its argument.
    curItemCount = static_cast<int>(itemDatalist.size());
    SetItemListRectSize(curItemCount);
    loopScrollRect->SetItems(itemDatalist);
    if (refresh) {
        loopScrollRect->RefreshCells();
    } else {
        loopScrollRect->RefillCells();
    }
}

// The strip grows with its items up to itemViewCount, and the background is wider by
// borderSpacing. With the defaults of 4, 180 and 60, three items give widths of 540 and 600
// without arrows, and six give 720 and 780 with them.
void UIMakeItemList::SetItemListRectSize(int count) {
    const bool arrows = itemViewCount < curItemCount;
    btn_Arrow_L->SetActive(arrows);
    btn_Arrow_R->SetActive(arrows);
    const float width = itemSpacing * static_cast<float>(std::min(itemViewCount, count));
    if (const auto strip = RectTransform::Of(loopScrollRect->GetNode())) strip->SetWidth(width);
    if (const auto back = RectTransform::Of(rect_ListBG)) back->SetWidth(width + borderSpacing);
}

void UIMakeItemList::AttachToWindow(const Handle<Node>& window) {
    if (!window) return;
    const auto windowCanvas = window->GetComponentInParent<Canvas>(true);
    const auto own = GetComponent<Canvas>();
    // Two steps above the window's own canvas, so that the list draws over it.
    if (windowCanvas && own) own->SetSortingOrder(windowCanvas->SortingOrder() + 2);
    GetNode()->SetParent(window, false);
    // Place, scale and stretch are set anew after each move, so nothing from the previous window
    // carries over.
    GetNode()->SetLocalPosition(Vector3(0));
    GetNode()->SetLocalScale(Vector3(1));
    RectTransform::Of(GetNode())->Stretch();
    // The factory and farm windows tell a drop on the list from a drop on their slots by the list's strip.
    const Handle<Node> strip = loopScrollRect ? loopScrollRect->GetNode() : nullptr;
    if (const auto factory = window->GetComponent<UIFactoryWindow>()) factory->rect_MakeList = strip;
    if (const auto farm = window->GetComponent<UIFarmWindow>()) farm->rect_MakeList = strip;
}

// Takes back what Open and AttachToWindow did. The node returns to its default parent because the
// one list serves many windows and must not stay tied to the last one. OnAttach also calls this on
// a list that is not open, so no step may count on Open having run.
void UIMakeItemList::CloseList() {
    loopScrollRect->SetItems(std::vector<MakeItemData>{});
    loopScrollRect->RefillCells();
    if (const auto events = UIEvents()) events->Event_MakeItemlistUpdate.Remove(this, &UIMakeItemList::OnListUpdate);
    ListenToInput(false);
    if (defaultParent) GetNode()->SetParent(defaultParent, false);
    GetNode()->SetActive(false);
}

void UIMakeItemList::ListenToInput(bool listen) {
    const auto events = InputEvents();
    if (!events) return;
    using Handler = void (UIMakeItemList::*)(const Ref<InputControl>&);
    // Each route pairs a pointer to an event member with its handler. Adding and removing walk the
    // same table, so a route put in here is also taken out again on closing.
    const std::pair<Handlers<Ref<InputControl>> GameUserInputSystem::Event::*, Handler> routes[] = {
        {&GameUserInputSystem::Event::Event_OnUIInputPick, &UIMakeItemList::OnInputPick},
        {&GameUserInputSystem::Event::Event_OnUIInputBeginDrag, &UIMakeItemList::OnInputBeginDrag},
        {&GameUserInputSystem::Event::Event_OnUIInputDrag, &UIMakeItemList::OnInputDrag},
        {&GameUserInputSystem::Event::Event_OnUIInputEndDrag, &UIMakeItemList::OnInputEndDrag},
    };
    for (const auto& [event, handler] : routes) {
        if (listen) {
            ((*events).*event).Add(this, handler);
        } else {
            ((*events).*event).Remove(this, handler);
        }
    }
}

namespace {

// Only the lists of seeds, factory goods and farm goods follow the finger.
Ref<PointerEvent> RoutedPointer(const Ref<UIMakeItemList::InputControl>& input) {
    if (!input) return nullptr;
    const eMenu menu = input->cur_Sel_Menu;
    // A null result makes the calling handler ignore the event, so the other menus never move the
    // list.
    return menu == eMenu::Crop_Seed || menu == eMenu::Factory_A || menu == eMenu::Farm ? input->pointerData : nullptr;
}

}  // namespace

// Picking a cell up ends the scrolling for the rest of the drag. The scroll control is told that
// its drag is over and is stopped at once, or the list would glide on under the picked cell.
void UIMakeItemList::OnInputPick(const Ref<InputControl>& event) {
    const auto pointer = RoutedPointer(event);
    if (!pointer) return;
    m_Scrolls = false;
    loopScrollRect->OnEndDrag(pointer);
    loopScrollRect->StopMovement();
    const Handle<Node> pressed = pointer->pressTarget;
    // The press may have landed on a child of the cell, such as its icon, so the search goes up to
    // the cell. Without one the pressed node itself is kept.
    const auto cell = pressed ? pressed->GetComponentInParent<UIGridItemObject>(true) : nullptr;
    selectedMakeItem = cell ? cell->GetNode() : pressed;
}

void UIMakeItemList::OnInputBeginDrag(const Ref<InputControl>& event) {
    const auto pointer = RoutedPointer(event);
    if (!pointer) return;
    m_Scrolls = true;
    loopScrollRect->OnBeginDrag(pointer);
}

void UIMakeItemList::OnInputDrag(const Ref<InputControl>& event) {
    const auto pointer = RoutedPointer(event);
    // After a pick m_Scrolls is false, so the finger moves only what it carries and the list
    // stands still.
    if (pointer && m_Scrolls) loopScrollRect->OnDrag(pointer);
}

// Gets the list ready for the next press: scrolling is allowed again, and the cell that
// UIProductItem::OnPick hid is shown. It is then forgotten, so that a later release does not touch
// it.
void UIMakeItemList::OnInputEndDrag(const Ref<InputControl>& event) {
    const auto pointer = RoutedPointer(event);
    if (!pointer) return;
    m_Scrolls = true;
    loopScrollRect->OnEndDrag(pointer);
    if (selectedMakeItem) selectedMakeItem->SetActive(true);
    selectedMakeItem = nullptr;
}

// Aims at a fixed cell and not one page further, so a second press goes to the same place.
void UIMakeItemList::OnRArrowClick() {
    loopScrollRect->ScrollToCell(kRightArrowCell, static_cast<float>(ArrowScrollSpeed));
}

void UIMakeItemList::OnLArrowClick() {
    loopScrollRect->ScrollToCell(0, static_cast<float>(ArrowScrollSpeed));
}

void UIMakeItemList::OnScaleEvent(int number) {
    const auto cells = loopScrollRect->Content()->GetNode()->Children();
    // Numbers 1 and 2 go to the cell at index 1, where 2 greys it and 1 brings its colour back.
    // Numbers 3 to 5 go to index 2 and become its icon state. Any other number picks index 0,
    // where nothing changes.
    const int index = number == 1 || number == 2 ? 1 : (number >= 3 && number <= 5 ? 2 : 0);
    if (index >= std::ssize(cells)) return;
    // While the list shows another menu its cells lack this component, and the event is dropped.
    const auto cell = cells[index]->GetComponent<UIStoneHudItem>();
    if (!cell) return;
    if (number >= 3 && number <= 5) cell->SetIConState(static_cast<UIStoneHudItem::StoneHud>(number));
    if (number == 2) cell->SetGrayscale(1);
    if (number == 1) cell->SetGrayscale(0);
}

NEROVA_DESCRIBE(UIItemIcon, FIELDS(icon, button));
NEROVA_COMPONENT(UIItemIcon);

// The category decides which table the id belongs to: 0 means an item, anything else a recipe. A
// recipe that is not found falls back to icon id 0.
void UIItemIcon::SetData(int id, int category, int expeditionID) {
    if (category != 0) {
        const auto recipe = Framework::GetTable<FishRecipeTable>()->GetData(id);
        icon->SetSprite(GUI::GetIconSprite(recipe ? recipe->IconID : 0));
    } else {
        icon->SetSprite(GUI::GetIconSpriteByItemID(id));
    }
    // Old handlers go first, since SetData may run again on the same icon; otherwise one press
    // would also open the popups of earlier ids.
    button->onClick.Clear();
    button->onClick.bound.clear();
    button->onClick.Add(this, [id, category, expeditionID] {
        ShowWindow("UIInfoPopupWindow", {static_cast<InfoPopupCategory>(category), id, expeditionID});
    });
}

NEROVA_DESCRIBE(UIBaseItem, FIELDS(icon, count, itemName));
NEROVA_COMPONENT(UIBaseItem);

// The items table is asked first and the recipes only if it has no such id. An id in neither table
// leaves icon and name as they were, and only the count changes, to "x3" for a stack of 3.
void UIBaseItem::SetData(int itemID, int stack) {
    const auto item = Framework::GetTable<Items_Table>()->GetData(itemID);
    if (item) {
        icon->SetSprite(GUI::GetIconSprite(item->iconID));
        itemName->SetText(LocalString::Get(item->nameCode));
    } else if (const auto recipe = Framework::GetTable<FishRecipeTable>()->GetData(itemID)) {
        icon->SetSprite(GUI::GetIconSprite(recipe->IconID));
        itemName->SetText(LocalString::Get(recipe->Local_String));
    }
    count->SetText(STD::Format("x{0}", stack));
}

}  // namespace Game
