/*
 * Turns the skin theme rows into records under their ID in a single pass; the look-ups are those
 * inherited from KeyedTable.
 */
#include "data/tables/skin_theme_table.h"

#include "data/rows/building_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

SkinTheme_Data MakeSkinThemeData(const Skin_Theme& row) {
    SkinTheme_Data data;
    data.ID = row.ID;
    data.skin_theme_name = row.Skin_Theme_Name;
    data.resource_icon_ID = row.Resource_Icon_ID;
    return data;
}

}  // namespace

void SkinTheme_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetSkin_Themes(), &Skin_Theme::ID, MakeSkinThemeData);
}

}  // namespace Game
