/*
 * Adds a press animation, a click sound and two state graphics to the base toggle. While it is
 * enabled, a change of value reaches ValueChangeListner, which first swaps the graphics and then
 * calls the plain and the indexed action.
 */
#include "ui/widgets/controls/nrvw_toggle.h"

#include "platform/animation/animator.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Game {

NEROVA_DESCRIBE(NRVWToggle, FIELDS(index, graphic_ToggleOn, graphic_ToggleOff, soundTID));
NEROVA_COMPONENT(NRVWToggle);

void NRVWToggle::OnEnable() {
    Toggle::OnEnable();
    onValueChanged.Add(this, &NRVWToggle::ValueChangeListner);
    // A template that names no sound gets the common click.
    if (soundTID == 0) soundTID = kClickSoundID;
}

void NRVWToggle::OnDisable() {
    Toggle::OnDisable();
    onValueChanged.Remove(this, &NRVWToggle::ValueChangeListner);
}

void NRVWToggle::OnPointerDown(const Ref<PointerEvent>& pointer) {
    Toggle::OnPointerDown(pointer);
    PlayState("TogglePressDown");
    onPointerDown = true;
}

void NRVWToggle::OnPointerUp(const Ref<PointerEvent>& pointer) {
    Toggle::OnPointerUp(pointer);
    if (soundTID != 0) PlaySound(soundTID);
    onPointerDown = false;
    PlayState("TogglePressUp");
}

void NRVWToggle::OnPointerExit(const Ref<PointerEvent>& pointer) {
    // The base toggle hears of an exit only during a press; OnPointerUp ends that.
    if (onPointerDown) Toggle::OnPointerExit(pointer);
}

void NRVWToggle::PlayState(const char* state) const {
    if (const auto animator = GetComponent<Animator>()) animator->Play(state);
}

void NRVWToggle::SetToggleOn(bool val) {
    if (graphic_ToggleOn) graphic_ToggleOn->SetActive(val);
    if (graphic_ToggleOff) graphic_ToggleOff->SetActive(!val);
    // Setting only a differing state ends the round trip: the listener calls back into this method
    // with the state already taken.
    if (IsOn() != val) SetIsOn(val);
}

void NRVWToggle::ValueChangeListner(bool isToggle) {
    SetToggleOn(isToggle);
    toggleOnAction(isToggle);
    togglOnActionByIndex(index, isToggle);
}

}  // namespace Game
