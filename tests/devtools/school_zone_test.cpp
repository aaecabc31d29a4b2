/*
 * Drives a school zone, one of its fish and two small scene testers by writing their fields and
 * reading them back. The zone puts its next target into _posBuffer on each
 * SetRandomWaypointPosition, which the tests call themselves or leave to its timer, and it can
 * tell subscribers to change course. Each test makes its Engine before its first node. Where a
 * value depends on frames, they are stepped by a fixed 0.1 seconds, so that the result can be
 * worked out by hand.
 */
#include <gmock/gmock.h>

#include "devtools/school/school_zone_controller.h"
#include "devtools/school/schooling_child.h"
#include "devtools/stubs/test_scene_stubs.h"
#include "devtools/windows/ui_test_window.h"
#include "platform/assets/resources.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace Game {
namespace {

using Platform::Engine;

// One row of the table: how many markers lie on the path, whether the zone turns back at the ends,
// and the marker index expected after each successive call.
struct Order {
    int markers;
    bool reverse;
    std::vector<int> targets;
};

class SchoolZoneOrder : public testing::TestWithParam<Order> {};

TEST_P(SchoolZoneOrder, TheTargetFollowsTheMarkers) {
    Engine engine;
    const Order& order = GetParam();
    const auto zone = Node::Create("Zone")->AddComponent<SchoolZoneController>();
    // Marker i lies at x = 10 * i, so the x of a target divided by 10 gives back its index.
    for (int i = 0; i < order.markers; ++i) {
        zone->_wayPoint_Trs.push_back(Node::Create("Marker"));
        zone->_wayPoint_Trs.back()->SetPosition({static_cast<float>(i) * 10, 0, 0});
    }
    zone->_customWaypoint = true;
    zone->_reverse = order.reverse;
    std::vector<int> targets;
    for (size_t i = 0; i < order.targets.size(); ++i) {
        zone->SetRandomWaypointPosition();
        targets.push_back(static_cast<int>(zone->_posBuffer.x / 10));
    }
    EXPECT_EQ(targets, order.targets);
}

// Without reverse the last marker is followed by the first, 3 then 0. With it the path turns round
// and an end is visited once per turn, so three markers give 0 1 2 1 0; a single marker is chosen
// again and again.
INSTANTIATE_TEST_SUITE_P(Orders, SchoolZoneOrder,
                         testing::Values(Order{4, false, {0, 1, 2, 3, 0, 1}},
                                         Order{4, true, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}},
                                         Order{3, true, {0, 1, 2, 1, 0, 1, 2}}, Order{2, true, {0, 1, 0, 1, 0}},
                                         Order{1, true, {0, 0, 0}}));

// A scene can start a zone part-way: here on its way back along four markers, with a fish to tell and a counter.
TEST(SchoolZone, ASceneSetsItsRunningState) {
    Engine engine;
    // The index 4 and the way back are read from the template, so the first target is marker 1 and
    // not 0 as in a fresh zone; after 0 the zone turns and goes out again. No frame is stepped, so
    // the counter still reads 2.
    Platform::Resources::Provide("templates/Test/RunningZone.xml", R"(<box>
        <SchoolZoneController IsAwakePos="false" _customWaypoint="true" _reverse="true" _wayPoint_Trs="#M{0..3}"
            NextWayPointIdx="4" moveReverse="true" _updateCounter="2" _updateDivisor="3" _roamers="#Fish"/>
        <node name="M0" position="0 0 0"/><node name="M1" position="10 0 0"/>
        <node name="M2" position="20 0 0"/><node name="M3" position="30 0 0"/>
        <node name="Fish"><schooling_01_child/></node>
      </box>)");
    const auto zone =
        Instantiate(Platform::Resources::LoadTemplate("Test/RunningZone"))->GetComponent<SchoolZoneController>();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->_roamers.size(), 1u);
    EXPECT_EQ(zone->_updateCounter, 2);
    std::vector<int> targets;
    for (int i = 0; i < 4; ++i) {
        zone->SetRandomWaypointPosition();
        targets.push_back(static_cast<int>(zone->_posBuffer.x / 10));
    }
    EXPECT_EQ(targets, (std::vector<int>{1, 0, 1, 2}));
}

// The timer step reschedules itself from inside its own delayed call, with no delay at all.
TEST(SchoolZone, WithAFixedWaypointTheTargetMovesInEveryFrame) {
    Engine engine;
    const auto zone = Node::Create("Zone")->AddComponent<SchoolZoneController>();
    zone->fixWaypoint = true;
    zone->_autoRandomPosition = true;
    engine.Step(0.1f);
    for (int frame = 0; frame < 4; ++frame) {
        // A copy from before the step, so that a single frame in which the rescheduled call did
        // not run would show as an unchanged target.
        const Vector3 before = zone->_posBuffer;
        engine.Step(0.1f);
        EXPECT_NE(zone->_posBuffer, before) << frame;
    }
}

TEST(SchoolZone, DividesTheFrameRateAndKeepsItsStartArea) {
    Engine engine;
    const auto zone = Node::Create("Zone")->AddComponent<SchoolZoneController>();
    EXPECT_EQ(zone->GetNode()->Position(), Vector3(0)) << "moved to its area";
    // With a divisor of 3 the counter runs 1, 2, 0, and the zone's own delta is three frames'
    // worth, 3 * 0.1 = 0.3, to make up for the frames left out.
    zone->_updateDivisor = 3;
    std::vector<int> counters;
    for (int frame = 0; frame < 4; ++frame) {
        engine.Step(0.1f);
        counters.push_back(zone->_updateCounter);
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_FLOAT_EQ(zone->_newDelta, 0.3f);

    zone->GetNode()->SetPosition({5, 0, 0});
    zone->GetRandomStartPos();
    // The node is now 495 units from where the first call found it, yet the second result must lie
    // within 30 of that first place: the area does not follow the node.
    zone->GetNode()->SetPosition({500, 0, 0});
    EXPECT_LT(glm::distance(zone->GetRandomStartPos(), Vector3(5, 0, 0)), 30.0f);
}

TEST(SchoolZone, AForcedChangeTellsEverySubscriberOneSharedDelay) {
    Engine engine;
    const auto zone = Node::Create("Zone")->AddComponent<SchoolZoneController>();
    zone->_forcedRandomDelay = 4;
    std::vector<float> delays;
    for (int i = 0; i < 2; ++i) {
        zone->OnForceChangeWaypoint.Add(
            SchoolZoneController::ForceChangeWaypoint(zone, [&delays](float delay) { delays.push_back(delay); }));
    }
    // With this off a change of target tells nobody, though a delay is set.
    zone->_forceChildWaypoints = false;
    zone->SetRandomWaypointPosition();
    EXPECT_TRUE(delays.empty());
    zone->_forceChildWaypoints = true;
    zone->SetRandomWaypointPosition();
    ASSERT_EQ(delays.size(), 2u);
    // Equal floats mean that the delay, between 0 and 4, was drawn once for the change and not
    // once for each subscriber.
    EXPECT_EQ(delays[0], delays[1]);
    EXPECT_GE(delays[0], 0.0f);
    EXPECT_LE(delays[0], 4.0f);
}

// The zone holds the field's own curve-event profile: level at 1 when nothing is written, and read from a template by
// the names that the breeding states play.
TEST(SchoolZone, HoldsTheFieldsCurveEventProfile) {
    Engine engine;
    const AnimationCurveEventProfile unwritten;
    ASSERT_EQ(unwritten.curve.Keys().size(), 2u);
    EXPECT_EQ(unwritten.curve.Keys()[0].time, 0);
    EXPECT_EQ(unwritten.curve.Keys()[0].value, 1);
    EXPECT_EQ(unwritten.curve.Keys()[1].time, 1);
    EXPECT_EQ(unwritten.curve.Keys()[1].value, 1);
    EXPECT_TRUE(unwritten.info.empty());

    Platform::Resources::Provide("templates/Test/ProfiledZone.xml", R"(<box><SchoolZoneController>
        <_animationCurveProfile curve="0 0, 0.5 1, 1 0">
          <info><call keyframe="1" methodName="ShowFinishEffect"/></info>
        </_animationCurveProfile>
      </SchoolZoneController></box>)");
    const auto zone =
        Instantiate(Platform::Resources::LoadTemplate("Test/ProfiledZone"))->GetComponent<SchoolZoneController>();
    ASSERT_TRUE(zone && zone->_animationCurveProfile);
    const AnimationCurveEventProfile& profile = *zone->_animationCurveProfile;
    EXPECT_EQ(profile.curve.Keys().size(), 3u);
    ASSERT_EQ(profile.info.size(), 1u);
    EXPECT_EQ(profile.info[0].keyframe, 1);
    EXPECT_EQ(profile.info[0].methodName, "ShowFinishEffect");
}

TEST(SchoolingFish, BlendsDownWithTheAccelerationRateAndUpWithTheBrakeRate) {
    Engine engine;
    const auto zone = Node::Create("Zone")->AddComponent<SchoolZoneController>();
    const auto fish = Node::Create("Fish")->AddComponent<schooling_01_child>();
    fish->_curSpawner = zone;
    // Far from its waypoint, so that no arrival starts a new leg.
    fish->GetNode()->SetPosition({0, 0, -50});
    engine.Step(0.1f);
    for (const auto& [from, to, rate] :
         std::vector<std::tuple<float, float, float>>{{10, 7, 0.025f}, {6, 9.5f, 0.01f}}) {
        fish->_speed = from;
        fish->_targetSpeed = to;
        // Starting from 0, one frame leaves delta * rate behind: slowing from 10 to 7 gives 0.1 *
        // 0.025 = 0.0025, speeding up from 6 to 9.5 gives 0.1 * 0.01 = 0.001.
        fish->tParam = 0;
        engine.Step(0.1f);
        EXPECT_FLOAT_EQ(fish->tParam, 0.1f * rate) << from << " to " << to;
    }
}

TEST(ScrollTestCell, TakesTheWidthOfItsPosition) {
    Engine engine;
    const auto cell = Node::Create("Cell")->AddComponent<UIScrollTestCell>();
    cell->element = cell->GetNode()->AddComponent<RectTransform>();
    // The three widths repeat by position, so 3 is as wide as 0. A negative position loses its
    // sign: -1 takes the 150 of 1, not the 50 that counting backwards would give.
    for (const auto& [index, width] :
         std::vector<std::pair<int, float>>{{0, 100}, {1, 150}, {2, 50}, {3, 100}, {-1, 150}}) {
        cell->ScrollCellIndex(index);
        EXPECT_EQ(cell->element->GetPlacement().sizeDelta.x, width) << index;
        EXPECT_EQ(cell->GetNode()->Name(), "Cell " + std::to_string(index));
    }
}

TEST(ExplorationSpawnTester, SpawnsOnADiscAtTheFarEndOfTheViewAlongTheWorldsDepth) {
    Engine engine;
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode()->SetTag("MainCamera");
    // Turned by 90 degrees the camera looks along x, yet the copies must still lie at 1000 on z,
    // the world's axis and not the view's.
    camera->GetNode()->SetEulerAngles({0, 90, 0});
    const auto tester = Node::Create("Tester")->AddComponent<ExplorationSpawnTester>();
    tester->spawnTemplate = Node::Create("Thing");
    // The template is inactive, so a copy found active shows that spawning switches it on.
    tester->spawnTemplate->SetActive(false);
    for (int i = 0; i < 20; ++i) tester->ClickSpawn();
    EXPECT_EQ(tester->GetNode()->ChildCount(), 20);
    for (const Handle<Node>& copy : tester->GetNode()->Children()) {
        EXPECT_TRUE(copy->IsActiveSelf());
        EXPECT_FLOAT_EQ(copy->Position().z, 1000);
        EXPECT_LE(glm::length(Vector2(copy->Position())), 50.0f);
    }
}

}  // namespace
}  // namespace Game
