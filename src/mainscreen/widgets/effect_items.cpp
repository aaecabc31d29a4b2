/*
 * Reports to listeners when a visual effect has finished or come round. An item registers with the
 * manager while it is enabled. At the end of each frame the manager asks the registered items for
 * their state and queues those that are done, and its next Update runs their actions. Polling and
 * notifying are kept apart, so an action can switch items on or off without disturbing the poll.
 */
#include "mainscreen/widgets/effect_items.h"

#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

void NRVWEffectItem::Describe(Type<NRVWEffectItem>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(m_IsPlaySEOnEnable));
    type.Field("isBlockInputEvent", &NRVWEffectItem::m_IsBlockInputEvent)
        .Field("isPauseEventAction", &NRVWEffectItem::m_IsPauseEventAction);
}

Handle<NRVWEffectItem> NRVWEffectItem::SetOnCompleteAction(Action<Handle<NRVWEffectItem>> action) {
    m_OnCompleteAction.Add(std::move(action));
    return this;
}

// Switching the node off and on restarts the effect: _OnDisable unregisters the item and clears
// its actions, then _OnEnable registers it again. The start time is ignored here.
Handle<NRVWEffectItem> NRVWEffectItem::Play(float) {
    GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    return this;
}

Handle<NRVWEffectItem> NRVWEffectItem::Stop() {
    GetNode()->SetActive(false);
    return this;
}

void NRVWEffectItem::_OnEnable() {
    if (const auto manager = NRVWEffectItemManager::Inst()) manager->RegisterEffectItem(this);
}

void NRVWEffectItem::_OnDisable() {
    if (const auto manager = NRVWEffectItemManager::Inst()) manager->UnregisterEffectItem(this);
    // An item switched off before it finishes drops its actions without running them.
    m_OnCompleteAction.Clear();
}

void NRVWEffectItem::OnCompleteByManager(State state) {
    // The actions are moved out before they run, so one that adds a new action or calls Play does
    // not change the list being run. They therefore run once: a looping item stays registered, but
    // its next round calls only what was added since.
    const Handlers<Handle<NRVWEffectItem>> actions = std::move(m_OnCompleteAction);
    m_OnCompleteAction.Clear();
    actions(Handle<NRVWEffectItem>(this));
    if (state == State::Complete) {
        if (const auto manager = NRVWEffectItemManager::Inst()) manager->UnregisterEffectItem(this);
    }
}

void NRVWParticleSystemItem::Describe(Type<NRVWParticleSystemItem>& type) {
    type.Field("mainParticleSystem", &NRVWParticleSystemItem::m_MainParticleSystem);
}
NEROVA_COMPONENT(NRVWParticleSystemItem);

void NRVWParticleSystemItem::_OnAwake() {
    if (!m_MainParticleSystem) return;
    // Loop and duration are read once, on awake; later changes to the particle system are not
    // noticed.
    m_IsLoop = m_MainParticleSystem->loop;
    m_Duration = m_MainParticleSystem->duration;
}

void NRVWParticleSystemItem::_OnEnable() {
    NRVWEffectItem::_OnEnable();
    // Without this reset, the first poll of a new run could find a time below the old run's last
    // one and report a finished loop.
    m_LastTime = 0;
}

// A looping effect has come round when its time falls below that of the last poll: 1.9 and then
// 0.1 gives LoopComplete. Any other effect is complete once its time reaches the duration: with a
// duration of 2, 1.9 gives None and 2.0 gives Complete.
NRVWEffectItem::State NRVWParticleSystemItem::CheckCompleteItem() {
    if (!m_MainParticleSystem) return State::None;
    const float time = m_MainParticleSystem->PlayTime();
    const float previous = std::exchange(m_LastTime, time);
    if (m_IsLoop) return previous > time ? State::LoopComplete : State::None;
    return time >= m_Duration ? State::Complete : State::None;
}

NEROVA_COMPONENT(NRVWEffectItemManager);
NEROVA_COMPONENT(NRVWAnimationItem);

void NRVWEffectItemManager::_OnAwake() {
    m_Inst = this;
}

void NRVWEffectItemManager::_OnStart() {
    StartRoutine(CheckAtEndOfFrame());
}

Routine NRVWEffectItemManager::CheckAtEndOfFrame() {
    while (true) {
        co_await EndOfFrame();
        if (m_EffectItems.empty()) continue;
        // The loop walks a copy, so items may register or leave during the poll.
        for (const auto& item : std::vector(m_EffectItems)) {
            if (!item) continue;
            switch (item->CheckCompleteItem()) {
                case NRVWEffectItem::State::Complete:
                    m_WillCompleteEffectItemList.push_back(item);
                    break;
                case NRVWEffectItem::State::LoopComplete:
                    m_WillLoopCompleteEffectItemList.push_back(item);
                    break;
                case NRVWEffectItem::State::None:
                    break;
            }
        }
    }
}

void NRVWEffectItemManager::Update() {
    // Each queue is emptied before its actions run. An item destroyed since the poll is skipped,
    // and one disabled since then has no actions left to run.
    for (const auto& item : std::exchange(m_WillCompleteEffectItemList, {})) {
        if (item) item->OnCompleteByManager(NRVWEffectItem::State::Complete);
    }
    for (const auto& item : std::exchange(m_WillLoopCompleteEffectItemList, {})) {
        if (item) item->OnCompleteByManager(NRVWEffectItem::State::LoopComplete);
    }
}

}  // namespace Game
