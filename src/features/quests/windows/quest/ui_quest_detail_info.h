// The quest window's panel that shows one chapter or one quest in full: icon, titles, progress, the rewards, and the
// buttons that claim the reward and lead to the task.
#pragma once

#include <vector>

#include "features/quests/models/quest_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "framework/core/mono_base.h"
#include "platform/core/routine.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class GameEntitySystem;
class NRVWButton;
class UIEventInteractiveSystem;
class UserDatabase;
struct Quest_Data;
struct QuestMain_Data;

class UIQuestDetailInfo : public MonoBase {
public:
    static void Describe(Type<UIQuestDetailInfo>& type);

    void Initialize(eReqQuestType type, const Ref<QuestInfo>& info, int subQuestIndex);
    void UpdateUI();
    void UpdateUI_SubQuest();
    eReqQuestType GetQuestChapterType() const { return m_eQuestChapterType; }
    const Ref<QuestInfo>& GetQuestInfo() const { return m_cQuestInfo; }

    void OnClickRewardBtn();
    void OnClickReward_00() { ShowItemInfoPopup(0); }
    void OnClickReward_01() { ShowItemInfoPopup(1); }
    void ShowItemInfoPopup(int index);
    void OnClickBtnNavi();
    void SetEnableRewardBtn(bool isEnabled);
    void StartResetGetBtn(float seconds);
    void RewardableEffectOff();

    Handle<Image> m_imgMainQuestIcon;
    Handle<Image> m_imgDailyQuestIcon;
    Handle<Image> m_imgMainQuestGaugeProgress;
    Handle<Image> m_imgSubQuestGaugeProgress;
    std::vector<Handle<Image>> m_arrImgRewardIcon;
    Handle<Text> m_txtProgress;
    Handle<Text> m_txtChapterTitle;
    Handle<Text> m_txtQuestTitle;
    Handle<Text> m_txtQuestDesc;
    std::vector<Handle<Text>> m_arrTxtRewardCnt;
    Handle<Text> m_txtRewardComplete;
    Handle<Node> m_goMainQuestIconGroup;
    Handle<Node> m_goDailyQuestIconGroup;
    Handle<Node> m_goRewardDisableBtnImg;
    Handle<Node> m_goMainQuestLock;
    Handle<NRVWButton> m_btnRewardBtn;
    Handle<NRVWButton> m_btnNavi;

    eReqQuestType m_eQuestChapterType{};
    Ref<QuestInfo> m_cQuestInfo;
    int m_nSubQuestId = 0;
    // Fetched when the panel wakes.
    Handle<QuestSystem> m_cQuestSystem;
    Ref<QuestSystem::Event> m_cQuestSystemEvent;
    Handle<GameEntitySystem> m_cGameEntitySystem;
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
    Ref<UserDatabase> m_cUserInfo;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // What the panel fetched when it woke; one woken before the field was there fetches it now.
    const Handle<QuestSystem>& QuestSys();
    const Ref<QuestSystem::Event>& QuestEvents();
    const Handle<UIEventInteractiveSystem>& Bus();
    Ref<QuestDataModel> UserQuests();
    void Draw();
    void DrawRewards(const std::vector<int>& ids, const std::vector<int>& counts);
    void GoToNavi();
    Routine ResetGetBtn(float seconds);
    void OnEvent_QuestReward(int questID);

    RoutineHandle m_ResetRoutine;
    bool m_isGetBtnHeld = false;
};

// "x1,234", and "x" alone for 0.
std::string RewardCountText(int count);
// Whether storage has room for the rewards; items up to 6 are currencies and need none.
bool HasStorageForRewards(const std::vector<int>& ids, const std::vector<int>& counts);

}  // namespace Game
