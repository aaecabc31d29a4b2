#include "devtools/windows/window_shells.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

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

NEROVA_COMPONENT_AS(UI_Empity_Window, "UI_Empity_Window");

}  // namespace Guide::Form
