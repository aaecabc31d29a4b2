// The tutorial chapters and their messages.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"

namespace Game {

struct TutorialChapter_Data {
    int ID = 0;
    std::string Chapter;
    eTutoChapterType Chapter_Type = eTutoChapterType::None;
    // In the scenario the next chapter, 0 after the last; for a triggered chapter the quest that it is tied to.
    int Type_ID = 0;
    eTutoContinueType TutoContinue_Type = eTutoContinueType::None;
    eTutoTriggerType TutoTrigger_Type = eTutoTriggerType::None;
    // The 25 slots of the row; 0 or less is an empty one.
    std::vector<int> LstTutorialMessage;
};

class TutorialChapter_Table : public KeyedTable<TutorialChapter_Data> {
public:
    void Build() override;

    Ref<TutorialChapter_Data> GetDataTutoByContinueType(eTutoContinueType type) const;
    Ref<TutorialChapter_Data> GetDataByTutoTriggerType(eTutoTriggerType type) const;
    // The messages of a chapter, without its empty slots.
    std::vector<int> GetSubTutorialList(int chapterID) const;
    // The message after the one that the player saw last; 0 when that ends the chapter or is not in it.
    int GetCurTutorialID(int chapterID) const;
    // A chapter starts at its first slot as it stands: one left empty has nothing to show.
    int GetFirstTutoMessageID(int chapterID) const;
    int GetLastTutoMessageID(int chapterID) const;
    bool IsCompleteScenarioTutorial(int lastChapterID) const;
};

struct TutorialMessage_Data {
    int ID = 0;
    std::string Message;
    // The text key and the layout of each step of the message.
    std::vector<std::string> Tutorial_Local;
    std::vector<std::string> Tutorial_Type;
    int TextBox_Location = 0;
    int TextBox_Distance = 0;
    eTutoOffsetType Offset_Type = eTutoOffsetType::None;
    std::vector<int> Ballon_XY;
    eTutoHandOffsetType Hand_Offset_Type = eTutoHandOffsetType::None;
    std::vector<int> HandPointer_XY;
    eTutoBtnOffsetType Btn_Offset_Type = eTutoBtnOffsetType::None;
    std::vector<int> Btn_XY;
    std::vector<int> Btn_Size;
    eTutoEffectOffsetType Effect_Offset_Type = eTutoEffectOffsetType::None;
    eTutoEffectType Effect_Type = eTutoEffectType::None;
    std::vector<int> Effect_Size;
    std::vector<int> Effect_XY;
};

class TutorialMessage_Table : public KeyedTable<TutorialMessage_Data> {
public:
    void Build() override;
};

}  // namespace Game
