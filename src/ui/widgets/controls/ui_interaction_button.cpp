/*
 * Turns presses and clicks on a panel button into events of the field's input system. Harvest and
 * seed buttons send theirs on the press and stay silent on the click, while other menus send
 * theirs on the click. The menu and object must therefore be set before the pointer goes down.
 */
#include "ui/widgets/controls/ui_interaction_button.h"

#include "field/map/input/game_user_input_system.h"
#include "framework/core/logger.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

using Define_UI::eMenu;

void UIInteractionButton::Describe(Type<UIInteractionButton>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(select_menuType));
    // The cast picks the overload that takes a name, since Set_MenuType also has one that takes
    // the enum value.
    type.Method("Set_MenuType",
                static_cast<void (UIInteractionButton::*)(const std::string&)>(&UIInteractionButton::Set_MenuType));
}
NEROVA_COMPONENT(UIInteractionButton);

void UIInteractionButton::_OnStart() {
    MonoBase::_OnStart();
    gameUserInputSystem = InputHub();
}

// The panel outlives a field that is rebuilt, so the input system is asked again once it has gone.
Handle<GameUserInputSystem> UIInteractionButton::InputSystem() {
    if (!gameUserInputSystem) gameUserInputSystem = InputHub();
    return gameUserInputSystem;
}

void UIInteractionButton::Set_MenuType(const std::string& typeString) {
    const std::optional<eMenu> menu = Base::ParseEnum<eMenu>(typeString);
    // Thrown before the assignment, so a wrong name leaves the previous menu in place.
    if (!menu) throw Error("there is no menu " + typeString);
    menuType = *menu;
}

void UIInteractionButton::Set_ObjEventType(eMenu typeEnum, int id) {
    menuType = typeEnum;
    objId = id;
}

void UIInteractionButton::OnPointerDown(const Ref<PointerEvent>& pointer) {
    // Stored in menuType rather than used locally, because the click that follows reads menuType.
    if (select_menuType != eMenu::None) menuType = select_menuType;
    if (const auto hub = InputSystem()) {
        hub->Send_ButtonEventDown();
        if (menuType == eMenu::Crop_Harvest) {
            hub->Send_HarvestEvent(GetNode());
        } else if (menuType == eMenu::Select_Seed) {
            hub->Send_CropSeedEvent(objId, GetNode());
        }
    }
    Logger::Error("OnPointerDown ==={0}", menuType);
}

void UIInteractionButton::OnPointerClick(const Ref<PointerEvent>& pointer) {
    // These two act on the press.
    if (menuType == eMenu::Crop_Harvest || menuType == eMenu::Select_Seed) return;
    Logger::Error("OnPointerClick objId ===>{0}", objId);
    const auto hub = InputSystem();
    if (!hub) return;
    // An id of 0 means no object: the click then reports the menu alone.
    if (objId != 0) {
        hub->Send_UIObjEventData(menuType, objId, false);
    } else {
        hub->Send_MenuBtnEvent(menuType);
    }
}

}  // namespace Game
