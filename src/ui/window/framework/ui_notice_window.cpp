#include "ui/window/framework/ui_notice_window.h"

#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UINoticeWindow, FIELDS(tmp_Title), METHODS(OnClickConfirm, OnClickClose));
NEROVA_COMPONENT(UINoticeWindow);

}  // namespace Game
