#include "platform/physics/physics_world.h"

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

const Engine::Hook kTriggerHook(Engine::Phase::Physics, [] { PhysicsWorld::Current().UpdateTriggers(); });

std::optional<Contact> Cast(const Sweep& sweep, const TriangleTree& tree) {
    return tree.Cast(sweep);
}

struct Overlaps {
    bool operator()(const Capsule& capsule, const OrientedBox& box) const { return Overlap(box, capsule); }

    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        if constexpr (requires { Overlap(a, b); }) return Overlap(a, b);
        return false;
    }
};

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    static PerRun<PhysicsWorld> world;
    return *world;
}

void PhysicsWorld::Add(Collider& collider) {
    m_Colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(m_Colliders, &collider);
    std::erase_if(m_Touching, [&](const Pair& pair) { return pair.trigger == &collider || pair.other == &collider; });
}

template <class OnContact>
void PhysicsWorld::ForEachContact(const Sweep& sweep, int mask, OnContact onContact) {
    if (sweep.direction == Vector3(0)) return;
    for (Collider* collider : m_Colliders) {
        if ((mask >> collider->GetNode()->Layer() & 1) == 0) continue;
        const Collider::Shape& current = collider->CurrentShape();
        if (!MayReach(sweep, collider->m_Low, collider->m_High)) continue;
        const auto contact = std::visit([&](const auto& shape) { return Cast(sweep, shape); }, current);
        if (contact && onContact(*collider, *contact)) return;
    }
}

std::vector<RaycastHit> PhysicsWorld::CastAll(const Sweep& sweep, int mask) {
    std::vector<RaycastHit> hits;
    ForEachContact(sweep, mask, [&](Collider& collider, const Contact& contact) {
        const Vector3 point = sweep.origin + sweep.direction * contact.distance - contact.normal * sweep.radius;
        hits.push_back({&collider, point, contact.normal, contact.distance});
        return false;
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

bool PhysicsWorld::HitsAny(const Sweep& sweep, int mask) {
    bool isHit = false;
    ForEachContact(sweep, mask, [&](const Collider&, const Contact&) { return isHit = true; });
    return isHit;
}

bool PhysicsWorld::Touch(const Collider& a, const Collider& b) {
    const bool isApart = a.m_Low.x > b.m_High.x || b.m_Low.x > a.m_High.x || a.m_Low.z > b.m_High.z ||
                         b.m_Low.z > a.m_High.z || a.m_Low.y > b.m_High.y || b.m_Low.y > a.m_High.y;
    return !isApart && a.GetNode() != b.GetNode() && std::visit(Overlaps(), *a.m_Shape, *b.m_Shape);
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::ChangedPairsInTouch() const {
    std::vector<Collider*> changed;
    std::ranges::copy_if(m_Colliders, std::back_inserter(changed), &Collider::m_NeedsTriggerTest);
    std::vector<Pair> pairs;
    for (Collider* trigger : m_Colliders) {
        if (!trigger->isTrigger) continue;
        for (Collider* other : trigger->m_NeedsTriggerTest ? m_Colliders : changed) {
            if (!Touch(*trigger, *other)) continue;
            // Two triggers find each other twice.
            if (std::ranges::find(pairs, Pair{other, trigger}) == pairs.end()) pairs.push_back({trigger, other});
        }
    }
    return pairs;
}

void PhysicsWorld::UpdateTriggers() {
    if (std::ranges::none_of(m_Colliders, &Collider::isTrigger)) return;
    for (Collider* collider : m_Colliders) collider->CurrentShape();

    std::vector<Pair> entered = ChangedPairsInTouch();
    std::vector<Pair> left;
    std::erase_if(m_Touching, [&](const Pair& pair) {
        if (!pair.trigger->m_NeedsTriggerTest && !pair.other->m_NeedsTriggerTest) return false;
        const bool stays = std::erase(entered, pair) + std::erase(entered, Pair{pair.other, pair.trigger}) > 0;
        if (!stays) left.push_back(pair);
        return !stays;
    });
    m_Touching.insert(m_Touching.end(), entered.begin(), entered.end());
    for (Collider* collider : m_Colliders) collider->m_NeedsTriggerTest = false;

    for (const Pair& pair : left) Announce(pair, &ITriggerListener::OnTriggerExit);
    for (const Pair& pair : entered) Announce(pair, &ITriggerListener::OnTriggerEnter);
}

void PhysicsWorld::Announce(const Pair& pair, void (ITriggerListener::*event)(const Handle<Collider>&)) {
    for (const Pair& side : {pair, Pair{pair.other, pair.trigger}}) {
        if (!side.trigger) return;
        for (const auto& listener : side.trigger->GetNode()->GetComponents<ITriggerListener>()) {
            if (listener && side.other) Guarded("a trigger", [&] { (*listener.*event)(side.other); });
        }
    }
}

}  // namespace Platform
