/*
 * Builds the quest entries from the server's values and answers what is current, finished or ready
 * for a reward. Each Init method replaces the chapter entry and passes its quests through
 * CreateSubQuestInfo to UpdateSubQuestInfo, which merges by id, while event challenges are
 * appended directly. Both ways end in Append, which gives an entry its type from the quest table.
 * The queries read the same shared entries, whose m_nGetCount is the progress and whose m_byReward
 * is 1 once the reward is taken.
 */
#include "features/quests/models/quest_data_model.h"

#include <algorithm>

#include "data/player/user_database.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/windows/quest/ui_field_menu_quest.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "protocol/messages/Quest.pb.h"

namespace Game {
namespace {

using CommonLib::Protocol::QUEST_DAILY;
using CommonLib::Protocol::QUEST_MAIN;

// Logs a missing row and returns null, so each caller has to test the result before reading it.
Ref<Quest_Data> QuestRow(int questID) {
    const auto row = Framework::GetTable<Quest_Table>()->GetData(questID);
    if (!row) Logger::Error("cant find data in Quest TABLE : ID - {0}", questID);
    return row;
}

// An entry without a table row is dropped, because its type comes from there and counting and
// searching by kind depend on that type.
void Append(QuestInfos& quests, const Ref<QuestInfo>& info) {
    const auto row = QuestRow(info->m_nID);
    if (!row) return;
    info->m_eQuestType = row->Object_Type;
    quests.push_back(info);
}

// A list from the server may be shorter than the quests it describes; the positions beyond its end
// count as 0.
int ValueOrZero(const std::vector<int>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

bool IsDueForHint(const QuestInfo& info, const QuestDataModel& quests) {
    if (info.m_eMainQuestType == eMainQuestType::Chapter) {
        // The progress test is needed for a chapter without quests: its progress is 0, while
        // IsRewardableChapterQuest alone would accept it, as 0 rewarded equals 0 quests.
        return quests.GetSubQuestProgress(QUEST_MAIN) >= 1 && quests.IsRewardableChapterQuest(QUEST_MAIN);
    }
    if (info.m_eMainQuestType != eMainQuestType::Sub) return false;
    // Only the first unrewarded quest can raise the hint; a later one that is already complete
    // waits until it becomes the current one.
    if (info.m_nID != quests.GetCurSubQuestID(Define_UI::eQuestChapterType::Main)) return false;
    const auto row = QuestRow(info.m_nID);
    return row && info.m_nGetCount >= row->Object_Count;
}

}  // namespace

void QuestInfo::CheckRewardable() {
    // The flag is tested first, so once it is set the repeated checks return without looking up
    // any table row.
    if (m_isRewardable || !IsDueForHint(*this, *UserDB()->questModel)) return;
    if (const auto menu = UIFieldMenuQuest::Get()) menu->MainQuestSideInfoOn();
    m_isRewardable = true;
}

void ChapterQuestInfoBase::UpdateSubQuestInfo(const Ref<QuestInfo>& info) {
    // For a known id the reward is replaced but the count is added: an entry at 3 that receives 2
    // ends at 5. Callers holding a total must therefore clear the list first or assign the count
    // themselves.
    if (const auto known = GetSubQuestInfo(info->m_nID)) {
        known->m_byReward = info->m_byReward;
        known->m_nGetCount += info->m_nGetCount;
    } else {
        Append(m_lstSubQuestInfos, info);
    }
}

Ref<QuestInfo> ChapterQuestInfoBase::GetSubQuestInfo(int questID) const {
    for (const auto& info : m_lstSubQuestInfos) {
        if (info->m_nID == questID) return info;
    }
    return nullptr;
}

int ChapterQuestInfoBase::RewardedCount() const {
    return std::ranges::count_if(m_lstSubQuestInfos, [](const auto& info) { return info->m_byReward == 1; });
}

void QuestDataModel::InitMainQuestChapterInfo(int chapterID, int reward, const std::vector<int>& counts,
                                              const std::vector<int>& rewards) {
    m_cMainQuestInfo->m_cChapterInfo = MakeRef<QuestInfo>(eMainQuestType::Chapter, chapterID, reward, 0);
    // A new player has no chapter until the quest lesson opens the first, and the server says so with 0.
    if (chapterID == 0) return;
    const auto chapter = Framework::GetTable<QuestMain_Table>()->GetData(chapterID);
    if (!chapter) {
        Logger::Error("cant find data in Quest_Main TABLE : ID - {0}", chapterID);
        return;
    }
    QuestInfos& quests = m_cMainQuestInfo->m_lstSubQuestInfos;
    // Entries of the former chapter would otherwise stay at the front and take the values that are
    // matched by position below.
    quests.clear();
    for (const int questID : chapter->QuestIDs()) CreateSubQuestInfo(QUEST_MAIN, questID, 0, 0);
    for (size_t i = 0; i < quests.size(); ++i) {
        quests[i]->m_byReward = ValueOrZero(rewards, i);
        quests[i]->m_nGetCount = ValueOrZero(counts, i);
    }
}

void QuestDataModel::InitDailyQuestChapterInfo(int dailyID, int reward, int64_t updateTick, const std::vector<int>& ids,
                                               const std::vector<int>& counts, const std::vector<int>& rewards) {
    m_cDailyQuestInfo->m_cChapterInfo = MakeRef<QuestInfo>(eMainQuestType::None, dailyID, reward, 0);
    m_cDailyQuestInfo->m_lUpdateTimeTick = updateTick;
    // Without the clear, merging by id would add the new totals to the old ones: a quest at 2 that
    // is now reported at 3 would read 5.
    m_cDailyQuestInfo->m_lstSubQuestInfos.clear();
    for (size_t i = 0; i < ids.size(); ++i) {
        CreateSubQuestInfo(QUEST_DAILY, ids[i], ValueOrZero(rewards, i), ValueOrZero(counts, i));
    }
}

void QuestDataModel::CreateSubQuestInfo(eReqQuestType type, int questID, int reward, int count) {
    const auto chapter = Chapter(type);
    // No entry is made for an id of 0 or less, nor for a type other than main or daily.
    if (!chapter || questID <= 0) return;
    const eMainQuestType entryType = type == QUEST_MAIN ? eMainQuestType::Sub : eMainQuestType::None;
    chapter->UpdateSubQuestInfo(MakeRef<QuestInfo>(entryType, questID, reward, count));
}

Ref<QuestInfo> QuestDataModel::GetSubQuestInfo(eReqQuestType type, int questID) const {
    const auto chapter = Chapter(type);
    return chapter ? chapter->GetSubQuestInfo(questID) : nullptr;
}

QuestInfos QuestDataModel::FindSubQuestInfoListByQuestType(eQuestType kind) const {
    QuestInfos found;
    for (const eReqQuestType type : {QUEST_MAIN, QUEST_DAILY}) {
        const auto chapter = Chapter(type);
        for (const auto& info : chapter->m_lstSubQuestInfos) {
            if (info->m_eQuestType == kind) found.push_back(info);
        }
    }
    return found;
}

int QuestDataModel::GetCurSubQuestID(eQuestChapterType type) const {
    const auto current = GetCurQuestInfo(type);
    // GetCurQuestInfo falls back to the chapter's own entry when all quests are rewarded. Getting
    // that entry back means that no quest is left, so its id must not pass for a quest id.
    return current && current != m_cMainQuestInfo->m_cChapterInfo ? current->m_nID : 0;
}

Ref<QuestInfo> QuestDataModel::GetCurQuestInfo(eQuestChapterType type) const {
    if (type != eQuestChapterType::Main) return nullptr;
    for (const auto& info : m_cMainQuestInfo->m_lstSubQuestInfos) {
        if (info->m_byReward != 1) return info;
    }
    return m_cMainQuestInfo->m_cChapterInfo;
}

int QuestDataModel::GetRewardedSubQuestCnt(eQuestChapterType type) const {
    return type == eQuestChapterType::Main ? m_cMainQuestInfo->RewardedCount() : 0;
}

float QuestDataModel::GetSubQuestProgress(eReqQuestType type) const {
    const auto chapter = Chapter(type);
    if (!chapter || chapter->m_lstSubQuestInfos.empty()) return 0;
    // The cast comes before the division: 2 rewarded of 4 gives 0.5, where whole numbers would
    // give 0 until the last one. The early return above avoids dividing by an empty list's size.
    return static_cast<float>(chapter->RewardedCount()) / chapter->m_lstSubQuestInfos.size();
}

bool QuestDataModel::IsRewardableChapterQuest(eReqQuestType type) const {
    const auto chapter = Chapter(type);
    if (!chapter) return true;
    return chapter->m_cChapterInfo->m_byReward != 1 &&
           chapter->RewardedCount() == std::ssize(chapter->m_lstSubQuestInfos);
}

bool QuestDataModel::isRewardableSomethingSubQuest(const QuestInfos& quests) const {
    return std::ranges::any_of(quests, [](const auto& info) {
        const auto row = QuestRow(info->m_nID);
        // The test for more than 0 keeps an untouched quest out even if its row asks for a count
        // of 0.
        return row && info->m_byReward == 0 && info->m_nGetCount > 0 && info->m_nGetCount >= row->Object_Count;
    });
}

bool QuestDataModel::IsRewardableSomethingQuest(eQuestChapterType type) const {
    // Past this line the type is main or daily, for which Chapter returns an entry, so its list
    // can be read below without a null test.
    if (type != eQuestChapterType::Main && type != eQuestChapterType::Daily) return false;
    const eReqQuestType asked = type == eQuestChapterType::Main ? QUEST_MAIN : QUEST_DAILY;
    return IsRewardableChapterQuest(asked) || isRewardableSomethingSubQuest(Chapter(asked)->m_lstSubQuestInfos);
}

void QuestDataModel::SetDailyEventInfo(int questID, int count, bool isRewarded) {
    // This appends without looking for the same id, so the list has to be cleared before a new set
    // is filled in, or a challenge would appear twice. The flag becomes 0 or 1, the values that
    // m_byReward is compared with.
    Append(m_DailyEventPassInfo, MakeRef<QuestInfo>(eMainQuestType::Sub, questID, isRewarded, count));
}

void QuestDataModel::SetMainEventInfo(int questID, int count, bool isRewarded) {
    Append(m_MainEventPassInfo, MakeRef<QuestInfo>(eMainQuestType::Sub, questID, isRewarded, count));
}

// Returns null for any other type, so a method that passes on a type from its caller has to test
// the result.
Ref<ChapterQuestInfoBase> QuestDataModel::Chapter(eReqQuestType type) const {
    if (type == QUEST_MAIN) return m_cMainQuestInfo;
    if (type == QUEST_DAILY) return m_cDailyQuestInfo;
    return nullptr;
}

}  // namespace Game
