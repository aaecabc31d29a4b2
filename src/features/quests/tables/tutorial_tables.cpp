/*
 * Builds the chapter and message tables and answers the questions that move a tutorial along:
 * which chapter fits a type, which message comes first, next or last, and whether the scenario is
 * over. Most answers depend only on the chapter asked for, but GetCurTutorialID also reads the
 * player's stored message. A result of 0 means that there is no message, and TutorialSystem relies
 * on that to change chapter or to stop.
 */
#include "features/quests/tables/tutorial_tables.h"

#include <algorithm>

#include "data/player/user_database.h"
#include "data/rows/quest_rows.h"
#include "data/tables/table_building.h"
#include "features/quests/models/tutorial_data_model.h"

namespace Game {
namespace {

using namespace SQLite::Data;

TutorialChapter_Data MakeTutorialChapterData(const Tutorial_Chapter& row) {
    TutorialChapter_Data data;
    data.ID = row.ID;
    data.Chapter = row.Chapter;
    data.Chapter_Type = row.Chapter_Type;
    data.Type_ID = row.Type_ID;
    data.TutoContinue_Type = row.TutoContinue_Type;
    data.TutoTrigger_Type = row.TutoTrigger_Type;
    // Empty slots stay in the record, because GetFirstTutoMessageID looks at slot one as it is;
    // GetSubTutorialList strips them from a copy.
    data.LstTutorialMessage = {
        row.Tutorial_ID_01, row.Tutorial_ID_02, row.Tutorial_ID_03, row.Tutorial_ID_04, row.Tutorial_ID_05,
        row.Tutorial_ID_06, row.Tutorial_ID_07, row.Tutorial_ID_08, row.Tutorial_ID_09, row.Tutorial_ID_10,
        row.Tutorial_ID_11, row.Tutorial_ID_12, row.Tutorial_ID_13, row.Tutorial_ID_14, row.Tutorial_ID_15,
        row.Tutorial_ID_16, row.Tutorial_ID_17, row.Tutorial_ID_18, row.Tutorial_ID_19, row.Tutorial_ID_20,
        row.Tutorial_ID_21, row.Tutorial_ID_22, row.Tutorial_ID_23, row.Tutorial_ID_24, row.Tutorial_ID_25};
    return data;
}

TutorialMessage_Data MakeTutorialMessageData(const Tutorial_Message& row) {
    TutorialMessage_Data data;
    data.ID = row.ID;
    data.Message = row.Message;
    data.Tutorial_Local = TextList(row.Tutorial_Local);
    data.Tutorial_Type = TextList(row.Tutoriale_Type);
    data.TextBox_Location = row.TextBox_Location;
    data.TextBox_Distance = row.TextBox_Distance;
    data.Offset_Type = row.Offset_Type;
    data.Ballon_XY = IntList(row.Ballon_XY);
    data.Hand_Offset_Type = row.Hand_Offset_Type;
    data.HandPointer_XY = IntList(row.HandPointer_XY);
    data.Btn_Offset_Type = row.Btn_Offset_Type;
    data.Btn_XY = IntList(row.Btn_XY);
    data.Btn_Size = IntList(row.Btn_Size);
    data.Effect_Offset_Type = row.Effect_Offset_Type;
    data.Effect_Type = row.Effect_Type;
    data.Effect_Size = IntList(row.Effect_Size);
    data.Effect_XY = IntList(row.Effect_XY);
    return data;
}

}  // namespace

void TutorialChapter_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetTutorial_Chapters(), &Tutorial_Chapter::ID, MakeTutorialChapterData);
}

// When several chapters share a type, only the first in the container is found. Callers must
// expect null when none has it.
Ref<TutorialChapter_Data> TutorialChapter_Table::GetDataTutoByContinueType(eTutoContinueType type) const {
    return FirstRecord(dataContainer, [&](const auto& chapter) { return chapter.TutoContinue_Type == type; });
}

Ref<TutorialChapter_Data> TutorialChapter_Table::GetDataByTutoTriggerType(eTutoTriggerType type) const {
    return FirstRecord(dataContainer, [&](const auto& chapter) { return chapter.TutoTrigger_Type == type; });
}

std::vector<int> TutorialChapter_Table::GetSubTutorialList(int chapterID) const {
    const auto chapter = GetData(chapterID);
    if (!chapter) return {};
    std::vector<int> messages = chapter->LstTutorialMessage;
    std::erase_if(messages, [](int id) { return id <= 0; });
    return messages;
}

// With messages 101, 102 and 103, a stored 101 gives 102. A stored 103 is one step from the end
// and an id not found is zero steps from it, so both give 0; the test for more than one step keeps
// shown[1] inside the list. The user database and its tutorial model must exist by now.
int TutorialChapter_Table::GetCurTutorialID(int chapterID) const {
    const std::vector<int> messages = GetSubTutorialList(chapterID);
    const auto shown = std::ranges::find(messages, UserDB()->m_cTutorialDataModel->m_nLastTutorialID);
    return messages.end() - shown > 1 ? shown[1] : 0;
}

// An empty first slot gives 0 even if later ones are filled. PlayScenario then treats the chapter
// as used up and goes to the next, while PlayTrigger shows nothing.
int TutorialChapter_Table::GetFirstTutoMessageID(int chapterID) const {
    const auto chapter = GetData(chapterID);
    return chapter && !chapter->LstTutorialMessage.empty() ? chapter->LstTutorialMessage.front() : 0;
}

int TutorialChapter_Table::GetLastTutoMessageID(int chapterID) const {
    const std::vector<int> messages = GetSubTutorialList(chapterID);
    return messages.empty() ? 0 : messages.back();
}

// An id without a row, such as a new player's 0, is not complete. The Chapter_Type test keeps a
// triggered chapter whose Type_ID is 0 from passing as the end of the scenario.
bool TutorialChapter_Table::IsCompleteScenarioTutorial(int lastChapterID) const {
    const auto chapter = GetData(lastChapterID);
    return chapter && chapter->Chapter_Type == eTutoChapterType::Continue && chapter->Type_ID == 0;
}

// As with the chapters, a rebuild replaces the whole container.
void TutorialMessage_Table::Build() {
    dataContainer = BuildRecords(DataManager::GetTutorial_Messages(), &Tutorial_Message::ID, MakeTutorialMessageData);
}

}  // namespace Game
