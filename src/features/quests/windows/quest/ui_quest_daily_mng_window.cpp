/*
 * Draws the daily set from the user's quest model and the quest tables, and turns taps into a
 * selection or a reward request. Enabling the tab runs UpdateUI, which gives each slot the id of
 * the record at its position and restarts the countdown, and then selects the first slot. A tapped
 * slot calls back to its owner, which fills the detail panel and moves the selection mark. The
 * quest records are only read here, so after a reward event the tab simply redraws itself from
 * them.
 */
#include "features/quests/windows/quest/ui_quest_daily_mng_window.h"

#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/windows/quest/quest_window_widgets.h"
#include "features/quests/windows/quest/ui_quest_detail_info.h"
#include "features/quests/windows/quest/ui_quest_manage_window.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "mainscreen/info_popup_category.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Quest.pb.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

using QuestWindowWidgets::Fill;
using QuestWindowWidgets::Quests;
using QuestWindowWidgets::SetText;
using QuestWindowWidgets::ShowOf;
using QuestWindowWidgets::Toggle;

using CommonLib::Protocol::QUEST_DAILY;

// Remaining times come in ticks of 100 ns, so ten million of them make a second.
constexpr int64_t kTicksPerSecond = 10'000'000;
// Must match the state name in the slot's animator letter for letter, odd spelling included.
constexpr const char* kLoopState = "ActiveTweenAnimRoop";

// There is one new mark for all dailies, so the tab and its unlocked slots show it together.
// Without a notification system nothing counts as new.
bool IsNewDaily() {
    const auto marks = NotiPointSystem::Get();
    return marks && marks->IsOnNotiNewPoint(Define_UI::eNotiNewPoint::NewDailyQuest);
}

// Drops the part of a second and pads minutes and seconds, but not hours: 37,230,000,000 ticks are
// 3723 seconds and give 1, 02 and 03. Hours are not wrapped at 24.
std::string RefreshText(int64_t remainTicks) {
    const int64_t seconds = remainTicks / kTicksPerSecond;
    const auto twoDigits = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return LocalString::Get("UiPopupQuestDailyRefresh", std::to_string(seconds / 3600), twoDigits(seconds / 60 % 60),
                            twoDigits(seconds % 60));
}

// A share as a whole percentage, rounded up in integers so that 3 of 5 reads 60.
int PercentOf(int part, int whole) {
    // For 1 of 3 this is (100 + 2) / 3 = 34. An empty set reads 0 instead of dividing by zero.
    return whole > 0 ? (part * 100 + whole - 1) / whole : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A slot

NEROVA_DESCRIBE(UIDailySubQuestItem,
                FIELDS(m_txtDesc, m_txtComplete, m_imgQuestIcon, m_imgGaugeProgress, m_goLock, m_goSelected,
                       m_goEnableRewardFX, m_goRedPoint, m_goNewPoint, m_animEnableReward, m_cOwner),
                METHODS(OnClickSlot));
NEROVA_COMPONENT(UIDailySubQuestItem);

// The id finds the record, while the index is the slot's place in the set, which a reward request
// sends later. The tab calls this on every redraw, so a slot may change its quest.
void UIDailySubQuestItem::Initialize(int index, int subQuestID) {
    m_nIdx = index;
    m_nSubQuestID = subQuestID;
    UpdateUI();
}

// The tab sets the owner in its own UpdateUI; a tap before that does nothing.
void UIDailySubQuestItem::OnClickSlot() {
    if (m_cOwner) m_cOwner->OnClickSubQuestBtn(Handle<UIDailySubQuestItem>(this));
}

// Hides the effect only until the next UpdateUI, which shows it again if the reward can still be
// claimed.
void UIDailySubQuestItem::SetEffectOFF() {
    Toggle(m_goEnableRewardFXClone, false);
}

// Picks one of four looks: locked when the user has no record of the quest, complete when the
// reward is taken, claimable when the target is met, and otherwise in progress. A claimed quest is
// never claimable again, since isClaimable is only set in the branch for unclaimed ones.
void UIDailySubQuestItem::UpdateUI() {
    const auto record = Quests()->GetSubQuestInfo(QUEST_DAILY, m_nSubQuestID);
    if (!record) {
        Toggle(m_goLock, true);
        SetText(m_txtDesc, LocalString::Get("UiQuestDailyLock"));
        Fill(m_imgGaugeProgress, 0);
        ShowOf(m_txtDesc, true);
        ShowOf(m_txtComplete, false);
        Toggle(m_goRedPoint, false);
        Toggle(m_goNewPoint, false);
        return;
    }
    const auto row = Framework::GetTable<Quest_Table>()->GetData(m_nSubQuestID);
    if (!row) {
        Logger::Error("cant find data in Quest TABLE : ID - {0}", m_nSubQuestID);
        return;
    }
    Toggle(m_goLock, false);
    const bool isRewarded = record->m_byReward == 1;
    ShowOf(m_txtDesc, !isRewarded);
    ShowOf(m_txtComplete, isRewarded);
    bool isClaimable = false;
    if (isRewarded) {
        Fill(m_imgGaugeProgress, 1);
    } else {
        const auto arguments = QuestSystem::GetQuestDescByQuestObjectType(record->m_eQuestType, row->Object_Type_ID,
                                                                          row->Object_Count, false);
        SetText(m_txtDesc, QuestSystem::QuestText(row->Title, arguments));
        // The count may run past the target, so the gauge is capped: 7 of 5 would otherwise fill
        // to 1.4.
        if (row->Object_Count > 0) {
            Fill(m_imgGaugeProgress,
                 std::min(1.0f, static_cast<float>(record->m_nGetCount) / static_cast<float>(row->Object_Count)));
            isClaimable = record->m_nGetCount >= row->Object_Count;
        } else {
            // A quest without a target count is met by a single hit, and its gauge is either empty
            // or full.
            isClaimable = record->m_nGetCount >= 1;
            Fill(m_imgGaugeProgress, isClaimable ? 1 : 0);
        }
    }
    if (isClaimable) {
        if (m_animEnableReward) {
            m_animEnableReward->speed = 1;
            m_animEnableReward->Play(kLoopState, 0);
        }
        // The effect is copied from its template once, under the animator's node, and kept. Later
        // redraws only switch the copy on and off, so effects do not pile up.
        if (!m_goEnableRewardFXClone && m_goEnableRewardFX && m_animEnableReward) {
            m_goEnableRewardFXClone = Instantiate(m_goEnableRewardFX, m_animEnableReward->GetNode());
        }
        Toggle(m_goEnableRewardFXClone, true);
    } else {
        // Leaves the claimable loop by playing the controller's first state. The check for an
        // empty list matters, as front() on one is undefined.
        if (m_animEnableReward && m_animEnableReward->Controller() &&
            !m_animEnableReward->Controller()->states.empty()) {
            m_animEnableReward->Play(m_animEnableReward->Controller()->states.front().name, 0);
        }
        Toggle(m_goEnableRewardFXClone, false);
    }
    if (m_imgQuestIcon) m_imgQuestIcon->SetSprite(GUI::GetIconSprite(row->Icon));
    Toggle(m_goRedPoint, isClaimable);
    Toggle(m_goNewPoint, IsNewDaily());
}

// ---------------------------------------------------------------------------------------------------------------
// The tab

NEROVA_DESCRIBE(UIQuestDailyMngWindow,
                FIELDS(m_lstUIDailySubQuestItem, m_txtRefreshTime, m_txtQuestProgress, m_txtQuestChapterTitle,
                       m_arrTxtQuestRewardCnt, m_imgQuestProgressGauge, m_imgQuestIcon, m_arrImgRewardItemIcon,
                       m_goRewardBtnDiableCover, m_goRedPoint, m_goNewPoint, m_goScrollContent, m_cQuestDetailInfo),
                METHODS(OnClickChapterRewardGetBtn, OnClickReward_00, OnClickReward_01));
NEROVA_COMPONENT(UIQuestDailyMngWindow);

void UIQuestDailyMngWindow::_OnAwake() {
    m_cQuestSystem = QuestSystem::Get();
    if (const auto user = UserDB()) m_cQuestInfo = user->questModel;
}

// A failed fetch is not remembered: while the handle is empty, each call asks again.
const Handle<QuestSystem>& UIQuestDailyMngWindow::QuestSys() {
    if (!m_cQuestSystem) m_cQuestSystem = QuestSystem::Get();
    return m_cQuestSystem;
}

// Once found, the same model is kept for the life of the tab.
Ref<QuestDataModel> UIQuestDailyMngWindow::UserQuests() {
    if (!m_cQuestInfo) m_cQuestInfo = Quests();
    return m_cQuestInfo;
}

void UIQuestDailyMngWindow::_OnStart() {
    _AddEventListener();
}

void UIQuestDailyMngWindow::_OnAddEventListener() {
    if (const auto events = QuestSystem::Events()) {
        events->Event_QuestReward.Add(this, &UIQuestDailyMngWindow::OnEvent_QuestReward);
    }
}

void UIQuestDailyMngWindow::_OnRemoveEventListener() {
    if (const auto events = QuestSystem::Events()) {
        events->Event_QuestReward.Remove(this, &UIQuestDailyMngWindow::OnEvent_QuestReward);
    }
}

// The redraw has to come first: it hands out the slot ids, and OnClickSubQuestBtn ignores a slot
// whose id is still 0.
void UIQuestDailyMngWindow::_OnEnable() {
    UpdateUI();
    if (!m_lstUIDailySubQuestItem.empty()) OnClickSubQuestBtn(m_lstUIDailySubQuestItem.front());
}

// A hidden tab needs no countdown; the redraw in _OnEnable starts it again.
void UIQuestDailyMngWindow::_OnDisable() {
    m_Timer.Stop();
}

void UIQuestDailyMngWindow::UpdateUI() {
    const auto quests = UserQuests();
    const auto& daily = *quests->m_cDailyQuestInfo;
    const auto& subs = daily.m_lstSubQuestInfos;
    for (size_t i = 0; i < m_lstUIDailySubQuestItem.size(); ++i) {
        const auto& slot = m_lstUIDailySubQuestItem[i];
        if (!slot) continue;
        slot->m_cOwner = Handle<UIQuestDailyMngWindow>(this);
        // Slots beyond the end of the set get id 0, which also makes them deaf to taps. Records
        // beyond the last slot are not drawn.
        slot->Initialize(static_cast<int>(i), i < subs.size() ? subs[i]->m_nID : 0);
    }
    const int total = static_cast<int>(subs.size());
    const int rewarded = daily.RewardedCount();
    // Progress counts rewards taken, not quests finished. With 2 of 5 taken the gauge stands at
    // 0.4 and the text reads 40.
    Fill(m_imgQuestProgressGauge, total > 0 ? static_cast<float>(rewarded) / static_cast<float>(total) : 0);
    SetText(m_txtQuestProgress, LocalString::Get("UiPopupQuestMainProcess", PercentOf(rewarded, total)));
    const bool isRewardable = quests->IsRewardableChapterQuest(QUEST_DAILY);
    Toggle(m_goRewardBtnDiableCover, !isRewardable);
    Toggle(m_goRedPoint, isRewardable);
    Toggle(m_goNewPoint, IsNewDaily());

    const int dailyID = daily.m_cChapterInfo->m_nID;
    const auto row = Framework::GetTable<QuestDaily_Table>()->GetData(dailyID);
    if (!row) {
        Logger::Error("cant find data in QuestDaily TABLE : ID - {0}", dailyID);
        return;
    }
    SetText(m_txtQuestChapterTitle, LocalString::Get(row->Title));
    for (size_t i = 0; i < m_arrTxtQuestRewardCnt.size(); ++i) {
        // Texts without a reward are blanked so that no count from an earlier set stays behind.
        SetText(m_arrTxtQuestRewardCnt[i],
                i < row->Reward_Item_Counts.size() ? RewardCountText(row->Reward_Item_Counts[i]) : std::string());
    }
    const auto items = Framework::GetTable<Items_Table>();
    for (size_t i = 0; i < m_arrImgRewardItemIcon.size(); ++i) {
        const auto& icon = m_arrImgRewardItemIcon[i];
        if (!icon) continue;
        // The icon's parent is the whole reward box, so an unused reward hides its frame as well.
        const auto slot = icon->GetNode()->Parent();
        if (i >= row->Reward_Item_IDs.size()) {
            Toggle(slot, false);
            continue;
        }
        const auto item = items->GetData(row->Reward_Item_IDs[i]);
        if (!item) {
            Logger::Error("cant find data in Item TABLE : ID - {0}", row->Reward_Item_IDs[i]);
            continue;
        }
        Toggle(slot, true);
        icon->SetSprite(GUI::GetIconSprite(item->iconID));
    }
    if (m_imgQuestIcon) m_imgQuestIcon->SetSprite(GUI::GetIconSprite(row->Icon));
    // The timer waits before its first tick; until then the label reads the time left now.
    if (const auto& system = QuestSys(); system && system->GetDailyQuestUpdateRemainTime() > 0) {
        SetText(m_txtRefreshTime, RefreshText(system->GetDailyQuestUpdateRemainTime()));
    }
    // Every redraw comes through here, so the old countdown is stopped first; otherwise several
    // would write to the same label.
    m_Timer.Stop();
    m_Timer = StartRoutine(QuestRefreshTimer(), "QuestRefreshTimer");
}

// Serves both a tap and the first selection in _OnEnable. A slot without an id or a record leaves
// the panel and the selection as they were.
void UIQuestDailyMngWindow::OnClickSubQuestBtn(const Handle<UIDailySubQuestItem>& slot) {
    if (!slot || slot->GetSubQuestID() == 0) return;
    const auto record = UserQuests()->GetSubQuestInfo(QUEST_DAILY, slot->GetSubQuestID());
    if (!record) return;
    if (m_cQuestDetailInfo) {
        m_cQuestDetailInfo->GetNode()->SetActive(true);
        // The panel's UpdateUI reads these three fields, so they are set before it runs. Despite
        // its name, m_nSubQuestId takes the slot's index, not the quest's id.
        m_cQuestDetailInfo->m_eQuestChapterType = QUEST_DAILY;
        m_cQuestDetailInfo->m_cQuestInfo = record;
        m_cQuestDetailInfo->m_nSubQuestId = slot->GetSubQuestIndex();
        m_cQuestDetailInfo->UpdateUI();
    }
    // Goes over all slots, so marking the new one also clears the previous one.
    for (const auto& each : m_lstUIDailySubQuestItem) {
        if (each) Toggle(each->m_goSelected, each->GetSubQuestID() == slot->GetSubQuestID());
    }
    if (m_cUIQuestMngWindow) m_cUIQuestMngWindow->ReSelect();
}

// The model is asked again at the tap instead of relying on the drawn cover, so a tap that comes
// too early gets an explanation and sends no request.
void UIQuestDailyMngWindow::OnClickChapterRewardGetBtn() {
    if (UserQuests()->IsRewardableChapterQuest(QUEST_DAILY)) {
        if (const auto& system = QuestSys()) system->ReqQuestRewardTotal(QUEST_DAILY);
        return;
    }
    if (const auto popups = SystemPopupManager::Inst()) {
        popups->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, "",
                                  LocalString::Get("UiPopupQuestDailyRewardError"));
    }
}

void UIQuestDailyMngWindow::ShowItemInfoPopup(int index) {
    const int dailyID = UserQuests()->m_cDailyQuestInfo->m_cChapterInfo->m_nID;
    const auto row = Framework::GetTable<QuestDaily_Table>()->GetData(dailyID);
    if (!row) {
        Logger::Error("cant find data in QuestDaily TABLE : ID - {0}", dailyID);
        return;
    }
    // The two reward buttons pass fixed indexes, so a set with a single reward must ignore the
    // second one.
    if (index < 0 || index >= std::ssize(row->Reward_Item_IDs)) return;
    ShowWindow("UIInfoPopupWindow", {static_cast<int>(InfoPopupCategory::Info_Item), row->Reward_Item_IDs[index]});
}

void UIQuestDailyMngWindow::SetEffectsOff() {
    for (const auto& slot : m_lstUIDailySubQuestItem) {
        if (slot) slot->SetEffectOFF();
    }
}

void UIQuestDailyMngWindow::ScrollToTop() {
    if (!m_goScrollContent) return;
    if (const auto rect = RectTransform::Of(m_goScrollContent)) {
        // Only the vertical offset is reset; the horizontal one is kept.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    }
}

// Rewrites the label every frame and ends by itself once no time is left or the quest system is
// missing. The last text then stays, and only another UpdateUI starts a new countdown.
Routine UIQuestDailyMngWindow::QuestRefreshTimer() {
    co_await Seconds(0.5f);
    while (true) {
        const auto& system = QuestSys();
        const int64_t remain = system ? system->RefreshRemainTime() : 0;
        if (remain <= 0) co_return;
        SetText(m_txtRefreshTime, RefreshText(remain));
        co_await NextFrame();
    }
}

// The id is not needed, because one claim also changes the set's progress and total reward, so
// everything is redrawn. A hidden tab can skip this, as _OnEnable redraws it.
void UIQuestDailyMngWindow::OnEvent_QuestReward(int) {
    if (GetNode()->IsActiveInHierarchy()) UpdateUI();
}

}  // namespace Game
