// On-screen joysticks of an action-game control layout: a thumb dragged inside a ring, with a dead zone, a largest
// radius, an optional normalised output with its angle, double taps, and a fade of the pad's widgets while it is idle.
// Positions are those of the UI plane: the coordinates of the pad's root canvas.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/mono_base.h"
#include "platform/canvas/pointer.h"
#include "platform/scene/bindings.h"

namespace Platform {
class Graphic;
class Image;
}  // namespace Platform

namespace Game {

class GameUserInputSystem;

// The fields that the base pad and the skill-button pad share.
struct DpadState {
    Bindings<> changeValue;
    Handle<Node> target;
    Vector3 scale{1};
    float radius = 40;
    bool mPressed = false;
    bool centerOnPress = true;
    Vector3 userInitTouchPos{0};
    int tapCount = 0;
    bool normalize = false;
    Vector2 position{0};
    float deadZone = 2;
    float fadeOutAlpha = 0.2f;
    float fadeOutDelay = 1;
    std::vector<Handle<Graphic>> widgetsToFade;
    std::vector<Handle<Node>> widgetsToCenter;
    float lastTapTime = 0;
    float doubleTapTimeWindow = 0.5f;
    Handle<Node> doubleTapMessageTarget;
    std::string doubleTabMethodeName;
    bool JS_Pause_ = false;
    float padAngle = 0;
    float distance = 0;
    Vector3 JS_Real_Pos{0};
    bool Is_DeadZone = true;
    // Where the layout rests the thumb in its parent, which is the middle of the pad and not the parent's origin;
    // offsets are measured from there, so that a thumb at rest reads no push.
    std::optional<Vector3> thumbCentre;
};

class UIMobaDpad : public MonoBase, public DpadState, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UIMobaDpad>& type);

    void OnPress(bool pressed);
    void OnDrag(Vector2 delta) { _OnDrag(delta); }
    void ResetDpad() { _ResetDpad(); }
    void Disable();
    void Move_Pointer() { JS_Real_Pos = {position.x, JS_Real_Pos.y, position.y}; }
    static Handle<UIMobaDpad> Instance();

    Vector2 prePosition{0};
    bool bDpad = false;
    bool bInDpad = false;
    bool isSendEventInDeadZone = true;
    static inline Handle<UIMobaDpad> instance_;
    static inline std::vector<Handle<UIMobaDpad>> Dpads;
    static inline bool enumeratedDpads = false;

protected:
    virtual void _ResetDpad();
    void _OnStart() override;
    virtual void _OnUpdate();
    virtual void _OnDrag(Vector2 delta);

    void _OnAwake() override;
    Routine FadeOutJoystick();

private:
    void Update() override { _OnUpdate(); }
    void OnPointerDown(const Ref<PointerEvent>& pointer) override { OnPress(true); }
    void OnPointerUp(const Ref<PointerEvent>& pointer) override { OnPress(false); }
    void OnDrag(const Ref<PointerEvent>& pointer) override { OnDrag(pointer->delta); }
};

class UIMoveDpad : public UIMobaDpad {
public:
    static void Describe(Type<UIMoveDpad>& type);

    Vector3 SavePostion{0};

protected:
    void _OnStart() override;
    void _OnUpdate() override;
};

class UISkillDpad : public UIMobaDpad {
public:
    static void Describe(Type<UISkillDpad>& type);

    void DapdColorChange(bool on);

    bool bSkillDpad = false;
    Handle<Image> sprite_DpadBack;

protected:
    void _OnStart() override;
    void _OnUpdate() override;
    void _ResetDpad() override;
};

class UISkillButtonDpad : public Component, public DpadState, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UISkillButtonDpad>& type);

    void OnPress(bool pressed);
    void OnDrag(Vector2 delta);
    void ResetDpad();

    static inline bool enumeratedJoysticks = false;
    bool bJoyStick = false;
    Vector3 SavePostion{0};
    std::vector<Handle<Node>> SkillAttacks;
    Handle<GameUserInputSystem> userInputSystem;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnPointerDown(const Ref<PointerEvent>& pointer) override { OnPress(true); }
    void OnPointerUp(const Ref<PointerEvent>& pointer) override { OnPress(false); }
    void OnDrag(const Ref<PointerEvent>& pointer) override { OnDrag(pointer->delta); }
};

}  // namespace Game
