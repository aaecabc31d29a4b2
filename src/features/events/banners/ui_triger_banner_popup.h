// The limited offer that opening an area starts: the package's picture, its price, the time left, and a buy button.
#pragma once

#include "features/events/tables/trigger_banner_table.h"
#include "ui/bus/ui_event_payloads.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class UIEventInteractiveSystem;
class UserAccountSystem;

class UITrigerBannerPopup : public PopupUI {
public:
    static void Describe(Type<UITrigerBannerPopup>& type);

    void Hide(const Values& values = {}) override;
    void OnClickBtnBuy();

    bool buySuccess = false;
    int64_t endtimeTick = 0;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<UIEventInteractiveSystem> uIEventInteractiveSystem;
    Ref<TriggerBannerData> bannerData;
    Handle<Image> bannerImage;
    Handle<Node> priceObj;
    Handle<Text> priceCount;
    Handle<Node> itemCountObj;
    Handle<Image> itemSprite;
    Handle<Text> itemCount;
    Handle<Text> timerText;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
    void AddEventListener() override;

private:
    void RefleshUI();
    void OnUIEvent(const Ref<UIEventPayloads::Event_ShopItemResultData>& result);
    Routine TimeRemainCo();
};

}  // namespace Game
