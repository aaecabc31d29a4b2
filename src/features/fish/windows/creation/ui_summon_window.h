// The result of a fish's birth: it names the new fish over the field, marks a kind seen for the first time, tells
// when the fish had to go to the shelter, and on closing hands out the opening's experience and gives the field back.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/account/held_totals.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Text;
}

namespace Game {

class FishEntity;
class GameRule_ConstantTable;
class GameUserInputSystem;
class UIEventInteractiveSystem;
class UserAccountSystem;

class UISummonWindow : public PopupUI {
public:
    static void Describe(Type<UISummonWindow>& type);

    void Show(const Values& values = {}) override;
    void Hide(const Values& values = {}) override;
    void SetLandscapeMode(bool isLandscape);

    Handle<Text> titleText;
    Handle<Text> titlePortraitText;
    Handle<Node> newMark;
    Handle<Node> newMarkPortrait;
    Handle<Node> removeText;
    Handle<Node> removeTextPortrait;
    std::vector<Handle<Node>> horizontalObjects;
    std::vector<Handle<Node>> portraitObjects;

    Handle<FishEntity> fishEntity;
    HeldTotals userExp;
    Action<> moveFishRootAction;
    bool isDelete = false;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
    Ref<GameRule_ConstantTable> constantTable;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    // Gives the field back; once for each opening, however the window goes.
    void Finish();

    bool isFinished = true;
};

// The notice that the player owns as many fish as the field can take.
class UIMaxFishLimitWindow : public PopupUI {
public:
    static void Describe(Type<UIMaxFishLimitWindow>& type);

    void OnClickConfirm();
    void OnClickBtnClose() override { OnClickConfirm(); }

    Handle<GameUserInputSystem> inputSystem;

protected:
    void _OnInitialize(const Values& values) override;
};

}  // namespace Game
