/*
 * Sweeps a ball against boxes, capsules, triangles and triangle trees, and tests resting boxes and
 * capsules for overlap. A sweep is solved as a ray against the shape grown by the ball's radius.
 * Box casts, MayReach and the tree walk narrow one interval through PassThrough, while Cast and
 * Meets on a capsule share ForEachMeeting, and a triangle's edges are cast as capsules of radius
 * 0. Distances count in units of the sweep's direction, so they are lengths only while that has
 * length 1.
 */
#include "platform/physics/intersections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kSeamTolerance = 1e-4f;  // keeps a ray from slipping between two triangles
constexpr int kTrianglesPerLeaf = 6;

struct Passage {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = 0;
};

// Narrows an endless interval by each axis in turn. From x = 0 along +x, a box from 2 to 4 gives
// enter 2 and leave 4. A start inside gives a negative enter, which each caller judges for itself.
std::optional<Passage> PassThrough(const Vector3& origin, const Vector3& direction, const Vector3& low,
                                   const Vector3& high) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by such a small step would give huge values, or NaN for an origin on a face, so
        // this axis can only rule the box out.
        if (std::abs(direction[axis]) < kStandstill) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        const float toLow = (low[axis] - origin[axis]) / direction[axis];
        const float toHigh = (high[axis] - origin[axis]) / direction[axis];
        if (std::min(toLow, toHigh) > passage.enter) {
            passage.enter = std::min(toLow, toHigh);
            passage.enterAxis = axis;
        }
        passage.leave = std::min(passage.leave, std::max(toLow, toHigh));
    }
    if (passage.enter > passage.leave || passage.leave < 0) return std::nullopt;
    return passage;
}

Vector3 NearestOnAxis(const Capsule& capsule, const Vector3& point) {
    const Vector3 axis = capsule.end - capsule.start;
    const float lengthSquared = glm::dot(axis, axis);
    // An axis shorter than 0.001 counts as a point, which also avoids dividing by zero.
    if (lengthSquared < kTiny) return capsule.start;
    return capsule.start + axis * std::clamp(glm::dot(point - capsule.start, axis) / lengthSquared, 0.0f, 1.0f);
}

// When a point at `offset` that moves by `velocity` first comes within `radius` of the origin.
std::optional<float> TimeToReach(const Vector3& offset, const Vector3& velocity, float radius) {
    const float speedSquared = glm::dot(velocity, velocity);
    // Also the case of a sweep along a capsule's axis, whose motion across it vanishes; the ends
    // alone decide then.
    if (speedSquared < kTiny) return std::nullopt;
    // Goes to the closest approach, then back by half the chord. Offset (-5, 0, 0), velocity (1,
    // 0, 0) and radius 2 give 5 - 2 = 3. The result is negative when that moment has passed.
    const float nearestTime = -glm::dot(offset, velocity) / speedSquared;
    const Vector3 nearest = offset + velocity * nearestTime;
    const float depthSquared = radius * radius - glm::dot(nearest, nearest);
    if (depthSquared < 0) return std::nullopt;
    return nearestTime - std::sqrt(depthSquared / speedSquared);
}

// The distance to a convex shape has a single valley along a line, so narrowing by thirds finds it.
template <class Distance>
float LeastAlongAxis(const Capsule& capsule, Distance distance) {
    // Each step keeps two thirds, so 20 leave about 0.0003 of the axis. Rounding aside, the result
    // is never below the true least distance, and above it by no more than that share of the
    // length.
    constexpr int kSteps = 20;
    Vector3 from = capsule.start;
    Vector3 to = capsule.end;
    for (int step = 0; step < kSteps && from != to; ++step) {
        const Vector3 third = (to - from) / 3.0f;
        if (distance(from + third) < distance(to - third)) {
            to -= third;
        } else {
            from += third;
        }
    }
    return distance(from);
}

void KeepNearer(std::optional<Contact>& nearest, const std::optional<Contact>& contact) {
    if (contact && (!nearest || contact->distance < nearest->distance)) nearest = contact;
}

// Hands `take` the places where a sweep that starts outside the capsule meets its ends and then its side, until it
// returns true.
template <class Take>
void ForEachMeeting(const Sweep& sweep, const Capsule& capsule, Take take) {
    const float radius = capsule.radius + sweep.radius;
    const auto consider = [&](std::optional<float> distance) {
        if (!distance || *distance < 0 || *distance > sweep.maxDistance) return false;
        const Vector3 point = sweep.origin + sweep.direction * *distance;
        const Vector3 outward = point - NearestOnAxis(capsule, point);
        // Turns away places on the endless cylinder beyond the ends. A place deep inside the
        // capsule passes, which does no harm: the sweep started outside, so it also has a nearer
        // meeting, which Cast keeps, and Meets needs only one.
        const bool isOnSurface = glm::length(outward) <= radius * 1.001f + kSeamTolerance;
        return isOnSurface && take(Contact{*distance, outward / std::max(radius, kTiny)});
    };
    if (consider(TimeToReach(sweep.origin - capsule.start, sweep.direction, radius))) return;
    // A sphere is done after one end, and normalizing its zero axis would give NaN.
    if (capsule.start == capsule.end) return;
    const Vector3 axis = glm::normalize(capsule.end - capsule.start);
    // Without the part along the axis, the side becomes a circle, yet time still counts along the
    // whole sweep. With a y axis, direction (0.6, 0.8, 0), offset x = -6 and radius 3, the answer
    // is 5, as 5 * 0.6 covers the 3 between.
    const auto across = [&](const Vector3& vector) { return vector - axis * glm::dot(vector, axis); };
    if (consider(TimeToReach(sweep.origin - capsule.end, sweep.direction, radius))) return;
    consider(TimeToReach(across(sweep.origin - capsule.start), across(sweep.direction), radius));
}

}  // namespace

std::optional<Contact> Cast(const Sweep& sweep, const OrientedBox& box) {
    // The conjugate undoes the rotation only if the quaternion has length 1.
    const Quaternion toLocal = glm::conjugate(box.rotation);
    const Vector3 direction = toLocal * sweep.direction;
    const Vector3 half = box.halfSize + sweep.radius;
    const auto passage = PassThrough(toLocal * (sweep.origin - box.center), direction, -half, half);
    // A negative enter means a start within the grown box. A start exactly on its face, with enter
    // 0, still counts as a hit.
    if (!passage || passage->enter < 0 || passage->enter > sweep.maxDistance) return std::nullopt;
    Vector3 normal{0};
    normal[passage->enterAxis] = direction[passage->enterAxis] > 0 ? -1 : 1;
    return Contact{passage->enter, box.rotation * normal};
}

bool StartsWithin(const Sweep& sweep, const Capsule& capsule) {
    return glm::distance(sweep.origin, NearestOnAxis(capsule, sweep.origin)) <= capsule.radius + sweep.radius;
}

std::optional<Contact> Cast(const Sweep& sweep, const Capsule& capsule) {
    // Otherwise a sweep from the middle of the capsule could reach an end's sphere from inside and
    // report that as a hit.
    if (StartsWithin(sweep, capsule)) return std::nullopt;
    std::optional<Contact> nearest;
    ForEachMeeting(sweep, capsule, [&](const Contact& contact) {
        KeepNearer(nearest, contact);
        return false;
    });
    return nearest;
}

bool Meets(const Sweep& sweep, const Capsule& capsule) {
    if (StartsWithin(sweep, capsule)) return false;
    bool isMet = false;
    ForEachMeeting(sweep, capsule, [&](const Contact&) { return isMet = true; });
    return isMet;
}

bool Meets(const Sweep& sweep, const OrientedBox& box) {
    return Cast(sweep, box).has_value();
}

bool Meets(const Sweep& sweep, const TriangleTree& tree) {
    return tree.Cast(sweep).has_value();
}

std::optional<Contact> Cast(const Sweep& sweep, const Triangle& triangle) {
    const Vector3 area = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    // Turns away the back, an edge-on sweep and a triangle without area, so the normalizing and
    // the division below never meet a zero.
    if (glm::dot(area, sweep.direction) >= 0) return std::nullopt;
    const Vector3 normal = glm::normalize(area);
    // Height of the ball's foremost point over the plane: a centre 5 above with radius 1, falling
    // straight down, touches after 4. It is negative when the ball already reaches through the
    // plane, and then only the edges can be hit.
    const float height = glm::dot(sweep.origin - triangle[0], normal) - sweep.radius;
    const float distance = height / -glm::dot(normal, sweep.direction);
    const Vector3 point = sweep.origin + sweep.direction * distance - normal * sweep.radius;

    bool isOnFace = distance >= 0 && distance <= sweep.maxDistance;
    std::optional<Contact> onEdge;
    for (std::size_t i = 0; i < triangle.size(); ++i) {
        const Vector3& from = triangle[i];
        const Vector3& to = triangle[(i + 1) % triangle.size()];
        const float inside = glm::dot(glm::cross(to - from, point - from), area);
        // Divided by the squared area, inside is the point's share of the triangle from 0 to 1, so
        // the tolerance scales with the triangle.
        isOnFace = isOnFace && inside >= -kSeamTolerance * glm::dot(area, area);
        if (sweep.radius > 0) KeepNearer(onEdge, Cast(sweep, Capsule{from, to, 0}));
    }
    // The edges lie in the plane, so the ball cannot touch them before it touches the face.
    return isOnFace ? Contact{distance, normal} : onEdge;
}

// Wider than the exact tests' own tolerances, so that MayReach never turns away what they would take. A turned box
// grows by the radius along its own axes, so a corner can stand out by up to the root of 3 times it along the world's.
float ReachBeyond(const Sweep& sweep) {
    return sweep.radius * 1.75f + 10 * kSeamTolerance;
}

bool MayReach(const Sweep& sweep, const Vector3& low, const Vector3& high) {
    const float margin = ReachBeyond(sweep);
    const auto passage = PassThrough(sweep.origin, sweep.direction, low - margin, high + margin);
    // Unlike Cast, this accepts a start within the box, as the exact test must still decide.
    return passage && passage->enter <= sweep.maxDistance;
}

// Looks for a separating axis among 15: three from each box and nine cross products of their
// edges. One gap proves them apart.
bool Overlap(const OrientedBox& a, const OrientedBox& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](const Vector3& axis) {
        // A vector times the matrix gives the axis in the box's own frame, where the half sizes
        // weigh its parts into half the box's shadow.
        const float reach = glm::dot(a.halfSize, glm::abs(axis * axesA)) + glm::dot(b.halfSize, glm::abs(axis * axesB));
        // Parallel edges give a cross product near zero, where both sides nearly vanish and
        // rounding alone could pass for a gap.
        return std::abs(glm::dot(b.center - a.center, axis)) > reach + kTiny;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

bool Overlap(const OrientedBox& box, const Capsule& capsule) {
    const auto distanceToBox = [&](const Vector3& point) {
        const Vector3 local = glm::conjugate(box.rotation) * (point - box.center);
        return glm::length(glm::max(glm::abs(local) - box.halfSize, 0.0f));
    };
    return LeastAlongAxis(capsule, distanceToBox) <= capsule.radius;
}

bool Overlap(const Capsule& a, const Capsule& b) {
    const auto distanceToB = [&](const Vector3& point) { return glm::distance(point, NearestOnAxis(b, point)); };
    return LeastAlongAxis(a, distanceToB) <= a.radius + b.radius;
}

TriangleTree::TriangleTree(std::vector<Triangle> triangles) : m_Triangles(std::move(triangles)) {
    // Split reads the first triangle, so an empty tree gets no branches and its casts find
    // nothing.
    if (!m_Triangles.empty()) Split(0, static_cast<int>(m_Triangles.size()));
}

void TriangleTree::Split(int first, int count) {
    const auto begin = m_Triangles.begin() + first;
    Branch branch{.low = (*begin)[0], .high = (*begin)[0], .first = first, .count = count};
    for (auto triangle = begin; triangle != begin + count; ++triangle) {
        for (const Vector3& corner : *triangle) {
            branch.low = glm::min(branch.low, corner);
            branch.high = glm::max(branch.high, corner);
        }
    }
    // An index, not a reference, as the recursive calls grow the vector and may move its branches.
    const std::size_t index = m_Branches.size();
    m_Branches.push_back(branch);
    if (count > kTrianglesPerLeaf) {
        const Vector3 size = branch.high - branch.low;
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
        const int half = count / 2;
        // Halving by count ends the recursion even when all the triangles coincide. Only the
        // halves matter, not the order within them.
        std::nth_element(begin, begin + half, begin + count,
                         [axis](const Triangle& a, const Triangle& b) { return a[0][axis] < b[0][axis]; });
        Split(first, half);
        Split(first + half, count - half);
    }
    // The children are stored by now, so this skips them all. With 14 triangles, the branches hold
    // 14, 7, 3, 4, 7, 3 and 4, and their next is 7, 4, 3, 4, 7, 6 and 7.
    m_Branches[index].next = static_cast<int>(m_Branches.size());
}

Bounds TriangleTree::Extent() const {
    return m_Branches.empty() ? Bounds() : Bounds::FromCorners(m_Branches.front().low, m_Branches.front().high);
}

std::optional<Contact> TriangleTree::Cast(Sweep sweep) const {
    const float margin = sweep.radius + kSeamTolerance;
    std::optional<Contact> nearest;
    for (std::size_t index = 0; index < m_Branches.size();) {
        const Branch& branch = m_Branches[index];
        const auto passage = PassThrough(sweep.origin, sweep.direction, branch.low - margin, branch.high + margin);
        if (!passage || passage->enter > sweep.maxDistance) {
            index = branch.next;
            continue;
        }
        ++index;
        if (branch.count > kTrianglesPerLeaf) continue;
        for (int i = branch.first; i < branch.first + branch.count; ++i) {
            KeepNearer(nearest, Platform::Cast(sweep, m_Triangles[i]));
        }
        // The sweep is a copy, so it can be cut short here: later branches entered beyond the
        // nearest contact are skipped whole.
        if (nearest) sweep.maxDistance = nearest->distance;
    }
    return nearest;
}

}  // namespace Platform
