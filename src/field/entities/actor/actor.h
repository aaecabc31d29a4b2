// The definitions that all kinds of actor share.
#pragma once

#include "base/enum_names.h"

namespace Game::Actor {

inline constexpr const char* PartsMultiLink_SlotPrefix = "Slot";
inline constexpr int PartsMultiLink_LimitCount = 2;

enum class eSkinQuality { Normal, High, MaxCount };
enum class eBuildingState { None, Idle, Contructing, Construct_Finish, WaitForOpen };

// One numbering for the behaviour states of every kind. An actor ignores a state that its kind does not have.
NEROVA_ENUM(eState, None, Idle, Breeding, BreedingFinish, LandmarkIdle, LandmarkTimeDone, LandmarkOpen, LandmarkFinish,
            FarmLandNotopen, FarmLandIdle, FarmLandContruct, FarmLandHarvest, Creation, Creation_Finish,
            Production_Producing, Production_Produce_Finish, Structure_Constructing, Structure_Construct_Finish,
            Structure_Open_Waiting, Structure_Open, DecoSpecial_Sleep, DecoSpecial_Idle, DecoSpecial_Ready,
            ExpandArea_Unlocking, ExpandArea_Unlock, ExpandArea_Unlock_Touchable, ExpandArea_Opening,
            ExpandArea_OpenWait, ExpandArea_OpenComplete, ExpandArea_OpenEffect, ExpandArea_Open, Pollution_Idle,
            Pollution_Disappear, Pollution_Gift, Pollution_Spawn, GiftBox_Idle, GiftBox_Gift, GiftBox_Disappear,
            GiftBox_Lock, Quest_Doing, Quest_Finish, Cinematic_Play, Cinematic_Stop, Cinematic_Finish, Touching,
            TouchingFinish, TouchingMax, Crop_Producing, Crop_ProduceFinish, Structure_Constructing_Mid,
            Structure_Working, Structure_WorkingFinish, Crop_ProducingSecond, Structure_ConstructingSecond, LevelUp,
            Fish_Growth);

}  // namespace Game::Actor
