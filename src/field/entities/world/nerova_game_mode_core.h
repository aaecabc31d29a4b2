// Builds the player's field step by step, and holds the model of a friend's field during a visit.
#pragma once

#include "field/entities/world/game_mode_system.h"

namespace Game {

class CommunitySystem;

class NerovaGameModeCore : public GameModeCore {
public:
    NEROVA_NESTED_ENUM(eInstanceLoadingStep, SystemRestore, MapLoading, CharacterLoading, UILoading, MaxCount);

    // Both make the model the target, and prepare the home or the friend registry for it.
    void SetTargetMode(const Ref<DEZGameModeModel>& model);
    void SetFriendMode(const Ref<DEZGameModeModel>& model);
    // Of the field that is on screen.
    Ref<DEZGameModeModel> GetCurrModeModel() const;

    Routine TargetBuild_Standards();
    Routine Rebuild_Standards();
    void BuildFishes();
    void CheckLocalDatabase();
    void SaveTemporaryGameUIDtoPermanent() {}

    Ref<DEZGameModeModel> modeModel;
    Ref<DEZGameModeModel> targetModeModel;
    // Found on first use.
    mutable Handle<CommunitySystem> communitySystem;

protected:
    Routine _DoBuild(Ref<GameModeModel> model, Ref<ResponseResult> result) override;

    void _BuildStone(const DEZGameModeModel& model);
    void _BuildCinematic(const DEZGameModeModel& model);
    // The home registry makes no area groups of its own, so there is nothing to start.
    void _BuildArea() {}

private:
    Routine _Build_Standards(Ref<ResponseResult> result);
    void _NotifyLoadingProgress(eInstanceLoadingStep step);
    void _BuildMapStructures(const DEZGameModeModel& model);
    void _BuilCrops(const DEZGameModeModel& model);
    void _BuildFishSchools(const DEZGameModeModel& model);
    // The first build spreads the fish over frames.
    Routine _BuildFishes(Ref<DEZGameModeModel> model, bool init);
    void _BuildFishBots(const DEZGameModeModel& model);
};

// Both are empty before the field's build has begun.
Handle<NerovaGameModeCore> FieldCore();
Ref<DEZGameModeModel> HomeWorld();

}  // namespace Game
