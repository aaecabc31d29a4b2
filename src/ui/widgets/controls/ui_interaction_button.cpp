#include "ui/widgets/controls/ui_interaction_button.h"

#include "framework/core/logger.h"
#include "platform/scene/type.h"

namespace Game {

using Define_UI::eMenu;

void UIInteractionButton::Describe(Type<UIInteractionButton>& type) {
    type.Field("select_menuType", &UIInteractionButton::select_menuType)
        .Method("Set_MenuType",
                static_cast<void (UIInteractionButton::*)(const std::string&)>(&UIInteractionButton::Set_MenuType));
}
NEROVA_COMPONENT(UIInteractionButton);

void UIInteractionButton::Set_MenuType(const std::string& typeString) {
    const std::optional<eMenu> menu = Base::ParseEnum<eMenu>(typeString);
    if (!menu) throw Error("there is no menu " + typeString);
    menuType = *menu;
}

void UIInteractionButton::Set_ObjEventType(eMenu typeEnum, int id) {
    menuType = typeEnum;
    objId = id;
}

void UIInteractionButton::OnPointerDown(const Ref<PointerEvent>& pointer) {
    if (select_menuType != eMenu::None) menuType = select_menuType;
    // TODO(map): GameUserInputSystem's Send_ButtonEventDown(); then Send_HarvestEvent(GetNode()) for Crop_Harvest, or
    // Send_CropSeedEvent(objId, GetNode()) for Select_Seed.
    Logger::Error("OnPointerDown ==={0}", menuType);
}

void UIInteractionButton::OnPointerClick(const Ref<PointerEvent>& pointer) {
    // These two act on the press.
    if (menuType == eMenu::Crop_Harvest || menuType == eMenu::Select_Seed) return;
    Logger::Error("OnPointerClick objId ===>{0}", objId);
    // TODO(map): GameUserInputSystem's Send_UIObjEventData(menuType, objId, false, no position) when objId is not 0,
    // else Send_MenuBtnEvent(menuType, {}).
}

}  // namespace Game
