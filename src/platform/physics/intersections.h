// The geometry behind casts and triggers. Directions have length 1; a cast that starts inside a shape misses it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

// A ball of `radius` (0 for a ray) that travels from `origin`.
struct Sweep {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    float radius = 0;
    float maxDistance = 0;
};

struct Contact {
    float distance = 0;
    Vector3 normal{0, 1, 0};
};

struct OrientedBox {
    Vector3 center{0};
    Vector3 halfSize{0};
    Quaternion rotation{1, 0, 0, 0};
};

// A sphere when both ends are one point.
struct Capsule {
    Vector3 start{0};
    Vector3 end{0};
    float radius = 0;
};

using Triangle = std::array<Vector3, 3>;

// A ball meets a box as if the box had grown by its radius, with sharp corners.
std::optional<Contact> Cast(const Sweep& sweep, const OrientedBox& box);
std::optional<Contact> Cast(const Sweep& sweep, const Capsule& capsule);
// Only the front of a triangle is solid.
std::optional<Contact> Cast(const Sweep& sweep, const Triangle& triangle);
// Whether Cast would find a contact, told without looking for the nearest.
bool Meets(const Sweep& sweep, const OrientedBox& box);
bool Meets(const Sweep& sweep, const Capsule& capsule);
// Whether the sweep starts within the capsule, and so misses it: the first thing that Cast and Meets ask of it.
bool StartsWithin(const Sweep& sweep, const Capsule& capsule);

// Whether the sweep comes near the axis-aligned box at all: a cheap test that spares the exact one where it fails.
// Along an axis on which the direction moves by less than kStandstill, it takes the sweep to stand still.
bool MayReach(const Sweep& sweep, const Vector3& low, const Vector3& high);
inline constexpr float kStandstill = 1e-6f;
// How much further than the box MayReach looks round, at most.
float ReachBeyond(const Sweep& sweep);

bool Overlap(const OrientedBox& a, const OrientedBox& b);
bool Overlap(const OrientedBox& box, const Capsule& capsule);
bool Overlap(const Capsule& a, const Capsule& b);

// Triangles sorted into nested boxes, so that a cast looks at few of them.
class TriangleTree {
public:
    explicit TriangleTree(std::vector<Triangle> triangles);

    std::optional<Contact> Cast(Sweep sweep) const;
    Bounds Extent() const;

private:
    struct Branch {
        Vector3 low{0};
        Vector3 high{0};
        int first = 0;
        int count = 0;
        int next = 0;  // the branch that follows this one and all below it
    };

    void Split(int first, int count);

    std::vector<Triangle> m_Triangles;
    std::vector<Branch> m_Branches;
};

bool Meets(const Sweep& sweep, const TriangleTree& tree);

}  // namespace Platform
