/*
 * Maps icon ids and button icon ids to the path and name of a resource. The two tables read
 * different database tables into maps of their own, so the same id can stand for a different
 * sprite in each.
 */
#include "data/tables/gui_tables.h"

#include "data/rows/presentation_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

GUI_IConData MakeGUIIConData(const UI_Icon_Resource_Info& row) {
    GUI_IConData data;
    data.id = row.ID;
    data.path = row.Path;
    data.resName = row.Res_Name;
    return data;
}

GUI_ButtonData MakeGUIButtonData(const Button_Icon_Resource_Info& row) {
    GUI_ButtonData data;
    data.id = row.ID;
    data.path = row.Path;
    data.resName = row.Res_Name;
    return data;
}

}  // namespace

void GUITable::Build() {
    Build_Icon();
}

// Puts a new map in place of the old one. Records handed out before a rebuild are not updated by
// it.
void GUITable::Build_Icon() {
    iconDataContainer =
        BuildRecords(DataManager::GetUI_Icon_Resource_Infos(), &UI_Icon_Resource_Info::ID, MakeGUIIConData);
}

void GUIButtonTable::Build() {
    Build_Icon();
}

void GUIButtonTable::Build_Icon() {
    iconDataContainer =
        BuildRecords(DataManager::GetButton_Icon_Resource_Infos(), &Button_Icon_Resource_Info::ID, MakeGUIButtonData);
}

}  // namespace Game
