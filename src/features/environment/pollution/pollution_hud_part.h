// The widget over a pollutant: who cleaned it for the player, the running cleaning's gauge, or the reward that waits.
// On a friend's field it shows who has cleaned it there.
#pragma once

#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/body_parts.h"
#include "platform/render/material.h"

namespace Game {

class CommunitySystem;
class PollutionEntity;
class PollutionSystem;
class ThumbNailTable;
class UserAccountSystem;
class World_Pollutant_NodeTable;

class PollutionHudPart : public ActorHudPart {
public:
    void Initialize() override;
    void InitializeRecycle() override;
    virtual void UpdateHudData();

protected:
    void EndTimeEvent() override;
    void StartBlinkEffect();
    void StopBlinkEffect();
    // Brightens the first renderer along the field's curve, over and over, until it is stopped.
    Routine BlinkEffect();
    void ShowProfile(int profileID, int frameID);
    int NodeID() const;

    Handle<PollutionEntity> pollutionEntity;
    Handle<PollutionSystem> pollutionSystem;
    Ref<World_Pollutant_NodeTable> pollutantNodeTable;
    Ref<ThumbNailTable> thumbNailTable;
    Handle<CommunitySystem> communitySystem;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<ActorShaderPart> shaderPart;
    RoutineHandle blinkCo;
    std::optional<MaterialPropertyBlock> colorboostpb;
};

class FriendPollutionHudPart : public PollutionHudPart {
public:
    void UpdateHudData() override;

protected:
    // The friend's field lends its own widgets.
    Handle<HudSystem> Lender() const override;
};

}  // namespace Game
