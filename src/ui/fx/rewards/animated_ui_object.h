// One reward icon. It swells and fades in where the reward was gained, flies to a counter and tells of its arrival.
#pragma once

#include <string>

#include "data/local_category.h"
#include "framework/core/mono_base.h"
#include "platform/animation/tween.h"
#include "platform/core/values.h"

namespace Platform {
class Canvas;
class TrailRenderer;
}  // namespace Platform

namespace Game {

class UIEventInteractiveSystem;
class UIMovableObject;
class UIScoreObject;
class UserAccountSystem;
struct Items_Data;

class AnimatedUIObject : public MonoBase {
public:
    // The sorting order of an AO icon's canvas, below the windows.
    static constexpr int AOSortOrder = -1;

    static void Describe(Type<AnimatedUIObject>& type);

    // What follows an arrival, which does not depend on the icon.
    static void DeliverReward(eLocalCategory category, int count, const Action<>& callBack);
    static void DeliverItem(const Handle<UIScoreObject>& destination, int count, const Action<>& callBack);

    // The reward is an item, building or fish record, or a category. `order` delays the start, and a size of zero is
    // the usual one.
    void Initialize(const Vector3& target, const Value& reward, int count, int order, const std::string& iconDesc,
                    Vector2 size, bool isLocal, const Action<>& callBack);
    void InitializeTargetItem(const Handle<UIScoreObject>& destination, const Ref<Items_Data>& item, int count,
                              const Action<>& callBack, int order, Vector2 size, bool isLocal);
    // Shrinks into a fish bot, and tells nobody.
    void InitializeForFishBotAO(const Handle<Node>& target);

    void RaiseAboveWindows();
    // Neither shown, nor hidden with its flight still running: a second flight on the icon would fight the first for
    // its place, and the first one's arrival would land the second.
    bool IsFree() const { return !GetNode()->IsActiveSelf() && !mySequence.IsPlaying(); }

    Handle<Canvas> canvas;
    Handle<UIMovableObject> ui_MovableObject;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Handle<UserAccountSystem> userAccountSystem;
    eLocalCategory curRewardType = eLocalCategory::None;
    int curTID = 0;
    int curCount = 0;
    Vector3 targetPos{0};
    int order = 0;
    bool isLocal = false;
    // The arrival does nothing.
    bool isStopEvent = false;

private:
    void _OnAwake() override;
    void _OnEnable() override { MonoBase::_OnEnable(); }
    void _OnDisable() override;
    void Prepare(const Handle<TrailRenderer>& trail);
    void ShowReward(const Value& reward, int count, const std::string& iconDesc);
    void SetIconSize(Vector2 size);
    void SetSequence(const Action<>& arrive);
    Tween MoveAlong(int axis, const Curve& ease);
    void TrailOn();
    void Land();
    void OnComplete();
    Routine FlyToFishBot(Handle<Node> target);

    Curve xPos_Curve = Ease::InOutSine;
    Curve yPos_Curve = Ease::InOutSine;
    float moveTwDuration = 1;
    float tweenDuration = 0.6f;
    // For each step of `order`.
    float delay = 0.2f;
    // Set in the template; nothing reads it.
    bool randomSpeed = false;
    RoutineHandle fishBotAORoutine;
    Tween mySequence;
    Action<> OnCompleteExtra;
};

}  // namespace Game
