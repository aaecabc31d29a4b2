#include "features/quests/windows/quest/ui_quest_manage_window.h"

#include "data/player/user_database.h"
#include "data/util/gui.h"
#include "features/events/noti/noti_point_system.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/tables/quest_tables.h"
#include "features/quests/windows/quest/quest_window_widgets.h"
#include "features/quests/windows/quest/ui_quest_daily_mng_window.h"
#include "features/quests/windows/quest/ui_quest_detail_info.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "platform/animation/animator.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Quest.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Game {
namespace {

using QuestWindowWidgets::Fill;
using QuestWindowWidgets::Quests;
using QuestWindowWidgets::SetText;
using QuestWindowWidgets::ShowOf;
using QuestWindowWidgets::Toggle;

using CommonLib::Protocol::QUEST_DAILY;
using CommonLib::Protocol::QUEST_MAIN;
using Chapter = Define_UI::eQuestChapterType;
using Row = UIListItemQuest::UIQuestListItemInfo;

constexpr float kChapterHeight = 180;
constexpr float kSubQuestHeight = 160;
constexpr int kUnlockSound = 10006;
constexpr float kRewardLockSeconds = 6.0f;

void ShowAll(const std::vector<Handle<Node>>& nodes, bool isShown) {
    for (const auto& node : nodes) Toggle(node, isShown);
}

bool IsNewMainQuest() {
    const auto marks = NotiPointSystem::Get();
    return marks && marks->IsOnNotiNewPoint(Define_UI::eNotiNewPoint::NewMainQuest);
}

int IndexOf(const QuestInfos& quests, int questID) {
    for (size_t i = 0; i < quests.size(); ++i) {
        if (quests[i]->m_nID == questID) return static_cast<int>(i);
    }
    return -1;
}

void SelectItem(const Handle<UIEventInteractiveSystem>& bus, eReqQuestType type, int id, bool isChapter) {
    if (bus) bus->Send_Event_OnSelectQuestItem(type, id, isChapter);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A row

NEROVA_DESCRIBE(UIListItemQuest,
                FIELDS(m_goChapterQuestUI, m_goMainQuestLock, m_goChapterEnableRewardFX, m_goChapterOpenState,
                       m_goChapterCloseState, m_goUnlockEffect, m_animChapterEnableReward, m_imgChapterIcon,
                       m_imgChapterProgress, m_txtChapterNo, m_txtChapterProgress, m_txtChapterComplete,
                       m_txtChapterTitle, m_goSubQuestUI, m_goSubQuestLock, m_goSubQuestEnableRewardFX,
                       m_animSubQuestEnableReward, m_imgSubQuestIcon, m_imgSubQuestProgress, m_txtSubQuestTitle,
                       m_txtSubQuestComplete, m_goSelected, m_goRedPoints, m_goNewPoints, m_cLayoutElement),
                METHODS(OnClickQuestItem));
NEROVA_COMPONENT(UIListItemQuest);

void UIListItemQuest::ScrollCellContent(const Value& data) {
    const auto row = data.TryGet<Row>();
    if (!row) return;
    for (const auto& button : GetNode()->GetComponentsInChildren<NRVWButton>()) button->SetInteractable(true);
    m_cCurQuestListItemInfo = *row;
    const float height = row->m_isChapter ? kChapterHeight : kSubQuestHeight;
    if (const auto rect = RectTransform::Of(m_cLayoutElement ? m_cLayoutElement : GetNode())) {
        if (rect->Height() != height) rect->SetSize({rect->Width(), height});
    }
    Toggle(m_goChapterQuestUI, row->m_isChapter);
    Toggle(m_goSubQuestUI, !row->m_isChapter);
    UpdateUI();
}

void UIListItemQuest::ShowEffect(Handle<Node>& clone, const Handle<Node>& source, const Handle<Animator>& under,
                                 bool isShown) {
    if (isShown && !clone && source && under) clone = Instantiate(source, under->GetNode());
    Toggle(clone, isShown);
}

void UIListItemQuest::UpdateUI() {
    Toggle(m_goUnlockEffect, false);
    if (m_cCurQuestListItemInfo.m_isChapter) {
        DrawChapter();
    } else {
        DrawSubQuest();
    }
}

void UIListItemQuest::DrawChapter() {
    const int id = m_cCurQuestListItemInfo.m_nQuestID;
    const auto row = Framework::GetTable<QuestMain_Table>()->GetData(id);
    if (!row) {
        Logger::Error("cant find data in QuestMain TABLE : ID - {0}", id);
        return;
    }
    const auto& main = *Quests()->m_cMainQuestInfo;
    const auto current = main.m_cChapterInfo;
    Toggle(m_goChapterOpenState, false);
    Toggle(m_goChapterCloseState, false);
    SetText(m_txtChapterNo,
            id == 1 ? LocalString::Get("UIPopupQuestPrologue") : LocalString::Get("UiPopupQuestMainChapter", id - 1));
    SetText(m_txtChapterTitle, LocalString::Get(row->Title));
    if (m_imgChapterIcon) m_imgChapterIcon->SetSprite(GUI::GetIconSprite(row->Icon));
    ShowAll(m_goNewPoints, false);

    bool isClaimable = false;
    if (id < current->m_nID || (id == current->m_nID && current->m_byReward == 1)) {
        ShowOf(m_txtChapterComplete, true);
        SetText(m_txtChapterComplete, LocalString::Get("UiQuestComplete"));
        ShowOf(m_txtChapterProgress, false);
        Toggle(m_goMainQuestLock, false);
        Fill(m_imgChapterProgress, 1);
        ShowEffect(m_goChapterEnableRewardFXClone, m_goChapterEnableRewardFX, m_animChapterEnableReward, false);
    } else if (id > current->m_nID) {
        // A chapter after the current one has not been played, so it stays locked even once the current chapter's
        // own reward is taken; only the current chapter reads as complete then, until the next one opens.
        ShowOf(m_txtChapterComplete, false);
        ShowOf(m_txtChapterProgress, false);
        Toggle(m_goMainQuestLock, true);
        Fill(m_imgChapterProgress, 0);
        ShowEffect(m_goChapterEnableRewardFXClone, m_goChapterEnableRewardFX, m_animChapterEnableReward, false);
    } else {
        const int rewarded = main.RewardedCount();
        const int total = static_cast<int>(main.m_lstSubQuestInfos.size());
        ShowOf(m_txtChapterComplete, false);
        ShowOf(m_txtChapterProgress, true);
        SetText(m_txtChapterProgress, LocalString::Get("UiPopupQuestProcess", rewarded, total));
        Toggle(m_goMainQuestLock, false);
        const float share = Quests()->GetSubQuestProgress(QUEST_MAIN);
        Fill(m_imgChapterProgress, share);
        ShowAll(m_goNewPoints, IsNewMainQuest());
        isClaimable = share >= 1;
        if (isClaimable && m_animChapterEnableReward) m_animChapterEnableReward->SetTrigger("Swing");
        ShowEffect(m_goChapterEnableRewardFXClone, m_goChapterEnableRewardFX, m_animChapterEnableReward, isClaimable);
    }
    ShowEffect(m_goSubQuestEnableRewardFXClone, m_goSubQuestEnableRewardFX, m_animSubQuestEnableReward, false);
    ShowAll(m_goRedPoints, isClaimable);
    UpdateUI_SelectImage();
}

void UIListItemQuest::DrawSubQuest() {
    const int id = m_cCurQuestListItemInfo.m_nQuestID;
    const auto row = Framework::GetTable<Quest_Table>()->GetData(id);
    if (!row) {
        Logger::Error("cant find data in Quest TABLE : ID - {0}", id);
        return;
    }
    const auto quests = Quests();
    const auto record = quests->m_cMainQuestInfo->GetSubQuestInfo(id);
    if (!record) {
        Logger::Error("cant find QuestInfo : ID - {0}", id);
        return;
    }
    const int cur = quests->GetCurSubQuestID(Chapter::Main);
    if (m_imgSubQuestIcon) m_imgSubQuestIcon->SetSprite(GUI::GetIconSprite(row->Icon));
    const bool isRewarded = record->m_byReward == 1;
    ShowOf(m_txtSubQuestTitle, !isRewarded);
    ShowOf(m_txtSubQuestComplete, isRewarded);

    float gauge = 0;
    bool isClaimable = false;
    if (isRewarded) {
        gauge = 1;
    } else if (row->Object_Count > 0) {
        gauge = std::min(1.0f, static_cast<float>(record->m_nGetCount) / static_cast<float>(row->Object_Count));
        isClaimable = id == cur && record->m_nGetCount >= row->Object_Count;
    } else if (id == cur && record->m_nGetCount > 0) {
        gauge = 1;
        isClaimable = true;
    }
    Fill(m_imgSubQuestProgress, gauge);

    const auto arguments =
        QuestSystem::GetQuestDescByQuestObjectType(record->m_eQuestType, row->Object_Type_ID, row->Object_Count, false);
    const std::string progress =
        isClaimable
            ? "(" + LocalString::Get("UiCommonComplete") + ")"
            : LocalString::Get("UICommonProcess1", std::min(record->m_nGetCount, row->Object_Count), row->Object_Count);
    // The strings carry no space between a title and its progress, so one parts them.
    SetText(m_txtSubQuestTitle, QuestSystem::QuestText(row->Title, arguments) + " " + progress);

    if (isClaimable) {
        if (m_animSubQuestEnableReward) m_animSubQuestEnableReward->SetTrigger("Swing");
    } else if (m_animSubQuestEnableReward) {
        m_animSubQuestEnableReward->Play(m_animSubQuestEnableReward->Controller() &&
                                                 !m_animSubQuestEnableReward->Controller()->states.empty()
                                             ? m_animSubQuestEnableReward->Controller()->states.front().name
                                             : std::string());
    }
    ShowEffect(m_goSubQuestEnableRewardFXClone, m_goSubQuestEnableRewardFX, m_animSubQuestEnableReward, isClaimable);
    Toggle(m_goSubQuestLock, id != cur);
    ShowEffect(m_goChapterEnableRewardFXClone, m_goChapterEnableRewardFX, m_animChapterEnableReward, false);
    ShowAll(m_goRedPoints, isClaimable);
    ShowAll(m_goNewPoints, IsNewMainQuest());
    UpdateUI_SelectImage();
}

void UIListItemQuest::UpdateUI_SelectImage() {
    const auto owner = m_cCurQuestListItemInfo.m_cUIQuestMainMngWindow;
    if (!owner) {
        Logger::Error("UIListItemQuest.m_cCurQuestListItemInfo.m_cUIQuestMainMngWindow is null");
        return;
    }
    Toggle(m_goChapterOpenState, false);
    Toggle(m_goChapterCloseState, false);
    const auto quests = Quests();
    if (m_cCurQuestListItemInfo.m_isChapter &&
        m_cCurQuestListItemInfo.m_nQuestID == quests->m_cMainQuestInfo->m_cChapterInfo->m_nID &&
        quests->GetCurSubQuestID(Chapter::Main) != 0) {
        Toggle(m_goChapterOpenState, !owner->m_isOpenSubQuestList);
        Toggle(m_goChapterCloseState, owner->m_isOpenSubQuestList);
    }
    const int selected = owner->m_nSelectedQuestID;
    ShowAll(m_goSelected, selected >= 1 && selected == m_cCurQuestListItemInfo.m_nQuestID);
}

void UIListItemQuest::OnClickQuestItem() {
    const auto& row = m_cCurQuestListItemInfo;
    if (!row.m_isChapter && row.m_nQuestID != Quests()->GetCurSubQuestID(Chapter::Main)) {
        if (const auto bus = UIBus()) {
            bus->Send_Event_TextNoti(nullptr, Vector3(0, 1, 0), LocalString::Get("AlertDescNeedBeforeQuestComplete"),
                                     30);
        }
        return;
    }
    SelectItem(UIBus(), row.m_eQuestChapterType, row.m_nQuestID, row.m_isChapter);
}

void UIListItemQuest::SetEffectOFF() {
    Toggle(m_goSubQuestEnableRewardFXClone, false);
}

void UIListItemQuest::UnlockSubQuest() {
    if (m_animSubQuestEnableReward) m_animSubQuestEnableReward->SetTrigger("Unlock");
    Toggle(m_goUnlockEffect, true);
    PlaySound(kUnlockSound);
}

// ---------------------------------------------------------------------------------------------------------------
// The main tab

NEROVA_DESCRIBE(UIQuestMainMngWindow, FIELDS(m_cUIQuestDetailInfo, m_cScrollRect));
NEROVA_COMPONENT(UIQuestMainMngWindow);

void UIQuestMainMngWindow::_OnAwake() {
    m_cUIEventInteractiveSystem = UIBus();
    m_cQuestSystem = QuestSystem::Get();
    if (const auto user = UserDB()) m_cUserQuestInfo = user->questModel;
}

Ref<QuestDataModel> UIQuestMainMngWindow::UserQuests() {
    // A tab woken before the player's data was there takes it now.
    if (!m_cUserQuestInfo) m_cUserQuestInfo = Quests();
    return m_cUserQuestInfo;
}

void UIQuestMainMngWindow::_OnStart() {
    _AddEventListener();
}

void UIQuestMainMngWindow::_OnAddEventListener() {
    if (const auto bus = UIEvents())
        bus->Event_SelectQuestItem.Add(this, &UIQuestMainMngWindow::OnEvent_SelectQuestSubItem);
    if (const auto events = QuestSystem::Events()) {
        events->Event_QuestReward.Add(this, &UIQuestMainMngWindow::OnEvent_QuestReward);
    }
}

void UIQuestMainMngWindow::_OnRemoveEventListener() {
    if (const auto bus = UIEvents()) {
        bus->Event_SelectQuestItem.Remove(this, &UIQuestMainMngWindow::OnEvent_SelectQuestSubItem);
    }
    if (const auto events = QuestSystem::Events()) {
        events->Event_QuestReward.Remove(this, &UIQuestMainMngWindow::OnEvent_QuestReward);
    }
}

std::vector<Row> UIQuestMainMngWindow::BuildRows() {
    std::vector<Row> rows;
    const auto& main = *UserQuests()->m_cMainQuestInfo;
    const Handle<UIQuestMainMngWindow> self = Handle<UIQuestMainMngWindow>(this);
    for (const auto& [id, chapter] : Framework::GetTable<QuestMain_Table>()->GetContainer()) {
        rows.push_back({self, QUEST_MAIN, chapter->ID, true});
        if (chapter->ID != main.m_cChapterInfo->m_nID) continue;
        for (const auto& quest : main.m_lstSubQuestInfos) {
            if (quest->m_byReward != 1) rows.push_back({self, QUEST_MAIN, quest->m_nID, false});
        }
    }
    return rows;
}

void UIQuestMainMngWindow::SetRows(bool refill, int firstIndex) {
    if (!m_cScrollRect) return;
    m_cScrollRect->SetItems(m_lstQuestItemInfos);
    if (refill) {
        m_cScrollRect->RefillCells(firstIndex);
    } else {
        m_cScrollRect->RefreshCells();
    }
}

void UIQuestMainMngWindow::Initialize(const Handle<UIQuestManageWindow>& owner) {
    m_cUIQuestMngWindow = owner;
    m_lstQuestItemInfos = BuildRows();
    const auto& main = *UserQuests()->m_cMainQuestInfo;
    const int chapterID = main.m_cChapterInfo->m_nID;
    int chapterIndex = 0;
    for (const auto& row : m_lstQuestItemInfos) {
        if (row.m_isChapter && row.m_nQuestID == chapterID) break;
        chapterIndex += row.m_isChapter;
    }
    SetRows(true, chapterIndex);
    m_isOpenSubQuestList = true;

    Ref<QuestInfo> selected;
    for (const auto& quest : main.m_lstSubQuestInfos) {
        if (quest->m_byReward != 1) {
            selected = quest;
            break;
        }
    }
    m_nSelectedQuestID = selected ? selected->m_nID : chapterID;
    RefreshSelection();
    if (m_cUIQuestMngWindow) m_cUIQuestMngWindow->ReSelect();
    if (m_cUIQuestDetailInfo) {
        m_cUIQuestDetailInfo->GetNode()->SetActive(true);
        const int index = selected ? IndexOf(main.m_lstSubQuestInfos, selected->m_nID) : 0;
        m_cUIQuestDetailInfo->Initialize(QUEST_MAIN, selected ? selected : main.m_cChapterInfo, std::max(index, 0));
    }
}

void UIQuestMainMngWindow::AddSubQuestListItem() {
    m_lstQuestItemInfos = BuildRows();
    SetRows(false);
}

void UIQuestMainMngWindow::RemoveSubQuestListItem() {
    std::erase_if(m_lstQuestItemInfos, [](const Row& row) { return !row.m_isChapter; });
    SetRows(false);
}

void UIQuestMainMngWindow::RefreshSelection() {
    if (!m_cScrollRect) return;
    for (const auto& cell : m_cScrollRect->Cells()) {
        if (const auto item = cell ? cell->GetComponent<UIListItemQuest>() : nullptr) {
            item->Selected(false, m_nSelectedQuestID);
        }
    }
}

void UIQuestMainMngWindow::SetEffectsOff() {
    if (!m_cScrollRect) return;
    for (const auto& cell : m_cScrollRect->Cells()) {
        if (const auto item = cell ? cell->GetComponent<UIListItemQuest>() : nullptr) item->SetEffectOFF();
    }
}

void UIQuestMainMngWindow::ClearCells() {
    if (m_cScrollRect) m_cScrollRect->ClearCells();
}

void UIQuestMainMngWindow::OnEvent_SelectQuestSubItem(const Ref<UIEvent::SelectQuestItemEventData>& payload) {
    if (!m_cUIQuestDetailInfo || !m_cUIQuestMngWindow) return;
    m_cUIQuestDetailInfo->GetNode()->SetActive(true);
    const auto& main = *UserQuests()->m_cMainQuestInfo;
    auto& detail = *m_cUIQuestDetailInfo;
    if (payload->m_isChapter) {
        if (payload->m_nID == main.m_cChapterInfo->m_nID) {
            detail.m_cQuestInfo = main.m_cChapterInfo;
            if (m_isOpenSubQuestList) {
                RemoveSubQuestListItem();
            } else {
                AddSubQuestListItem();
            }
            m_isOpenSubQuestList = !m_isOpenSubQuestList;
        } else {
            detail.m_cQuestInfo = MakeRef<QuestInfo>(eMainQuestType::Chapter, payload->m_nID, 0, 0);
        }
        detail.m_eQuestChapterType = payload->m_eQuestChapterType;
        detail.m_nSubQuestId = 0;
    } else {
        detail.m_eQuestChapterType = payload->m_eQuestChapterType;
        detail.m_cQuestInfo = main.GetSubQuestInfo(payload->m_nID);
        detail.m_nSubQuestId = std::max(IndexOf(main.m_lstSubQuestInfos, payload->m_nID), 0);
    }
    detail.UpdateUI();
    m_nSelectedQuestID = payload->m_nID;
    RefreshSelection();
    m_cUIQuestMngWindow->ReSelect();
}

void UIQuestMainMngWindow::OnEvent_QuestReward(int nQuestID) {
    const auto found =
        std::ranges::find_if(m_lstQuestItemInfos, [&](const Row& row) { return row.m_nQuestID == nQuestID; });
    if (found != m_lstQuestItemInfos.end()) m_lstQuestItemInfos.erase(found);
    SetRows(false);
    if (GetNode()->IsActiveInHierarchy() && m_cUIQuestMngWindow) m_cUIQuestMngWindow->MarkRewardTaken();
    OpenSubQuest();
}

void UIQuestMainMngWindow::OpenSubQuest() {
    if (!m_cScrollRect) return;
    const auto quests = UserQuests();
    const int cur = quests->GetCurSubQuestID(Chapter::Main);
    const int chapterID = quests->m_cMainQuestInfo->m_cChapterInfo->m_nID;
    for (const auto& cell : m_cScrollRect->Cells()) {
        const auto item = cell ? cell->GetComponent<UIListItemQuest>() : nullptr;
        if (!item) continue;
        const auto& info = item->CurrentInfo();
        if (cur != 0 && !info.m_isChapter && info.m_nQuestID == cur) {
            item->UnlockSubQuest();
            SelectItem(m_cUIEventInteractiveSystem, QUEST_MAIN, cur, false);
            if (m_cUIQuestDetailInfo) m_cUIQuestDetailInfo->StartResetGetBtn(kRewardLockSeconds);
            return;
        }
        if (cur == 0 && info.m_isChapter && info.m_nQuestID == chapterID) {
            SelectItem(m_cUIEventInteractiveSystem, QUEST_MAIN, chapterID, true);
            return;
        }
    }
}

void UIQuestMainMngWindow::OnScrollStart(int targetIndex, float speed) {
    if (m_cScrollRect && !m_cScrollRect->IsDragging()) m_cScrollRect->ScrollToCell(targetIndex, speed);
}

// ---------------------------------------------------------------------------------------------------------------
// The window

NEROVA_DESCRIBE(UIQuestManageWindow,
                FIELDS(m_goMainQuest, m_goDailyQuest, m_cUIQuestMainMngWindow, m_cUIQuestDailyMngWindow, m_txtTitle,
                       m_cAnimator),
                METHODS(CompleteRewardGet));
NEROVA_COMPONENT(UIQuestManageWindow);

void UIQuestManageWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_cGameUserInputSystem = InputHub();
    m_cUIEventInteractiveSystem = UIBus();
    m_cQuestSystemEvent = QuestSystem::Events();
}

void UIQuestManageWindow::AddEventListener() {
    Listen(&QuestSystem::Event::Event_QuestRewardTotal, &UIQuestManageWindow::OnEvent_QuestRewardTotal);
    Listen(&UIEvent::Event_RefreshDailyQuest, &UIQuestManageWindow::OnEvent_RefreshDailyQuest);
}

void UIQuestManageWindow::Open(const Values& values) {
    if (m_cGameUserInputSystem) m_cGameUserInputSystem->Send_MenuBtnEvent(Define_UI::eMenu::Quest);
    const int tab = values.IsEmpty() ? -1 : values[0].TryGet<int>().value_or(-1);
    const Handle<UIQuestManageWindow> self = Handle<UIQuestManageWindow>(this);
    if (tab == static_cast<int>(Chapter::Main)) {
        m_eCurQuestChapterType = Chapter::Main;
        Toggle(m_goMainQuest, true);
        Toggle(m_goDailyQuest, false);
        if (m_cUIQuestMainMngWindow) {
            if (m_cUIQuestMainMngWindow->m_cUIQuestDetailInfo) {
                m_cUIQuestMainMngWindow->m_cUIQuestDetailInfo->GetNode()->SetActive(false);
            }
            m_cUIQuestMainMngWindow->Initialize(self);
        }
        SetText(m_txtTitle, LocalString::Get("UiPopupQuestTitle"));
        if (m_cUIQuestMainMngWindow) m_cUIQuestMainMngWindow->RefreshSelection();
    } else if (tab == static_cast<int>(Chapter::Daily)) {
        m_eCurQuestChapterType = Chapter::Daily;
        if (m_cUIQuestDailyMngWindow) m_cUIQuestDailyMngWindow->Initialize(self);
        Toggle(m_goMainQuest, false);
        Toggle(m_goDailyQuest, true);
        SetText(m_txtTitle, LocalString::Get("UiPopupQuestDailyTitle"));
    }
    m_isCompleteMainQuestRewardTotalGet = false;
    m_isGetReward = false;
}

bool UIQuestManageWindow::IsDailyTabShown() const {
    return m_goDailyQuest && m_goDailyQuest->IsActiveInHierarchy();
}

void UIQuestManageWindow::ReSelect() {
    if (!m_cAnimator) return;
    const auto state = m_cAnimator->CurrentState();
    if (state.IsName("MainPopupAnimShow") && state.normalizedTime <= 0.99f) return;
    m_cAnimator->SetTrigger("ReSelect");
}

void UIQuestManageWindow::SetEffectsOff() {
    if (m_cUIQuestMainMngWindow) m_cUIQuestMainMngWindow->SetEffectsOff();
    if (m_cUIQuestDailyMngWindow) m_cUIQuestDailyMngWindow->SetEffectsOff();
}

void UIQuestManageWindow::Hide(const Values& values) {
    const HideAction action{this, &UIQuestManageWindow::AdditionalHideAction};
    RemoveHideAction(action);
    AddHideAction(action);
    if (const auto marks = NotiPointSystem::Get()) {
        const bool isMain = m_goMainQuest && m_goMainQuest->IsActiveInHierarchy();
        marks->SetNotiNewPoint(
            isMain ? Define_UI::eNotiNewPoint::NewMainQuest : Define_UI::eNotiNewPoint::NewDailyQuest, false);
    }
    PopupUI::Hide(values);
}

void UIQuestManageWindow::AdditionalHideAction(const Handle<PopupUI>&) {
    if (m_cUIQuestDailyMngWindow) m_cUIQuestDailyMngWindow->ScrollToTop();
    if (m_cUIQuestMainMngWindow) m_cUIQuestMainMngWindow->ClearCells();
    if (m_isCompleteMainQuestRewardTotalGet) {
        m_isCompleteMainQuestRewardTotalGet = false;
        if (m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem->myEvent->Send_Event_OnMainQuestOpenEffectStart();
        return;
    }
    if (m_cGameUserInputSystem) {
        m_cGameUserInputSystem->Send_MenuCloseEvent(Define_UI::eMenu::Quest, false, {m_isGetReward});
    }
    m_isGetReward = false;
}

void UIQuestManageWindow::OnClickRewardGetBtn(const Handle<UIQuestDetailInfo>& detail) {
    if (!detail || detail->GetQuestChapterType() != QUEST_DAILY || !detail->GetQuestInfo()) return;
    if (m_cQuestSystemEvent) m_cQuestSystemEvent->Send_QuestReward(detail->GetQuestInfo()->m_nID);
}

void UIQuestManageWindow::OnEvent_QuestRewardTotal() {
    if (m_eCurQuestChapterType == Chapter::Main) m_isCompleteMainQuestRewardTotalGet = true;
    Hide();
}

void UIQuestManageWindow::OnEvent_RefreshDailyQuest() {
    Hide();
}

}  // namespace Game
