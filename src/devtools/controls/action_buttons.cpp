/*
 * Turns presses on canvas buttons into calls to subscribers. A press or release enters through
 * UIIngameButton::OnPress, which picks one of two virtual steps; UISkillButton overrides both to
 * pass on its slot and node. The cancel area works by polling instead: each frame it casts a ray
 * through the pointer, updates bCancel and reports it.
 */
#include "devtools/controls/action_buttons.h"

#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr const char* kCancelTag = "UICancelButton";
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

NEROVA_DESCRIBE(UIIngameButton, FIELDS(label_RouletteSub), METHODS(ClickOn, ClickOff, OnPress));
NEROVA_COMPONENT(UIIngameButton);
NEROVA_COMPONENT(UIAttackButton);

void UIIngameButton::OnStart() {
    userInputSystem = Framework::GetGameSystem<GameUserInputSystem>();
}

void UIIngameButton::OnPress(bool pressed) {
    if (pressed) {
        // Set before the virtual call, because UISkillButton hands bOnClick to its subscribers
        // from inside ButtonClickOn.
        bOnClick = true;
        ButtonClickOn();
    } else {
        ButtonClickOff();
    }
}

NEROVA_DESCRIBE(UISkillButton, FIELDS(Slot), METHODS(SkillButtonClickOn, SkillButtonClickRelease));
NEROVA_COMPONENT(UISkillButton);

void UISkillButton::ButtonClickOn() {
    UIIngameButton::ButtonClickOn();
    if (!SkillClick) return;
    // Slot starts at -1, so a button that was never given one logs an error and tells nobody. Slot
    // 0 is valid.
    if (Slot < 0) return Logger::Error("Slot is -1");
    SkillClick(Slot, GetNode(), bOnClick);
}

void UISkillButton::ButtonClickOff() {
    UIIngameButton::ButtonClickOff();
    if (!SkilClickRelease) return;
    if (Slot < 0) return Logger::Error("Slot is -1");
    SkilClickRelease(Slot, GetNode());
}

NEROVA_DESCRIBE(UISKillCancelButton, FIELDS(uisprite), METHODS(OnPressSkilCancelBtn, SkillCancelBtnColorChange));
NEROVA_COMPONENT(UISKillCancelButton);

void UISKillCancelButton::OnStart() {
    uibutton = GetComponent<Button>();
}

// Restores white on the way out, so that an area disabled while red does not come back red.
void UISKillCancelButton::OnDisable() {
    if (uisprite) uisprite->SetColor(kWhite);
}

void UISKillCancelButton::OnPressSkilCancelBtn() {
    Event_OnPressSkillCancelBtn(bCancel);
}

void UISKillCancelButton::SkillCancelBtnColorChange(bool on) {
    if (uisprite) uisprite->SetColor(on ? kRed : kWhite);
}

void UISKillCancelButton::Update() {
    // The ray runs from the camera that the canvas is drawn with, through the last place a finger touched.
    const Handle<Canvas> canvas = Canvas::RootOf(GetNode());
    Handle<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    // A canvas without a camera falls back to the main one; with neither, no ray is cast and the
    // result counts as a miss.
    if (!camera) camera = Camera::Main();
    const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition())) : std::nullopt;
    // A miss clears bCancel and a hit on the tagged node sets it, while a hit on anything else
    // keeps the previous value.
    if (!hit) {
        bCancel = false;
    } else if (hit->GetNode()->Tag() == kCancelTag) {
        bCancel = true;
    }
    if (Event_OnPressSkillCancelBtn) Event_OnPressSkillCancelBtn(bCancel);
}

}  // namespace Game
