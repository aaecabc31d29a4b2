// The player's quests: the open main chapter, the daily set and the challenges of the event pass. A reply replaces
// the entries, so references to them go stale.
#pragma once

#include <cstdint>
#include <vector>

#include "data/rows/enums.h"
#include "framework/core/data_model.h"
#include "framework/core/object.h"
#include "ui/define_ui.h"

namespace CommonLib::Protocol {
enum eReqQuestType : int;
}

namespace Game {

using CommonLib::Protocol::eReqQuestType;

// A daily quest is of type None; a challenge is a Sub, like the quests of a chapter.
enum class eMainQuestType { None, Chapter, Sub };

// One quest, chapter or challenge.
struct QuestInfo {
    QuestInfo(eMainQuestType type, int id, int reward, int count)
        : m_eMainQuestType(type), m_nID(id), m_byReward(reward), m_nGetCount(count) {}

    // Shows the reward hint of the field's quest menu, once for each entry of the main chapter.
    void CheckRewardable();

    eMainQuestType m_eMainQuestType;
    int m_nID;
    uint8_t m_byReward;  // 1 once the reward has been taken
    int m_nGetCount;
    eQuestType m_eQuestType = eQuestType::None;
    bool m_isRewardable = false;  // the hint has been shown
};

using QuestInfos = std::vector<Ref<QuestInfo>>;

struct ChapterQuestInfoBase {
    // Adds the entry, or its count to the entry with the same id.
    void UpdateSubQuestInfo(const Ref<QuestInfo>& info);
    Ref<QuestInfo> GetSubQuestInfo(int questID) const;
    int RewardedCount() const;

    Ref<QuestInfo> m_cChapterInfo = MakeRef<QuestInfo>(eMainQuestType::Chapter, 0, 0, 0);
    QuestInfos m_lstSubQuestInfos;
};

struct QuestInfoMain : ChapterQuestInfoBase {};

struct QuestInfoDaily : ChapterQuestInfoBase {
    int64_t m_lUpdateTimeTick = 0;  // when the set is renewed
};

struct Quest02Condition {
    uint8_t slot = 0;
    short itemID = 0;
    short stack = 0;
};

class QuestDataModel : public DataModelBase {
public:
    using eQuestChapterType = Define_UI::eQuestChapterType;

    // The counts and rewards are matched by position to the quests that the chapter has.
    void InitMainQuestChapterInfo(int chapterID, int reward, const std::vector<int>& counts,
                                  const std::vector<int>& rewards);
    void InitDailyQuestChapterInfo(int dailyID, int reward, int64_t updateTick, const std::vector<int>& ids,
                                   const std::vector<int>& counts, const std::vector<int>& rewards);
    void CreateSubQuestInfo(eReqQuestType type, int questID, int reward, int count);

    Ref<QuestInfo> GetSubQuestInfo(eReqQuestType type, int questID) const;
    QuestInfos FindSubQuestInfoListByQuestType(eQuestType kind) const;

    // Only the main chapter has a current quest: its first unrewarded one. After the last, the id is 0 and the entry
    // is that of the chapter.
    int GetCurSubQuestID(eQuestChapterType type) const;
    Ref<QuestInfo> GetCurQuestInfo(eQuestChapterType type) const;
    int GetRewardedSubQuestCnt(eQuestChapterType type) const;
    // The rewarded share of a chapter's quests, from 0 to 1.
    float GetSubQuestProgress(eReqQuestType type) const;

    bool IsRewardableChapterQuest(eReqQuestType type) const;
    bool isRewardableSomethingSubQuest(const QuestInfos& quests) const;
    bool IsRewardableSomethingQuest(eQuestChapterType type) const;

    void CleearDailyEventInfo() { m_DailyEventPassInfo.clear(); }
    void CleearMainEventInfo() { m_MainEventPassInfo.clear(); }
    // A challenge that the quest table lacks is left out.
    void SetDailyEventInfo(int questID, int count, bool isRewarded);
    void SetMainEventInfo(int questID, int count, bool isRewarded);

    Ref<QuestInfoMain> m_cMainQuestInfo = MakeRef<QuestInfoMain>();
    Ref<QuestInfoDaily> m_cDailyQuestInfo = MakeRef<QuestInfoDaily>();
    // The two challenge lists of the event pass.
    QuestInfos& dailyEventPassInfo() { return m_DailyEventPassInfo; }
    const QuestInfos& dailyEventPassInfo() const { return m_DailyEventPassInfo; }
    QuestInfos& mainEventPassInfo() { return m_MainEventPassInfo; }
    const QuestInfos& mainEventPassInfo() const { return m_MainEventPassInfo; }
    QuestInfos m_DailyEventPassInfo;
    QuestInfos m_MainEventPassInfo;

private:
    Ref<ChapterQuestInfoBase> Chapter(eReqQuestType type) const;
};

}  // namespace Game
