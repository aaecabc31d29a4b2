// The quest part of the main screen's menu: the main-quest button with its unfolding side info (chapter, objective,
// progress, a reward and a go-to button), the daily button and the event-pass button, and the marks of the summon,
// deco-shop and expedition buttons. It also plays the opening of a new chapter on the field: the unlock animation,
// then the chapter's dialogue.
#pragma once

#include <vector>

#include "features/events/noti/noti_point_system.h"
#include "features/quests/systems/quest_system.h"
#include "framework/core/mono_base.h"
#include "net/reply_listener.h"
#include "platform/core/routine.h"

namespace Platform {
class Animator;
class Image;
class Text;
}  // namespace Platform

namespace Game {

struct QuestUpdateRecvPacket;
class QuestDaily_Table;
class QuestMain_Table;
class Quest_Table;
class UserAccountSystem;
class UserDatabase;

class UIFieldMenuQuest : public MonoBase {
public:
    static void Describe(Type<UIFieldMenuQuest>& type);
    // The one on the main screen, if the field is shown.
    static Handle<UIFieldMenuQuest> Get();

    void UpdateQuestButtons();
    void UpdateMainQuestBtnState();
    void UpdateDailyBtnState();
    void UpdateMenuBtn();
    void UpdateExpeditionBtn();
    void UpdateEventPassBtn();
    void MainQuestSideInfoOn();
    void MainQuestSideInfoOff();

    void OnClickMainQuestBtn();
    void OnClickMainQuestOnOffBtn();
    void OnClickMainQuestRewardBtn();
    void OnClickBtnMainQuestNavi();
    void OnClickDailyQuestBtn();
    void OnClickEventQuestBtn();
    void OnClickBtnTriggerEvent();
    void OnClickDim() {}
    // Called by the unlock animation.
    void OnEvent_QuestChapterOpenDialogStart();
    void OnEvent_QuestLockEffectStrat();

    Handle<Node> m_goMainQuestBtn;
    Handle<Node> m_goDailyQuestBtn;
    Handle<Node> m_goDailyOpenFXTemplate;
    Handle<Node> m_goMainQuestBtnLock;
    Handle<Node> m_goDim;
    Handle<Node> m_goMainQuestRewardableFX;
    Handle<Node> m_goDailyQuestRewardableFX;
    Handle<Node> m_goMainQuestRedPoint;
    Handle<Node> m_goDailyQuestRedPoint;
    Handle<Node> m_goMainQuestSidebarOnOffBtn;
    Handle<Node> m_goMenuSummonRedPoint;
    Handle<Node> m_goMenuDecoShopRedPoint;
    Handle<Node> m_goExpeditionRedPoint;
    Handle<Node> m_goEventPassRedPoint;
    Handle<Node> m_goMainQuestNewPoint;
    Handle<Node> m_goDailyQuestNewPoint;
    Handle<Node> m_goMenuSummonNewPoint;
    Handle<Node> m_goMenuDecoShopNewPoint;
    Handle<Node> m_goMainQuestRewardBtn;
    Handle<Node> m_goMainQuestNaviBtn;
    Handle<Node> m_goExpeditionLock;
    Handle<Node> m_goExpeditionOpenFXParent;
    std::vector<Handle<Node>> m_goExpeditionOpenFXs;
    Handle<Text> m_txtMainQuestProgress;
    Handle<Text> m_txtMainQuestChapterName;
    Handle<Text> m_txtMainQuestChapterDesc;
    Handle<Text> m_txtDailyQuestProgress;
    Handle<Image> m_imgMainQuestGauge;
    Handle<Image> m_imgMainQuestIcon;
    Handle<Image> m_imgDailyQuestGauge;
    Handle<Image> m_imgDailyQuestIcon;
    float m_fQuestOpenAlarmHideDelayTime = 2;
    Handle<Animator> m_animQuestBtn;
    Handle<Animator> m_animExpeditionBtnUnlock;
    // Fetched when the component wakes.
    Ref<UserDatabase> m_cUserInfo;
    Handle<UserAccountSystem> m_cUserAccountSystem;
    Handle<QuestSystem> m_cQuestSystem;
    Ref<QuestSystem::Event> m_cQuestSystemEvent;
    Handle<NotiPointSystem> m_cNotiPointSystem;
    Ref<NotiPointSystem::Event> m_cNotiPointSystemEvent;
    Ref<QuestMain_Table> m_cMainQuestTable;
    Ref<QuestDaily_Table> m_cDailyQuestTable;
    Ref<Quest_Table> m_cSubQuestTable;

protected:
    void _OnAwake() override;
    void _OnEnable() override;
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // What the component fetched when it woke. The main screen may wake before the field's systems are made, so what
    // was not there yet is fetched at its first use.
    void FetchMissing();
    bool IsRed(NotiPointSystem::eNotiRedPoint point);
    bool IsNew(NotiPointSystem::eNotiNewPoint point);
    Ref<QuestDataModel> UserQuests();
    bool IsEveryMainQuestDone();
    bool IsDailyRenewalDue();
    // The daily button as the renewed set reads: shown, at 0 %, with nothing to claim.
    void DrawRenewedDailyBtn();
    void MainQuestOpenEffectStart();
    Routine HideUnlockLater(float delay);
    Routine OpenDialogAtEndOfFrame();

    void OnEventNet_Result(const Ref<QuestUpdateRecvPacket>& reply);
    void OnEvent_QuestList();
    void OnEvent_OpenMainQuest();
    void OnEvent_QuestUpdate();
    void OnEvent_QuestReward(int questID);
    void OnEvent_QuestRewardTotal();
    void OnEvent_ExpeditionOpenEffectStart();
    void OnEvent_NotiRedPoint();
    void OnEvent_NotiFishNewPoint();
    void OnEvent_NotiRecipeNewPoint() {}
    void OnEvent_MainQuestOpenEffectStart();

    ReplyListener m_Replies;
};

}  // namespace Game
