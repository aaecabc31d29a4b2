// A second page of the field with no main-screen logic: it brings the field scene's frame windows along.
#pragma once

#include "ui/window/framework/ui_page_window.h"

namespace Game {

class UIFieldMainPageWindow : public UIPageWindow {
public:
    static void Describe(Type<UIFieldMainPageWindow>& type) {}

protected:
    void _OnOpen() override;
    void _OnClose() override;
};

}  // namespace Game
