// Empty windows of an action-game layout, kept as shells: each behaves as its base window does.

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/window/framework/ui_window.h"
#include "ui/window/popup_ui.h"

namespace Game {

// window_shells.h defines the same classes and is not included here. The one-definition rule wants
// both definitions alike token for token, so a change to one has to be made in the other as well.
class UICharacterInfoWindow : public UIWindow {
public:
    static void Describe(Type<UICharacterInfoWindow>& type);

    Handle<Text> label_CharacterInfo_Name;
    Handle<Text> label_CharacterInfo_Power;
    Handle<Text> label_CharacterInfo_Level;
    Handle<Image> sprite_CharacterInfo_Face;
};

class UICharacterWellspringWindow : public UIWindow {
public:
    static void Describe(Type<UICharacterWellspringWindow>& type);

    // Takes the event and leaves the hp sprite untouched.
    void OnEventChangeStatuse(const Value& eventData) {}

    Handle<Image> sprite_characterWellspring_hp;
};

// These add no fields, so they have no Describe of their own, unlike the two above.
class UICharacterInfoSubWindow : public UIWindow {};
class UITargetInfoWindow : public UIWindow {};
class UIMenuWindow : public UIWindow {};
class UIMenuSubWindow : public UIWindow {};
class UIAutoBtnWindow : public UIWindow {};
class UIExpbarWindow : public UIWindow {};
class UISidePopupWindow : public PopupUI {};
class UIMainMenuUI : public PopupUI {};

// The names listed must be those of the declared members, so renaming a label means changing this
// list too.
NEROVA_DESCRIBE(UICharacterInfoWindow, FIELDS(label_CharacterInfo_Name, label_CharacterInfo_Power,
                                              label_CharacterInfo_Level, sprite_CharacterInfo_Face));

NEROVA_DESCRIBE(UICharacterWellspringWindow, FIELDS(sprite_characterWellspring_hp));

NEROVA_COMPONENT(UICharacterInfoWindow);
NEROVA_COMPONENT(UICharacterWellspringWindow);
NEROVA_COMPONENT(UICharacterInfoSubWindow);
NEROVA_COMPONENT(UITargetInfoWindow);
NEROVA_COMPONENT(UIMenuWindow);
NEROVA_COMPONENT(UIMenuSubWindow);
NEROVA_COMPONENT(UIAutoBtnWindow);
NEROVA_COMPONENT(UIExpbarWindow);
NEROVA_COMPONENT(UISidePopupWindow);
NEROVA_COMPONENT(UIMainMenuUI);

}  // namespace Game

namespace Guide::Form {

class UI_Empity_Window : public Game::UIWindow {};

// The name is passed as text, so renaming the class alone would leave the old spelling in this
// string.
NEROVA_COMPONENT_AS(UI_Empity_Window, "UI_Empity_Window");

}  // namespace Guide::Form
