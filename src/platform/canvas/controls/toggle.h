// A control that is on or off, and the group in which only one is on. Changes made by code are reported too.
#pragma once

#include <vector>

#include "platform/canvas/controls/selectable.h"
#include "platform/scene/bindings.h"

namespace Platform {

class ToggleGroup;

class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return m_IsOn; }
    // The toggles of its group that go off report first. The last one that is on stays on, and reports that again.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    // The one that was set, or else the nearest above.
    Handle<ToggleGroup> Group() const;
    void SetGroup(const Handle<ToggleGroup>& group);

    void OnPointerClick(const Ref<PointerEvent>& pointer) override;

    Bindings<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    void Set(bool isOn, bool notifies);
    void ShowState();

    bool m_IsOn = false;
    Handle<ToggleGroup> m_Group;
    Handle<Node> m_ShownWhenOn;
    Handle<Node> m_ShownWhenOff;
};

class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    std::vector<Handle<Toggle>> Toggles() const;
    // The first toggle that is on.
    Handle<Toggle> ActiveToggle() const;

    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> m_Joined;
};

}  // namespace Platform
