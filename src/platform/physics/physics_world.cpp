#include "platform/physics/physics_world.h"

#include <algorithm>
#include <bit>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

const Engine::Hook kTriggerHook(Engine::Phase::Physics, [] { PhysicsWorld::Current().UpdateTriggers(); });

// The side of a square of the index.
constexpr float kCellSize = 4;
// A box over more squares than this is kept among the wide ones.
constexpr int kMostCells = 64;
// A cast that would visit more squares than this, and than the layer has, tests the whole layer instead.
constexpr int kMostVisits = 1024;
// Beyond this, boxes are kept among the wide ones, as squares would lose precision.
constexpr float kFarthest = 1e6f;
// How much further than MayReach a cast looks round, so that rounding never hides a square from it: a length, and a
// share of the largest coordinate.
constexpr float kSlack = 0.05f;
constexpr float kRounding = 1e-5f;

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

// What std::floor gives, without the call to the library that a processor without SSE4.1 needs and that every cast
// would make a dozen times. From 2^23 on every float is a whole number, and so are the infinities; NaN stays NaN.
float Floor(float value) {
    constexpr float kWhole = 8388608;
    if (!(std::abs(value) < kWhole)) return value;
    const auto truncated = static_cast<float>(static_cast<int32_t>(value));
    return truncated > value ? truncated - 1 : truncated;
}

// The square that holds the coordinate, kept within [lowest, highest].
int CellOf(float coordinate, int lowest, int highest) {
    const float cell = Floor(coordinate / kCellSize);
    if (!(cell >= static_cast<float>(lowest))) return lowest;
    if (!(cell <= static_cast<float>(highest))) return highest;
    return static_cast<int>(cell);
}

uint64_t CellKey(int x, int z) {
    return uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(z);
}

bool IsFinite(const Vector3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

// Whether two boxes are apart along an axis; never when one has a NaN.
bool AreApart(const Vector3& lowA, const Vector3& highA, const Vector3& lowB, const Vector3& highB) {
    return lowA.x > highB.x || lowB.x > highA.x || lowA.z > highB.z || lowB.z > highA.z || lowA.y > highB.y ||
           lowB.y > highA.y;
}

template <class T>
void EraseOne(std::vector<T>& list, T item) {
    const auto place = std::ranges::find(list, item);
    if (place == list.end()) return;
    *place = list.back();
    list.pop_back();
}

}  // namespace

// Fibonacci hashing: the top bits of the key times 2^64 over the golden ratio.
std::size_t PhysicsWorld::CellLists::SlotOf(uint64_t key) const {
    const int bits = std::countr_zero(m_Slots.size());
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
}

const std::vector<uint32_t>* PhysicsWorld::CellLists::Find(uint64_t key) const {
    if (m_Slots.empty()) return nullptr;
    const std::size_t mask = m_Slots.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        const Slot& at = m_Slots[slot];
        if (at.list == kNone) return nullptr;
        if (at.key == key) return &m_Lists[at.list];
    }
}

std::vector<uint32_t>& PhysicsWorld::CellLists::operator[](uint64_t key) {
    // At most half full, so that a search soon meets an empty slot.
    if ((m_Lists.size() + 1) * 2 > m_Slots.size()) Grow();
    const std::size_t mask = m_Slots.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        Slot& at = m_Slots[slot];
        if (at.list == kNone) {
            at = {.key = key, .list = static_cast<uint32_t>(m_Lists.size())};
            return m_Lists.emplace_back();
        }
        if (at.key == key) return m_Lists[at.list];
    }
}

void PhysicsWorld::CellLists::Grow() {
    const std::vector<Slot> old =
        std::exchange(m_Slots, std::vector<Slot>(std::max<std::size_t>(64, m_Slots.size() * 2)));
    const std::size_t mask = m_Slots.size() - 1;
    for (const Slot& moved : old) {
        if (moved.list == kNone) continue;
        std::size_t slot = SlotOf(moved.key);
        while (m_Slots[slot].list != kNone) slot = (slot + 1) & mask;
        m_Slots[slot] = moved;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    static PerRun<PhysicsWorld> world;
    return *world;
}

void PhysicsWorld::Add(Collider& collider) {
    m_Colliders.push_back(&collider);
    collider.m_IsInWorld = true;
    collider.m_AddedAs = ++m_Enablings;
    collider.GetNode()->AddWatcher(collider);
    MarkOutOfPlace(collider);
    NeedsTriggerTest(collider);
    if (collider.m_IsTrigger) {
        m_Triggers.push_back(&collider);
        m_AreTriggersFiled = false;
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(m_Colliders, &collider);
    if (collider.m_IsTrigger) {
        std::erase(m_Triggers, &collider);
        m_AreTriggersFiled = false;
    }
    std::erase_if(m_Touching, [&](const Pair& pair) { return pair.trigger == &collider || pair.other == &collider; });
    collider.GetNode()->RemoveWatcher(collider);
    Unfile(collider);
    if (collider.m_OutOfPlaceIn >= 0) EraseOne(m_OutOfPlace[std::exchange(collider.m_OutOfPlaceIn, -1)], &collider);
    if (std::exchange(collider.m_NeedsTriggerTest, false)) EraseOne(m_TriggerTests, &collider);
    collider.m_IsInWorld = false;
}

void PhysicsWorld::MarkOutOfPlace(Collider& collider) {
    const int layer = collider.GetNode()->Layer();
    const int list = layer >= 0 && layer < kLayers ? layer : kLayers;
    if (collider.m_OutOfPlaceIn == list) return;
    if (collider.m_OutOfPlaceIn >= 0) EraseOne(m_OutOfPlace[collider.m_OutOfPlaceIn], &collider);
    collider.m_OutOfPlaceIn = list;
    m_OutOfPlace[list].push_back(&collider);
    // On another layer now, it must not be met where it was filed before.
    if (collider.m_Place.kind != Collider::Place::kNowhere && collider.m_Place.layer != layer) Unfile(collider);
}

// Only those on the mask's layers, as a shape is made when a cast first needs it: a mesh collider that shows its
// node's model takes the model that the node has by then.
void PhysicsWorld::PutInPlace(int mask) {
    for (int layer = 0; layer < kLayers; ++layer) {
        if ((mask >> layer & 1) == 0) continue;
        for (Collider* collider : m_OutOfPlace[layer]) {
            collider->m_OutOfPlaceIn = -1;
            File(*collider);
        }
        m_OutOfPlace[layer].clear();
    }
    std::erase_if(m_OutOfPlace[kLayers], [&](Collider* collider) {
        if ((mask >> collider->GetNode()->Layer() & 1) == 0) return false;
        collider->m_OutOfPlaceIn = -1;
        File(*collider);
        return true;
    });
}

std::optional<PhysicsWorld::Cells> PhysicsWorld::CellsOf(const Vector3& low, const Vector3& high) {
    if (!IsFinite(low) || !IsFinite(high) || glm::any(glm::greaterThan(glm::abs(low), Vector3(kFarthest))) ||
        glm::any(glm::greaterThan(glm::abs(high), Vector3(kFarthest)))) {
        return std::nullopt;
    }
    constexpr int kAny = std::numeric_limits<int>::max();
    const Cells cells{.lowX = CellOf(low.x, -kAny, kAny),
                      .lowZ = CellOf(low.z, -kAny, kAny),
                      .highX = CellOf(high.x, -kAny, kAny),
                      .highZ = CellOf(high.z, -kAny, kAny)};
    const int64_t count = int64_t{cells.highX - cells.lowX + 1} * (cells.highZ - cells.lowZ + 1);
    if (count > kMostCells) return std::nullopt;
    return cells;
}

void PhysicsWorld::File(Collider& collider) {
    collider.CurrentShape();
    const Vector3& low = collider.m_Low;
    const Vector3& high = collider.m_High;
    Collider::Place place{.layer = collider.GetNode()->Layer()};
    const std::optional<Cells> cells = CellsOf(low, high);
    if (place.layer < 0 || place.layer >= kLayers) {
        place.kind = Collider::Place::kApart;
    } else if (!cells) {
        place.kind = Collider::Place::kWide;
    } else {
        place.kind = Collider::Place::kCells;
        place.lowX = cells->lowX;
        place.lowZ = cells->lowZ;
        place.highX = cells->highX;
        place.highZ = cells->highZ;
    }
    if (place.kind == Collider::Place::kCells) {
        // Also when it stays on its squares, as it may have moved up or down.
        LayerIndex& index = m_Layers[place.layer];
        if (glm::any(glm::lessThan(low, index.low)) || glm::any(glm::greaterThan(high, index.high))) {
            index.low = glm::min(index.low, low);
            index.high = glm::max(index.high, high);
            constexpr int kAny = std::numeric_limits<int>::max();
            index.span = {.lowX = CellOf(index.low.x, -kAny, kAny),
                          .lowZ = CellOf(index.low.z, -kAny, kAny),
                          .highX = CellOf(index.high.x, -kAny, kAny),
                          .highZ = CellOf(index.high.z, -kAny, kAny)};
        }
    } else {
        place.lowX = place.lowZ = 0, place.highX = place.highZ = -1;
    }
    if (place == collider.m_Place) {
        if (place.kind != Collider::Place::kCells) return;
        Entry& entry = m_Layers[place.layer].entries[collider.m_Entry];
        entry.low = low;
        entry.high = high;
        entry.capsule = CapsuleOf(collider);
        return;
    }

    Unfile(collider);
    collider.m_Place = place;
    if (place.kind == Collider::Place::kApart) return m_Unfiled.push_back(&collider);
    LayerIndex& index = m_Layers[place.layer];
    if (place.kind == Collider::Place::kWide) return index.wide.push_back(&collider);
    if (index.freeEntries.empty()) {
        index.freeEntries.push_back(static_cast<uint32_t>(index.entries.size()));
        index.entries.emplace_back();
    }
    collider.m_Entry = index.freeEntries.back();
    index.freeEntries.pop_back();
    index.entries[collider.m_Entry] = {.low = low, .high = high, .capsule = CapsuleOf(collider), .collider = &collider};
    for (int x = place.lowX; x <= place.highX; ++x) {
        for (int z = place.lowZ; z <= place.highZ; ++z) index.cells[CellKey(x, z)].push_back(collider.m_Entry);
    }
}

void PhysicsWorld::Unfile(Collider& collider) {
    const Collider::Place place = std::exchange(collider.m_Place, {});
    if (place.kind == Collider::Place::kApart) return EraseOne(m_Unfiled, &collider);
    if (place.kind == Collider::Place::kNowhere) return;
    LayerIndex& index = m_Layers[place.layer];
    if (place.kind == Collider::Place::kWide) return EraseOne(index.wide, &collider);
    for (int x = place.lowX; x <= place.highX; ++x) {
        for (int z = place.lowZ; z <= place.highZ; ++z) EraseOne(index.cells[CellKey(x, z)], collider.m_Entry);
    }
    index.entries[collider.m_Entry] = {};
    index.freeEntries.push_back(collider.m_Entry);
}

template <class Visit>
bool PhysicsWorld::ForEachNear(const LayerIndex& index, const Sweep& sweep, Visit visit) const {
    if (index.cells.empty()) return true;
    const Vector3& origin = sweep.origin;
    if (!IsFinite(origin) || !IsFinite(sweep.direction) || !std::isfinite(sweep.radius) || !(sweep.maxDistance >= 0)) {
        return false;
    }
    // The sweep as MayReach takes it, and a little further round.
    const Vector3 direction =
        glm::mix(sweep.direction, Vector3(0), glm::lessThan(glm::abs(sweep.direction), Vector3(kStandstill)));
    const Vector3 far = glm::max(glm::abs(origin), glm::max(glm::abs(index.low), glm::abs(index.high)));
    const float size = std::max({far.x, far.y, far.z});
    const float reach = std::max(ReachBeyond(sweep), 0.0f) + kSlack + size * kRounding;

    // The stretch of the sweep within the box around the layer's squares.
    float from = 0;
    float to = sweep.maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = index.low[axis] - reach;
        const float high = index.high[axis] + reach;
        if (direction[axis] == 0) {
            if (origin[axis] < low || origin[axis] > high) return true;
            continue;
        }
        const float toLow = (low - origin[axis]) / direction[axis];
        const float toHigh = (high - origin[axis]) / direction[axis];
        from = std::max(from, std::min(toLow, toHigh));
        to = std::min(to, std::max(toLow, toHigh));
    }
    if (from > to) return true;

    // Whether the sweep comes near an entry's box: looser than MayReach by more than rounding could take, and cheaper,
    // as it multiplies where MayReach divides.
    const float loose = reach + kRounding * (size + reach);
    Vector3 perUnit{0};
    for (int axis = 0; axis < 3; ++axis) perUnit[axis] = direction[axis] == 0 ? 0 : 1 / direction[axis];
    const auto mayMeet = [&](const Entry& entry) {
        float enter = 0;
        float leave = sweep.maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = entry.low[axis] - loose - origin[axis];
            const float high = entry.high[axis] + loose - origin[axis];
            if (direction[axis] == 0) {
                if (low > 0 || high < 0) return false;
                continue;
            }
            const float toLow = low * perUnit[axis];
            const float toHigh = high * perUnit[axis];
            enter = std::max(enter, std::min(toLow, toHigh));
            leave = std::min(leave, std::max(toLow, toHigh));
        }
        return enter <= leave;
    };

    const auto at = [&](int axis, float distance) {
        return direction[axis] == 0 ? origin[axis] : origin[axis] + direction[axis] * distance;
    };
    const auto [lowestX, lowestZ, highestX, highestZ] = index.span;
    const int firstColumn = CellOf(std::min(at(0, from), at(0, to)) - reach, lowestX, highestX);
    const int lastColumn = CellOf(std::max(at(0, from), at(0, to)) + reach, lowestX, highestX);
    // The rows of a column that the sweep comes near, as a range that may be empty.
    const auto rowsOf = [&](int column) {
        float enter = from;
        float leave = to;
        if (direction.x != 0) {
            const float toLeft = (static_cast<float>(column) * kCellSize - reach - origin.x) / direction.x;
            const float toRight = (static_cast<float>(column + 1) * kCellSize + reach - origin.x) / direction.x;
            enter = std::max(enter, std::min(toLeft, toRight));
            leave = std::min(leave, std::max(toLeft, toRight));
            if (enter > leave) return std::pair(0, -1);
        }
        return std::pair(CellOf(std::min(at(2, enter), at(2, leave)) - reach, lowestZ, highestZ),
                         CellOf(std::max(at(2, enter), at(2, leave)) + reach, lowestZ, highestZ));
    };

    // Counted only when they may be too many.
    if (int64_t{lastColumn - firstColumn + 1} * (highestZ - lowestZ + 1) > kMostVisits) {
        int64_t visits = 0;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const auto [first, last] = rowsOf(column);
            visits += last - first + 1;
        }
        if (visits > kMostVisits && visits > static_cast<int64_t>(index.cells.size())) return false;
    }
    // From the end where the sweep starts, as what lies nearest is the likeliest to stop it.
    const int columns = lastColumn - firstColumn + 1;
    for (int step = 0; step < columns; ++step) {
        const int column = direction.x < 0 ? lastColumn - step : firstColumn + step;
        const auto [first, last] = rowsOf(column);
        for (int row = 0; row <= last - first; ++row) {
            const std::vector<uint32_t>* cell =
                index.cells.Find(CellKey(column, direction.z < 0 ? last - row : first + row));
            if (!cell) continue;
            for (const uint32_t entry : *cell) {
                if (mayMeet(index.entries[entry]) && visit(entry)) return true;
            }
        }
    }
    return true;
}

template <class OnShape>
void PhysicsWorld::ForEachNearShape(const Sweep& sweep, int mask, int firstLayer, OnShape onShape) {
    if (sweep.direction == Vector3(0)) return;
    PutInPlace(mask);
    if (++m_Casts == 0) {
        for (Collider* collider : m_Colliders) collider->m_SeenInCast = 0;
        for (LayerIndex& index : m_Layers) {
            for (Entry& entry : index.entries) entry.seenInCast = 0;
        }
        m_Casts = 1;
    }
    bool isDone = false;
    // Each collider once, however many squares it covers. Put in place, its shape is current, and so is its entry.
    const auto meet = [&](Collider& collider, int layer) {
        return isDone =
                   std::visit([&](const auto& shape) { return onShape(collider, shape, layer); }, *collider.m_Shape);
    };
    const auto test = [&](Collider& collider) {
        if (std::exchange(collider.m_SeenInCast, m_Casts) == m_Casts) return false;
        return MayReach(sweep, collider.m_Low, collider.m_High) && meet(collider, collider.GetNode()->Layer());
    };
    // Whether onShape has had enough.
    const auto searchLayer = [&](int layer) {
        LayerIndex& index = m_Layers[layer];
        for (Collider* collider : index.wide) {
            if (test(*collider)) return true;
        }
        const auto testEntry = [&](uint32_t place) {
            Entry& entry = index.entries[place];
            if (std::exchange(entry.seenInCast, m_Casts) == m_Casts) return false;
            if (std::isnan(entry.capsule.radius)) {
                return MayReach(sweep, entry.low, entry.high) && meet(*entry.collider, layer);
            }
            // Most casts start within the caster's own capsule, which is cheaper to tell than the box.
            if (StartsWithin(sweep, entry.capsule) || !MayReach(sweep, entry.low, entry.high)) return false;
            return isDone = onShape(*entry.collider, entry.capsule, layer);
        };
        if (!ForEachNear(index, sweep, testEntry)) {
            for (Collider* collider : m_Colliders) {
                const Collider::Place& place = collider->m_Place;
                if (place.kind == Collider::Place::kCells && place.layer == layer && testEntry(collider->m_Entry)) {
                    return true;
                }
            }
        }
        return isDone;
    };

    for (Collider* collider : m_Unfiled) {
        if ((mask >> collider->GetNode()->Layer() & 1) != 0 && test(*collider)) return;
    }
    const bool hasFirst = firstLayer >= 0 && firstLayer < kLayers && (mask >> firstLayer & 1) != 0;
    if (hasFirst && searchLayer(firstLayer)) return;
    for (int layer = 0; layer < kLayers; ++layer) {
        if ((mask >> layer & 1) == 0 || (hasFirst && layer == firstLayer)) continue;
        if (searchLayer(layer)) return;
    }
}

Capsule PhysicsWorld::CapsuleOf(const Collider& collider) {
    const auto* capsule = std::get_if<Capsule>(&*collider.m_Shape);
    return capsule ? *capsule : Entry().capsule;
}

std::vector<RaycastHit> PhysicsWorld::CastAll(const Sweep& sweep, int mask) {
    std::vector<RaycastHit> hits;
    ForEachNearShape(sweep, mask, -1, [&](Collider& collider, const auto& shape, int) {
        if (const auto contact = Cast(sweep, shape)) {
            const Vector3 point = sweep.origin + sweep.direction * contact->distance - contact->normal * sweep.radius;
            hits.push_back({&collider, point, contact->normal, contact->distance});
        }
        return false;
    });
    // At the same distance, the one enabled first comes first.
    std::ranges::sort(hits, [](const RaycastHit& a, const RaycastHit& b) {
        return std::tie(a.distance, a.collider->m_AddedAs) < std::tie(b.distance, b.collider->m_AddedAs);
    });
    return hits;
}

bool PhysicsWorld::HitsAny(const Sweep& sweep, int mask) {
    bool isHit = false;
    // The same casts come again frame after frame, so the layer that stopped the last one is the likeliest to stop
    // this one. Whichever layer is searched first, the answer is the same.
    ForEachNearShape(sweep, mask, m_LastStoppingLayer, [&](const Collider&, const auto& shape, int layer) {
        if (!Meets(sweep, shape)) return false;
        m_LastStoppingLayer = layer;
        return isHit = true;
    });
    return isHit;
}

bool PhysicsWorld::Touch(const Collider& a, const Collider& b) {
    return !AreApart(a.m_Low, a.m_High, b.m_Low, b.m_High) && a.GetNode() != b.GetNode() &&
           std::visit(Overlaps(), *a.m_Shape, *b.m_Shape);
}

void PhysicsWorld::FileUnchangedTriggers() {
    const std::vector<Collider*>& triggers = m_Triggers;
    m_TriggerCells.clear();
    m_WideTriggers.clear();
    m_AreTriggersFiled = true;
    m_TriggerCellsLow = Vector3(std::numeric_limits<float>::infinity());
    m_TriggerCellsHigh = Vector3(-std::numeric_limits<float>::infinity());
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        const Collider& trigger = *triggers[i];
        if (trigger.m_NeedsTriggerTest) {
            // Filed without it, so to be filed again once it is unchanged.
            m_AreTriggersFiled = false;
            continue;
        }
        const std::optional<Cells> cells = CellsOf(trigger.m_Low, trigger.m_High);
        if (!cells) {
            m_WideTriggers.push_back(i);
            continue;
        }
        m_TriggerCellsLow = glm::min(m_TriggerCellsLow, trigger.m_Low);
        m_TriggerCellsHigh = glm::max(m_TriggerCellsHigh, trigger.m_High);
        for (int x = cells->lowX; x <= cells->highX; ++x) {
            for (int z = cells->lowZ; z <= cells->highZ; ++z) m_TriggerCells.emplace_back(CellKey(x, z), i);
        }
    }
    std::ranges::sort(m_TriggerCells);
}

const std::vector<std::pair<std::size_t, Collider*>>& PhysicsWorld::NearChangedColliders() {
    const std::vector<Collider*>& triggers = m_Triggers;
    // Triggers seldom move, so the filing holds until one changes or the list does.
    if (!m_AreTriggersFiled) FileUnchangedTriggers();
    const std::vector<std::size_t>& wide = m_WideTriggers;
    std::vector<std::pair<std::size_t, Collider*>>& near = m_Near;
    near.clear();
    for (Collider* changed : m_TriggerTests) {
        // Apart from the box around the triggers filed by squares, it is apart from each of them, as Touch would find.
        if (AreApart(changed->m_Low, changed->m_High, m_TriggerCellsLow, m_TriggerCellsHigh)) {
            for (const std::size_t i : wide) near.emplace_back(i, changed);
            continue;
        }
        const std::optional<Cells> cells = CellsOf(changed->m_Low, changed->m_High);
        if (!cells) {
            for (std::size_t i = 0; i < triggers.size(); ++i) {
                if (!triggers[i]->m_NeedsTriggerTest) near.emplace_back(i, changed);
            }
            continue;
        }
        for (const std::size_t i : wide) near.emplace_back(i, changed);
        for (int x = cells->lowX; x <= cells->highX; ++x) {
            for (int z = cells->lowZ; z <= cells->highZ; ++z) {
                const auto cell = std::ranges::equal_range(m_TriggerCells, CellKey(x, z), {}, &CellEntry::first);
                for (const auto& [key, i] : cell) near.emplace_back(i, changed);
            }
        }
    }
    // By trigger, and each trigger's colliders in the order they were enabled, once each.
    std::ranges::sort(near, {}, [](const auto& pair) { return std::pair(pair.first, pair.second->m_AddedAs); });
    const auto [end, last] = std::ranges::unique(near);
    near.erase(end, last);
    return near;
}

// A changed trigger is tested against every collider, one that has not changed against the changed colliders near
// it; each in the order they were enabled.
std::vector<PhysicsWorld::Pair> PhysicsWorld::ChangedPairsInTouch() {
    const std::vector<Collider*>& triggers = m_Triggers;
    const auto& near = NearChangedColliders();
    auto next = near.begin();
    std::vector<Pair> pairs;
    const auto test = [&](Collider* trigger, Collider* other) {
        if (!Touch(*trigger, *other)) return;
        // Two triggers find each other twice.
        if (std::ranges::find(pairs, Pair{other, trigger}) == pairs.end()) pairs.push_back({trigger, other});
    };
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        Collider* trigger = triggers[i];
        if (trigger->m_NeedsTriggerTest) {
            for (Collider* other : m_Colliders) test(trigger, other);
            continue;
        }
        for (; next != near.end() && next->first == i; ++next) test(trigger, next->second);
    }
    return pairs;
}

void PhysicsWorld::NeedsTriggerTest(Collider& collider) {
    if (collider.m_IsTrigger) m_AreTriggersFiled = false;
    if (!std::exchange(collider.m_NeedsTriggerTest, true)) m_TriggerTests.push_back(&collider);
}

void PhysicsWorld::TriggerChanged(Collider& collider) {
    m_AreTriggersFiled = false;
    if (collider.m_IsTrigger) {
        m_Triggers.insert(std::ranges::upper_bound(m_Triggers, collider.m_AddedAs, {}, &Collider::m_AddedAs),
                          &collider);
    } else {
        std::erase(m_Triggers, &collider);
    }
}

void PhysicsWorld::UpdateTriggers() {
    if (m_Triggers.empty()) return;
    // Only one that has changed since it was last filed may be out of date. The index files it when a cast needs it.
    for (const std::vector<Collider*>& list : m_OutOfPlace) {
        for (Collider* collider : list) collider->CurrentShape();
    }

    std::vector<Pair> entered = ChangedPairsInTouch();
    std::vector<Pair> left;
    std::erase_if(m_Touching, [&](const Pair& pair) {
        if (!pair.trigger->m_NeedsTriggerTest && !pair.other->m_NeedsTriggerTest) return false;
        const bool stays = std::erase(entered, pair) + std::erase(entered, Pair{pair.other, pair.trigger}) > 0;
        if (!stays) left.push_back(pair);
        return !stays;
    });
    m_Touching.insert(m_Touching.end(), entered.begin(), entered.end());
    for (Collider* collider : m_TriggerTests) collider->m_NeedsTriggerTest = false;
    m_TriggerTests.clear();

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
