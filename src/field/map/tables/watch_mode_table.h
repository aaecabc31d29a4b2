// The stored camera views of the watch mode, by the number of open areas.
#pragma once

#include "data/rows/world_rows.h"
#include "data/tables/row_table.h"
#include "framework/core/object.h"
#include "platform/core/math.h"

namespace Game {

// The presets are numbered 1 to 3 and follow the orientation of the field camera.
class WatchModeDatas {
public:
    struct Preset {
        Vector3 position;
        Vector3 rotation;  // Euler angles in degrees
        float distance = 0;
    };

    // The words that the columns of each orientation begin with.
    static constexpr const char* strLand = "Land";
    static constexpr const char* strPort = "Port";

    Preset GetPreset(int index, bool isPortrait) const;

    Vector3 GetPresetPos(int index) const { return GetPreset(index, IsPortrait()).position; }
    Vector3 GetPresetRot(int index) const { return GetPreset(index, IsPortrait()).rotation; }
    float GetPresetDist(int index) const { return GetPreset(index, IsPortrait()).distance; }
    void InitTable() {}

    SQLite::Data::WatchModeData tableData;

private:
    static bool IsPortrait();
};

class WatchModeTable : public RowTable<SQLite::Data::WatchModeData, WatchModeDatas, &DataManager::GetWatchModeDatas> {};

}  // namespace Game
