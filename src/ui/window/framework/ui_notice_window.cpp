#include "ui/window/framework/ui_notice_window.h"

#include "platform/canvas/text.h"
#include "platform/scene/type.h"

namespace Game {

void UINoticeWindow::Describe(Type<UINoticeWindow>& type) {
    type.Field("tmp_Title", &UINoticeWindow::tmp_Title)
        .Method("OnClickConfirm", &UINoticeWindow::OnClickConfirm)
        .Method("OnClickClose", &UINoticeWindow::OnClickClose);
}
NEROVA_COMPONENT(UINoticeWindow);

}  // namespace Game
