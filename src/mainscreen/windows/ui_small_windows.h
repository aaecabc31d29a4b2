// Three small windows: the icons of one reward row, the cash-boost notice, and the on/off switch of every kind of
// notification.
#pragma once

#include <vector>

#include "data/rows/enums.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Game {

class GameUserInputSystem;
class LocalPush;
class UIEventInteractiveSystem;
class MaterialItemObject;
class NRVWToggle;
struct Reward_Data;

class UIRewardWindow : public PopupUI {
public:
    static void Describe(Type<UIRewardWindow>& type);

    void SetRewardWindow(int rewardID);
    void SetRewardItems();
    Handle<MaterialItemObject> GetRewardItemObject(int index);

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;

private:
    void OnUIButtonEvent() {}
    // The list starts from the sample cell at every showing.
    void PrepareRewardObject();

    Handle<Node> gridLayoutGroup;
    Handle<MaterialItemObject> sampleObject;
    std::vector<Handle<MaterialItemObject>> rewardList;
    Ref<Reward_Data> rewardData;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
};

// All it shows comes from its template; it writes none of its texts.
class UIBoostWindow : public PopupUI {
public:
    static void Describe(Type<UIBoostWindow>& type);

    Handle<Text> tmp_Title;
    Handle<Text> tmp_Description;
    Handle<Text> tmp_Button;
    Handle<Text> tmp_Value;

protected:
    void _OnInitialize(const Values& values) override;

private:
    Handle<GameUserInputSystem> gameUserInputSystem;
};

class UIAlarmPopupWindow : public PopupUI {
public:
    struct PushToggleData {
        ePushType type = ePushType::None;
        int param = 0;
    };

    static void Describe(Type<UIAlarmPopupWindow>& type);

    void InitializeToggleBtn(int index, ePushType type, int parameter);
    void OnToggleValueChanged(int index, bool isOn);

protected:
    void Open(const Values& values) override;

private:
    Handle<LocalPush> localPush;
    std::vector<PushToggleData> pushToggleList;
    std::vector<Handle<NRVWToggle>> toggleBtns;
};

}  // namespace Game
