// The volume in which a school of fish roams. It keeps one target point for the whole school inside a larger roaming
// box and moves it on a timer, along waypoint markers, or when a fish arrives; large schools can divide the frame rate
// so that each fish moves on one frame in n.
#pragma once

#include <string>
#include <vector>

#include "framework/core/mono_base.h"
#include "platform/animation/curve.h"
#include "platform/render/debug_overlay.h"

namespace Game {

class schooling_01_child;

class SchoolController : public MonoBase, public GizmoDrawer {
public:
    static void Describe(Type<SchoolController>& type);

    // Starts the school: the first target, and the timer that moves it.
    virtual void OnEnter();
    virtual void SetRandomWaypointPosition();
    void AutoRandomWaypointPosition();
    float RandomWaypointTime() const;

    void InstantiateGroup();
    void AddFish(const Handle<schooling_01_child>& fish);
    void RemoveFish(const Handle<schooling_01_child>& fish);
    void AddChildToParent(const Handle<Node>& child);
    void UpdateFishAmount() {}

    // The two wire boxes of the editor: the fish's waypoint box and the whole roaming box.
    struct Boxes {
        Vector3 waypointCentre;
        Vector3 waypointSize;
        Vector3 roamingCentre;
        Vector3 roamingSize;
    };
    virtual Boxes GizmoBoxes() const;
    // The waypoint box in blue and the roaming box in cyan.
    void OnDrawGizmos() override;

    Vector3 _point_Start{0};
    std::vector<Handle<Node>> _wayPoint_Trs;
    Vector3 _point_End{0};
    bool _reverse = false;
    bool _customWaypoint = false;
    int NextWayPointIdx = -1;
    bool moveReverse = false;
    int ReversWaypointIdx = 1;
    Handle<Node> _childTemplate;
    int _childAmount = 250;
    bool _groupChildToNewTransform = false;
    Handle<Node> _groupTransform;
    std::string _groupName;
    bool _groupChildToSchool = false;
    float _spawnSphere = 3;
    float _spawnSphereDepth = 3;
    float _spawnSphereHeight = 1.5f;
    float _childSpeedMultipler = 2;
    float _minSpeed = 6;
    float _maxSpeed = 10;
    float _boostSpeed = 1;
    Curve _speedCurveMultiplier{std::vector<Curve::Key>{{0, 1}, {1, 1}}};
    float _minScale = 0.7f;
    float _maxScale = 1;
    float _minDamping = 1;
    float _maxDamping = 2;
    float _waypointDistance = 1;
    float _minAnimationSpeed = 2;
    float _maxAnimationSpeed = 4;
    float _randomPositionTimerMax = 10;
    float _randomPositionTimerMin = 4;
    float _acceleration = 0.025f;
    float _brake = 0.01f;
    float _positionSphere = 25;
    float _positionSphereDepth = 5;
    float _positionSphereHeight = 5;
    bool _childTriggerPos = false;
    bool _forceChildWaypoints = false;
    bool _autoRandomPosition = false;
    float _forcedRandomDelay = 1.5f;
    float _schoolSpeed = 1;
    std::vector<Handle<schooling_01_child>> _roamers;
    Vector3 _posBuffer{0};
    Vector3 _posOffset{0};
    Vector3 _posBufferRandomValue{0};
    bool fixWaypoint = false;
    // Obstacle avoidance, pushing and bubbles, as a scene sets them; the school's own steps read none of them.
    bool _avoidance = false;
    float _avoidAngle = 0.35f;
    float _avoidDistance = 1;
    float _avoidSpeed = 75;
    float _stopDistance = 0.5f;
    float _stopSpeedMultiplier = 2;
    int _avoidanceMask = ~0;
    bool _push = false;
    float _pushDistance = 0;
    float _pushForce = 5;
    Handle<Node> _bubbles;
    int _updateDivisor = 1;
    float _newDelta = 0;
    int _updateCounter = 0;
    int _activeChildren = 0;

protected:
    void _OnStart() override { OnEnter(); }
    // The target marker of the next waypoint step, by the cycle or ping-pong order.
    int NextMarker();

private:
    void Update() override;
};

}  // namespace Game
