/*
 * Steps fish frame by frame in a small setup whose numbers can be worked out by hand. The
 * controller hands out a zone for a group, the zone takes the movement row and draws a waypoint,
 * and a fish joins the zone through InitFish. The fixture's helpers keep to that order, and a test
 * then sets positions, waypoints or speeds before it steps.
 */
#include <gmock/gmock.h>

#include "features/fish/school/school_child.h"
#include "features/fish/school/school_controller.h"
#include "features/fish/school/school_zone.h"
#include "features/fish/tables/school_tables.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

// A zone at (100, 0, 0) whose waypoints all lie on the one point (100, 0, 50), far from the fish.
class SchoolMovement : public FrameworkFixture {
protected:
    // Equal minimum and maximum values leave a speed or damping drawn between them no choice but
    // 1. The offset of 50 on z goes on top of the controller's 100 on x, which gives the waypoint
    // (100, 0, 50).
    SchoolMovement() {
        zoneRow->id = 4;
        zoneRow->Name = "Reef";
        movement->id = 7;
        movement->Waypoint_Distance = 2;
        movement->Min_Speed = movement->Max_Speed = 1;
        movement->Min_Damping = movement->Max_Damping = 1;
        movement->Boost_Speed = 1;
        movement->Acceleration = 0.5f;
        movement->Brake = 2;
        movement->Child_Speed_Multipler = 1;
        zoneRow->RoamingBox_Offset = {0, 0, 50};

        controller = Node::Create("Zone")->AddComponent<NRVW_SchoolController>();
        controller->GetNode()->SetPosition({100, 0, 0});
        controller->ChangeSchoolData(zoneRow);
    }

    // The group is fixed at 3, so a second call in one test would get the same zone back.
    Handle<NRVW_SchoolZone> MakeZone() {
        const Handle<NRVW_SchoolZone> zone = controller->AddSchoolZone(3);
        zone->SetSchoolData(movement);
        zone->SetRandomWaypointPosition();
        return zone;
    }

    Handle<NRVW_SchoolChild> MakeFish(const Handle<NRVW_SchoolZone>& zone, const std::string& name = "Fish") {
        const Handle<Node> node = Node::Create(name);
        Node::Create("Model", node);
        const Handle<NRVW_SchoolChild> fish = node->AddComponent<NRVW_SchoolChild>();
        fish->_cacheTransform = node;
        fish->_model = node->Find("Model");
        fish->InitFish(zone, nullptr);
        return fish;
    }

    Ref<SchoolZoneData> zoneRow = MakeRef<SchoolZoneData>();
    Ref<SchoolData> movement = MakeRef<SchoolData>();
    Handle<NRVW_SchoolController> controller;
};

TEST_F(SchoolMovement, AControllerKeepsOneSchoolForEachGroup) {
    const Handle<NRVW_SchoolZone> zone = controller->AddSchoolZone(3);
    EXPECT_EQ(zone->GetNode()->Name(), "schoolzone_3");
    EXPECT_EQ(zone->GetNode()->Parent(), controller->GetNode());
    EXPECT_EQ(controller->AddSchoolZone(3), zone);
    EXPECT_FALSE(controller->FindSchoolZone(5));
    EXPECT_EQ(controller->ZoneTableID, 4);
}

TEST_F(SchoolMovement, AFishHeadsForItsWaypointAndWidensTheRadiusWhileItMissesIt) {
    const Handle<NRVW_SchoolZone> zone = MakeZone();
    const Handle<NRVW_SchoolChild> fish = MakeFish(zone);
    EXPECT_EQ(fish->WayPoint(), Vector3(100, 0, 50));
    const float before = Distance(fish->GetNode()->Position(), fish->WayPoint());

    // The stuck counter should then be near 1: two seconds at 0.5 a second, a quarter of the
    // distance of 2.
    StepSeconds(2);
    EXPECT_LT(Distance(fish->GetNode()->Position(), fish->WayPoint()), before - 1);
    // A quarter of the waypoint distance for each second of missing.
    EXPECT_NEAR(fish->StuckCounter(), 2 * 2 * 0.25f, 0.1f);
}

TEST_F(SchoolMovement, AnArrivalWithBroadcastGivesEveryMemberANewWaypoint) {
    movement->Arrived_Change_Schooling = true;
    movement->Change_Schooling_Broadcast = true;
    // With the fixture's values alone the waypoints share one point, and a new one could not be
    // told from the old; the box spreads them.
    movement->SchoolingBox_Size_Min = {5, 5, 5};
    movement->SchoolingBox_Size_Max = {5, 5, 5};
    const Handle<NRVW_SchoolZone> zone = MakeZone();
    const Handle<NRVW_SchoolChild> near = MakeFish(zone, "Near");
    const Handle<NRVW_SchoolChild> far = MakeFish(zone, "Far");
    // Standing on its waypoint, this fish arrives in the first step. The other is still far from
    // its own, so its new waypoint has to come from the broadcast.
    near->GetNode()->SetPosition(near->WayPoint());
    const Vector3 farWaypoint = far->WayPoint();
    int arrivals = 0;
    near->SetWaypointArrivedCallback({kUnowned, [&] { ++arrivals; }});

    Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_NE(far->WayPoint(), farWaypoint);
    EXPECT_EQ(near->StuckCounter(), 0);
}

TEST_F(SchoolMovement, AFishSlowsAtTheAccelerationRateAndSpeedsUpAtTheBrakeRate) {
    const Handle<NRVW_SchoolZone> zone = MakeZone();
    const Handle<NRVW_SchoolChild> fish = MakeFish(zone);
    // The fish starts at its target speed of 1; a target of 3 makes it speed up.
    movement->Min_Speed = 0;
    movement->Max_Speed = 3;
    zone->_targetSpeed = 3;
    fish->Wander();
    Step();
    // Taking the zone's own frame time keeps the check independent of the frame length. At 0.02
    // seconds, Brake at 2 gives 1 + 2 * 0.04 = 1.08, while Acceleration at 0.5 would give 1.02.
    const float dt = zone->_newDelta;
    EXPECT_NEAR(fish->Speed(), Lerp(1.0f, 3.0f, dt * movement->Brake), 1e-4f);
}

TEST_F(SchoolMovement, ACustomWaypointCallsItsCallbackOnceAndLeavesTheSchool) {
    const Handle<NRVW_SchoolZone> zone = MakeZone();
    const Handle<NRVW_SchoolChild> fish = MakeFish(zone);
    int arrivals = 0;
    // The point is where the fish already is, so it arrives without swimming; the steps after that
    // show that later frames do not call the callback again.
    fish->SetCustomWaypoint(2, fish->GetNode()->Position(), {kUnowned, [&] { ++arrivals; }});
    EXPECT_TRUE(zone->childList.empty());
    // The fish keeps its old zone's values, so it goes on swimming.
    zone->AddFish(Handle<SchoolBase>(fish));
    Step(3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(SchoolMovement, ASearchForAClearWaypointGivesWayToAPointOfTheFishsOwn) {
    // A rock between the fish and every waypoint of the zone keeps its search going from frame to frame.
    const Handle<Node> rock = Node::Create("Rock");
    rock->SetLayer(Layers::NameToLayer("Plane"));
    // Halfway between the origin, where the fish starts, and the waypoint (100, 0, 50), so the
    // straight line runs through the middle of the box.
    rock->SetPosition({50, 0, 25});
    rock->AddComponent<BoxCollider>()->SetSize(Vector3(10));
    const Handle<NRVW_SchoolZone> zone = MakeZone();
    const Handle<NRVW_SchoolChild> fish = MakeFish(zone);
    Step(2);
    const Vector3 away{-50, 0, 0};
    fish->SetCustomWaypoint(2, away, nullptr);
    // With the rock gone, a search still running would find the zone's waypoint clear and put it
    // in place of the custom one.
    rock->Destroy();
    Step(3);
    EXPECT_EQ(fish->WayPoint(), away);
}

// -370 becomes -10 and 400 becomes 40, both inside the limits; clamping before the turn is taken
// off would give -60 and 60.
TEST_F(SchoolMovement, AnglesClampAfterOneTurnIsTakenOff) {
    EXPECT_EQ(NRVW_SchoolChild::ClampAngle(-370, -60, 60), -10);
    EXPECT_EQ(NRVW_SchoolChild::ClampAngle(400, -60, 60), 40);
    EXPECT_EQ(NRVW_SchoolChild::ClampAngle(100, -60, 60), 60);
}

}  // namespace
}  // namespace Game
