// What the clips of field objects can call, and the components that bodies carry for those calls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/animation_data.h"
#include "platform/animation/curve.h"

namespace Game {

struct AniEventStartAnimation : AnimationEventData {
    std::string clipName;
};

struct AniEventEndAnimation : AnimationEventData {
    std::string clipName;
    bool isAttackEnd = false;
};

struct AniEventText : AnimationEventData {
    std::string nameCode;
};

struct AniEventPauseAnimation : AnimationEventData {
    bool isPause = false;
};

class AnimationEventTag : public Component {
public:
    enum class AnimationEventType { None, SceneNodeControlType1, SceneNodeControlType2, Max };

    virtual void DoProcess(AnimationEventType type) {}
};

// Its table says for each type of event what becomes of the targets: 1 shows them, less hides them, more does nothing.
class AnimationEventTagSceneNode : public AnimationEventTag {
public:
    static void Describe(Type<AnimationEventTagSceneNode>& type);
    void DoProcess(AnimationEventType type) override;

    std::vector<Handle<Node>> targets;
    std::vector<int> processTableKey;
    std::vector<int> processTableValue;

private:
    void OnCreate() override;

    std::map<int, int> processTable;
};

// A clip's event carries a number, a text or both. Where a node is wanted, the text is its name.
class EntityAnimationEventReceiver : public AnimationEventReceiver {
public:
    static void Describe(Type<EntityAnimationEventReceiver>& type);

    void SearchProcessTarget() override { eventProcessTargets = GetComponentsInChildren<AnimationEventTag>(); }
    void ClearProcessTarget() override { eventProcessTargets.clear(); }

    void SceneNodeControlType1();
    void SceneNodeControlType2();
    void SceneNodeActiveControl(int show, const std::string& nodeName);
    void StartAnimation(const std::string& clipName);
    void EndAnimation(const std::string& clipName);
    void Hit(int sequence) { Skill(sequence); }
    void Skill(int sequence);
    void ActionBreak(int isBreak);
    void PlayEffect(int effectID);
    void PlaySound(int soundID);
    // These three need two numbers. The second one opens the text, before a blank.
    void Shaking(float duration, const std::string& amountAndParent);
    void Vignette(float duration, const std::string& amount);
    void PlayEffectForTest(float vector, const std::string& positionAndName);
    void DOF(float focusDistance);
    void AnimationPause(int isPause);
    void AnimationText(const std::string& nameCode);

private:
    void OnStart() override { SearchProcessTarget(); }
    void Process(AnimationEventTag::AnimationEventType type);
    template <class TData, class Fill>
    void Send(Fill fill);

    std::vector<Handle<AnimationEventTag>> eventProcessTargets;
};

// A curve whose keys, as they are passed, call methods of whoever plays the profile by name.
struct AnimationCurveEventInfo {
    static void Describe(Type<AnimationCurveEventInfo>& type);

    // The index of a key of the profile's curve.
    int keyframe = 0;
    std::string methodName;
};

struct AnimationCurveEventProfile {
    static void Describe(Type<AnimationCurveEventProfile>& type);

    Curve curve = Curve::Parse("0 1, 1 1");
    std::vector<AnimationCurveEventInfo> info;
};

class AnimationEventHolder : public Component {
public:
    void AutoSetAniEvent() {}
};

}  // namespace Game
