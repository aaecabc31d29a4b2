/*
 * Draws the field screen's quest, shop, expedition and event pass buttons and turns taps on them
 * into windows or server requests. Quest and mark events lead to the Update methods, which read
 * the player's quest data, the quest tables and the red and new points afresh and redraw from
 * them. The handles to those sources are shared by the methods and refilled by FetchMissing when
 * empty. Opening a new chapter is a separate path: an unlock animation behind a dim layer, then a
 * dialog that lifts the dim.
 */
#include "features/quests/windows/quest/ui_field_menu_quest.h"

#include <cmath>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "features/events/tables/event_pass_table.h"
#include "features/events/tables/trigger_banner_table.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/windows/quest/quest_window_widgets.h"
#include "features/quests/windows/quest/ui_quest_detail_info.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_global_panel.h"
#include "net/game_network_system.h"
#include "packets/quest_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Quest.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using QuestWindowWidgets::Fill;
using QuestWindowWidgets::Quests;
using QuestWindowWidgets::SetText;
using QuestWindowWidgets::Toggle;

using CommonLib::Protocol::QUEST_DAILY;
using CommonLib::Protocol::QUEST_MAIN;
using Chapter = Define_UI::eQuestChapterType;
using Red = Define_UI::eNotiRedPoint;
using New = Define_UI::eNotiNewPoint;

// The animator state that IsLooping looks for, so that a redraw does not start the swing again.
constexpr const char* kLoopState = "ActiveTweenIconAnimRoop";
// Path below the main quest button to the icon whose visibility decides which way the side panel
// moves.
constexpr const char* kOnOffPath = "MainQuestBg/Bg/OnoffBtn/Icon_On";
constexpr int kUnlockSound = 10006;
constexpr int kDialogSound = 10019;
constexpr int kExpeditionOpenSound = 10005;
// Lifetime of an opening effect that has no particle system to take a duration from.
constexpr float kExpeditionEffectSeconds = 2.0f;

void Trigger(const Handle<Animator>& animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

// A share as a whole percentage, rounded up in integers so that 3 of 5 reads 60.
int PercentOf(int part, int whole) {
    // Adding whole - 1 before dividing rounds up: 1 of 3 gives 102 / 3 = 34. Any progress
    // therefore reads at least 1, but 199 of 200 already reads 100, so this number cannot serve as
    // a test for completion. An empty whole reads 0.
    return whole > 0 ? (part * 100 + whole - 1) / whole : 0;
}

Handle<Animator> AnimatorOf(const Handle<Node>& node) {
    return node ? node->GetComponent<Animator>() : nullptr;
}

// A missing button or animator counts as not looping.
bool IsLooping(const Handle<Node>& button) {
    const auto animator = AnimatorOf(button);
    return animator && animator->CurrentState().IsName(kLoopState);
}

bool IsPlayingTutorial() {
    const auto tutorials = TutorialSystem::Get();
    return tutorials && tutorials->IsPlayingTutorial();
}

std::string ChapterName(const QuestMain_Data& row) {
    // Row 1 is the prologue and has its own text. Later chapters are numbered one below their ID,
    // so row 2 is shown as chapter 1.
    if (row.ID == 1) {
        return LocalString::Get("UIPopupQuestProlougeChapterName", LocalString::Get("UIPopupQuestPrologue"),
                                LocalString::Get(row.Title));
    }
    return LocalString::Get("UIPopupQuestMainChapterName", row.ID - 1, LocalString::Get(row.Title));
}

// The sub-quest's position in the chapter's list, or -1.
int IndexOf(const QuestInfos& quests, int questID) {
    for (size_t i = 0; i < quests.size(); ++i) {
        if (quests[i]->m_nID == questID) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

NEROVA_DESCRIBE(UIFieldMenuQuest,
                FIELDS(m_goMainQuestBtn, m_goDailyQuestBtn, m_goDailyOpenFXTemplate, m_goMainQuestBtnLock, m_goDim,
                       m_goMainQuestRewardableFX, m_goDailyQuestRewardableFX, m_goMainQuestRedPoint,
                       m_goDailyQuestRedPoint, m_goMainQuestSidebarOnOffBtn, m_goMenuSummonRedPoint,
                       m_goMenuDecoShopRedPoint, m_goExpeditionRedPoint, m_goEventPassRedPoint, m_goMainQuestNewPoint,
                       m_goDailyQuestNewPoint, m_goMenuSummonNewPoint, m_goMenuDecoShopNewPoint, m_goMainQuestRewardBtn,
                       m_goMainQuestNaviBtn, m_goExpeditionLock, m_goExpeditionOpenFXParent, m_goExpeditionOpenFXs,
                       m_txtMainQuestProgress, m_txtMainQuestChapterName, m_txtMainQuestChapterDesc,
                       m_txtDailyQuestProgress, m_imgMainQuestGauge, m_imgMainQuestIcon, m_imgDailyQuestGauge,
                       m_imgDailyQuestIcon, m_fQuestOpenAlarmHideDelayTime, m_animQuestBtn, m_animExpeditionBtnUnlock),
                METHODS(OnClickMainQuestBtn, OnClickMainQuestOnOffBtn, OnClickMainQuestRewardBtn,
                        OnClickBtnMainQuestNavi, OnClickDailyQuestBtn, OnClickEventQuestBtn, OnClickBtnTriggerEvent,
                        OnClickDim, OnEvent_QuestChapterOpenDialogStart, OnEvent_QuestLockEffectStrat));
NEROVA_COMPONENT(UIFieldMenuQuest);

// The menu that belongs to the current field page, or null while the page or its panel does not
// exist. Callers have to check the result.
Handle<UIFieldMenuQuest> UIFieldMenuQuest::Get() {
    const auto page = UIFieldRootPageWindow::GetInstance();
    const auto panel = page ? page->GetGlobalPanel() : nullptr;
    return panel ? panel->m_cUIFieldMenuQuest : nullptr;
}

// Takes what is available at this moment. A handle that comes back empty here is not an error,
// since FetchMissing asks for it again before use.
void UIFieldMenuQuest::_OnAwake() {
    m_cUserInfo = UserDB();
    m_cUserAccountSystem = UserAccountSys();
    m_cQuestSystem = QuestSystem::Get();
    m_cQuestSystemEvent = QuestSystem::Events();
    m_cNotiPointSystem = NotiPointSystem::Get();
    m_cNotiPointSystemEvent = Framework::GetEvent<NotiPointSystem::Event>();
    m_cMainQuestTable = Framework::GetTable<QuestMain_Table>();
    m_cDailyQuestTable = Framework::GetTable<QuestDaily_Table>();
    m_cSubQuestTable = Framework::GetTable<Quest_Table>();
}

// Fills only the empty handles, so calling it repeatedly keeps those already held. Code that uses
// a cached handle directly must have passed through here, either by itself or through UserQuests,
// IsRed or IsNew.
void UIFieldMenuQuest::FetchMissing() {
    if (!m_cUserInfo) m_cUserInfo = UserDB();
    if (!m_cUserAccountSystem) m_cUserAccountSystem = UserAccountSys();
    if (!m_cQuestSystem) m_cQuestSystem = QuestSystem::Get();
    if (!m_cQuestSystemEvent) m_cQuestSystemEvent = QuestSystem::Events();
    if (!m_cNotiPointSystem) m_cNotiPointSystem = NotiPointSystem::Get();
    if (!m_cNotiPointSystemEvent) m_cNotiPointSystemEvent = Framework::GetEvent<NotiPointSystem::Event>();
    if (!m_cMainQuestTable) m_cMainQuestTable = Framework::RequireTable<QuestMain_Table>();
    if (!m_cDailyQuestTable) m_cDailyQuestTable = Framework::RequireTable<QuestDaily_Table>();
    if (!m_cSubQuestTable) m_cSubQuestTable = Framework::RequireTable<Quest_Table>();
}

bool UIFieldMenuQuest::IsRed(Red point) {
    FetchMissing();
    // Without the mark system no point is lit.
    return m_cNotiPointSystem && m_cNotiPointSystem->IsOnNotiRedPoint(point);
}

bool UIFieldMenuQuest::IsNew(New point) {
    FetchMissing();
    return m_cNotiPointSystem && m_cNotiPointSystem->IsOnNotiNewPoint(point);
}

// The refetch also readies the tables and the quest system for the caller. The user database
// itself is used unchecked, so it must exist by now.
Ref<QuestDataModel> UIFieldMenuQuest::UserQuests() {
    FetchMissing();
    return m_cUserInfo->questModel;
}

void UIFieldMenuQuest::_OnEnable() {
    // Clears a dim layer left over from an unlock effect that was cut short when the menu was
    // disabled.
    Toggle(m_goDim, false);
    UpdateMenuBtn();
    UpdateExpeditionBtn();
    UpdateEventPassBtn();
}

void UIFieldMenuQuest::_OnStart() {
    _AddEventListener();
}

// Every Add here has its Remove in _OnRemoveEventListener, and the two lists must be changed
// together. The fetch comes first because a source that is still empty is skipped, and its events
// would then not reach this menu.
void UIFieldMenuQuest::_OnAddEventListener() {
    FetchMissing();
    m_Replies.Listen(this, &UIFieldMenuQuest::OnEventNet_Result);
    if (const auto& quests = m_cQuestSystemEvent) {
        quests->Event_QuestList.Add(this, &UIFieldMenuQuest::OnEvent_QuestList);
        quests->Event_OpenMainQuest.Add(this, &UIFieldMenuQuest::OnEvent_OpenMainQuest);
        quests->Event_DailyQuestListUpdate.Add(this, &UIFieldMenuQuest::OnEvent_QuestUpdate);
        quests->Event_QuestReward.Add(this, &UIFieldMenuQuest::OnEvent_QuestReward);
        quests->Event_QuestRewardTotal.Add(this, &UIFieldMenuQuest::OnEvent_QuestRewardTotal);
        quests->Event_ExpeditionOpen.Add(this, &UIFieldMenuQuest::OnEvent_ExpeditionOpenEffectStart);
    }
    if (const auto& marks = m_cNotiPointSystemEvent) {
        marks->Event_NotiRedPoint.Add(this, &UIFieldMenuQuest::OnEvent_NotiRedPoint);
        marks->Event_NotiFishNewPoint.Add(this, &UIFieldMenuQuest::OnEvent_NotiFishNewPoint);
        marks->Event_NotiRecipeNewPoint.Add(this, &UIFieldMenuQuest::OnEvent_NotiRecipeNewPoint);
    }
    if (const auto bus = UIEvents()) {
        bus->Event_MainQuestOpenEffectStart.Add(this, &UIFieldMenuQuest::OnEvent_MainQuestOpenEffectStart);
    }
}

// Uses the event handles as they are held, without fetching, so the handlers are removed from the
// same objects they were added to.
void UIFieldMenuQuest::_OnRemoveEventListener() {
    m_Replies.StopAll();
    if (const auto& quests = m_cQuestSystemEvent) {
        quests->Event_QuestList.Remove(this, &UIFieldMenuQuest::OnEvent_QuestList);
        quests->Event_OpenMainQuest.Remove(this, &UIFieldMenuQuest::OnEvent_OpenMainQuest);
        quests->Event_DailyQuestListUpdate.Remove(this, &UIFieldMenuQuest::OnEvent_QuestUpdate);
        quests->Event_QuestReward.Remove(this, &UIFieldMenuQuest::OnEvent_QuestReward);
        quests->Event_QuestRewardTotal.Remove(this, &UIFieldMenuQuest::OnEvent_QuestRewardTotal);
        quests->Event_ExpeditionOpen.Remove(this, &UIFieldMenuQuest::OnEvent_ExpeditionOpenEffectStart);
    }
    if (const auto& marks = m_cNotiPointSystemEvent) {
        marks->Event_NotiRedPoint.Remove(this, &UIFieldMenuQuest::OnEvent_NotiRedPoint);
        marks->Event_NotiFishNewPoint.Remove(this, &UIFieldMenuQuest::OnEvent_NotiFishNewPoint);
        marks->Event_NotiRecipeNewPoint.Remove(this, &UIFieldMenuQuest::OnEvent_NotiRecipeNewPoint);
    }
    if (const auto bus = UIEvents()) {
        bus->Event_MainQuestOpenEffectStart.Remove(this, &UIFieldMenuQuest::OnEvent_MainQuestOpenEffectStart);
    }
}

// True when the current chapter has no successor and its chapter reward is taken. A chapter
// missing from the table counts as not done.
bool UIFieldMenuQuest::IsEveryMainQuestDone() {
    const auto chapter = UserQuests()->m_cMainQuestInfo->m_cChapterInfo;
    const auto row = m_cMainQuestTable->GetData(chapter->m_nID);
    return row && row->Next_ID == 0 && chapter->m_byReward == 1;
}

void UIFieldMenuQuest::UpdateQuestButtons() {
    UpdateMainQuestBtnState();
    UpdateDailyBtnState();
}

// Draws one of three states: locked or finished, all quests rewarded with the chapter reward left,
// or one quest in progress. Everything is read again on each call, so any event may trigger it.
void UIFieldMenuQuest::UpdateMainQuestBtnState() {
    const auto quests = UserQuests();
    const auto& main = *quests->m_cMainQuestInfo;
    const auto chapter = main.m_cChapterInfo;
    const auto row = m_cMainQuestTable->GetData(chapter->m_nID);
    const bool isDone = IsEveryMainQuestDone();
    // Having no chapter, having no table row and having finished everything share one path,
    // because none of them has an objective to show. Past this test row is known to be set.
    const bool isLocked = chapter->m_nID == 0 || !row || isDone;

    Toggle(m_goMainQuestBtnLock, isLocked);
    // A text that is not assigned yields an empty node, which Toggle skips.
    for (const auto& node : {m_txtMainQuestProgress ? m_txtMainQuestProgress->GetNode() : Handle<Node>{},
                             m_txtMainQuestChapterName ? m_txtMainQuestChapterName->GetNode() : Handle<Node>{},
                             m_txtMainQuestChapterDesc ? m_txtMainQuestChapterDesc->GetNode() : Handle<Node>{},
                             m_goMainQuestSidebarOnOffBtn}) {
        Toggle(node, !isLocked);
    }
    // Both start hidden and at most one is shown again below. The early return for the locked
    // state relies on this.
    Toggle(m_goMainQuestRewardBtn, false);
    Toggle(m_goMainQuestNaviBtn, false);

    if (isLocked) {
        Toggle(m_goMainQuestRewardableFX, false);
        Toggle(m_goMainQuestRedPoint, false);
        Toggle(m_goMainQuestNewPoint, false);
        // A finished player is not locked out, so the lock turned on above is taken off while the
        // texts stay hidden.
        if (isDone) Toggle(m_goMainQuestBtnLock, false);
        return;
    }

    const int curID = quests->GetCurSubQuestID(Chapter::Main);
    // An ID of 0 means there is no current quest; unless every quest is rewarded, the objective
    // then stays empty.
    const auto subQuest = curID != 0 ? m_cSubQuestTable->GetData(curID) : nullptr;
    const auto record = main.GetSubQuestInfo(curID);
    const int rewarded = main.RewardedCount();
    const int total = static_cast<int>(main.m_lstSubQuestInfos.size());

    std::string objective;
    std::string progress;
    bool isClaimable = false;
    // Every quest of the chapter is rewarded, so the chapter's own description and reward take
    // over. The button depends on the reward still being open, while the swing also needs full
    // progress and the red point.
    if (rewarded == total) {
        objective = LocalString::Get(row->Desc);
        Toggle(m_goMainQuestRewardBtn, chapter->m_byReward == 0);
        isClaimable = quests->GetSubQuestProgress(QUEST_MAIN) >= 1 && IsRed(Red::RewardableMainQuest);
    } else if (subQuest && record) {
        const auto arguments = QuestSystem::GetQuestDescByQuestObjectType(
            subQuest->Object_Type, subQuest->Object_Type_ID, subQuest->Object_Count, true);
        objective = QuestSystem::QuestText(subQuest->Title, arguments);
        // The shown count is capped at the target: 12 collected of 10 gives 10 and 10.
        progress = LocalString::Get("UiPopupQuestProcess", std::min(record->m_nGetCount, subQuest->Object_Count),
                                    subQuest->Object_Count);
        const bool isComplete = record->m_nGetCount >= subQuest->Object_Count;
        Toggle(m_goMainQuestRewardBtn, isComplete);
        // The guide button is offered only while the quest is unfinished and its row allows a
        // link, so it never stands beside the reward button.
        Toggle(m_goMainQuestNaviBtn, !isComplete && subQuest->Quest_Link_Show == 1);
        isClaimable = isComplete && IsRed(Red::RewardableMainQuest);
    }

    SetText(m_txtMainQuestProgress, LocalString::Get("UiPopupFishRecipePieceRate", PercentOf(rewarded, total)));
    SetText(m_txtMainQuestChapterName, ChapterName(*row));
    SetText(m_txtMainQuestChapterDesc, progress.empty() ? objective : objective + " " + progress);
    // The gauge takes the exact share, so 1 of 3 fills a third while the text says 34. The test
    // for total keeps an empty chapter from dividing by zero.
    Fill(m_imgMainQuestGauge, total > 0 ? static_cast<float>(rewarded) / static_cast<float>(total) : 0);
    if (m_imgMainQuestIcon) m_imgMainQuestIcon->SetSprite(GUI::GetIconSprite(row->Icon));

    if (isClaimable) {
        // While the loop state plays, the swing, effect and red point are left alone, so frequent
        // redraws do not restart the animation.
        if (!IsLooping(m_goMainQuestBtn)) {
            Trigger(AnimatorOf(m_goMainQuestBtn), "Swing");
            Toggle(m_goMainQuestRewardableFX, true);
            Toggle(m_goMainQuestRedPoint, true);
        }
    } else {
        Trigger(AnimatorOf(m_goMainQuestBtn), "Default");
        Toggle(m_goMainQuestRewardableFX, false);
        Toggle(m_goMainQuestRedPoint, false);
    }
    Toggle(m_goMainQuestNewPoint, IsNew(New::NewMainQuest));
}

void UIFieldMenuQuest::UpdateDailyBtnState() {
    // Past its renewal time the held set is the old day's: the server has drawn a new one with nothing claimed, which
    // the button's tap fetches. Until then every redraw shows the new set, not the old one's progress or red dot.
    if (IsDailyRenewalDue()) {
        DrawRenewedDailyBtn();
        // Only a button still in its loop is sent back to rest; any other animation goes on
        // undisturbed.
        if (IsLooping(m_goDailyQuestBtn)) Trigger(AnimatorOf(m_goDailyQuestBtn), "Default");
        Toggle(m_goDailyQuestNewPoint, IsNew(New::NewDailyQuest));
        return;
    }
    const auto& daily = *UserQuests()->m_cDailyQuestInfo;
    const int total = static_cast<int>(daily.m_lstSubQuestInfos.size());
    // A day without quests, or one whose bonus is taken, hides the whole button with its marks.
    // Returning here also guarantees a total of at least 1 for the division below.
    if (total < 1 || daily.m_cChapterInfo->m_byReward == 1) {
        Toggle(m_goDailyQuestBtn, false);
        Toggle(m_goDailyQuestRewardableFX, false);
        Toggle(m_goDailyQuestRedPoint, false);
        Toggle(m_goDailyQuestNewPoint, false);
        return;
    }
    Toggle(m_goDailyQuestBtn, true);
    const int rewarded = daily.RewardedCount();
    SetText(m_txtDailyQuestProgress, std::to_string(PercentOf(rewarded, total)) + "%");
    Fill(m_imgDailyQuestGauge, static_cast<float>(rewarded) / static_cast<float>(total));
    // For the daily button the red point alone decides on the swing; the main quest button also
    // checks the quest's own count.
    const bool isRed = IsRed(Red::RewardableDailyQuest);
    if (isRed) {
        if (!IsLooping(m_goDailyQuestBtn)) {
            Trigger(AnimatorOf(m_goDailyQuestBtn), "Swing");
            Toggle(m_goDailyQuestRewardableFX, true);
        }
    } else {
        Trigger(AnimatorOf(m_goDailyQuestBtn), "Default");
        Toggle(m_goDailyQuestRewardableFX, false);
    }
    Toggle(m_goDailyQuestRedPoint, isRed);
    Toggle(m_goDailyQuestNewPoint, IsNew(New::NewDailyQuest));
    const int dailyID = daily.m_cChapterInfo->m_nID;
    if (const auto row = m_cDailyQuestTable->GetData(dailyID)) {
        if (m_imgDailyQuestIcon) m_imgDailyQuestIcon->SetSprite(GUI::GetIconSprite(row->Icon));
    } else {
        // Only the icon depends on this row, so the rest of the button is already drawn when it is
        // missing.
        Logger::Error("cant find data in QuestDaily TABLE : ID - {0}", dailyID);
    }
}

void UIFieldMenuQuest::UpdateMenuBtn() {
    Toggle(m_goMenuSummonNewPoint, IsNew(New::NewFishType));
    Toggle(m_goMenuSummonRedPoint, IsRed(Red::FishFamilyReward));
    Toggle(m_goMenuDecoShopNewPoint, IsNew(New::UnLockDecoBuy));
    Toggle(m_goMenuDecoShopRedPoint, false);
}

void UIFieldMenuQuest::UpdateExpeditionBtn() {
    Toggle(m_goExpeditionRedPoint, IsRed(Red::CompleteExpedition));
    if (m_animExpeditionBtnUnlock) {
        // The unlock animator is switched off on every redraw; OnEvent_ExpeditionOpenEffectStart
        // turns it on for its effect.
        m_animExpeditionBtnUnlock->SetEnabled(false);
    } else {
        Logger::Error("Cant find ExpeditionLock Anmator");
    }
    FetchMissing();
    // Without an account system the expedition is shown as locked.
    Toggle(m_goExpeditionLock, !(m_cUserAccountSystem && m_cUserAccountSystem->IsExpeditionOpen()));
}

void UIFieldMenuQuest::UpdateEventPassBtn() {
    Toggle(m_goEventPassRedPoint, IsRed(Red::EventPass));
}

void UIFieldMenuQuest::MainQuestSideInfoOn() {
    // With every chapter finished there is nothing to list, so the side panel is not opened.
    if (!IsEveryMainQuestDone()) Trigger(m_animQuestBtn, "ChapOn");
}

void UIFieldMenuQuest::MainQuestSideInfoOff() {
    Trigger(m_animQuestBtn, "ChapOff");
}

void UIFieldMenuQuest::OnClickMainQuestOnOffBtn() {
    if (IsEveryMainQuestDone() || !m_goMainQuestBtn) return;
    const auto on = m_goMainQuestBtn->Find(kOnOffPath);
    // The icon's visibility serves as the toggle's state: showing means the tap opens the panel,
    // hidden or not found means it closes it. An inactive parent also counts as hidden.
    if (on && on->IsActiveInHierarchy()) {
        MainQuestSideInfoOn();
    } else {
        MainQuestSideInfoOff();
    }
}

void UIFieldMenuQuest::OnClickMainQuestBtn() {
    const auto chapter = UserQuests()->m_cMainQuestInfo->m_cChapterInfo;
    // The window is not opened for a chapter that has no table row, such as before the first one
    // has begun.
    if (!m_cMainQuestTable->GetData(chapter->m_nID)) return;
    ShowWindow("UIQuestManageWindow", {static_cast<int>(Chapter::Main)});
}

// Claims the chapter reward once all quests are rewarded, otherwise the reward of the current
// quest. In both cases the storage check comes before the request, and a failed check ends the
// tap.
void UIFieldMenuQuest::OnClickMainQuestRewardBtn() {
    const auto quests = UserQuests();
    const auto& main = *quests->m_cMainQuestInfo;
    const auto& system = m_cQuestSystem;
    if (!system) return;
    if (main.RewardedCount() == static_cast<int>(main.m_lstSubQuestInfos.size())) {
        const auto row = m_cMainQuestTable->GetData(main.m_cChapterInfo->m_nID);
        if (!row || !HasStorageForRewards(row->Reward_Item_IDs, row->Reward_Item_Counts)) return;
        // The cast drops the fraction, so a progress of 0.9 counts as 0 and only a full 1 lets the
        // request through. The reward flag stops a chapter reward from being requested again.
        if (static_cast<int>(quests->GetSubQuestProgress(QUEST_MAIN)) > 0 && main.m_cChapterInfo->m_byReward == 0) {
            system->ReqQuestRewardTotal(QUEST_MAIN);
        }
        // Leaves even if nothing was sent, because with every quest rewarded there is no single
        // quest to claim below.
        return;
    }
    const int curID = quests->GetCurSubQuestID(Chapter::Main);
    const auto row = m_cSubQuestTable->GetData(curID);
    if (!row) {
        Logger::Error("cant find data in Quest TABLE : ID - {0}", curID);
        return;
    }
    if (!HasStorageForRewards(row->Reward_Item_IDs, row->Reward_Item_Counts)) return;
    const auto record = main.GetSubQuestInfo(curID);
    // Progress is compared again at the tap, so a button left from an earlier drawing does not
    // send a request for an unfinished quest.
    if (record && record->m_nGetCount >= row->Object_Count) {
        // The request takes the quest's position in the chapter's list, not its ID: with quests
        // 101, 102 and 103, claiming 102 sends 1.
        system->ReqQuestReward(QUEST_MAIN, IndexOf(main.m_lstSubQuestInfos, curID));
    }
}

void UIFieldMenuQuest::OnClickBtnMainQuestNavi() {
    const auto current = UserQuests()->GetCurQuestInfo(Chapter::Main);
    // Only an entry of type Sub is looked up in the quest table and can be navigated to.
    if (!current || current->m_eMainQuestType != eMainQuestType::Sub) return;
    if (const auto& system = m_cQuestSystem) system->GoToNavi(m_cSubQuestTable->GetData(current->m_nID));
}

void UIFieldMenuQuest::OnClickDailyQuestBtn() {
    FetchMissing();
    const auto& system = m_cQuestSystem;
    // When the renewal time has come, the tap asks for the new set and opens nothing yet;
    // OnEventNet_Result opens the window when the reply arrives. Opening it here would show the
    // old day's quests.
    if (system && system->GetDailyQuestUpdateRemainTime() < 1) {
        system->ReqQuestUpdate();
        return;
    }
    ShowWindow("UIQuestManageWindow", {static_cast<int>(Chapter::Daily)});
}

void UIFieldMenuQuest::OnEventNet_Result(const Ref<QuestUpdateRecvPacket>&) {
    // The quest system registered first, so the renewed set is already installed.
    ShowWindow("UIQuestManageWindow", {static_cast<int>(Chapter::Daily)});
}

// An update tick of 0 is not treated as due, so a daily set that has no renewal time yet does not
// pass for an expired one.
bool UIFieldMenuQuest::IsDailyRenewalDue() {
    const auto quests = UserQuests();
    const auto& system = m_cQuestSystem;
    return system && quests->m_cDailyQuestInfo->m_lUpdateTimeTick > 0 && system->GetDailyQuestUpdateRemainTime() < 1;
}

void UIFieldMenuQuest::DrawRenewedDailyBtn() {
    // A day whose bonus was taken hid the button; the renewed set needs it back, or nothing could fetch the set.
    Toggle(m_goDailyQuestBtn, true);
    Toggle(m_goDailyQuestRewardableFX, false);
    Toggle(m_goDailyQuestRedPoint, false);
    // Zero is written directly rather than counted, because the held data may still be the old
    // day's with its claimed quests.
    SetText(m_txtDailyQuestProgress, "0%");
    Fill(m_imgDailyQuestGauge, 0);
}

// Draws the button as a fresh day, plays its appearance and adds a copy of the opening effect
// under it.
void UIFieldMenuQuest::OnEvent_QuestUpdate() {
    DrawRenewedDailyBtn();
    Trigger(AnimatorOf(m_goDailyQuestBtn), "Appear");
    if (m_goDailyOpenFXTemplate && m_goDailyQuestBtn) Instantiate(m_goDailyOpenFXTemplate, m_goDailyQuestBtn);
}

void UIFieldMenuQuest::OnClickEventQuestBtn() {
    const auto passes = Framework::RequireTable<EventPassTable>();
    const auto pass = passes->GetCurrEventPassData();
    if (!pass) return;
    // A season that began during the game has no record yet, so its state is asked for as a stale one is.
    FetchMissing();
    const auto entry = m_cUserInfo->account->userEventPassData.Get(pass->id);
    // The window opens at once only while the record is still current. At the very tick of the
    // next update it already counts as stale, and the window waits for the requested data.
    if (entry && m_cUserInfo->environmentModel->Get_CurrTick() < entry->dailyNextUpdateTick) {
        ShowWindow("UIEventPassWindow");
        return;
    }
    if (const auto& system = m_cQuestSystem) system->ReqEventPassInfo({this, [] { ShowWindow("UIEventPassWindow"); }});
}

void UIFieldMenuQuest::OnClickBtnTriggerEvent() {
    FetchMissing();
    const auto record = m_cUserInfo->account->currTriggerBannerData;
    const auto table = Framework::RequireTable<TriggerBannerTable>();
    // No window opens without a pending banner record, nor when the table has no banner for its
    // condition and value.
    if (!record) return;
    if (const auto banner = table->GetBannerTriggerType(record->triggerConditionType, record->triggerValue)) {
        ShowWindow("UITrigerBannerPopup", {banner});
    }
}

void UIFieldMenuQuest::OnEvent_QuestList() {
    // Asks the UI bus for the opening effect first, then redraws both buttons from the new list.
    if (const auto bus = UIBus()) bus->myEvent->Send_Event_OnMainQuestOpenEffectStart();
    UpdateMainQuestBtnState();
    UpdateDailyBtnState();
}

void UIFieldMenuQuest::OnEvent_OpenMainQuest() {
    UpdateMainQuestBtnState();
    // Goes through Get, so the side panel opens on the page's current menu, and nothing happens
    // while there is none.
    if (const auto menu = Get()) menu->MainQuestSideInfoOn();
}

void UIFieldMenuQuest::OnEvent_QuestReward(int) {
    UpdateQuestButtons();
}

void UIFieldMenuQuest::OnEvent_QuestRewardTotal() {
    UpdateQuestButtons();
}

// The event does not say which point changed, so every button with a mark is redrawn.
void UIFieldMenuQuest::OnEvent_NotiRedPoint() {
    UpdateQuestButtons();
    UpdateMenuBtn();
    UpdateExpeditionBtn();
    UpdateEventPassBtn();
}

void UIFieldMenuQuest::OnEvent_NotiFishNewPoint() {
    UpdateMenuBtn();
}

// Chooses between the side panel and the unlock effect. A chapter in progress opens the panel.
// Chapter 3 with its reward taken and Next_ID 4 plays the effect, as does having no chapter yet
// with ID 0 and no reward taken. A claimed chapter with Next_ID 0 is the last one and closes the
// panel.
void UIFieldMenuQuest::OnEvent_MainQuestOpenEffectStart() {
    const auto chapter = UserQuests()->m_cMainQuestInfo->m_cChapterInfo;
    if (chapter->m_nID != 0 && chapter->m_byReward != 1) {
        // During a tutorial the panel stays as it is, and the unlock effect is skipped as well.
        if (!IsPlayingTutorial()) {
            if (const auto menu = Get()) menu->MainQuestSideInfoOn();
        }
        return;
    }
    if (chapter->m_byReward == 1) {
        const auto row = m_cMainQuestTable->GetData(chapter->m_nID);
        if (!row) {
            Logger::Error("cant find data in QuestMain TABLE : ID - {0}", chapter->m_nID);
            return;
        }
        if (row->Next_ID < 1) {
            MainQuestSideInfoOff();
            return;
        }
    }
    MainQuestOpenEffectStart();
}

// The dim raised here stays until OpenDialogAtEndOfFrame lowers it or the menu is enabled again.
// Both quest buttons are made visible before the trigger so the animation has something to show
// on.
void UIFieldMenuQuest::MainQuestOpenEffectStart() {
    Toggle(m_goDim, true);
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        page->SetMainUIBtnVisible(true, {Define_UI::eMainUIBtns::DailyQuest, Define_UI::eMainUIBtns::MainQuest});
    }
    Trigger(m_animQuestBtn, "UnLock");
    StartRoutine(HideUnlockLater(m_fQuestOpenAlarmHideDelayTime));
}

// Runs beside the caller, so the unlock notice hides itself after the delay without holding up
// anything else.
Routine UIFieldMenuQuest::HideUnlockLater(float delay) {
    co_await Seconds(delay);
    Trigger(m_animQuestBtn, "UnlockHide");
}

void UIFieldMenuQuest::OnEvent_QuestChapterOpenDialogStart() {
    StartRoutine(OpenDialogAtEndOfFrame());
}

Routine UIFieldMenuQuest::OpenDialogAtEndOfFrame() {
    // The dim is lifted and the dialog opened only after the current frame is finished.
    co_await EndOfFrame();
    Toggle(m_goDim, false);
    const auto tutorials = TutorialSystem::Get();
    // Until the scenario tutorial is complete, all main buttons are hidden behind the dialog.
    // Without a tutorial system they stay as they are.
    if (tutorials && !tutorials->IsCompleteScenarioTutorial()) {
        if (const auto page = UIFieldRootPageWindow::GetInstance()) {
            page->SetMainUIBtnVisible(false, {Define_UI::eMainUIBtns::All});
        }
    }
    ShowWindow("UIQuestDialog");
    PlaySound(kDialogSound);
}

void UIFieldMenuQuest::OnEvent_QuestLockEffectStrat() {
    PlaySound(kUnlockSound);
}

void UIFieldMenuQuest::OnEvent_ExpeditionOpenEffectStart() {
    if (m_animExpeditionBtnUnlock) {
        // UpdateExpeditionBtn leaves this animator disabled, so it is enabled before the trigger
        // is set.
        m_animExpeditionBtnUnlock->SetEnabled(true);
        m_animExpeditionBtnUnlock->SetTrigger("Unlock");
    } else {
        Logger::Error("Cant find ExpeditionLock Anmator");
    }
    // The lock goes even when the animator is missing, so the button does not look closed after
    // the expedition has opened.
    Toggle(m_goExpeditionLock, false);
    for (const auto& effect : m_goExpeditionOpenFXs) {
        // Empty entries are passed over, and without a parent node no effect is made; the sound
        // and the result window still follow.
        if (!effect || !m_goExpeditionOpenFXParent) continue;
        const auto copy = Instantiate(effect, m_goExpeditionOpenFXParent);
        if (!copy) continue;
        // Each burst goes once its particles have run their course.
        const auto particles = copy->GetComponentInChildren<ParticleSystem>(true);
        // The lifetime is the particle system's duration, or two seconds if the copy has none. The
        // copy is tested again at that time because it may be gone before the delay ends.
        CallLater(particles ? particles->duration : kExpeditionEffectSeconds, {this, [copy] {
                                                                                   if (copy) copy->Destroy();
                                                                               }});
    }
    PlaySound(kExpeditionOpenSound);
    ShowWindow("UIExpandResultWindow",
               {LocalString::Get("UiPopupExpeditionOpenTitle"), LocalString::Get("UiPopupExpeditionOpenDesc"), true});
}

}  // namespace Game
