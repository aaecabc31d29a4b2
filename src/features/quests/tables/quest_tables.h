// The quests, the chapters of the main chain, the daily sets and the dialogues that open the chapters.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

enum class eQuestFilterType { None, Main, Normal };

struct Quest_Data {
    int ID = 0;
    std::string Title;
    std::string Desc;
    int Icon = 0;
    eQuestType Object_Type = eQuestType::None;
    int Object_Type_ID = 0;
    int Object_Count = 0;
    std::vector<int> Reward_Item_IDs;
    std::vector<int> Reward_Item_Counts;
    int Reward_XP = 0;
    eQuestLinkType Quest_Link_Type = eQuestLinkType::None;
    int Link_Target_ID = 0;
    int Quest_Link_Show = 0;
    eQuestEffectType Quest_Effect_Type = eQuestEffectType::None;
    std::vector<int> Quest_Effect_IDs;
    float Effect_Scale = 0;
    eQuestFilterType Quest_Type = eQuestFilterType::None;
};

class Quest_Table : public KeyedTable<Quest_Data> {
public:
    void Build() override;
    // A new container of every row, in the database's order.
    void BuildTable();
};

struct QuestMain_Data {
    int ID = 0;
    std::string Title;
    std::string Desc;
    int Icon = 0;
    int Quest_Count = 0;
    // The fifteen slots of the row; 0 or less is an empty one.
    int Quest_ID1 = 0, Quest_ID2 = 0, Quest_ID3 = 0, Quest_ID4 = 0, Quest_ID5 = 0, Quest_ID6 = 0, Quest_ID7 = 0,
        Quest_ID8 = 0, Quest_ID9 = 0, Quest_ID10 = 0, Quest_ID11 = 0, Quest_ID12 = 0, Quest_ID13 = 0, Quest_ID14 = 0,
        Quest_ID15 = 0;
    // The slots in their order.
    std::vector<int> QuestIDs() const {
        return {Quest_ID1, Quest_ID2,  Quest_ID3,  Quest_ID4,  Quest_ID5,  Quest_ID6,  Quest_ID7, Quest_ID8,
                Quest_ID9, Quest_ID10, Quest_ID11, Quest_ID12, Quest_ID13, Quest_ID14, Quest_ID15};
    }
    std::vector<int> Reward_Item_IDs;
    std::vector<int> Reward_Item_Counts;
    int Next_ID = 0;
};

class QuestMain_Table : public KeyedTable<QuestMain_Data> {
public:
    void Build() override;
    void BuildTable();
};

// The server chooses the quests of a daily set and sends their ids.
struct QuestDaily_Data {
    int ID = 0;
    int Icon = 0;
    int User_Level_Low = 0;
    int User_Level_High = 0;
    std::string Title;
    std::vector<int> Reward_Item_IDs;
    std::vector<int> Reward_Item_Counts;
    // Loaded as they stand; the client reads none of them.
    std::string Quest_IDs1, Quest_IDs2, Quest_IDs3, Quest_IDs4, Quest_IDs5, Quest_IDs6, Quest_IDs7, Quest_IDs8,
        Quest_IDs9, Quest_IDs10;
};

class QuestDaily_Table : public KeyedTable<QuestDaily_Data> {
public:
    void Build() override;
    void BuildTable();
};

// Always ten pages; the key "0" marks one that is not shown.
struct QuestDialog_Data {
    int Family = 0;  // the chapter
    std::vector<std::string> Dialog_Keys;
    std::vector<std::string> Dialog_Names;
    std::vector<int> Dialog_Images;
};

class QuestDialog_Table : public KeyedTable<QuestDialog_Data> {
public:
    void Build() override;
    void BuildTable();
};

}  // namespace Game
