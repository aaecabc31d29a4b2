/*
 * Opens and closes a fixed set of the field scene's popup windows together with the page. Both
 * hooks run the base page's step first and then walk the same list, so what opens with the page
 * also closes with it. Without a field scene only the base step happens.
 */
#include "mainscreen/page/ui_field_main_page_window.h"

#include "base/enum_names.h"
#include "bootstrap/frame_define.h"
#include "field/entities/world/field_scene.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

using Frame::ePopupWindow;

constexpr ePopupWindow kFrameWindows[] = {ePopupWindow::UICharacterInfoWindow, ePopupWindow::UIDPadInputWindow,
                                          ePopupWindow::UICharacterWellspringWindow, ePopupWindow::UIExpbarWindow};

}  // namespace

NEROVA_COMPONENT(UIFieldMainPageWindow);

void UIFieldMainPageWindow::_OnOpen() {
    UIPageWindow::_OnOpen();
    if (const auto scene = FieldScene::Get()) {
        for (const ePopupWindow window : kFrameWindows) scene->OpenPopupWindow(std::string(EnumName(window)));
    }
}

void UIFieldMainPageWindow::_OnClose() {
    UIPageWindow::_OnClose();
    if (const auto scene = FieldScene::Get()) {
        for (const ePopupWindow window : kFrameWindows) scene->ClosePopupWindow(std::string(EnumName(window)));
    }
}

}  // namespace Game
