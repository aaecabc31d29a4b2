/*
 * Receives the calls that animation clips make by method name and passes most of them on as typed
 * event data. Such a method fills an object from the pool through Send, which hands it to _Send
 * and frees it again. The scene node methods send nothing: they switch nodes directly, either one
 * found by name or the targets of the tags gathered from the body.
 */
#include "field/entities/parts/animation_event_receiver.h"

#include "framework/core/framework.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

constexpr int kShow = 1;

// "3 Camera" gives 3 and "Camera".
std::pair<int, std::string> SplitNumber(const std::string& text) {
    // atoi reads a whole number and stops at the blank. Text without a blank leaves the second
    // part empty, so "12" gives 12 and "", while "Camera" alone gives 0 and "".
    const size_t blank = text.find(' ');
    return {std::atoi(text.c_str()), blank == std::string::npos ? "" : text.substr(blank + 1)};
}

}  // namespace

NEROVA_COMPONENT(AnimationEventTag);
NEROVA_COMPONENT(AnimationEventHolder);

NEROVA_DESCRIBE(AnimationCurveEventInfo, FIELDS(keyframe, methodName));

NEROVA_DESCRIBE(AnimationCurveEventProfile, FIELDS(curve, info));

NEROVA_DESCRIBE(AnimationEventTagSceneNode, FIELDS(targets, processTableKey, processTableValue));
NEROVA_COMPONENT(AnimationEventTagSceneNode);

void AnimationEventTagSceneNode::OnCreate() {
    // Keys and values are paired by index. at() throws if there are fewer values than keys,
    // surplus values are ignored, and a repeated key keeps its last value.
    for (size_t i = 0; i < processTableKey.size(); ++i) processTable[processTableKey[i]] = processTableValue.at(i);
}

void AnimationEventTagSceneNode::DoProcess(AnimationEventType type) {
    const auto entry = processTable.find(static_cast<int>(type));
    // With keys 1, 2 and values 1, 0, SceneNodeControlType1 shows the targets and
    // SceneNodeControlType2 hides them. A type that is not in the table leaves them as they are.
    if (entry == processTable.end() || entry->second > kShow) return;
    for (const Handle<Node>& target : targets) target->SetActive(entry->second == kShow);
}

NEROVA_DESCRIBE(EntityAnimationEventReceiver,
                METHODS(SceneNodeControlType1, SceneNodeControlType2, SceneNodeActiveControl, StartAnimation,
                        EndAnimation, Hit, Skill, ActionBreak, PlayEffect, PlaySound, Shaking, Vignette, DOF,
                        PlayEffectForTest, AnimationPause, AnimationText));
NEROVA_COMPONENT(EntityAnimationEventReceiver);

// The object returns to the pool as soon as _Send is done, so a handler that needs the data later
// must copy it and not keep the reference.
template <class TData, class Fill>
void EntityAnimationEventReceiver::Send(Fill fill) {
    const Ref<TData> data = Framework::GetPoolObj<TData>();
    fill(*data);
    _Send(data);
    Framework::FreePoolObj(data);
}

void EntityAnimationEventReceiver::Process(AnimationEventTag::AnimationEventType type) {
    // The tags were gathered by SearchProcessTarget, first in OnStart. Tags that join the body
    // afterwards are not reached until it runs again.
    for (const auto& tag : eventProcessTargets) tag->DoProcess(type);
}

void EntityAnimationEventReceiver::SceneNodeControlType1() {
    Process(AnimationEventTag::AnimationEventType::SceneNodeControlType1);
}

void EntityAnimationEventReceiver::SceneNodeControlType2() {
    Process(AnimationEventTag::AnimationEventType::SceneNodeControlType2);
}

void EntityAnimationEventReceiver::SceneNodeActiveControl(int show, const std::string& nodeName) {
    // The name is searched anew at each call, and an unknown one is ignored. Here a number other
    // than 1 hides the node, whereas in a tag's table a number above 1 changes nothing.
    if (const Handle<Node> node = GetNode()->FindDescendant(nodeName)) node->SetActive(show == kShow);
}

void EntityAnimationEventReceiver::StartAnimation(const std::string& clipName) {
    Send<AniEventStartAnimation>([&](auto& data) { data.clipName = clipName; });
}

void EntityAnimationEventReceiver::EndAnimation(const std::string& clipName) {
    Send<AniEventEndAnimation>([&](auto& data) { data.clipName = clipName; });
}

void EntityAnimationEventReceiver::Skill(int sequence) {
    Send<AniEventAttackActionData>([&](auto& data) { data.sequence = sequence; });
}

void EntityAnimationEventReceiver::ActionBreak(int isBreak) {
    // A clip's event has no flag of its own, so a number stands in for it: 0 is false, anything
    // else true.
    Send<AniEventActionBreakData>([&](auto& data) { data.IsActionBreak = isBreak != 0; });
}

void EntityAnimationEventReceiver::PlayEffect(int effectID) {
    Send<AniEventEffectData>([&](auto& data) { data.tableID = effectID; });
}

void EntityAnimationEventReceiver::PlaySound(int soundID) {
    Send<AniEventSoundData>([&](auto& data) { data.tableId = soundID; });
}

void EntityAnimationEventReceiver::Shaking(float duration, const std::string& amountAndParent) {
    Send<AniEventShakingData>([&](auto& data) {
        data.shakeDuration = duration;
        // "3 Camera" sets shakingAmount to 3 and haveParent to "Camera".
        std::tie(data.shakingAmount, data.haveParent) = SplitNumber(amountAndParent);
    });
}

void EntityAnimationEventReceiver::Vignette(float duration, const std::string& amount) {
    Send<AniEventVignetteData>([&](auto& data) {
        data.duration = duration;
        // Only the number counts here; text after the blank is dropped.
        data.amount = SplitNumber(amount).first;
    });
}

void EntityAnimationEventReceiver::PlayEffectForTest(float vector, const std::string& positionAndName) {
    Send<AniEventToolEffectData>([&](auto& data) {
        data.fVector = vector;
        std::tie(data.iPostion, data.strFxName) = SplitNumber(positionAndName);
        // The name must be split off first, because this search uses it. obFxObject stays empty if
        // no node below this one has that name.
        data.obFxObject = GetNode()->FindDescendant(data.strFxName);
    });
}

void EntityAnimationEventReceiver::DOF(float focusDistance) {
    Send<AniEventDOFData>([&](auto& data) { data.focusDistance = focusDistance; });
}

void EntityAnimationEventReceiver::AnimationPause(int isPause) {
    Send<AniEventPauseAnimation>([&](auto& data) { data.isPause = isPause != 0; });
}

void EntityAnimationEventReceiver::AnimationText(const std::string& nameCode) {
    Send<AniEventText>([&](auto& data) { data.nameCode = nameCode; });
}

}  // namespace Game
