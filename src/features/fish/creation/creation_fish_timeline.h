// The birth of a fish at the stone: one of three timelines, by the fish's size, makes the fish in its middle, lets it
// materialise, and ends on the summon window with the camera on the new fish. The timelines call the public methods.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/account/held_totals.h"
#include "framework/core/mono_base.h"
#include "platform/animation/curve.h"

namespace CommonLib::Protocol {
enum Fish_eStatus : int;
}

namespace Platform {
class Timeline;
class VirtualCamera;
}  // namespace Platform

namespace Game {

namespace Protocol = CommonLib::Protocol;

class FishEntity;
class StructureEntity;
struct Fish_Data;

class CreationFishTimeline : public MonoBase {
public:
    using FishMaker = std::function<Handle<FishEntity>()>;

    static void Describe(Type<CreationFishTimeline>& type);

    void SetData(const Handle<StructureEntity>& stone, int fishUID, Protocol::Fish_eStatus status,
                 const Ref<Fish_Data>& row, const HeldTotals& userExp, FishMaker createFish);

    void CreationFishObject();
    void FocusingSoundEvent();
    void AppearFish();
    void FinishSoundEvent();
    void FollowCam() {}
    void FinishTimeline();
    void OnClickBtnSkip();

    // Small, medium and big.
    std::vector<Handle<Timeline>> timelineObject;
    std::vector<float> skipTime;
    Handle<Node> skipUIObject;
    std::vector<Handle<Node>> fishRoot;
    float dummyPointOffset = 3;
    Curve smallCreateFishMatCurve = Curve::Parse("0 1, 1 1");
    Curve mediumCreateFishMatCurve = Curve::Parse("0 1, 1 1");
    Curve largeCreateFishMatCurve = Curve::Parse("0 1, 1 1");
    std::string curvedAnimProperties = "_Hit_Amount";

    Handle<FishEntity> fishEntity;
    int timelineIndex = 0;
    FishMaker createFishAction;
    // The account's level and experience from the reply, paid when the summon window closes. They travel as a hold,
    // not as a pair of numbers, because other replies may change the same totals before the window closes, and a
    // hold is paid only if no newer total has come in since.
    HeldTotals userExp;

private:
    const Curve& CurveOfSize() const;
    Ref<Fish_Data> fishRow;
};

// A single cut-scene that brings forth one fixed fish and follows it. Nothing in the game starts it.
class CreationFishTimeline2 : public MonoBase {
public:
    static constexpr int FishID = 900304;
    enum class CreateFishState { beginEffect, followFish, none };

    static void Describe(Type<CreationFishTimeline2>& type);

    void StartTimeline();
    void CreationFishObject();
    void StartFishAnimation();
    void FishAppearInScene();
    void StartFishMove();
    void StartFishIDLEAnimation();
    void FinishTimeline();

    Handle<Node> fishRoot;
    Handle<Node> createFishTimeline;
    Handle<VirtualCamera> followVCam;
    Handle<VirtualCamera> createFishVCam;
    Handle<FishEntity> fishEntity;
    CreateFishState createFishState = CreateFishState::none;

protected:
    void _OnEnable() override;

private:
    void MakeFish();
    void RevertMaterial();

    Handle<Timeline> timeline;
};

}  // namespace Game
