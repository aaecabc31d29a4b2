/*
 * Switches a control on and off, shows one of two nodes to match, and keeps a group to one toggle
 * that is on. Set does the work for taps and code alike; a group gathers its members afresh on
 * each request.
 */
#include "platform/canvas/controls/toggle.h"

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {

void Toggle::Describe(Type<Toggle>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(onValueChanged));
    type.Field("isOn", &Toggle::m_IsOn)
        .Field("group", &Toggle::m_Group)
        .Field("on", &Toggle::m_ShownWhenOn)
        .Field("off", &Toggle::m_ShownWhenOff);
}
NEROVA_COMPONENT(Toggle);

Handle<ToggleGroup> Toggle::Group() const {
    return m_Group ? m_Group : GetComponentInParent<ToggleGroup>(true);
}

void Toggle::SetGroup(const Handle<ToggleGroup>& group) {
    m_Group = group;
    // The former group needs no notice, since Toggles drops those whose Group is another.
    if (group && std::ranges::count(group->m_Joined, Handle(this)) == 0) group->m_Joined.push_back(this);
}

void Toggle::OnPointerClick(const Ref<PointerEvent>& pointer) {
    if (IsUsable()) SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    // The member may have been filled without SetGroup, so the toggle joins here.
    SetGroup(m_Group);
    ShowState();
}

void Toggle::Set(bool isOn, bool notifies) {
    if (isOn == m_IsOn) return;
    // Stored before the group is asked: ActiveToggle must not find a toggle that is going off, and
    // must find the one going on, or the others would refuse to go off.
    m_IsOn = isOn;
    if (const Handle<ToggleGroup> group = Group(); group && group->IsEnabled()) {
        if (!isOn && IsActiveAndEnabled() && !group->allowSwitchOff && !group->ActiveToggle()) m_IsOn = true;
        // Toggles returns a copy, so handlers that change the group do not disturb the loop.
        for (const Handle<Toggle>& other : group->Toggles()) {
            if (m_IsOn && other && other != this) other->Set(false, notifies);
        }
    }
    ShowState();
    if (notifies) onValueChanged(m_IsOn);
}

void Toggle::ShowState() {
    if (m_ShownWhenOn) m_ShownWhenOn->SetActive(m_IsOn);
    if (m_ShownWhenOff) m_ShownWhenOff->SetActive(!m_IsOn);
}

NEROVA_DESCRIBE(ToggleGroup, FIELDS(allowSwitchOff));
NEROVA_COMPONENT(ToggleGroup);

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Handle<Toggle>> toggles = GetComponentsInChildren<Toggle>(true);
    for (const Handle<Toggle>& toggle : m_Joined) {
        if (toggle && std::ranges::count(toggles, toggle) == 0) toggles.push_back(toggle);
    }
    // A child may have been set to another group, or have a nearer one above it.
    std::erase_if(toggles, [this](const Handle<Toggle>& toggle) { return toggle->Group() != this; });
    return toggles;
}

Handle<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

}  // namespace Platform
