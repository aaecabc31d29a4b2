#include "mainscreen/widgets/edit_panel_buttons.h"

#include "features/production/tables/structure_tables.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/canvas/image.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

using Define_UI::eMenu;

bool IsCropTool(eMenu menu) {
    return menu == eMenu::Select_Seed || menu == eMenu::Crop_Harvest;
}

Handle<UIInteractionButton> InteractionButtonAbove(const Handle<Node>& node) {
    return node->GetComponentInParent<UIInteractionButton>();
}

}  // namespace

void UIEditPanelItemButton::Describe(Type<UIEditPanelItemButton>& type) {
    type.Field("curMenu", &UIEditPanelItemButton::curMenu)
        .Method("OnClick", &UIEditPanelItemButton::OnClick)
        .Method("OnClickClose", &UIEditPanelItemButton::OnClickClose);
}
NEROVA_COMPONENT(UIEditPanelItemButton);

void UIEditPanelItemButton::_OnAwake() {
    rootPageWindow = UIFieldRootPageWindow::GetInstance();
}

void UIEditPanelItemButton::OnClick() {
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
    if (curMenu == eMenu::Edit_Mode) menuType = eMenu::Edit_Mode;
    if (const auto input = InputHub()) input->Send_MenuCloseEvent(menuType);
}

void UICategoryItem::Describe(Type<UICategoryItem>& type) {
    type.Field("objTID", &UICategoryItem::objTID)
        .Field("curMenu", &UICategoryItem::curMenu)
        .Field("objName", &UICategoryItem::objName)
        .Field("objImage", &UICategoryItem::objImage)
        .Field("_category", &UICategoryItem::_category)
        .Method("OnClick", &UICategoryItem::OnClick);
}
NEROVA_COMPONENT(UICategoryItem);

void UICategoryItem::_OnAwake() {
    uIInteractionButton = InteractionButtonAbove(GetNode());
    if (curMenu != eMenu::Shop_Sub_Deco) return;
    const auto decos = Framework::RequireTable<ShopDecoTable>();
    if (const auto row = decos->GetData(objTID)) objName = row->resName;
}

void UICategoryItem::OnClick() {
    if (uIInteractionButton) uIInteractionButton->Set_ObjEventType(curMenu, objTID);
}

void UIEditCategoryItem::Describe(Type<UIEditCategoryItem>& type) {
    type.Field("objID", &UIEditCategoryItem::objID)
        .Field("curMenu", &UIEditCategoryItem::curMenu)
        .Method("OnClick", &UIEditCategoryItem::OnClick);
}
NEROVA_COMPONENT(UIEditCategoryItem);

void UIEditCategoryItem::_OnAwake() {
    uIInteractionButton = InteractionButtonAbove(GetNode());
}

void UIEditCategoryItem::OnClick() {
    if (uIInteractionButton) uIInteractionButton->Set_ObjEventType(curMenu, objID);
}

void ExpandPartsDeco::Describe(Type<ExpandPartsDeco>& type) {
    type.Field("indexX", &ExpandPartsDeco::indexX).Field("indexY", &ExpandPartsDeco::indexY);
}
NEROVA_COMPONENT(ExpandPartsDeco);

}  // namespace Game
