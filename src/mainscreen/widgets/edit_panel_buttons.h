// The buttons and cells of the field's edit and shop panels, which turn a press into a command of the input hub.
#pragma once

#include <string>

#include "data/rows/enums.h"
#include "ui/widgets/controls/ui_interaction_button.h"

namespace Platform {
class Image;
}  // namespace Platform

namespace Game {

class UIFieldRootPageWindow;

// Acts only through OnClick and OnClickClose, which the template binds.
class UIEditPanelItemButton : public UIInteractionButton {
public:
    static void Describe(Type<UIEditPanelItemButton>& type);

    void OnPointerClick(const Ref<PointerEvent>&) override {}
    void OnClick();
    void OnClickClose();

    Define_UI::eMenu curMenu = Define_UI::eMenu::None;

protected:
    void _OnAwake() override;

private:
    Handle<UIFieldRootPageWindow> rootPageWindow;
};

// Loads its menu and object into the interaction button that it sits under.
class UICategoryItem : public MonoBase {
public:
    static void Describe(Type<UICategoryItem>& type);

    void OnClick();

    int objTID = 0;
    Define_UI::eMenu curMenu = Define_UI::eMenu::None;
    Define_UI::eMenu cur_UIMenu = Define_UI::eMenu::None;
    std::string objName;
    Handle<Image> objImage;
    eOverWrapType _category = eOverWrapType::None;

protected:
    void _OnAwake() override;

private:
    Handle<UIInteractionButton> uIInteractionButton;
};

class UIEditCategoryItem : public MonoBase {
public:
    static void Describe(Type<UIEditCategoryItem>& type);

    void OnClick();

    int objID = 0;
    Define_UI::eMenu curMenu = Define_UI::eMenu::None;

protected:
    void _OnAwake() override;

private:
    Handle<UIInteractionButton> uIInteractionButton;
};

// A grid position in a template.
class ExpandPartsDeco : public MonoBase {
public:
    static void Describe(Type<ExpandPartsDeco>& type);

    int indexX = 0;
    int indexY = 0;
};

}  // namespace Game
