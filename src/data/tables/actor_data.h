// The base of every table record that stands for something the player sees.
#pragma once

#include <string>

namespace Game {

struct ActorData {
    // Records are handed around as their base and cast back by kind.
    virtual ~ActorData() = default;

    int id = 0;
    std::string nameCode;  // text key
    std::string desc;      // text key
    std::string resName;
    int iconID = 0;
    int positionDefineId = 0;
    int AreaID = 0;
};

// An actor with an effect and a sound for its start, its active phase and its end. The ids are those of FXTable.
struct EffectActorData : ActorData {
    // From any of the resource tables, which name these columns alike.
    template <class Row>
    void CopyResources(const Row& row) {
        resName = row.Res_Name;
        positionDefineId = row.Position_DefineID;
        Fx_StartID = row.Fx_StartID;
        Fx_ActiveID = row.Fx_ActiveID;
        Fx_EndID = row.Fx_EndID;
        Sound_StartID = row.Sound_StartID;
        Sound_ActiveID = row.Sound_ActiveID;
        Sound_EndID = row.Sound_EndID;
    }

    int Fx_StartID = 0;
    int Fx_ActiveID = 0;
    int Fx_EndID = 0;
    int Sound_StartID = 0;
    int Sound_ActiveID = 0;
    int Sound_EndID = 0;
};

}  // namespace Game
