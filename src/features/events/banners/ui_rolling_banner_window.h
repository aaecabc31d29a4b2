// The banners of a place, one at a time in a strip that moves on by itself, with arrows, a dot for each banner and a
// button that hides the banner shown until the next day. The single banner window shows the one banner of a level.
#pragma once

#include <vector>

#include "bootstrap/content/banner_json_data.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
}

namespace Game {

class NRVWButton;
class NRVWToggle;

class RollingBannerItem : public MonoBase {
public:
    struct RollingBannerData {
        Ref<BannerJsonData> jsonData;
    };

    static void Describe(Type<RollingBannerItem>& type);

    void SetCellContent(const Ref<BannerJsonData>& banner);
    void OnClickButtonAction();

    Ref<RollingBannerData> data;
    Handle<Image> bg_sprite;
};

class RollingBannerNaviItem : public Component {
public:
    static void Describe(Type<RollingBannerNaviItem>& type);

    Handle<NRVWToggle> toggle;
};

class UIRollingBannerWindow : public PopupUI {
public:
    static void Describe(Type<UIRollingBannerWindow>& type);

    void Hide(const Values& values = {}) override;
    void OnClickBtnClose() override;
    void UpdateUI(int startIndex);
    void OnClickMoveDirection(bool isLeft);
    void OnClickBtnNomoreview();
    void SetNoMoreviewButton(bool isActive);

    eBannerLocation showLocation = eBannerLocation::None;
    bool isScrolling = false;
    RoutineHandle scrollCo;
    RoutineHandle scrollTimerCo;
    int currIndex = 0;
    float bannerWidthSize = 0;
    std::string rollingBanneriItem = "GUI/ETC/RollingBannerItem";
    std::string rollingNaviItem = "GUI/ETC/RollingBannerNaviItem";
    std::vector<Ref<BannerJsonData>> loginJsonDatas;
    std::vector<Handle<RollingBannerNaviItem>> rollingBannerNaviItems;
    std::vector<Handle<RollingBannerItem>> rollingBannerItemDatas;
    Handle<Node> RollingNaviItemParent;
    Handle<Node> bannerTransform;
    Handle<Node> btnclickMask;
    Handle<Node> leftArrow;
    Handle<Node> righttArrow;
    Handle<Node> moreViewButton;

protected:
    void Open(const Values& values) override;

private:
    Handle<RollingBannerItem> TakeCell(int bannerIndex, bool isFirst);
    void ReturnAll();
    void SetStripX(float x);
    void StartWaiting();
    void BannerItemChange(bool isRemoveHead);
    Routine ScrollTimer();
    Routine Scroll(bool isLeft, float speed);
};

class UIOneBannerWindow : public PopupUI {
public:
    static void Describe(Type<UIOneBannerWindow>& type);

    void Hide(const Values& values = {}) override;

    Ref<BannerJsonData> bannerData;
    Handle<Image> bannerImg;
    Handle<NRVWButton> bannerButton;
    Action<> buttonAction;

protected:
    void Open(const Values& values) override;

private:
    void OnTapBanner();
};

}  // namespace Game
