// The enabled colliders, and which of them touch. The game uses Physics and ITriggerListener instead.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/physics/physics.h"

namespace Platform {

class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider's node has moved or taken another layer, or its shape has changed.
    void MarkOutOfPlace(Collider& collider);

    // The nearest first.
    std::vector<RaycastHit> CastAll(const Sweep& sweep, int mask);
    bool HitsAny(const Sweep& sweep, int mask);
    // Tests the colliders that have changed since the last call, and tells the listeners.
    void UpdateTriggers();
    // The collider is new in the world, or its shape has been made again.
    void NeedsTriggerTest(Collider& collider);
    // The collider has become a trigger, or stopped being one.
    void TriggerChanged(Collider& collider);

private:
    static constexpr int kLayers = 32;

    struct Pair {
        bool operator==(const Pair&) const = default;

        Handle<Collider> trigger;
        Handle<Collider> other;
    };

    // The colliders of one layer, filed by the squares of the ground (x and z) that their world boxes cover. Those
    // that would cover too many squares, or whose box is not finite, are kept apart and meet every cast.
    // The squares of the ground that a box lies on, from corner to corner.
    struct Cells {
        bool operator==(const Cells&) const = default;

        int lowX = 0;
        int lowZ = 0;
        int highX = -1;
        int highZ = -1;
    };

    // What a cast reads of a collider that is filed in squares, kept side by side with the others of its layer, so
    // that a cast reads only the colliders whose boxes its path may meet. A capsule, as most colliders are, is kept
    // there too, so that a cast need not look further; another shape has a radius of NaN there.
    struct Entry {
        Vector3 low{0};
        Vector3 high{0};
        uint32_t seenInCast = 0;
        Capsule capsule{.radius = std::numeric_limits<float>::quiet_NaN()};
        Collider* collider = nullptr;
    };

    // Each square's list by the square's key, in a power of two of slots that the key's hash picks, so that finding a
    // square takes no division by a prime, as a hash table's search does. A square's list, once made, stays.
    class CellLists {
    public:
        bool empty() const { return m_Lists.empty(); }
        std::size_t size() const { return m_Lists.size(); }
        // Null for a square that never had a list. Good until the next list is made.
        const std::vector<uint32_t>* Find(uint64_t key) const;
        std::vector<uint32_t>& operator[](uint64_t key);

    private:
        static constexpr uint32_t kNone = UINT32_MAX;
        struct Slot {
            uint64_t key = 0;
            uint32_t list = kNone;
        };
        std::size_t SlotOf(uint64_t key) const;
        void Grow();

        std::vector<Slot> m_Slots;
        std::vector<std::vector<uint32_t>> m_Lists;
    };

    struct LayerIndex {
        // Each square's colliders, by their places in `entries`.
        CellLists cells;
        std::vector<Entry> entries;
        // The places in `entries` that no collider holds.
        std::vector<uint32_t> freeEntries;
        std::vector<Collider*> wide;
        // The world box around everything ever filed in `cells`, which no cast need look beyond, and its squares.
        Vector3 low{std::numeric_limits<float>::infinity()};
        Vector3 high{-std::numeric_limits<float>::infinity()};
        Cells span;
    };

    // Calls `onShape` with each collider on the mask's layers that the sweep may meet, its current shape and its
    // layer, until it returns true. The colliders of `firstLayer`, if it is one of the mask's, come before those of the
    // other layers. A collider whose shape the sweep starts within, which it misses, may be left out.
    template <class OnShape>
    void ForEachNearShape(const Sweep& sweep, int mask, int firstLayer, OnShape onShape);
    // Calls `visit` at least once with the entry of each collider on the layer that the sweep may meet, and false when
    // the index cannot tell them more cheaply than the whole list could.
    template <class Visit>
    bool ForEachNear(const LayerIndex& index, const Sweep& sweep, Visit visit) const;
    void PutInPlace(int mask);
    // None when the box is not finite, lies too far out or covers too many squares.
    static std::optional<Cells> CellsOf(const Vector3& low, const Vector3& high);
    void File(Collider& collider);
    // What an entry keeps of a collider whose shape is current.
    static Capsule CapsuleOf(const Collider& collider);
    void Unfile(Collider& collider);
    static bool Touch(const Collider& a, const Collider& b);
    static void Announce(const Pair& pair, void (ITriggerListener::*event)(const Handle<Collider>&));
    std::vector<Pair> ChangedPairsInTouch();
    // Files the triggers that have not changed by the squares their boxes cover.
    void FileUnchangedTriggers();
    // For each trigger that has not changed, the changed colliders whose boxes share a square with its box.
    const std::vector<std::pair<std::size_t, Collider*>>& NearChangedColliders();

    // In the order they were enabled, which also settles the order of hits at the same distance.
    std::vector<Collider*> m_Colliders;
    std::array<LayerIndex, kLayers> m_Layers;
    // On no layer of a mask's bits; every cast tests them as the list did.
    std::vector<Collider*> m_Unfiled;
    // The colliders that have changed since they were last filed, by the layer that their node has now, so that a
    // cast files only those on its own layers. The last list holds those on a layer outside the index.
    std::array<std::vector<Collider*>, kLayers + 1> m_OutOfPlace;
    // The triggers, in the order they were enabled.
    std::vector<Collider*> m_Triggers;
    // Those whose m_NeedsTriggerTest is set.
    std::vector<Collider*> m_TriggerTests;
    // The unchanged triggers of the last filing by the squares their boxes cover, as pairs of a square and a place in
    // m_Triggers sorted by square, and those that cover too many squares.
    using CellEntry = std::pair<uint64_t, std::size_t>;
    std::vector<CellEntry> m_TriggerCells;
    std::vector<std::size_t> m_WideTriggers;
    // The box around the boxes of the triggers in m_TriggerCells.
    Vector3 m_TriggerCellsLow{0};
    Vector3 m_TriggerCellsHigh{0};
    // Whether that filing holds every trigger as it is now: none has changed, come or gone since.
    bool m_AreTriggersFiled = false;
    // What NearChangedColliders found last, kept for the same reason.
    std::vector<std::pair<std::size_t, Collider*>> m_Near;
    uint64_t m_Enablings = 0;
    uint32_t m_Casts = 0;
    // The layer of the collider that last stopped a cast of HitsAny.
    int m_LastStoppingLayer = -1;
    std::vector<Pair> m_Touching;
};

}  // namespace Platform
