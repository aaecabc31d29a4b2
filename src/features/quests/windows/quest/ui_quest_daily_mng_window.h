// The daily tab of the quest window: a slot per daily quest, the set's progress and total reward, and the time left
// until the set renews. A tapped slot shows its quest in the detail panel, where its reward is claimed.
#pragma once

#include <vector>

#include "framework/core/mono_base.h"
#include "platform/core/routine.h"

namespace Platform {
class Animator;
class Image;
class Text;
}  // namespace Platform

namespace Game {

class QuestDataModel;
class QuestSystem;
class UIQuestDetailInfo;
class UIQuestManageWindow;

class UIDailySubQuestItem : public MonoBase {
public:
    static void Describe(Type<UIDailySubQuestItem>& type);

    void Initialize(int index, int subQuestID);
    void UpdateUI();
    int GetSubQuestID() const { return m_nSubQuestID; }
    int GetSubQuestIndex() const { return m_nIdx; }
    void SetEffectOFF();
    void OnClickSlot();

    Handle<Text> m_txtDesc;
    Handle<Text> m_txtComplete;
    Handle<Image> m_imgQuestIcon;
    Handle<Image> m_imgGaugeProgress;
    Handle<Node> m_goLock;
    Handle<Node> m_goSelected;
    Handle<Node> m_goEnableRewardFX;
    Handle<Node> m_goRedPoint;
    Handle<Node> m_goNewPoint;
    Handle<Animator> m_animEnableReward;
    Handle<class UIQuestDailyMngWindow> m_cOwner;
    int m_nIdx = 0;
    int m_nSubQuestID = 0;

private:
    Handle<Node> m_goEnableRewardFXClone;
};

class UIQuestDailyMngWindow : public MonoBase {
public:
    static void Describe(Type<UIQuestDailyMngWindow>& type);

    void Initialize(const Handle<UIQuestManageWindow>& owner) { m_cUIQuestMngWindow = owner; }
    void UpdateUI();
    void OnClickSubQuestBtn(const Handle<UIDailySubQuestItem>& slot);
    void OnClickChapterRewardGetBtn();
    void OnClickReward_00() { ShowItemInfoPopup(0); }
    void OnClickReward_01() { ShowItemInfoPopup(1); }
    void ShowItemInfoPopup(int index);
    void SetEffectsOff();
    void ScrollToTop();

    std::vector<Handle<UIDailySubQuestItem>> m_lstUIDailySubQuestItem;
    Handle<Text> m_txtRefreshTime;
    Handle<Text> m_txtQuestProgress;
    Handle<Text> m_txtQuestChapterTitle;
    std::vector<Handle<Text>> m_arrTxtQuestRewardCnt;
    Handle<Image> m_imgQuestProgressGauge;
    Handle<Image> m_imgQuestIcon;
    std::vector<Handle<Image>> m_arrImgRewardItemIcon;
    Handle<Node> m_goRewardBtnDiableCover;
    Handle<Node> m_goRedPoint;
    Handle<Node> m_goNewPoint;
    Handle<Node> m_goScrollContent;
    Handle<UIQuestDetailInfo> m_cQuestDetailInfo;
    Handle<UIQuestManageWindow> m_cUIQuestMngWindow;
    // Fetched when the tab wakes.
    Handle<QuestSystem> m_cQuestSystem;
    Ref<QuestDataModel> m_cQuestInfo;

protected:
    void _OnAwake() override;
    void _OnEnable() override;
    void _OnDisable() override;
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // What the tab fetched when it woke; one woken before the field was there fetches it now.
    const Handle<QuestSystem>& QuestSys();
    Ref<QuestDataModel> UserQuests();
    Routine QuestRefreshTimer();
    void OnEvent_QuestReward(int questID);

    RoutineHandle m_Timer;
};

}  // namespace Game
