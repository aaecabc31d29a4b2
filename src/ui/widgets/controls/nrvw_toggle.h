// The game's toggle, mostly a tab: it clicks aloud and reports its state, alone or with its index.
#pragma once

#include "framework/core/object.h"
#include "platform/canvas/controls/toggle.h"

namespace Game {

class NRVWToggle : public Toggle {
public:
    static void Describe(Type<NRVWToggle>& type);

    // Reports the state when it changes.
    void SetToggleOn(bool val);
    void ValueChangeListner(bool isToggle);

    void OnPointerDown(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    void OnPointerExit(const Ref<PointerEvent>& pointer) override;

    int index = 0;
    Handle<Node> graphic_ToggleOn;
    Handle<Node> graphic_ToggleOff;
    int soundTID = 0;
    // Both run only while the toggle is active; a window gives them and only the toggle calls them.
    void ToggleOnAction(Action<bool> action) { toggleOnAction = std::move(action); }
    void TogglOnActionByIndex(Action<int, bool> action) { togglOnActionByIndex = std::move(action); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayState(const char* state) const;

    bool onPointerDown = false;
    Action<bool> toggleOnAction;
    Action<int, bool> togglOnActionByIndex;
};

}  // namespace Game
