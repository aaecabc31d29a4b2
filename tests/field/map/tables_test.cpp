/*
 * Checks values that the map tables work out from their database rows: a pollution total for an
 * area and the camera presets of watch mode.
 */
#include "field/map/tables/watch_mode_table.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using MapTables = TablesFixture;

TEST_F(MapTables, AnAreaSumsOnlyItsOneTimePollutants) {
    Insert("World_Pollutant", "ID, Pollutant_Type, Environment_Clean",
           "(1, 1, 100), (2, 2, 7), (3, 3, 100), (4, 1, 100)");
    // Area 2 lists pollutant 2 twice, and each mention counts: 7 + 7 = 14. Pollutant 3 has another
    // type, 9 has no row, and the node with NULL adds nothing.
    Insert("World_Pollutant_Node", "ID, Area_ID, Pollutant_IDs", "(1, 2, '2,2,3,9'), (2, 2, NULL), (3, 3, '2')");
    EXPECT_EQ(Build<World_Pollutant_NodeTable>()->GetSumOneshotAreaTypePollution(2), 14);
    EXPECT_EQ(Framework::GetTable<World_PollutantTable>()->FixedPollutantData->tableData.ID, 4);
}

TEST_F(MapTables, AWatchPresetReadsTheColumnsOfItsOrientation) {
    Insert("WatchModeData", "ID, LandCam_PosY_2, PortCam_RotZ_2, PortCam_Zoom_3", "(1, 4, 90, 12.5)");
    const auto views = Build<WatchModeTable>()->GetData(1);
    EXPECT_EQ(views->GetPreset(2, false).position, Vector3(0, 4, 0));
    EXPECT_EQ(views->GetPreset(2, true).rotation, Vector3(0, 0, 90));
    EXPECT_EQ(views->GetPreset(3, true).distance, 12.5f);
}

}  // namespace Game
