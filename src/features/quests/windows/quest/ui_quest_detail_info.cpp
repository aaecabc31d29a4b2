/*
 * Shows one quest in detail, either a main chapter or a single main or daily quest, and handles
 * its reward, item and go-to buttons. The caller sets the type, the record and the index and then
 * runs UpdateUI, whose Draw looks the record's id up in the chapter table to choose between the
 * two layouts. A claim is checked for storage and progress before a request goes to the quest
 * system, and the reward event redraws the panel. A timed hold can keep the reward button off, and
 * it outlasts the redraws that happen meanwhile.
 */
#include "features/quests/windows/quest/ui_quest_detail_info.h"

#include "data/account/user_account_system.h"
#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/windows/quest/quest_window_widgets.h"
#include "features/quests/windows/quest/ui_quest_daily_mng_window.h"
#include "features/quests/windows/quest/ui_quest_manage_window.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/std.h"
#include "mainscreen/info_popup_category.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Quest.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/tweens/kinet.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

using QuestWindowWidgets::Fill;
using QuestWindowWidgets::Quests;
using QuestWindowWidgets::SetText;
using QuestWindowWidgets::ShowOf;
using QuestWindowWidgets::Toggle;

using CommonLib::Protocol::QUEST_DAILY;
using CommonLib::Protocol::QUEST_MAIN;

// Id 1 is the prologue, so the numbering lags by one: id 2 reads as chapter 1.
std::string ChapterNumber(int chapterID) {
    return chapterID == 1 ? LocalString::Get("UIPopupQuestPrologue")
                          : LocalString::Get("UiPopupQuestMainChapter", chapterID - 1);
}

}  // namespace

// A count of zero leaves a bare x without a number.
std::string RewardCountText(int count) {
    return count == 0 ? "x" : "x" + STD::Thound_Format(count);
}

// Returns false at the first reward that does not fit. Ids up to 6 are passed over without a
// check, a reward without a matching count is checked with 0, and without an account system the
// answer is true.
bool HasStorageForRewards(const std::vector<int>& ids, const std::vector<int>& counts) {
    const auto accounts = UserAccountSys();
    if (!accounts) return true;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] <= 6) continue;
        if (!accounts->CheckStoreSpace(true, true, ids[i], i < counts.size() ? counts[i] : 0)) return false;
    }
    return true;
}

NEROVA_DESCRIBE(UIQuestDetailInfo,
                FIELDS(m_imgMainQuestIcon, m_imgDailyQuestIcon, m_imgMainQuestGaugeProgress, m_imgSubQuestGaugeProgress,
                       m_arrImgRewardIcon, m_txtProgress, m_txtChapterTitle, m_txtQuestTitle, m_txtQuestDesc,
                       m_arrTxtRewardCnt, m_txtRewardComplete, m_goMainQuestIconGroup, m_goDailyQuestIconGroup,
                       m_goRewardDisableBtnImg, m_goMainQuestLock, m_btnRewardBtn, m_btnNavi),
                METHODS(OnClickRewardBtn, OnClickReward_00, OnClickReward_01, OnClickBtnNavi));
NEROVA_COMPONENT(UIQuestDetailInfo);

void UIQuestDetailInfo::_OnAwake() {
    m_cQuestSystem = QuestSystem::Get();
    m_cQuestSystemEvent = QuestSystem::Events();
    m_cGameEntitySystem = Framework::GetGameSystem<GameEntitySystem>();
    m_cUIEventInteractiveSystem = UIBus();
    m_cUserInfo = UserDB();
}

// Like the two getters below, this asks again on each call until the object is there, for a panel
// that woke before the field's systems.
const Handle<QuestSystem>& UIQuestDetailInfo::QuestSys() {
    if (!m_cQuestSystem) m_cQuestSystem = QuestSystem::Get();
    return m_cQuestSystem;
}

const Ref<QuestSystem::Event>& UIQuestDetailInfo::QuestEvents() {
    if (!m_cQuestSystemEvent) m_cQuestSystemEvent = QuestSystem::Events();
    return m_cQuestSystemEvent;
}

const Handle<UIEventInteractiveSystem>& UIQuestDetailInfo::Bus() {
    if (!m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem = UIBus();
    return m_cUIEventInteractiveSystem;
}

// The model is read from the user database on each call, so a replaced model is picked up. The
// database itself has to exist by now, as it is not checked.
Ref<QuestDataModel> UIQuestDetailInfo::UserQuests() {
    if (!m_cUserInfo) m_cUserInfo = UserDB();
    return m_cUserInfo->questModel;
}

void UIQuestDetailInfo::_OnStart() {
    _AddEventListener();
}

void UIQuestDetailInfo::_OnAddEventListener() {
    if (const auto& events = QuestEvents())
        events->Event_QuestReward.Add(this, &UIQuestDetailInfo::OnEvent_QuestReward);
}

void UIQuestDetailInfo::_OnRemoveEventListener() {
    // Uses the stored member and not QuestEvents(): if it is still empty, nothing was registered
    // through it, and there is no point in fetching it just to remove a listener.
    if (m_cQuestSystemEvent)
        m_cQuestSystemEvent->Event_QuestReward.Remove(this, &UIQuestDetailInfo::OnEvent_QuestReward);
}

// The three values belong together. The index is the quest's place in its set and is what the
// reward request sends.
void UIQuestDetailInfo::Initialize(eReqQuestType type, const Ref<QuestInfo>& info, int subQuestIndex) {
    m_eQuestChapterType = type;
    m_cQuestInfo = info;
    m_nSubQuestId = subQuestIndex;
    UpdateUI();
}

// The button and its grey cover are switched as opposites here, but the drawing code may later put
// the cover on alone.
void UIQuestDetailInfo::SetEnableRewardBtn(bool isEnabled) {
    if (m_btnRewardBtn) m_btnRewardBtn->SetInteractable(isEnabled);
    Toggle(m_goRewardDisableBtnImg, !isEnabled);
}

void UIQuestDetailInfo::UpdateUI() {
    // Draw begins by freeing the button, so the hold has to be applied after it. Both conditions
    // below count: the flag is cleared while the routine is still finishing, and a routine that
    // was stopped early leaves the flag set.
    Draw();
    // The panel redraws itself on the same reward event after which the main tab starts the hold, so a redraw must
    // not free the button before the hold is over.
    if (m_isGetBtnHeld && m_ResetRoutine.IsRunning()) SetEnableRewardBtn(false);
}

void UIQuestDetailInfo::Draw() {
    SetEnableRewardBtn(true);
    // Chapters and single quests share one record type and the main type, so the id decides: if
    // the chapter table knows it, the panel shows a chapter. This relies on chapter ids and
    // main-quest ids not overlapping.
    const auto chapterRow = m_cQuestInfo && m_eQuestChapterType == QUEST_MAIN
                                ? Framework::GetTable<QuestMain_Table>()->GetData(m_cQuestInfo->m_nID)
                                : nullptr;
    if (!chapterRow) {
        // A quest of the current chapter is never locked, though a locked chapter may have been shown before it.
        if (m_eQuestChapterType == QUEST_MAIN) Toggle(m_goMainQuestLock, false);
        UpdateUI_SubQuest();
        return;
    }

    const auto quests = UserQuests();
    const auto& main = *quests->m_cMainQuestInfo;
    const auto current = main.m_cChapterInfo;
    Toggle(m_goMainQuestLock, false);
    Toggle(m_goMainQuestIconGroup, true);
    Toggle(m_goDailyQuestIconGroup, false);
    ShowOf(m_txtProgress, false);
    ShowOf(m_txtRewardComplete, false);
    ShowOf(m_txtChapterTitle, true);
    ShowOf(m_btnNavi, false);
    if (m_imgMainQuestIcon) m_imgMainQuestIcon->SetSprite(GUI::GetIconSprite(chapterRow->Icon));

    const int id = chapterRow->ID;
    // With chapter 4 current and unclaimed, 3 shows as complete, 5 as locked and 4 with its
    // progress. Once the reward of 4 is taken, 4 shows as complete too.
    if (id < current->m_nID || (id == current->m_nID && current->m_byReward == 1)) {
        ShowOf(m_btnRewardBtn, false);
        ShowOf(m_txtRewardComplete, true);
        Fill(m_imgMainQuestGaugeProgress, 1);
    } else if (id > current->m_nID) {
        // A chapter after the current one has not been played, so it stays locked even once the current chapter's
        // own reward is taken.
        Toggle(m_goMainQuestLock, true);
        ShowOf(m_btnRewardBtn, false);
        Fill(m_imgMainQuestGaugeProgress, 0);
    } else {
        const int rewarded = main.RewardedCount();
        const int total = static_cast<int>(main.m_lstSubQuestInfos.size());
        const float share = quests->GetSubQuestProgress(QUEST_MAIN);
        ShowOf(m_txtProgress, true);
        SetText(m_txtProgress, LocalString::Get("UiPopupQuestProcess", rewarded, total));
        Fill(m_imgMainQuestGaugeProgress, share);
        ShowOf(m_btnRewardBtn, true);
        ShowOf(m_txtRewardComplete, false);
        // The cast drops the fraction, so a share of 0.9 becomes 0 and keeps the cover on; only a
        // full share of 1 lifts it.
        Toggle(m_goRewardDisableBtnImg, static_cast<int>(share) < 1);
    }
    SetText(m_txtChapterTitle, ChapterNumber(id));
    SetText(m_txtQuestTitle, LocalString::Get(chapterRow->Title));
    SetText(m_txtQuestDesc, LocalString::Get(chapterRow->Desc));
    DrawRewards(chapterRow->Reward_Item_IDs, chapterRow->Reward_Item_Counts);
}

// Draws a single quest of either type. Without a record only the layout is switched, and the texts
// keep what they had.
void UIQuestDetailInfo::UpdateUI_SubQuest() {
    Toggle(m_goMainQuestIconGroup, false);
    Toggle(m_goDailyQuestIconGroup, true);
    ShowOf(m_txtChapterTitle, false);
    ShowOf(m_txtProgress, true);
    if (!m_cQuestInfo) return;
    const auto row = Framework::GetTable<Quest_Table>()->GetData(m_cQuestInfo->m_nID);
    if (!row) {
        Logger::Error("cant find data in Quest TABLE : ID - {0}", m_cQuestInfo->m_nID);
        return;
    }
    if (m_imgDailyQuestIcon) m_imgDailyQuestIcon->SetSprite(GUI::GetIconSprite(row->Icon));
    std::vector<std::string> arguments;
    // A quest with neither an object nor a count has nothing to put into its texts, so they are
    // formatted without arguments.
    if (row->Object_Type_ID != 0 || row->Object_Count != 0) {
        arguments = QuestSystem::GetQuestDescByQuestObjectType(m_cQuestInfo->m_eQuestType, row->Object_Type_ID,
                                                               row->Object_Count, false);
    }
    SetText(m_txtQuestTitle, QuestSystem::QuestText(row->Title, arguments));
    SetText(m_txtQuestDesc, QuestSystem::QuestText(row->Desc, arguments));
    const int count = m_cQuestInfo->m_nGetCount;
    // 3 of 5 gives 0.6. A quest without a target count would divide by zero, so it is simply full
    // from the first hit on.
    const float gauge = row->Object_Count != 0 ? static_cast<float>(count) / static_cast<float>(row->Object_Count)
                                               : (count >= 1 ? 1.0f : 0.0f);
    Fill(m_imgSubQuestGaugeProgress, std::min(gauge, 1.0f));
    // The shown count is capped at the target, so 7 of 5 reads as 5 of 5.
    SetText(m_txtProgress,
            LocalString::Get("UiPopupQuestProcess", std::min(count, row->Object_Count), row->Object_Count));
    DrawRewards(row->Reward_Item_IDs, row->Reward_Item_Counts);
    if (m_cQuestInfo->m_byReward == 1) {
        ShowOf(m_btnRewardBtn, false);
        ShowOf(m_txtRewardComplete, true);
    } else {
        ShowOf(m_btnRewardBtn, true);
        ShowOf(m_txtRewardComplete, false);
        // The first test is for quests whose target is 0: with a count of 0 the second test alone
        // would already lift the cover. The button itself stays clickable under the cover, so that
        // a tap can be answered with a message.
        Toggle(m_goRewardDisableBtnImg, count < 1 || count < row->Object_Count);
    }
    ShowOf(m_btnNavi, row->Quest_Link_Type != eQuestLinkType::None);
}

// Shared by chapters and single quests. Counts and icons are separate widget lists, each filled by
// position, and what lies beyond the rewards is blanked or hidden.
void UIQuestDetailInfo::DrawRewards(const std::vector<int>& ids, const std::vector<int>& counts) {
    for (size_t i = 0; i < m_arrTxtRewardCnt.size(); ++i) {
        SetText(m_arrTxtRewardCnt[i], i < counts.size() ? RewardCountText(counts[i]) : "");
    }
    const auto items = Framework::GetTable<Items_Table>();
    for (size_t i = 0; i < m_arrImgRewardIcon.size(); ++i) {
        const auto& icon = m_arrImgRewardIcon[i];
        if (!icon) continue;
        // The box to show or hide is two levels above the icon, unlike in the daily tab, where it
        // is the direct parent.
        const auto parent = icon->GetNode()->Parent();
        const auto slot = parent ? parent->Parent() : nullptr;
        if (i >= ids.size()) {
            Toggle(slot, false);
            continue;
        }
        const auto item = items->GetData(ids[i]);
        if (!item) {
            Logger::Error("cant find data in Item TABLE : ID - {0}", ids[i]);
            continue;
        }
        Toggle(slot, true);
        icon->SetSprite(GUI::GetIconSprite(item->iconID));
    }
}

// Takes the same choice between chapter and single quest as Draw. Storage is checked first in both
// cases, and without room no request is sent.
void UIQuestDetailInfo::OnClickRewardBtn() {
    if (!m_cQuestInfo) return;
    const auto& system = QuestSys();
    const auto chapterRow = m_eQuestChapterType == QUEST_MAIN
                                ? Framework::GetTable<QuestMain_Table>()->GetData(m_cQuestInfo->m_nID)
                                : nullptr;
    if (chapterRow) {
        if (!HasStorageForRewards(chapterRow->Reward_Item_IDs, chapterRow->Reward_Item_Counts)) return;
        // The truncated share is above 0 only when every part of the chapter is done, and a reward
        // of 0 means not yet taken.
        if (static_cast<int>(UserQuests()->GetSubQuestProgress(QUEST_MAIN)) > 0 && m_cQuestInfo->m_byReward == 0 &&
            system) {
            system->ReqQuestRewardTotal(QUEST_MAIN);
        }
        return;
    }
    const auto row = Framework::GetTable<Quest_Table>()->GetData(m_cQuestInfo->m_nID);
    if (!row) {
        Logger::Error("cant find data in Quest or QuestMain TABLE : ID - {0}", m_cQuestInfo->m_nID);
        return;
    }
    if (!HasStorageForRewards(row->Reward_Item_IDs, row->Reward_Item_Counts)) return;
    // Reached by a tap on the covered but still clickable button: the player is told that the
    // quest is not complete.
    if (m_cQuestInfo->m_nGetCount < row->Object_Count) {
        if (const auto& bus = Bus()) {
            bus->Send_Event_TextNoti(nullptr, Vector3(0, 100, 0), LocalString::Get("UIPopupQuestNeedToCompleteDesc"),
                                     30);
        }
        return;
    }
    // The request names the quest by its place in the set, not by its table id, so the index must
    // belong to the record shown.
    if (system) system->ReqQuestReward(m_eQuestChapterType, m_nSubQuestId);
    // The slot effects go out at once, without waiting for the reply; a later redraw of the slots
    // shows them again where a reward is still open.
    RewardableEffectOff();
}

void UIQuestDetailInfo::ShowItemInfoPopup(int index) {
    if (!m_cQuestInfo) return;
    const std::vector<int>* ids = nullptr;
    // Declared out here because ids points into one of these rows, and the row has to stay alive
    // until the popup has been given its item.
    Ref<QuestMain_Data> chapterRow;
    Ref<Quest_Data> row;
    if (m_eQuestChapterType == QUEST_MAIN) {
        chapterRow = Framework::GetTable<QuestMain_Table>()->GetData(m_cQuestInfo->m_nID);
    }
    if (chapterRow) {
        // A main record that is not a chapter is looked up as a single quest. For other types ids
        // stays null and no popup opens.
        ids = &chapterRow->Reward_Item_IDs;
    } else if (m_eQuestChapterType == QUEST_MAIN || m_eQuestChapterType == QUEST_DAILY) {
        row = Framework::GetTable<Quest_Table>()->GetData(m_cQuestInfo->m_nID);
        if (!row) {
            Logger::Error("cant find data in Quest TABLE : ID - {0}", m_cQuestInfo->m_nID);
            return;
        }
        ids = &row->Reward_Item_IDs;
    }
    if (!ids || index < 0 || index >= std::ssize(*ids)) return;
    ShowWindow("UIInfoPopupWindow", {static_cast<int>(InfoPopupCategory::Info_Item), ids->at(index)});
}

void UIQuestDetailInfo::OnClickBtnNavi() {
    if (!m_cQuestInfo) return;
    // Chapters lead nowhere, and Draw hides the button for them as well.
    if (m_eQuestChapterType == QUEST_MAIN && Framework::GetTable<QuestMain_Table>()->GetData(m_cQuestInfo->m_nID)) {
        return;
    }
    GoToNavi();
}

void UIQuestDetailInfo::GoToNavi() {
    const auto row = Framework::GetTable<Quest_Table>()->GetData(m_cQuestInfo->m_nID);
    if (!row) {
        Logger::Error("Cant find Quest Data in QuestTable : {0}", m_cQuestInfo->m_nID);
        return;
    }
    if (row->Quest_Link_Type == eQuestLinkType::None) return;
    // Such a quest needs a target on the field. Regeneration stones do not count, nor do entities
    // without a model or data; if nothing else is left, the player gets a message and the window
    // stays open.
    if (row->Quest_Link_Type == eQuestLinkType::Pollutant) {
        bool isAny = false;
        if (!m_cGameEntitySystem) m_cGameEntitySystem = Framework::GetGameSystem<GameEntitySystem>();
        if (const auto& entities = m_cGameEntitySystem) {
            for (const auto& pollution : entities->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
                const auto model = pollution->pollutionModel();
                isAny |= model && model->pollutionData &&
                         model->pollutionData->tableData.Pollutant_Type != ePollutantType::RegenerationStone;
            }
        }
        if (!isAny) {
            if (const auto& bus = Bus()) {
                bus->Send_Event_TextNoti(nullptr, Vector3(0, 1, 0),
                                         LocalString::Get("MessageQuestNaviPollutionNotExist"), 30);
            }
            return;
        }
    }
    const auto window = FindWindow("UIQuestManageWindow");
    if (!window) return;
    // Holds the row and the system by value, because it may run only after this method has
    // returned.
    const auto navigate = [row, system = QuestSys()] {
        if (system) system->GoToNavi(row);
    };
    // The window's own closing, which gives the main screen its buttons back, comes first; a window that the quest
    // leads to then hides them again as it opens.
    window->Hide();
    // Hide may finish at once or leave the window closing for a while. In the second case
    // navigation waits for the end of it, in the first it runs right away.
    if (window->IsHiding()) {
        window->AddHideAction({this, [navigate](Handle<PopupUI>) { navigate(); }});
    } else {
        navigate();
    }
}

void UIQuestDetailInfo::StartResetGetBtn(float seconds) {
    // One hold at a time: the end of an earlier one would free the button before the new one is over.
    m_ResetRoutine.Stop();
    m_ResetRoutine = StartRoutine(ResetGetBtn(seconds));
}

// The flag is cleared before the last UpdateUI because this routine still counts as running during
// that call; with the flag set, the redraw would switch the button off again for good.
Routine UIQuestDetailInfo::ResetGetBtn(float seconds) {
    m_isGetBtnHeld = true;
    SetEnableRewardBtn(false);
    co_await Seconds(seconds);
    m_isGetBtnHeld = false;
    UpdateUI();
}

// The panel holds no link to its window, so it climbs through the parents to the nearest one.
// Outside such a window nothing happens.
void UIQuestDetailInfo::RewardableEffectOff() {
    Handle<UIQuestManageWindow> window;
    for (auto node = GetNode()->Parent(); node && !window; node = node->Parent()) {
        window = node->GetComponent<UIQuestManageWindow>();
    }
    if (!window) return;
    window->SetEffectsOff();
}

void UIQuestDetailInfo::OnEvent_QuestReward(int) {
    // The redraw comes first, so that a quest just claimed already shows its complete text when
    // the scale animation starts.
    UpdateUI();
    if (m_txtRewardComplete) {
        if (const auto tween = m_txtRewardComplete->GetNode()->GetComponent<KinetScale>()) tween->Kinet();
    }
}

}  // namespace Game
