/*
 * Fetches the input hub after the base window's own awake step; the two click handlers described
 * here just run the onClick and onClose actions.
 */
#include "ui/window/framework/ui_notice_window.h"

#include "field/map/input/game_user_input_system.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UINoticeWindow, FIELDS(tmp_Title), METHODS(OnClickConfirm, OnClickClose));
NEROVA_COMPONENT(UINoticeWindow);

void UINoticeWindow::_OnAwake() {
    UIWindow::_OnAwake();
    gameUserInputSystem = InputHub();
}

}  // namespace Game
