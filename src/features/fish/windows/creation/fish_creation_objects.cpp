/*
 * Handles the background tap of a creation window, the cells that offer a fish to create, and the
 * panel with a fish's time and price. Cells do not know each other: a click is announced on the UI
 * bus with menu and index, and each cell compares the announced selection with its own to switch
 * its highlight. The info panel stands apart and is filled directly with a fish id and a price.
 */
#include "features/fish/windows/creation/fish_creation_objects.h"

#include "data/util/gui.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/windows/material_item_object.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/standard_system.h"
#include "mainscreen/widgets/edit_panel_buttons.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Game {

namespace {

constexpr int kPriceIcon = 2001;

Ref<Fish_Data> FishRow(int fishID) {
    const Ref<FishTable> table = Framework::RequireTable<FishTable>();
    return table->GetData(fishID);
}

}  // namespace

NEROVA_COMPONENT(UICreateFishWindow);
NEROVA_COMPONENT(UIStoneWindow);

void UICreateFishWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    inputSystem = Framework::GetGameSystem<GameUserInputSystem>();
}

void UICreateFishWindow::OnClickBackground() {
    // The bus hears of the tap before the window's own callback runs. Either may be absent without
    // stopping the other.
    if (const auto bus = UIBus()) bus->myEvent->Send_FishCreateBackground();
    if (onClickBackground) onClickBackground();
}

NEROVA_DESCRIBE(FishCreationSlotObject, FIELDS(icon, categoryItem, selectEffect), METHODS(OnClickSlot));
NEROVA_COMPONENT(FishCreationSlotObject);

void FishCreationSlotObject::_OnAwake() {
    if (const auto bus = UIBus()) bus->myEvent->Event_SelectUIItem.Add(this, &FishCreationSlotObject::OnSelect);
}

void FishCreationSlotObject::_OnDestroy() {
    // Undoes the Add made at waking with the same object and method; otherwise the bus would keep
    // a listener that no longer exists.
    if (const auto bus = UIBus()) bus->myEvent->Event_SelectUIItem.Remove(this, &FishCreationSlotObject::OnSelect);
    UIGridItemObject::_OnDestroy();
}

void FishCreationSlotObject::Initialize(int fishID) {
    GetNode()->SetActive(true);
    if (const auto framework = Framework::Get(); framework && framework->standard && framework->standard->stringMaker)
        framework->standard->stringMaker->Reset();
    const Ref<Fish_Data> row = FishRow(fishID);
    // An unknown fish clears the icon, so a cell used before does not go on showing the former
    // fish.
    if (icon) icon->SetSprite(row ? GetIcon(row->iconID) : nullptr);
    if (categoryItem) categoryItem->objTID = fishID;
}

void FishCreationSlotObject::OnClickSlot() {
    if (categoryItem) categoryItem->OnClick();
    const auto bus = UIBus();
    // The highlight is not set here but left to OnSelect, so the clicked cell follows the same
    // path as its neighbours.
    if (bus && categoryItem) bus->Send_SelectUIItemEvent(categoryItem->curMenu, index);
}

void FishCreationSlotObject::OnSelect(const Ref<UIEvent::Event_SelectUIItemData>& payload) {
    if (!selectEffect || !payload || !categoryItem) return;
    // Menu and index must both match, since cells of another menu may have the same index. When
    // index 3 is announced, the cell with index 2 goes dark and the one with index 3 lights up.
    selectEffect->SetActive(payload->cur_Sel_Menu == categoryItem->curMenu && payload->index == index);
}

NEROVA_DESCRIBE(FishCreationInfoObject, FIELDS(icon, timeText, materials));
NEROVA_COMPONENT(FishCreationInfoObject);

void FishCreationInfoObject::Initialize(int fishID, int price) {
    const Ref<Fish_Data> row = FishRow(fishID);
    if (icon) icon->SetSprite(row ? GUI::GetIconSprite(row->iconID) : nullptr);
    // Without a row the time reads 0 rather than keeping the text of the fish shown before.
    if (timeText) timeText->SetText(std::to_string(row ? row->creationTime : 0));
    ShowRequiredMaterials(price);
}

// The price is the only requirement shown, so just the cell in the first place stays visible: of
// three cells, 0 is shown while 1 and 2 are filled and then hidden. The place decides, so if the
// first handle is empty no other cell steps in.
void FishCreationInfoObject::ShowRequiredMaterials(int price) {
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) continue;
        // Filling a cell shows it, so the cell's shown or hidden state comes last.
        materials[i]->Initialize(kPriceIcon, price);
        materials[i]->GetNode()->SetActive(i == 0);
    }
}

}  // namespace Game
