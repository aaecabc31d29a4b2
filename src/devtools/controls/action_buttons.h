// The buttons of an action-game control layout: an in-game button that turns a press into two steps, an attack button,
// a skill button that tells its subscribers its slot, and a cancel area that tells them, every frame, whether the
// finger is over the cancel button.
#pragma once

#include "framework/core/mono_base.h"
#include "platform/canvas/pointer.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class GameUserInputSystem;

class UIIngameButton : public Component, public PressHandler {
public:
    static void Describe(Type<UIIngameButton>& type);

    void OnPress(bool pressed);
    // For bindings in the scene.
    void ClickOn() { ButtonClickOn(); }
    void ClickOff() { ButtonClickOff(); }

    bool bOnClick = false;
    Handle<Text> label_RouletteSub;
    Handle<GameUserInputSystem> userInputSystem;

protected:
    virtual void ButtonClickOn() {}
    virtual void ButtonClickOff() {}

private:
    void OnStart() override;
    void OnPointerDown(const Ref<PointerEvent>& pointer) override { OnPress(true); }
    void OnPointerUp(const Ref<PointerEvent>& pointer) override { OnPress(false); }
};

class UIAttackButton : public UIIngameButton {};

class UISkillButton : public UIIngameButton {
public:
    static void Describe(Type<UISkillButton>& type);

    void SkillButtonClickOn() { ButtonClickOn(); }
    void SkillButtonClickRelease() { ButtonClickOff(); }

    Handlers<int, Handle<Node>, bool> SkillClick;
    Handlers<int, Handle<Node>> SkilClickRelease;
    int Slot = -1;

protected:
    void ButtonClickOn() override;
    void ButtonClickOff() override;
};

class UISKillCancelButton : public Component {
public:
    // A subscriber to the cancel area, told whether the finger is over the cancel button.
    using SkillCancelEvent = Handlers<bool>::Handler;

    static void Describe(Type<UISKillCancelButton>& type);

    void OnPressSkilCancelBtn();
    void SkillCancelBtnColorChange(bool on);

    Handlers<bool> Event_OnPressSkillCancelBtn;
    bool bCancel = false;
    Handle<Button> uibutton;
    Handle<Image> uisprite;

private:
    void OnEnable() override { bCancel = false; }
    void OnDisable() override;
    void OnStart() override;
    void Update() override;
};

}  // namespace Game
