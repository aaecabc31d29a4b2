/*
 * Turns a finger's place on the UI plane into a joystick output. A press fixes the origin,
 * FollowFinger moves the thumb and reads the raw offset, Normalise optionally rescales it, and
 * changeValue tells the listeners; release goes through ResetState. These steps are free functions
 * over DpadState, because UIMobaDpad and UISkillButtonDpad share that state but no pad base class.
 * UIMoveDpad and UISkillDpad change when the drag runs and what a reset does.
 */
#include "devtools/controls/virtual_pads.h"

#include <cmath>

#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr Color kRingOn{1, 0, 0, 1};
constexpr Color kRingOff{0, 0.7f, 1, 1};

// A template because the two pad families have different Type objects. The running state and
// deadZone are not listed, so a scene does not set them through here.
template <class Pad>
void DescribeState(Type<Pad>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(changeValue, target, scale, radius, centerOnPress, normalize, fadeOutAlpha,
                                         fadeOutDelay, widgetsToFade, widgetsToCenter, doubleTapTimeWindow,
                                         doubleTapMessageTarget, doubleTabMethodeName));
}

// Where the finger is on the UI plane: the last touch, seen from the pad's canvas.
Vector3 FingerPoint(const Handle<Node>& node) {
    // The root is used unchecked, so a pad must sit under a canvas.
    const Handle<Canvas> root = Canvas::RootOf(node);
    const Vector2 local = Canvas::ScreenToLocal(root->GetNode(), Input::PointerPosition());
    return root->GetNode()->TransformPoint(Vector3(local, 0));
}

void Creation(DpadState& pad) {
    pad.Is_DeadZone = true;
    pad.userInitTouchPos = Vector3(0);
    pad.JS_Real_Pos = Vector3(0);
    // Replaces the default of 2 from DpadState whenever a pad is created.
    pad.deadZone = 20;
}

// The thumb's resting place, taken at the first press, before any drag has moved it.
void KeepThumbCentre(DpadState& pad) {
    if (!pad.thumbCentre) pad.thumbCentre = pad.target->LocalPosition();
}

// A press's double-tap count; the message goes to a receiver that has such a method, and to none otherwise.
void CountTap(DpadState& pad) {
    const float now = Time::Now();
    // With a window of 0.5, presses at 10.0 and 10.3 make a double tap, since 10.3 is below 10.5.
    // The window slides with each press, so a third at 10.7 is measured from 10.3 and calls the
    // method again.
    if (now < pad.lastTapTime + pad.doubleTapTimeWindow) {
        if (pad.doubleTapMessageTarget && !pad.doubleTabMethodeName.empty()) {
            for (const Handle<Component>& component : pad.doubleTapMessageTarget->GetComponents<Component>()) {
                component->CallByName(pad.doubleTabMethodeName);
            }
            pad.tapCount += 1;
        }
    } else {
        pad.tapCount = 1;
    }
    pad.lastTapTime = now;
}

void CentreOnFinger(DpadState& pad, const Handle<Node>& node) {
    const Vector3 finger = FingerPoint(node);
    // The finger's place becomes the origin that FollowFinger measures from, so a centred pad
    // starts with no push.
    pad.userInitTouchPos = {finger.x, finger.y, 0};
    for (const Handle<Graphic>& widget : pad.widgetsToFade) {
        Tweens::To(widget, &Graphic::GetColor, &Graphic::SetColor, Color{1, 1, 1, 1}, kFadeInSeconds)
            .SetEase(Ease::InQuad);
    }
    for (const Handle<Node>& widget : pad.widgetsToCenter) widget->SetPosition(pad.userInitTouchPos);
}

// Moves the thumb after the finger and reads the raw output.
void FollowFinger(DpadState& pad, const Handle<Node>& node) {
    Vector3 offset = FingerPoint(node) - pad.userInitTouchPos;
    if (offset.x != 0 || offset.y != 0) {
        // The offset is turned into the thumb's own axes before scaling, so scale acts along them.
        // With an unrotated thumb and a scale of (1, 0, 1), an offset of (30, 40) becomes (30, 0),
        // a pad that moves sideways only.
        offset = pad.target->TransformDirection(pad.target->InverseTransformDirection(offset) * pad.scale);
        offset.z = 0;
    }
    pad.target->SetPosition(pad.userInitTouchPos + offset);
    Vector3 world = pad.target->Position();
    pad.target->SetPosition({world.x, world.y, 0});

    const Vector3 centre = pad.thumbCentre.value_or(Vector3(0));
    // The thumb is placed in world space and read back in its parent's space, so deadZone and
    // radius are lengths in layout units, whatever the canvas scale.
    const Vector3 local = pad.target->LocalPosition() - centre;
    // Inside the dead zone the thumb still follows the finger, but the output is zero. With a dead
    // zone of 20, an offset of (12, 9) has length 15 and reads as no push; a length of exactly 20
    // counts as a push.
    if (glm::length(local) < pad.deadZone) {
        pad.position = Vector2(0);
        pad.Is_DeadZone = true;
        return;
    }
    pad.Is_DeadZone = false;
    // With a radius of 40, an offset of (60, 80) has length 100 and is cut to (24, 32), which
    // keeps its direction.
    const Vector3 clamped = ClampMagnitude(local, pad.radius);
    pad.target->SetLocalPosition(centre + clamped);
    pad.position = Vector2(clamped);
}

// Works in place on the raw output, so it has to follow a fresh FollowFinger: a second run on the
// same value would divide by the radius again.
void Normalise(DpadState& pad) {
    pad.position = pad.position / pad.radius * InverseLerp(pad.radius, pad.deadZone, 1);
    pad.distance = glm::length(pad.position);
    // x comes first, so the angle is measured from straight up and grows clockwise: (0, 1) gives 0
    // and (1, 0) gives 90. No push also gives 0, so distance has to tell the two apart.
    pad.padAngle = std::atan2(pad.position.x, pad.position.y) * kRad2Deg;
}

// JS_Real_Pos is left alone, so the last push stays readable after release. The zero tap count
// makes UpdateRealPosition report the dead zone until a later press raises it.
void ResetState(DpadState& pad) {
    pad.tapCount = 0;
    pad.position = Vector2(0);
    pad.target->SetPosition(pad.userInitTouchPos);
    pad.Is_DeadZone = true;
    pad.JS_Pause_ = false;
}

void UpdateRealPosition(DpadState& pad) {
    if (pad.tapCount < 1) {
        pad.Is_DeadZone = true;
    } else if (pad.Is_DeadZone) {
        pad.JS_Pause_ = false;
    } else {
        // The pad's y goes to z and the stored y is kept, which maps the pad onto a ground plane:
        // (0.6, 0.8) becomes x 0.6 and z 0.8.
        pad.JS_Real_Pos = {pad.position.x, pad.JS_Real_Pos.y, pad.position.y};
    }
}

// The mouse's left button counts as the first finger.
bool PointerWentDown() {
    // The count is tested first, so touch 0 is not read when there is none. Further fingers are
    // ignored.
    return Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
}
bool PointerIsHeld() {
    return Input::TouchCount() > 0 && !Input::GetTouch(0).IsOver();
}
bool PointerWentUp() {
    return Input::TouchCount() > 0 && Input::GetTouch(0).IsOver();
}

}  // namespace

void UIMobaDpad::Describe(Type<UIMobaDpad>& type) {
    DescribeState(type);
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(isSendEventInDeadZone), METHODS(OnPress, ResetDpad, Disable, Move_Pointer));
}
NEROVA_COMPONENT(UIMobaDpad);

void UIMobaDpad::_OnAwake() {
    // The derived pads do not override this, so they register too, and the pad that woke last is
    // the instance.
    instance_ = Handle<UIMobaDpad>(this);
    Creation(*this);
}

Handle<UIMobaDpad> UIMobaDpad::Instance() {
    if (!instance_) {
        const auto pads = Node::FindComponents<UIMobaDpad>();
        if (!pads.empty()) instance_ = pads.front();
    }
    return instance_;
}

void UIMobaDpad::Disable() {
    GetNode()->SetActive(false);
    // The flag is shared by all pads; clearing it makes the next run of the base _OnUpdate rebuild
    // the list.
    enumeratedDpads = false;
}

void UIMobaDpad::_OnStart() {
    if (centerOnPress) StartRoutine(FadeOutJoystick());
}

void UIMobaDpad::OnPress(bool pressed) {
    if (!target) return;
    KeepThumbCentre(*this);
    mPressed = pressed;
    if (!pressed) {
        _ResetDpad();
        bInDpad = false;
        return;
    }
    bInDpad = true;
    // Stops a fade still waiting out its delay, which would otherwise dim the pad under the
    // finger.
    StopAllRoutines();
    CountTap(*this);
    if (!centerOnPress) {
        userInitTouchPos = target->Position();
        // A fixed pad measures from its thumb, so a press off centre is already a push and is
        // applied at once. A centred pad starts at the finger and has nothing to apply yet.
        _OnDrag(Vector2(0));
    } else {
        CentreOnFinger(*this, GetNode());
    }
}

// The delta is not used: the finger's place is read anew each time, which is why callers can pass
// zero.
void UIMobaDpad::_OnDrag(Vector2 delta) {
    FollowFinger(*this, GetNode());
    if (!normalize) return;
    Normalise(*this);
    // Listeners hear only of a changed output, so a finger held still sends nothing. Without
    // normalize this point is not reached, and changeValue comes from the reset alone.
    if (position != prePosition) {
        if (!(Is_DeadZone && !isSendEventInDeadZone)) changeValue();
        prePosition = position;
    }
}

void UIMobaDpad::_ResetDpad() {
    ResetState(*this);
    if (centerOnPress) StartRoutine(FadeOutJoystick());
    // Sent after the state is cleared, so listeners read a zero position.
    changeValue();
}

Routine UIMobaDpad::FadeOutJoystick() {
    co_await Seconds(fadeOutDelay);
    for (const Handle<Graphic>& widget : widgetsToFade) {
        // The colour is read after the delay, and only its alpha is replaced.
        Tweens::To(widget, &Graphic::GetColor, &Graphic::SetColor, widget->GetColor().WithAlpha(fadeOutAlpha),
                   kFadeOutSeconds)
            .SetEase(Ease::OutQuad);
    }
}

void UIMobaDpad::_OnUpdate() {
    if (!enumeratedDpads) {
        Dpads = Node::FindComponents<UIMobaDpad>();
        enumeratedDpads = true;
    }
    UpdateRealPosition(*this);
}

void UIMoveDpad::Describe(Type<UIMoveDpad>& type) {}
NEROVA_COMPONENT(UIMoveDpad);

void UIMoveDpad::_OnStart() {
    SavePostion = GetNode()->LocalPosition();
}

// Replaces the base update without calling it, so JS_Real_Pos is not refreshed here; Move_Pointer
// makes that copy on request.
void UIMoveDpad::_OnUpdate() {
    const Vector2 pointer = Input::PointerPosition();
    if (PointerWentDown() && pointer.x < static_cast<float>(Screen::Width() / 2) &&
        pointer.y < static_cast<float>(Screen::Height() / 2)) {
        if (bInDpad) return;
        // The pad's centre, where its resting thumb is, comes to the finger, and the drag is measured from there.
        KeepThumbCentre(*this);
        const Vector3 finger = FingerPoint(GetNode());
        const Vector3 centre = target->Parent()->TransformPoint(*thumbCentre);
        // Shifts the pad by the gap between finger and centre. With the pad at (100, 100), its
        // centre at (130, 120) and the finger at (200, 150), the pad goes to (170, 130).
        GetNode()->SetPosition(GetNode()->Position() + finger - centre);
        userInitTouchPos = {finger.x, finger.y, 0};
        bDpad = true;
    }
    if (PointerIsHeld() && bDpad) _OnDrag(Vector2(0));
    if (PointerWentUp()) {
        bDpad = false;
        mPressed = false;
        _ResetDpad();
        GetNode()->SetLocalPosition(SavePostion);
        // Comes after the pad has gone home: the reset put the thumb at a world position, which
        // the pad's move then carries along.
        target->SetLocalPosition(thumbCentre.value_or(Vector3(0)));
    }
}

NEROVA_DESCRIBE(UISkillDpad, FIELDS(sprite_DpadBack), METHODS(DapdColorChange));
NEROVA_COMPONENT(UISkillDpad);

void UISkillDpad::_OnStart() {
    UIMobaDpad::_OnStart();
    isSendEventInDeadZone = false;
    DapdColorChange(false);
}

void UISkillDpad::_OnUpdate() {
    if (bSkillDpad) _OnDrag(Vector2(0));
}

void UISkillDpad::_ResetDpad() {
    // The base reset goes first, so changeValue is sent while the node is still active.
    UIMobaDpad::_ResetDpad();
    bSkillDpad = false;
    GetNode()->SetActive(false);
}

void UISkillDpad::DapdColorChange(bool on) {
    if (sprite_DpadBack) sprite_DpadBack->SetColor(on ? kRingOn : kRingOff);
}

void UISkillButtonDpad::Describe(Type<UISkillButtonDpad>& type) {
    DescribeState(type);
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(SkillAttacks), METHODS(OnPress, ResetDpad));
}
NEROVA_COMPONENT(UISkillButtonDpad);

void UISkillButtonDpad::OnCreate() {
    Creation(*this);
}

void UISkillButtonDpad::OnStart() {
    userInputSystem = Framework::GetGameSystem<GameUserInputSystem>();
    GetNode()->SetActive(false);
}

void UISkillButtonDpad::OnPress(bool pressed) {
    if (!target) return;
    KeepThumbCentre(*this);
    mPressed = pressed;
    if (!pressed) return ResetDpad();
    StopAllRoutines();
    CountTap(*this);
    if (!centerOnPress) {
        userInitTouchPos = target->Position();
        OnDrag(Vector2(0));
    } else {
        CentreOnFinger(*this, GetNode());
    }
}

void UISkillButtonDpad::OnDrag(Vector2 delta) {
    FollowFinger(*this, GetNode());
    if (!normalize) return;
    Normalise(*this);
    // Unlike UIMobaDpad, sends on every drag, changed or not and in the dead zone too; while
    // bJoyStick is set, that is every frame.
    changeValue();
}

void UISkillButtonDpad::ResetDpad() {
    ResetState(*this);
    // Cleared before changeValue, so a listener that looks at it sees the drag as over.
    bJoyStick = false;
    changeValue();
    GetNode()->SetActive(false);
}

void UISkillButtonDpad::Update() {
    if (bJoyStick) OnDrag(Vector2(0));
    UpdateRealPosition(*this);
}

}  // namespace Game
