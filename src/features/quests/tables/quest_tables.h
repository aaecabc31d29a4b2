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
};

struct QuestMain_Data {
    int ID = 0;
    std::string Title;
    std::string Desc;
    int Icon = 0;
    int Quest_Count = 0;
    // The fifteen slots of the row; 0 or less is an empty one.
    std::vector<int> Quest_IDs;
    std::vector<int> Reward_Item_IDs;
    std::vector<int> Reward_Item_Counts;
    int Next_ID = 0;
};

class QuestMain_Table : public KeyedTable<QuestMain_Data> {
public:
    void Build() override;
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
    std::vector<std::string> Quest_IDs;
};

class QuestDaily_Table : public KeyedTable<QuestDaily_Data> {
public:
    void Build() override;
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
};

}  // namespace Game
