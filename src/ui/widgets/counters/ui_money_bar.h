// Shows how much the player has of one currency or stored item, and keeps that up to date while it is shown.
#pragma once

#include "framework/core/mono_base.h"
#include "ui/define_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class UIEventInteractiveSystem;
class UserDatabase;

class UIMoneyBar : public MonoBase {
public:
    static void Describe(Type<UIMoneyBar>& type);

    // The item that the type FlexibleItem shows.
    void SetFlexibleItemID(int itemID);
    void OnMoneyBarEvent();

    Define_UI::eMoneyBarType m_eMoneyBarType = Define_UI::eMoneyBarType::None;

private:
    void _OnAwake() override;
    void _OnEnable() override;
    void _OnDisable() override;
    int ItemID() const;
    int64_t Count() const;
    void ShowIcon();

    int flexibleItemID = 0;
    Handle<Text> m_txtCount;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Ref<UserDatabase> m_cUserInfo;
    Handle<Image> iCon;
};

}  // namespace Game
