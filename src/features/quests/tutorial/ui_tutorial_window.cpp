/*
 * Hosts one tutorial message at a time and forwards taps to the page that serves the chapter being
 * played. Initialization caches the data model, the system, the chapter table and the pages; Open
 * then stores the chapter and message IDs on which the later page lookups rest. Server replies and
 * two tutorial events lead to Play, some at once and some after a wait, and the tutorial system
 * decides there what comes next. Progress is read from the shared tutorial data model, so several
 * handlers first compare its last chapter or message ID before they act.
 */
#include "features/quests/tutorial/ui_tutorial_window.h"

#include "data/player/user_database.h"
#include "features/fish/creation/creation_fish_timeline.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tables/tutorial_tables.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "features/quests/tutorial/ui_tutorial_base.h"
#include "field/entities/world/nerova_main_manager.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "net/game_network_system.h"
#include "net/protocol_id.h"
#include "packets/account_packets.h"
#include "packets/fish_packets.h"
#include "packets/quest_packets.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// Compared with the model's last message ID, so that a UI click event plays on at this message
// only.
constexpr int kRewardClickMessage = 506;
constexpr int kObjectPickingMessage = 602;
// Seconds to wait when the timeline template or its third skip time cannot be found.
constexpr float kFishSummonWait = 19;

}  // namespace

NEROVA_DESCRIBE(UITutorialWindow,
                FIELDS(m_goIndicatorRoot, m_goHand, m_goTextBoxArea, m_goDialog, m_goCloseBtn, m_goDim, m_goOffsetRoot,
                       m_goNextBtn, m_arrFingerType, m_goTextBg, m_goScenarioTextBg, m_rtEffectSquare, m_rtEffectCircle,
                       m_txtDesc, m_txtScenarioDesc, m_txtDialogDesc, m_vt2ScenarioTextBoxPos),
                METHODS(OnClickNext, OnClickDim));
NEROVA_COMPONENT(UITutorialWindow);

void UITutorialWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    // The base class runs on every call, while the look-ups below are done once and kept.
    if (m_isMade) return;
    // Once, when the window is made.
    m_isMade = true;
    m_cUserInfo = UserDB();
    m_cTutorialSystem = TutorialSystem::Get();
    m_cTutorialChapterTable = Framework::GetTable<TutorialChapter_Table>();
    // Stays null without a user database, which is why the handlers test it before reading
    // progress.
    m_cTutorialInfo = m_cUserInfo ? m_cUserInfo->m_cTutorialDataModel : nullptr;
    if (m_cTutorialChapterTable) {
        if (const auto row = m_cTutorialChapterTable->GetDataTutoByContinueType(eTutoContinueType::TutoHeart)) {
            m_nProductLifeTutoChapterID = row->ID;
        }
        if (const auto row = m_cTutorialChapterTable->GetDataTutoByContinueType(eTutoContinueType::TutoQuestReward)) {
            m_nQuestRewardGetTutoChapterID = row->ID;
        }
    }
    m_lstChapterPage = GetComponentsInChildren<UITutorial_Base>(true);
    if (const auto root = UIFieldRootPageWindow::GetInstance()) {
        root->SetMainUIBtnVisible(false, {Define_UI::eMainUIBtns::All});
    }
}

void UITutorialWindow::AddEventListener() {
    PopupUI::AddEventListener();
    // A show that interrupts a hide finds the listeners still there.
    RemoveEventListener();
    m_Replies.Listen(this, &UITutorialWindow::OnQuestList);
    m_Replies.Listen(this, &UITutorialWindow::OnMainQuestOpened);
    m_Replies.Listen(this, &UITutorialWindow::OnQuestRewarded);
    m_Replies.Listen(this, &UITutorialWindow::OnFishDelivered);
    m_Replies.Listen(this, &UITutorialWindow::OnFishOpened);
    m_Replies.ListenForChecks<AccountUpdateTutorialRecvPacket>(this);
    if (const auto events = Framework::GetEvent<TutorialSystem::Event>()) {
        events->Event_TutorialObjectPicking.Add(this, &UITutorialWindow::OnEventTutorialObjectPicking);
        events->Event_TutorialClickUI.Add(this, &UITutorialWindow::OnEventTutorialClickUI);
    }
}

void UITutorialWindow::RemoveEventListener() {
    PopupUI::RemoveEventListener();
    m_Replies.StopAll();
    if (const auto events = Framework::GetEvent<TutorialSystem::Event>()) {
        events->Event_TutorialObjectPicking.Remove(this, &UITutorialWindow::OnEventTutorialObjectPicking);
        events->Event_TutorialClickUI.Remove(this, &UITutorialWindow::OnEventTutorialClickUI);
    }
}

// Needs two values, the chapter ID and then the message ID; with fewer the window closes at once.
// Pages that do not serve the chapter are switched off, so a chapter ID missing from the table
// leaves no page active.
void UITutorialWindow::Open(const Values& values) {
    PopupUI::Open(values);
    if (values.Count() < 2) {
        OnClickBtnClose();
        return;
    }
    m_nTutorialChapterID = values.Get<int>(0);
    m_nTutorialID = values.Get<int>(1);
    const auto chapter = m_cTutorialChapterTable ? m_cTutorialChapterTable->GetData(m_nTutorialChapterID) : nullptr;
    for (const auto& page : m_lstChapterPage) {
        if (!page) continue;
        if (chapter && page->Serves(chapter->Chapter_Type, chapter->TutoContinue_Type, chapter->TutoTrigger_Type)) {
            page->Open(this, m_nTutorialChapterID, m_nTutorialID);
        } else {
            page->GetNode()->SetActive(false);
        }
    }
}

std::vector<Rect> UITutorialWindow::ControlsOnScreen() {
    std::vector<Rect> controls;
    const auto manager = TutorialPopupManager::Inst();
    const auto window = manager && TutorialPopupManager::IsShown() ? manager->m_cUITutorialWindow : nullptr;
    // The button is found by its node name, so renaming that node would leave the list empty
    // without any error.
    const Handle<Node> next = window && window->m_goCloseBtn ? window->m_goCloseBtn->Find("Continue") : nullptr;
    if (next && next->IsActiveInHierarchy()) controls.push_back(Canvas::ScreenBounds(next));
    return controls;
}

// Looks the page up afresh on each call from the chapter ID that Open stored, and takes the first
// match in list order.
Handle<UITutorial_Base> UITutorialWindow::CurrentPage() const {
    const auto chapter = m_cTutorialChapterTable ? m_cTutorialChapterTable->GetData(m_nTutorialChapterID) : nullptr;
    if (!chapter) return nullptr;
    for (const auto& page : m_lstChapterPage) {
        if (page && page->Serves(chapter->Chapter_Type, chapter->TutoContinue_Type, chapter->TutoTrigger_Type)) {
            return page;
        }
    }
    return nullptr;
}

// A tap during typing only completes the text, and this is tested before touchability so that text
// can be finished even on a page that refuses taps. After that, a message length of 1 or more
// shows another step, while 0 hands over to the page's own OnClickNext.
void UITutorialWindow::OnClickNext() {
    const auto page = CurrentPage();
    if (!page) return;
    if (page->IsTextTyping()) {
        page->StopTextTyping();
        return;
    }
    if (!page->IsTouchable()) return;
    if (page->GetCurTutorialMsgLength() < 1) {
        page->OnClickNext();
    } else {
        page->ShowTutorial();
    }
}

// A tap on the dim can finish the typing but does not move the lesson on.
void UITutorialWindow::OnClickDim() {
    const auto page = CurrentPage();
    if (page && page->IsTextTyping()) page->StopTextTyping();
}

void UITutorialWindow::OnClickBtnClose() {
    PopupUI::OnClickBtnClose();
}

// Asks for the system again if it was not there at initialization, and returns false if there is
// still none.
bool UITutorialWindow::Play(int argument) {
    const auto system = m_cTutorialSystem ? m_cTutorialSystem : TutorialSystem::Get();
    return system && system->Play(argument);
}

void UITutorialWindow::OnEventTutorialClickUI() {
    if (m_cTutorialInfo && m_cTutorialInfo->m_nLastTutorialID == kRewardClickMessage) Play(0);
}

void UITutorialWindow::OnEventTutorialObjectPicking() {
    if (m_cTutorialInfo && m_cTutorialInfo->m_nLastTutorialID == kObjectPickingMessage) Play(0);
}

void UITutorialWindow::OnQuestList(const QuestListRecvPacket&) {
    if (!m_cTutorialInfo || m_cTutorialInfo->m_nLastTutorialChapterID != m_nProductLifeTutoChapterID) return;
    const auto quests = m_cUserInfo ? m_cUserInfo->questModel : nullptr;
    // Without a quest model this is an empty temporary, kept alive by the const reference, and the
    // empty check below ends the handler.
    const auto& infos = quests ? quests->m_cMainQuestInfo->m_lstSubQuestInfos : QuestInfos{};
    if (infos.empty() || infos.front()->m_byReward != 1) return;
    // The first quest was claimed without the lesson, so the lesson is skipped. Its last message must not stay
    // behind, or the next chapter would start after it.
    m_cTutorialInfo->SetLastTutorialID(0);
    // Calls the system directly, before the model's chapter changes. This window's own
    // ReqTutorialUpdate drops a chapter that the model has already reached, so it would send
    // nothing once the next line has run. Play comes last, to start from the updated model.
    if (m_cTutorialSystem) m_cTutorialSystem->ReqTutorialUpdate(m_nQuestRewardGetTutoChapterID);
    m_cTutorialInfo->SetLastTutorialChapterID(m_nQuestRewardGetTutoChapterID);
    Play(0);
}

// The chapter is reported before playing on, as Play may move the tutorial to another one.
void UITutorialWindow::OnMainQuestOpened(const QuestOpenMainRecvPacket&) {
    ReqTutorialUpdate(m_nTutorialChapterID);
    Play(0);
}

void UITutorialWindow::OnFishDelivered(const FishDeliveryRecvPacket&) {
    Play(0);
}

void UITutorialWindow::OnFishOpened(const FishOpenDeliveryRecvPacket&) {
    // The window's node may be inactive when this reply arrives, so it is switched on before the
    // routine starts on it.
    if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
    StartRoutine(FishSummonEffectDelay());
}

void UITutorialWindow::OnQuestRewarded(const QuestRewardRecvPacket&) {
    StartRoutine(QuestRewardGetDelay());
}

// Takes the third skip time plus one second: a third entry of 12 gives a wait of 13, while a list
// of two entries gives the fallback of 19.
float UITutorialWindow::FishSummonWait() const {
    const auto manager = NerovaMainManager::Inst;
    const auto source = manager ? manager->CreateFishTimeListObjectTemplate : nullptr;
    const auto timeline = source ? source->GetComponent<CreationFishTimeline>() : nullptr;
    if (timeline && timeline->skipTime.size() >= 3) return timeline->skipTime[2] + 1;
    return kFishSummonWait;
}

Routine UITutorialWindow::FishSummonEffectDelay() {
    co_await Seconds(FishSummonWait());
    Play(0);
}

Routine UITutorialWindow::QuestRewardGetDelay() {
    // Plays on at the end of the frame instead of inside the reply's handling.
    co_await EndOfFrame();
    Play(0);
}

// Chapter IDs are compared by size, so they must rise in playing order. With 5 as the last
// chapter, 4 and 5 send nothing and 6 is reported.
void UITutorialWindow::ReqTutorialUpdate(int nTutoChapterID) {
    if (!m_cTutorialInfo || m_cTutorialInfo->m_nLastTutorialChapterID >= nTutoChapterID) return;
    if (m_cTutorialSystem) m_cTutorialSystem->ReqTutorialUpdate(nTutoChapterID);
}

// Trigger lessons have no order, so each type is looked up by itself and reported only while the
// model holds no mark for it.
void UITutorialWindow::ReqTutorialTriggerUpdate(eTutoTriggerType type) {
    if (!m_cTutorialInfo || m_cTutorialInfo->m_dicTriggerTutoInfos.Get(type)) return;
    if (m_cTutorialSystem) m_cTutorialSystem->ReqTutorialTriggerUpdate(type);
}

}  // namespace Game
