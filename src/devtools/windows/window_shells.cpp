#include "devtools/windows/window_shells.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/type.h"

namespace Game {

void UICharacterInfoWindow::Describe(Type<UICharacterInfoWindow>& type) {
    type.Field("label_CharacterInfo_Name", &UICharacterInfoWindow::label_CharacterInfo_Name)
        .Field("label_CharacterInfo_Power", &UICharacterInfoWindow::label_CharacterInfo_Power)
        .Field("label_CharacterInfo_Level", &UICharacterInfoWindow::label_CharacterInfo_Level)
        .Field("sprite_CharacterInfo_Face", &UICharacterInfoWindow::sprite_CharacterInfo_Face);
}

void UICharacterWellspringWindow::Describe(Type<UICharacterWellspringWindow>& type) {
    type.Field("sprite_characterWellspring_hp", &UICharacterWellspringWindow::sprite_characterWellspring_hp);
}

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

NEROVA_COMPONENT_AS(UI_Empity_Window, "UI_Empity_Window");

}  // namespace Guide::Form
