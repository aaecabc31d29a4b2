// Effect items: components of templates whose visual effect knows when it has finished. One manager per scene collects
// the finished ones at the end of every frame and tells their owners in the next.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/core/mono_base.h"

namespace Platform {
class ParticleSystem;
}  // namespace Platform

namespace Game {

class NRVWEffectItem : public MonoBase {
public:
    enum class State { None, Complete, LoopComplete };

    static void Describe(Type<NRVWEffectItem>& type);

    virtual bool isPause() const { return false; }
    // Actions run in the order added. Play clears them on an item that was active, so add them after it.
    Handle<NRVWEffectItem> SetOnCompleteAction(Action<Handle<NRVWEffectItem>> action);
    Handle<NRVWEffectItem> Play() { return Play(0); }
    virtual Handle<NRVWEffectItem> Play(float normalizedTime);
    virtual Handle<NRVWEffectItem> Pause() { return this; }
    virtual Handle<NRVWEffectItem> Stop();
    virtual void OnCompleteByManager(State state);
    virtual State CheckCompleteItem() = 0;

    void PlaySE() {}
    void PauseSE() {}
    void StopSE() {}

    bool m_IsBlockInputEvent = false;
    bool m_IsPauseEventAction = false;
    bool m_IsPlaySEOnEnable = false;

protected:
    void _OnEnable() override;
    void _OnDisable() override;

private:
    Handlers<Handle<NRVWEffectItem>> m_OnCompleteAction;
};

class NRVWParticleSystemItem : public NRVWEffectItem {
public:
    static void Describe(Type<NRVWParticleSystemItem>& type);

    State CheckCompleteItem() override;

    Handle<ParticleSystem> m_MainParticleSystem;

protected:
    void _OnAwake() override;
    void _OnEnable() override;

private:
    bool m_IsLoop = false;
    float m_Duration = 0;
    float m_LastTime = 0;
};

class NRVWEffectItemManager : public MonoBase {
public:
    static void Describe(Type<NRVWEffectItemManager>& type) {}
    static Handle<NRVWEffectItemManager> Inst() { return m_Inst; }
    static Handle<NRVWEffectItemManager> inst() { return m_Inst; }

    // An item is registered once, however often it is enabled.
    void RegisterEffectItem(const Handle<NRVWEffectItem>& item) {
        if (std::ranges::count(m_EffectItems, item) == 0) m_EffectItems.push_back(item);
    }
    void UnregisterEffectItem(const Handle<NRVWEffectItem>& item) { std::erase(m_EffectItems, item); }
    size_t RegisteredCount() const { return m_EffectItems.size(); }
    void SetIsPauseEventAction(const Handle<NRVWEffectItem>&, bool) {}
    void SetIsBlockInputEvent(const Handle<NRVWEffectItem>&, bool) {}

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void Update() override;

private:
    Routine CheckAtEndOfFrame();

    static inline Handle<NRVWEffectItemManager> m_Inst;
    std::vector<Handle<NRVWEffectItem>> m_EffectItems;
    std::vector<Handle<NRVWEffectItem>> m_WillCompleteEffectItemList;
    std::vector<Handle<NRVWEffectItem>> m_WillLoopCompleteEffectItemList;
};

// A kind of effect item with no behaviour of its own.
class NRVWAnimationItem : public MonoBase {
public:
    static void Describe(Type<NRVWAnimationItem>& type) {}
};

}  // namespace Game
