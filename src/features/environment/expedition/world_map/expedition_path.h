// The route that a travelling fish follows on the world map, out to its zone and back, and the fish itself, whose
// place on the route follows from the expedition's end time.
#pragma once

#include <string>
#include <vector>

#include "framework/core/mono_base.h"
#include "protocol/messages/Expedition.pb.h"

namespace Game {

class ExpeditionZoneNode;

// Its children are the route's points, named "<anything>_<order>", with "_Endpoint" last.
class ExpeditionPath : public MonoBase {
public:
    static constexpr int kEndpointOrder = 999;

    static void Describe(Type<ExpeditionPath>& type);

    // The order of a point by its name.
    static int OrderKey(const std::string& pointName);
    // The fish's place at a share of the whole trip: the first half goes out along the route, the second comes back.
    static Vector3 PointByPct(const std::vector<Vector3>& points, const std::vector<float>& distances, float total,
                              float fraction);
    // The point that the fish faces a little further on.
    static Vector3 NextPointByPct(const std::vector<Vector3>& points, const std::vector<float>& distances, float total,
                                  float fraction);

    std::vector<Handle<Node>> GetPathList();
    float Distance();
    Vector3 GetPointByPct(float fraction);
    Vector3 GetNextPointByPct(float fraction);

    std::vector<Handle<Node>> pathList;
    std::vector<float> distanceList;

protected:
    void _OnAwake() override { Setup(); }

private:
    void Setup();
    std::vector<Vector3> Points() const;

    float m_Distance = 0;
    bool m_IsSetUp = false;
};

// Added by the map to the model of a fish on an expedition.
class ExpeditionFishObject : public MonoBase {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // The fish waits this long at the far end.
    static constexpr int64_t kStayTicks = 2 * kTicksPerSecond;

    static void Describe(Type<ExpeditionFishObject>& type);

    // How far through the trip a fish is, from 0 (setting out) over 0.49 (at the far end) to 1 (home).
    static float ElapsePct(int64_t totalTicks, int64_t remainingTicks);

    void SetData(const CommonLib::Protocol::Expedition& expedition, const Handle<ExpeditionZoneNode>& node,
                 Action<Handle<ExpeditionFishObject>> arrival);
    void SetExpeditionEndTime(int64_t endTime) { expeditionEndTime = endTime; }
    void SetVisible(bool visible);
    float GetElapsePct() const;

    int FishUID = 0;
    Handle<ExpeditionZoneNode> targetNode;
    Action<Handle<ExpeditionFishObject>> arriveAction;
    float orgPosZ = 0;
    int64_t expeditionTotalTime = 0;
    int64_t expeditionEndTime = 0;

private:
    Routine Move();

    bool m_IsSet = false;
};

}  // namespace Game
