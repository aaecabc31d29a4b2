/*
 * Turns database rows into the records that the four quest tables hold. Each Build runs the base
 * step and then BuildTable, which passes the rows, the member used as key and a Make function to
 * BuildRecords and puts the result in dataContainer. The Make functions are plain copies, except
 * that list columns become vectors and icons become numbers. They do not check that an id they
 * copy exists in another table.
 */
#include "features/quests/tables/quest_tables.h"

#include "data/rows/quest_rows.h"
#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

// Quest_Type is not set here and keeps its default, None, so a reader cannot tell main quests from
// normal ones by a freshly built record.
Quest_Data MakeQuestData(const Quest& row) {
    Quest_Data data;
    data.ID = row.ID;
    data.Title = row.Title;
    data.Desc = row.Desc;
    data.Icon = IntOf(row.Icon);
    data.Object_Type = row.Object_Type;
    data.Object_Type_ID = row.Object_Type_ID;
    data.Object_Count = row.Object_Count;
    data.Reward_Item_IDs = IntList(row.Reward_Item_IDs);
    data.Reward_Item_Counts = IntList(row.Reward_Item_Counts);
    data.Reward_XP = row.Reward_XP;
    data.Quest_Link_Type = row.Quest_Link_Type;
    data.Link_Target_ID = row.Link_Target_ID;
    data.Quest_Link_Show = row.Quest_Link_Show;
    data.Quest_Effect_Type = row.Quest_Effect_Type;
    data.Quest_Effect_IDs = IntList(row.Quest_Effect_IDs);
    data.Effect_Scale = row.Effect_Scale;
    return data;
}

QuestMain_Data MakeQuestMainData(const Quest_Main& row) {
    QuestMain_Data data;
    data.ID = row.ID;
    data.Title = row.Title;
    data.Desc = row.Desc;
    data.Icon = IntOf(row.Icon);
    // Quest_Count is copied from its own column, not counted from the slots below. Empty slots are
    // copied too, so QuestIDs() returns fifteen entries whatever the count says, and its callers
    // have to skip those of 0 or less.
    data.Quest_Count = row.Quest_Count;
    data.Reward_Item_IDs = IntList(row.Reward_Item_IDs);
    data.Reward_Item_Counts = IntList(row.Reward_Item_Counts);
    data.Next_ID = row.Next_ID;
    data.Quest_ID1 = row.Quest_ID1;
    data.Quest_ID2 = row.Quest_ID2;
    data.Quest_ID3 = row.Quest_ID3;
    data.Quest_ID4 = row.Quest_ID4;
    data.Quest_ID5 = row.Quest_ID5;
    data.Quest_ID6 = row.Quest_ID6;
    data.Quest_ID7 = row.Quest_ID7;
    data.Quest_ID8 = row.Quest_ID8;
    data.Quest_ID9 = row.Quest_ID9;
    data.Quest_ID10 = row.Quest_ID10;
    data.Quest_ID11 = row.Quest_ID11;
    data.Quest_ID12 = row.Quest_ID12;
    data.Quest_ID13 = row.Quest_ID13;
    data.Quest_ID14 = row.Quest_ID14;
    data.Quest_ID15 = row.Quest_ID15;
    return data;
}

QuestDaily_Data MakeQuestDailyData(const Quest_Daily& row) {
    QuestDaily_Data data;
    data.ID = row.ID;
    data.Icon = IntOf(row.Icon);
    data.User_Level_Low = row.User_Level_Low;
    data.User_Level_High = row.User_Level_High;
    data.Title = row.Title;
    data.Reward_Item_IDs = IntList(row.Reward_Item_IDs);
    data.Reward_Item_Counts = IntList(row.Reward_Item_Counts);
    data.Quest_IDs1 = row.Quest_IDs1;
    data.Quest_IDs2 = row.Quest_IDs2;
    data.Quest_IDs3 = row.Quest_IDs3;
    data.Quest_IDs4 = row.Quest_IDs4;
    data.Quest_IDs5 = row.Quest_IDs5;
    data.Quest_IDs6 = row.Quest_IDs6;
    data.Quest_IDs7 = row.Quest_IDs7;
    data.Quest_IDs8 = row.Quest_IDs8;
    data.Quest_IDs9 = row.Quest_IDs9;
    data.Quest_IDs10 = row.Quest_IDs10;
    return data;
}

// The three lists run in the same column order, so one index picks the key, name and image of one
// page: index 2 gives Dialogue_Key_03, Dialogue_Name_03 and Dialogue_Image_03. A page that is not
// shown keeps its place; dropping it from one list would shift the later pages against the others.
QuestDialog_Data MakeQuestDialogData(const QuestDialogue& row) {
    QuestDialog_Data data;
    data.Family = row.Family;
    data.Dialog_Keys = {row.Dialogue_Key_01, row.Dialogue_Key_02, row.Dialogue_Key_03, row.Dialogue_Key_04,
                        row.Dialogue_Key_05, row.Dialogue_Key_06, row.Dialogue_Key_07, row.Dialogue_Key_08,
                        row.Dialogue_Key_09, row.Dialogue_Key_10};
    data.Dialog_Names = {row.Dialogue_Name_01, row.Dialogue_Name_02, row.Dialogue_Name_03, row.Dialogue_Name_04,
                         row.Dialogue_Name_05, row.Dialogue_Name_06, row.Dialogue_Name_07, row.Dialogue_Name_08,
                         row.Dialogue_Name_09, row.Dialogue_Name_10};
    data.Dialog_Images = {row.Dialogue_Image_01, row.Dialogue_Image_02, row.Dialogue_Image_03, row.Dialogue_Image_04,
                          row.Dialogue_Image_05, row.Dialogue_Image_06, row.Dialogue_Image_07, row.Dialogue_Image_08,
                          row.Dialogue_Image_09, row.Dialogue_Image_10};
    return data;
}

}  // namespace

// BuildTable comes last because it assigns the whole container: whatever the base step leaves
// there is replaced by the new records. The other three tables keep the same order.
void Quest_Table::Build() {
    KeyedTable::Build();
    BuildTable();
}

void Quest_Table::BuildTable() {
    dataContainer = BuildRecords(DataManager::GetQuests(), &Quest::ID, MakeQuestData);
}

void QuestMain_Table::Build() {
    KeyedTable::Build();
    BuildTable();
}

void QuestMain_Table::BuildTable() {
    dataContainer = BuildRecords(DataManager::GetQuest_Mains(), &Quest_Main::ID, MakeQuestMainData);
}

void QuestDaily_Table::Build() {
    KeyedTable::Build();
    BuildTable();
}

void QuestDaily_Table::BuildTable() {
    dataContainer = BuildRecords(DataManager::GetQuest_Dailys(), &Quest_Daily::ID, MakeQuestDailyData);
}

void QuestDialog_Table::Build() {
    KeyedTable::Build();
    BuildTable();
}

void QuestDialog_Table::BuildTable() {
    // Family is the key here, not a row ID, so a lookup takes the chapter's number.
    dataContainer = BuildRecords(DataManager::GetQuestDialogues(), &QuestDialogue::Family, MakeQuestDialogData);
}

}  // namespace Game
