/*
 * Fills the three containers of FXTable from three database tables. For each, a getter of
 * DataManager supplies the rows, a Make function turns one row into a record, and BuildRecords
 * puts the records under their ID.
 */
#include "data/tables/fx_table.h"

#include "data/rows/presentation_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

EffectData MakeEffectData(const Fx_Resource_Info& row) {
    EffectData data;
    data.id = row.ID;
    data.resourceName = row.Res_Name;
    data.ePosition = row.Position;
    data.priorityLevel = row.Priority_Level;
    data.isPreLoading = row.Preloading;
    data.poolingCount = row.Pooling_Count;
    data.eAttachType = row.Attach_Type;
    data.duration = row.Duration;
    data.scaleable = row.Scaleable;
    data.AnimControllerable = row.AnimControllable;
    // The row has offsets for Y and Z only, so X is 0: an OffsetY of 1.5 and an OffsetZ of -2 give
    // (0, 1.5, -2).
    data.offset = Vector3(0, row.OffsetY, row.OffsetZ);
    return data;
}

SoundData MakeSoundData(const Sound_Resource_Info& row) {
    SoundData data;
    data.id = row.ID;
    data.resourcePath = row.Res_Path;
    data.resourceName = row.Res_Name;
    data.priorityLevel = row.Priority_Level;
    data.isPreLoading = row.Preloading;
    data.poolingCount = row.Pooling_Count;
    return data;
}

BGMData MakeBGMData(const SoundBGM_Resource_Info& row) {
    BGMData data;
    data.id = row.ID;
    data.resourcePath = row.Res_Path;
    data.resourceName = row.Res_Name;
    return data;
}

}  // namespace

// The steps touch separate containers, so their order does not matter. Each assigns a new
// container, so a second Build replaces the records instead of adding to them.
void FXTable::Build() {
    _Build_Vfx();
    _Build_Sound();
    _Build_BGM();
}

void FXTable::_Build_Vfx() {
    effectDataContainer = BuildRecords(DataManager::GetFx_Resource_Infos(), &Fx_Resource_Info::ID, MakeEffectData);
}

void FXTable::_Build_Sound() {
    soundDataContainer = BuildRecords(DataManager::GetSound_Resource_Infos(), &Sound_Resource_Info::ID, MakeSoundData);
}

void FXTable::_Build_BGM() {
    bgmDataContainer =
        BuildRecords(DataManager::GetSoundBGM_Resource_Infos(), &SoundBGM_Resource_Info::ID, MakeBGMData);
}

}  // namespace Game
