// The enabled colliders, and which of them touch. The game uses Physics and ITriggerListener instead.
#pragma once

#include <vector>

#include "platform/physics/physics.h"

namespace Platform {

class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    // The nearest first.
    std::vector<RaycastHit> CastAll(const Sweep& sweep, int mask);
    bool HitsAny(const Sweep& sweep, int mask);
    // Tests the colliders that have changed since the last call, and tells the listeners.
    void UpdateTriggers();

private:
    struct Pair {
        bool operator==(const Pair&) const = default;

        Handle<Collider> trigger;
        Handle<Collider> other;
    };

    // Calls `onContact` for each collider on the mask's layers that the sweep meets, until it returns true.
    template <class OnContact>
    void ForEachContact(const Sweep& sweep, int mask, OnContact onContact);
    static bool Touch(const Collider& a, const Collider& b);
    static void Announce(const Pair& pair, void (ITriggerListener::*event)(const Handle<Collider>&));
    std::vector<Pair> ChangedPairsInTouch() const;

    std::vector<Collider*> m_Colliders;
    std::vector<Pair> m_Touching;
};

}  // namespace Platform
