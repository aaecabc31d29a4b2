/*
 * Drives a component's life and the routines it owns. Changes of state end in Refresh, which
 * compares what should run with what does and calls the hooks; a standard exception from a hook is
 * logged and goes no further. Routines and delayed calls sit in two lists filled through the same
 * Start, so stopping one kind leaves the other alone. Finish closes the life, and its flag stays
 * set.
 */
#include "platform/scene/component.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/routine_run.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace Platform {
namespace {

using Runs = std::vector<std::shared_ptr<RoutineRun>>;

Routine CallOnce(float delay, Action<> call) {
    co_await Seconds(delay);
    call();
}

// Those that the list holds now, in its order. Stopping one ends its frame, whose locals may start or stop others, so
// all are found first. Mostly there is one, which is held without copying the list.
void StopNamed(const Runs& runs, std::string_view name) {
    std::shared_ptr<RoutineRun> first;
    Runs others;
    for (const auto& run : runs) {
        if (run->Name() != name) continue;
        if (first) {
            others.push_back(run);
        } else {
            first = run;
        }
    }
    if (first) first->Stop();
    for (const auto& run : others) run->Stop();
}

void StopAll(Runs& runs) {
    // The list is emptied first, so a routine started while another is being stopped goes into the
    // new list and not into this loop.
    for (const auto& run : std::exchange(runs, {})) run->Stop();
}

}  // namespace

Component::~Component() {
    StopAllRoutines();
    CancelDelayedCalls();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_IsEnabled, enabled) != enabled && m_Node) Refresh();
}

void Component::Refresh() {
    if (m_Node->IsActiveInHierarchy() && !m_IsCreated && !m_IsFinishing) {
        m_IsCreated = true;
        Notify("OnCreate", &Component::OnCreate);
    }
    // Worked out after OnCreate, which may itself have switched the component off. The running
    // flag changes before the hook is called, so a nested Refresh does not deliver the same hook
    // twice.
    const bool shouldRun = m_Node && m_Node->IsActiveInHierarchy() && m_IsEnabled && !m_IsFinishing;
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        World::Get().Enlist(*this);
        Notify("OnEnable", &Component::OnEnable);
    } else {
        Notify("OnDisable", &Component::OnDisable);
    }
}

void Component::Destroy() {
    World::Get().doomedComponents.emplace_back(this);
}

void Component::DestroyImmediate() {
    if (m_IsFinishing) return;
    Finish();
    if (!m_Node) return;
    EndLife();
    auto& slots = m_Node->m_Components;
    // Looked up only now, as the hooks called by Finish may have added or removed components.
    const auto slot = std::ranges::find_if(slots, [this](const auto& slot) { return slot.component.get() == this; });
    World::Get().Bury(std::move(slot->component));
    slots.erase(slot);
}

void Component::Finish() {
    // With the flag set, Refresh can deliver nothing but OnDisable, so that comes before
    // OnDestroy. Routines are stopped last, which also ends those that OnDestroy started.
    if (std::exchange(m_IsFinishing, true)) return;
    Refresh();
    if (m_IsCreated) Notify("OnDestroy", &Component::OnDestroy);
    StopAllRoutines();
    CancelDelayedCalls();
}

void Component::Report(const char* hook, const std::exception& exception) const {
    Log::Caught(fmt::format("{}::{} on \"{}\"", TypeName(typeid(*this)), hook, m_Node ? m_Node->Path() : ""),
                exception);
}

RoutineHandle Component::Start(Runs& runs, Routine routine, std::string_view name) {
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
    const auto run = std::make_shared<RoutineRun>(std::move(routine), name, typeid(*this));
    // Listed before the first step, so the routine can already be stopped by name from within it;
    // the local pointer keeps the run alive meanwhile.
    runs.push_back(run);
    run->Step();
    return RoutineHandle(run);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (!m_Node || !m_Node->IsActiveInHierarchy()) {
        Log::Warning(fmt::format("{} cannot start a routine while its node is inactive", TypeName(typeid(*this))));
        return nullptr;
    }
    return Start(m_Routines, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
    StopNamed(m_Routines, name);
}

void Component::StopAllRoutines() {
    StopAll(m_Routines);
}

RoutineHandle Component::CallLater(float delay, Action<> call, std::string_view name) {
    return Start(m_DelayedCalls, CallOnce(delay, std::move(call)), name);
}

bool Component::HasDelayedCall(std::string_view name) const {
    // Finished runs stay listed until the next Start, hence the check that the run is still going.
    return std::ranges::any_of(m_DelayedCalls,
                               [&](const auto& run) { return run->IsRunning() && run->Name() == name; });
}

void Component::CancelDelayedCall(std::string_view name) {
    StopNamed(m_DelayedCalls, name);
}

void Component::CancelDelayedCalls() {
    StopAll(m_DelayedCalls);
}

bool Component::CallByName(const std::string& method, const Values& arguments) {
    const auto found = TypeInfo::FindMethod(*this, method);
    if (found) found.member->Call(found.object, arguments);
    return bool(found);
}

}  // namespace Platform
