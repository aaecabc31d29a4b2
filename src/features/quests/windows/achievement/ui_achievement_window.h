// The achievements: a row for each kind with its current level, what it asks, its reward and how far the player is,
// the ones whose reward can be taken first.
#pragma once

#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class AchievementInstData;

class Item_AchieveSelect : public UIGridItemObject {
public:
    struct UIAchieveSelectInfo {
        Ref<AchievementInstData> InstData;
        Action<> refreshAction;
    };

    static void Describe(Type<Item_AchieveSelect>& type);

    void ScrollCellContent(const Value& data) override;
    void UpdateUI();
    void OnClickRewardButton();
    void OnClickBgButton() {}

    Handle<Text> titleText;
    Handle<Text> descText;
    Handle<Text> progressText;
    Handle<Text> rewardCount;
    Handle<Image> iconImage;
    Handle<Image> rewardImage;
    Handle<Image> gaugeImage;
    Handle<Node> rewardButton;
    Handle<Node> redDot;
    Handle<Node> m_goRewardGroup;
    Handle<Node> m_goCompleteGroup;
    UIAchieveSelectInfo itemInfo;
};

class UIAchievementWindow : public PopupUI {
public:
    static void Describe(Type<UIAchievementWindow>& type);

    void Show(const Values& values = {}) override;
    void RefreshUI();

    Handle<RecycledList> loopScroll;
};

}  // namespace Game
