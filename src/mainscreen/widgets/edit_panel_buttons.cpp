/*
 * Turns presses on the edit and shop panels into menu commands. The panel button sends its command
 * to the input hub itself, as an object event when it holds an object id and as a plain menu event
 * otherwise. The category cells send nothing: on awake they look up the interaction button above
 * them, and a press hands it their menu and id.
 */
#include "mainscreen/widgets/edit_panel_buttons.h"

#include "features/production/tables/structure_tables.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/canvas/image.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

using Define_UI::eMenu;

// While menuType holds one of these two, both OnClick and OnClickClose return at once and send
// nothing.
bool IsCropTool(eMenu menu) {
    return menu == eMenu::Select_Seed || menu == eMenu::Crop_Harvest;
}

Handle<UIInteractionButton> InteractionButtonAbove(const Handle<Node>& node) {
    return node->GetComponentInParent<UIInteractionButton>();
}

}  // namespace

NEROVA_DESCRIBE(UIEditPanelItemButton, FIELDS(curMenu), METHODS(OnClick, OnClickClose));
NEROVA_COMPONENT(UIEditPanelItemButton);

void UIEditPanelItemButton::_OnAwake() {
    rootPageWindow = UIFieldRootPageWindow::GetInstance();
}

void UIEditPanelItemButton::OnClick() {
    // The test sees menuType as it stood before this press, because curMenu is copied into it only
    // afterwards.
    if (IsCropTool(menuType)) return;
    menuType = curMenu;
    const auto input = InputHub();
    if (!input) return;
    if (objId != 0) {
        input->Send_UIObjEventData(menuType, objId, false);
    } else {
        input->Send_MenuBtnEvent(menuType);
        Logger::Error("menuType===" + std::string(EnumName(menuType)));
    }
}

void UIEditPanelItemButton::OnClickClose() {
    if (IsCropTool(menuType)) return;
    // The close event carries the menu of the last press. An Edit_Mode button names its own menu
    // here, so it closes the right one even if OnClick has not run.
    if (curMenu == eMenu::Edit_Mode) menuType = eMenu::Edit_Mode;
    if (const auto input = InputHub()) input->Send_MenuCloseEvent(menuType);
}

NEROVA_DESCRIBE(UICategoryItem, FIELDS(objTID, curMenu, objName, objImage, _category), METHODS(OnClick));
NEROVA_COMPONENT(UICategoryItem);

void UICategoryItem::_OnAwake() {
    uIInteractionButton = InteractionButtonAbove(GetNode());
    // Only deco cells take objName from the table; the others, and a deco whose id has no row,
    // keep the name they had.
    if (curMenu != eMenu::Shop_Sub_Deco) return;
    const auto decos = Framework::RequireTable<ShopDecoTable>();
    if (const auto row = decos->GetData(objTID)) objName = row->resName;
}

void UICategoryItem::OnClick() {
    if (uIInteractionButton) uIInteractionButton->Set_ObjEventType(curMenu, objTID);
}

NEROVA_DESCRIBE(UIEditCategoryItem, FIELDS(objID, curMenu), METHODS(OnClick));
NEROVA_COMPONENT(UIEditCategoryItem);

void UIEditCategoryItem::_OnAwake() {
    uIInteractionButton = InteractionButtonAbove(GetNode());
}

void UIEditCategoryItem::OnClick() {
    if (uIInteractionButton) uIInteractionButton->Set_ObjEventType(curMenu, objID);
}

NEROVA_DESCRIBE(ExpandPartsDeco, FIELDS(indexX, indexY));
NEROVA_COMPONENT(ExpandPartsDeco);

}  // namespace Game
