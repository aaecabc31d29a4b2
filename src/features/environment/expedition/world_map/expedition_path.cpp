/*
 * Moves a fish out along a zone's route and back again, by the server's clock. ExpeditionPath
 * gathers its child nodes into an ordered list of points on first use and answers where a fraction
 * of the round trip lies: below 0.5 the fish is on its way out, from 0.5 on it is coming back.
 * ExpeditionFishObject turns the remaining time into that fraction once per frame, places the fish
 * and turns it towards a point further on. When the end time is reached it calls the arrival
 * action and its routine stops.
 */
#include "features/environment/expedition/world_map/expedition_path.h"

#include <algorithm>
#include <charconv>

#include "features/environment/expedition/world_map/expedition_map_items.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
    // glm::mix extrapolates outside 0 to 1, so the clamp keeps the result between the two points.
    return glm::mix(from, to, std::clamp(t, 0.0f, 1.0f));
}

// Depth first, a parent before its children, and without the starting node itself. This order
// matters later, as the sort leaves points with equal keys in it.
void CollectDescendants(const Handle<Node>& node, std::vector<Handle<Node>>& into) {
    for (const auto& child : node->Children()) {
        into.push_back(child);
        CollectDescendants(child, into);
    }
}

}  // namespace

void ExpeditionPath::Describe(Type<ExpeditionPath>&) {}
NEROVA_COMPONENT(ExpeditionPath);

// Takes the text between the first and second underscore, or up to the end if there is no second.
// "P_12_a" gives 12 and "P_Endpoint" gives kEndpointOrder; a name without an underscore, or
// without a number in that place, gives 0.
int ExpeditionPath::OrderKey(const std::string& pointName) {
    const size_t start = pointName.find('_');
    if (start == std::string::npos) return 0;
    const size_t end = pointName.find('_', start + 1);
    const std::string field = pointName.substr(start + 1, end == std::string::npos ? end : end - start - 1);
    if (field == "Endpoint") return kEndpointOrder;
    int key = 0;
    std::from_chars(field.data(), field.data() + field.size(), key);
    return key;
}

// The two halves run through the segments in opposite directions, and their interpolations are written as they have
// always been: the fish's drawn position depends on it.
Vector3 ExpeditionPath::PointByPct(const std::vector<Vector3>& points, const std::vector<float>& distances, float total,
                                   float fraction) {
    // Counts segments, not points: Setup measures one distance per neighbouring pair, so a route
    // of n segments has n + 1 points.
    const int n = static_cast<int>(distances.size());
    if (fraction < 0.5f) {
        // Each half of the trip covers the full length, hence the doubling: at fraction 0.25 on a
        // route of length 10 the fish has travelled 5.
        const float a = 2 * fraction * total;
        if (a <= 0) return points.at(0);
        float s = 0;
        int i = 0;
        while (i < n && s < a) s += distances.at(i++);
        if (i == n) return points.at(n - 1);
        return Lerp(points.at(i), points.at(i - 1), (s - a) / distances.at(i));
    }
    // The return is measured afresh from the far end, so 0.75 on a route of length 10 is 5 back
    // from there.
    const float a = 2 * (fraction - 0.5f) * total;
    if (a <= 0) return points.at(n - 1);
    float s = 0;
    int k = n;
    while (k > 0 && s < a) s += distances.at(--k);
    if (k == 0) return points.at(0);
    return Lerp(points.at(k - 1), points.at(k), (s - a) / distances.at(k - 1));
}

// Looks 0.01 of the trip ahead and returns a whole route point, not a place between two, because
// it serves as a direction to face. With segments 4, 6 and 5 and fraction 0.2, the distance is 2 *
// 0.21 * 15 = 6.3; the sums 4 and 10 pass it at index 2, so the third point is returned.
Vector3 ExpeditionPath::NextPointByPct(const std::vector<Vector3>& points, const std::vector<float>& distances,
                                       float total, float fraction) {
    const int n = static_cast<int>(distances.size());
    float sum = 0;
    if (fraction < 0.5f) {
        // Just below 0.5 this can exceed the total. The loop then stops at i = n, which is still a
        // valid index: the last point.
        const float a = 2 * (fraction + 0.01f) * total;
        int i = 0;
        if (a > 0) {
            while (i < n && sum < a) sum += distances.at(i++);
        }
        return points.at(i);
    }
    const float a = 2 * (fraction + 0.01f - 0.5f) * total;
    int i = n - 1;
    if (a > 0) {
        while (i >= 1) {
            sum += distances.at(i--);
            if (sum >= a) break;
        }
    }
    return points.at(i);
}

void ExpeditionPath::Setup() {
    // The lengths are measured once, in world space, while Points reads the positions anew. Moving
    // the whole route is harmless, but its points must keep their spacing after the first query.
    if (m_IsSetUp) return;
    m_IsSetUp = true;
    pathList.clear();
    CollectDescendants(GetNode(), pathList);
    std::ranges::stable_sort(pathList, {}, [](const Handle<Node>& point) { return OrderKey(point->Name()); });
    distanceList.clear();
    m_Distance = 0;
    // Written as k + 1 < size because size() - 1 would wrap around to a huge number for an empty
    // list.
    for (size_t k = 0; k + 1 < pathList.size(); ++k) {
        distanceList.push_back(glm::distance(pathList[k]->Position(), pathList[k + 1]->Position()));
        m_Distance += distanceList.back();
    }
}

std::vector<Vector3> ExpeditionPath::Points() const {
    std::vector<Vector3> points;
    for (const auto& point : pathList) points.push_back(point->Position());
    return points;
}

std::vector<Handle<Node>> ExpeditionPath::GetPathList() {
    Setup();
    return pathList;
}

float ExpeditionPath::Distance() {
    Setup();
    return m_Distance;
}

Vector3 ExpeditionPath::GetPointByPct(float fraction) {
    Setup();
    return PointByPct(Points(), distanceList, m_Distance, fraction);
}

Vector3 ExpeditionPath::GetNextPointByPct(float fraction) {
    Setup();
    return NextPointByPct(Points(), distanceList, m_Distance, fraction);
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(ExpeditionFishObject, FIELDS(FishUID));
NEROVA_COMPONENT(ExpeditionFishObject);

// The trip is two equal legs with a stay between them. With legs of 100 and a stay of 20, 220
// remaining gives 0, 170 gives 0.25, 110 gives 0.49, 50 gives 0.75 and 0 gives 1. The total has to
// exceed kStayTicks, since the leg is the divisor.
float ExpeditionFishObject::ElapsePct(int64_t totalTicks, int64_t remainingTicks) {
    const int64_t half = (totalTicks - kStayTicks) / 2;
    const auto r = static_cast<double>(remainingTicks);
    const auto h = static_cast<double>(half);
    if (remainingTicks < half) return static_cast<float>(1 - 0.5 * r / h);
    if (remainingTicks > half + kStayTicks) return static_cast<float>(0.5 * (1 - (r - kStayTicks - h) / h));
    // Held just under 0.5, so that during the stay the path still uses its outbound half.
    return 0.49f;
}

void ExpeditionFishObject::SetData(const CommonLib::Protocol::Expedition& expedition,
                                   const Handle<ExpeditionZoneNode>& node,
                                   Action<Handle<ExpeditionFishObject>> arrival) {
    // Takes effect once per fish; a second call would start a second Move on the same node.
    if (m_IsSet) return;
    m_IsSet = true;
    FishUID = expedition.fishuid();
    const auto zone = Framework::GetTable<ExpeditionZoneTable>()->GetData(expedition.expeditionid());
    // Widened before the multiplication, since a duration in ticks can outgrow 32 bits.
    expeditionTotalTime = int64_t{zone ? zone->tableData.Expedition_Time : 0} * kTicksPerSecond;
    expeditionEndTime = expedition.endtimetick();
    orgPosZ = GetNode()->Position().z;
    targetNode = node;
    arriveAction = std::move(arrival);
    StartRoutine(Move());
}

// Switches the renderer and leaves the node active, so a hidden fish goes on moving and still
// reports its arrival.
void ExpeditionFishObject::SetVisible(bool visible) {
    if (const auto renderer = GetNode()->GetComponentInChildren<MeshRenderer>(true)) renderer->SetEnabled(visible);
}

float ExpeditionFishObject::GetElapsePct() const {
    return ElapsePct(expeditionTotalTime, expeditionEndTime - ServerNow());
}

Routine ExpeditionFishObject::Move() {
    while (true) {
        // Tested before the path, so a fish without a route arrives on time too, and one whose
        // time has already run out arrives without being moved.
        if (ServerNow() >= expeditionEndTime) {
            if (arriveAction) arriveAction(Handle<ExpeditionFishObject>(this));
            co_return;
        }
        const auto path = targetNode ? targetNode->pathObject : nullptr;
        if (path) {
            const float fraction = GetElapsePct();
            const Vector3 point = path->GetPointByPct(fraction);
            const Vector3 next = path->GetNextPointByPct(fraction);
            // Two points this close give no usable direction, so the fish keeps its place and
            // facing for this frame.
            if (glm::distance(point, next) > 0.01f) {
                // The fish's own depth replaces the route's in both calls, so it turns and moves
                // within its original plane.
                GetNode()->LookAt({next.x, next.y, orgPosZ}, {0, 0.5f, -1});
                GetNode()->SetPosition({point.x, point.y, orgPosZ});
            }
        }
        co_await NextFrame();
    }
}

}  // namespace Game
