// A button of the field's edit and crop panels, which raises the input system's events for a menu and an object.
#pragma once

#include <string>

#include "framework/core/mono_base.h"
#include "platform/canvas/pointer.h"
#include "ui/define_ui.h"

namespace Game {

class GameUserInputSystem;

class UIInteractionButton : public MonoBase, public PressHandler {
public:
    static void Describe(Type<UIInteractionButton>& type);

    // Throws for a name that is no menu.
    void Set_MenuType(const std::string& typeString);
    void Set_MenuType(Define_UI::eMenu type) { menuType = type; }
    void Set_ObjEventType(Define_UI::eMenu typeEnum, int id);
    void Set_ObjId(int tid) { objId = tid; }

    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

    Handle<GameUserInputSystem> gameUserInputSystem;
    Define_UI::eMenu menuType = Define_UI::eMenu::None;
    int objId = 0;
    // Replaces menuType at every press, unless it is None.
    Define_UI::eMenu select_menuType = Define_UI::eMenu::None;

private:
    void _OnStart() override;
    Handle<GameUserInputSystem> InputSystem();
};

}  // namespace Game
