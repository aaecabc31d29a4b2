/*
 * Engine notices end here as hook calls. OnCreate and OnStart set their fields before the hook
 * runs, so an override already finds them in place, and enabling, disabling and destroying raise
 * their event ahead of the hook.
 */
#include "framework/core/mono_base.h"

namespace NN {

void MonoBase::_AddEventListener() {
    if (m_IsAddEventListener) return;
    _OnAddEventListener();
    m_IsAddEventListener = true;
}

void MonoBase::_RemoveEventListener() {
    if (!m_IsAddEventListener) return;
    _OnRemoveEventListener();
    m_IsAddEventListener = false;
}

void MonoBase::OnCreate() {
    transform = GetNode();
    isDoneAwake = true;
    _OnAwake();
}

void MonoBase::OnEnable() {
    Event_Enable(this, true);
    _OnEnable();
}

void MonoBase::OnStart() {
    isDoneStart = true;
    _OnStart();
}

void MonoBase::OnDisable() {
    Event_Enable(this, false);
    _OnDisable();
}

void MonoBase::OnDestroy() {
    // After OnQuit the listener removal in the base _OnDestroy is skipped too.
    if (m_IsApplicationQuit) return;
    Event_Destroy(this);
    _OnDestroy();
}

void MonoBase::OnPause(bool isPaused) {
    _OnApplicationPause(isPaused);
}

void MonoBase::OnQuit() {
    m_IsApplicationQuit = true;
    _OnApplicationQuit();
}

}  // namespace NN
