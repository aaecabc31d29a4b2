// The quest requests and what their replies change: the lists, the rewards with the lessons that follow some of them,
// and the daily set's renewal.
#include <algorithm>

#include "data/account/held_totals.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/events/noti/noti_point_system.h"
#include "features/events/tables/event_pass_table.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/windows/result/reward_result.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "features/quests/tables/tutorial_tables.h"
#include "features/quests/windows/quest/ui_field_menu_quest.h"
#include "features/quests/windows/quest/ui_quest_manage_window.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "packets/event_packets.h"
#include "packets/quest_packets.h"
#include "platform/core/screen.h"
#include "protocol/messages/Quest.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system_popup_manager.h"

namespace Game {
namespace {

using CommonLib::Protocol::QUEST_DAILY;
using CommonLib::Protocol::QUEST_MAIN;

// The landmark of the second area, whose HUD waits for the expand lesson.
constexpr int kSecondAreaLandmark = 8002;

// Copies the protocol's repeated field into a vector of its own, so what is handed to the quest
// model does not depend on the packet staying alive.
std::vector<int> ToVector(const google::protobuf::RepeatedField<int32_t>& values) {
    return {values.begin(), values.end()};
}

// Nothing is queued while there is no network.
template <class T, class... Args>
Ref<T> Send(Args&&... arguments) {
    // Callers in this file ignore the returned reference, so a request made without a network
    // simply does not happen, and a callback passed along with it is not run from here.
    if (!GameNetworkSystem::Get()) return nullptr;
    return QueuePacket<T>(std::forward<Args>(arguments)...);
}

// Null while there is no user database; both users of this helper test for it.
Ref<TutorialDataModel> Tutorials() {
    const auto db = UserDB();
    return db ? db->m_cTutorialDataModel : nullptr;
}

// Without a tutorial model the trigger reads as done. That is the cautious answer, since callers
// start a lesson only when this returns false.
bool IsTriggerDone(eTutoTriggerType type) {
    const auto model = Tutorials();
    return !model || model->m_dicTriggerTutoInfos.Get(type);
}

// Gives 0 when the table has no chapter for the trigger. CompleteReward relies on that value
// meaning "no target" and never matches it.
int TargetQuestOf(eTutoTriggerType type) {
    const auto table = Framework::RequireTable<TutorialChapter_Table>();
    const auto row = table->GetDataByTutoTriggerType(type);
    return row ? row->Type_ID : 0;
}

// Starts a trigger lesson from its first message.
void PlayTrigger(eTutoTriggerType type) {
    // Checked before the model is touched, so the last tutorial ID is reset only when a lesson can
    // really be played.
    const auto tutorials = TutorialSystem::Get();
    if (!tutorials) return;
    if (const auto model = Tutorials()) model->SetLastTutorialID(0);
    tutorials->Play(static_cast<int>(type));
}

// Only looks the window up by name and opens nothing. The handle may be empty, so test it or pass
// it through IsShown before use.
Handle<PopupUI> OpenQuestWindow() {
    return FindWindow("UIQuestManageWindow");
}

// A window that is already hiding counts as not shown even while its node is still active, so
// nobody sends work to a window on its way out.
bool IsShown(const Handle<PopupUI>& window) {
    return window && window->GetNode()->IsActiveInHierarchy() && !window->IsHiding();
}

Handle<UIFieldMenuQuest> FieldMenu() {
    return UIFieldMenuQuest::Get();
}

// The halving is done on integers before the cast, so an odd size rounds down: a width of 1081
// gives 540.
Vector2 MiddleOfScreen() {
    return {static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)};
}

}  // namespace

Handle<QuestSystem> QuestSystem::Get() {
    return Framework::GetGameSystem<QuestSystem>();
}

Ref<QuestSystem::Event> QuestSystem::Events() {
    return Framework::GetEvent<Event>();
}

// The four lesson targets are looked up once here and kept, so the tutorial chapter table has to
// be available by this point. Listeners are added last, when the event object and the targets that
// the reply handlers use are already in place.
void QuestSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    m_cQuestSystemEvent = Framework::MakeEvent<Event>(true);
    m_nFactoryOpenTutoTargetQuestID = TargetQuestOf(eTutoTriggerType::TutoFactory);
    m_nSecondAreaTutoTargetQuestID = TargetQuestOf(eTutoTriggerType::TutoExpand);
    m_nEtcGachaTutoTargetQuestID = TargetQuestOf(eTutoTriggerType::TutoETCGet);
    m_nDecoCreateTutoTargetQuestID = TargetQuestOf(eTutoTriggerType::TutoDecoPlace);
    _AddEventListener();
}

// Each handler's parameter type decides which reply it receives, so a new reply needs a handler
// taking its packet and one line here. All of them are registered through m_Replies, which is what
// lets the removal below be a single call.
void QuestSystem::_OnAddEventListener() {
    m_Replies.Listen(this, &QuestSystem::OnQuestList);
    m_Replies.Listen(this, &QuestSystem::OnDailyUpdate);
    m_Replies.Listen(this, &QuestSystem::OnReward);
    m_Replies.Listen(this, &QuestSystem::OnRewardTotal);
    m_Replies.Listen(this, &QuestSystem::OnOpenMain);
    // Only the quest check makes something of these.
    m_Replies.ListenForChecks<QuestTakePictureRecvPacket>(this);
    m_Replies.ListenForChecks<QuestSharePictureRecvPacket>(this);
    m_Replies.Listen(this, &QuestSystem::OnEventPassInfo);
}

void QuestSystem::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

// ---------------------------------------------------------------------------------------------------------------
// Requests

void QuestSystem::ReqQuestList() {
    // The main chapter and the daily set come back together in one reply, handled by OnQuestList.
    // The event pass is a separate request with its own reply, so neither waits for the other.
    Send<QuestListSendPacket>();
    ReqEventPassInfo();
}

// The callback travels with the packet and is run by OnEventPassInfo once the reply is in. When
// the table has no current pass, nothing is sent and the callback is not run.
void QuestSystem::ReqEventPassInfo(Action<> afterAction) {
    const auto passes = Framework::RequireTable<EventPassTable>();
    if (!passes->GetCurrEventPassData()) {
        // Clears what the account held, so data of a pass that is over does not linger.
        if (const auto account = UserAccount()) account->SetEventPassData(nullptr);
        return;
    }
    Send<EventpassInfoSendPacket>(std::move(afterAction));
}

void QuestSystem::ReqQuestOpenMain() {
    Send<QuestOpenMainSendPacket>();
}

void QuestSystem::ReqQuestUpdate() {
    Send<QuestUpdateSendPacket>();
}

void QuestSystem::ReqQuestReward(eReqQuestType type, int index) {
    // The type is kept because SetRewardInfo reads it back to choose between the main and the
    // daily list when the reply arrives. It has to be set by whichever request leads to that
    // reply, and this one field serves both reward requests.
    m_eSendRewardPacketQuestType = type;
    Send<QuestRewardSendPacket>(int16_t{0}, type, index);
}

void QuestSystem::ReqQuestRewardTotal(eReqQuestType type) {
    m_eSendRewardPacketQuestType = type;
    Send<QuestRewardTotalSendPacket>(int16_t{0}, type);
}

// Measured against the server's time, not the device's. The result goes negative once the update
// time has passed: an update time of 1000 with the server at 1001 gives -1, which is what ends the
// loop in RefreshDailyQuestTimer.
int64_t QuestSystem::GetDailyQuestUpdateRemainTime() const {
    return Framework::RequireGameDatabase<UserDatabase>()->questModel->m_cDailyQuestInfo->m_lUpdateTimeTick -
           ServerNow();
}

void QuestSystem::Event_RefreshDailyQuest() {
    if (const auto bus = UIBus()) bus->Send_ReqDailyQuestRefreshEvent();
}

// ---------------------------------------------------------------------------------------------------------------
// Replies

void QuestSystem::OnReward(const QuestRewardRecvPacket& reply) {
    SetRewardInfo(reply, false);
}

void QuestSystem::OnRewardTotal(const QuestRewardTotalRecvPacket& reply) {
    SetRewardInfo(reply, true);
}

void QuestSystem::OnEventPassInfo(const EventpassInfoRecvPacket& reply) {
    // The account is updated before the callback runs, so the callback can already read the new
    // pass from it.
    if (const auto account = UserAccount()) account->SetEventPassData(reply.netResponse.Get());
    if (reply.afterAction) reply.afterAction();
}

void QuestSystem::OnQuestList(const QuestListRecvPacket& reply) {
    const auto quests = UserDB()->questModel;
    const auto& main = reply.questMain;
    // The two arrays run in parallel, one entry per sub-quest, so different lengths cannot be
    // paired. The whole reply is then dropped, the daily part included: no event is sent and the
    // running countdown is left alone.
    if (main.counts_size() != main.rewardchecks_size()) {
        Logger::Error("QuestData is wrong !!!! : GetCount Array Length - {0}, RewardCheck Array Length - {1}",
                      main.counts_size(), main.rewardchecks_size());
        return;
    }
    quests->InitMainQuestChapterInfo(main.mainid(), main.totalrewardcheck(), ToVector(main.counts()),
                                     ToVector(main.rewardchecks()));

    // A reward that should have started the factory lesson, before a restart.
    if (!IsTriggerDone(eTutoTriggerType::TutoFactory)) {
        // A reward flag of 1 on the target quest while the lesson is still not done means the
        // reward was taken but the lesson did not finish. It is started here only if no popup is
        // open and no other tutorial is playing. A missing popup manager counts as no popup open,
        // while a missing tutorial system prevents the start.
        const auto target = quests->m_cMainQuestInfo->GetSubQuestInfo(m_nFactoryOpenTutoTargetQuestID);
        const auto manager = GlobalPopupManager::Inst();
        const auto tutorials = TutorialSystem::Get();
        if (target && target->m_byReward == 1 && (!manager || manager->GetOpnedCount() == 0) && tutorials &&
            !tutorials->IsPlayingTutorial()) {
            PlayTrigger(eTutoTriggerType::TutoFactory);
        }
    }

    // If the daily arrays do not match, everything below is skipped, but the main chapter
    // installed above stays. The countdown must come after this call because it reads the update
    // time stored by it.
    if (!InstallDaily(reply.questDaily)) return;
    if (m_cQuestSystemEvent) m_cQuestSystemEvent->Send_QuestListResult();
    RestartRefreshTimer();

    const auto chapters = Framework::RequireTable<TutorialChapter_Table>();
    const auto expand = chapters->GetDataByTutoTriggerType(eTutoTriggerType::TutoExpand);
    // Strictly greater: with a target of 10, a current main quest of 11 enters and 10 itself does
    // not. This covers a player who has moved past the target quest while the expand lesson is
    // still open.
    if (!IsTriggerDone(eTutoTriggerType::TutoExpand) && expand &&
        quests->GetCurSubQuestID(Define_UI::eQuestChapterType::Main) > expand->Type_ID) {
        // The lesson is not played at this point; the trigger update is only requested, and the
        // landmark's HUD layer is switched on directly below.
        if (const auto tutorials = TutorialSystem::Get())
            tutorials->ReqTutorialTriggerUpdate(eTutoTriggerType::TutoExpand);
        // Each step of this chain may come back empty, for instance when the landmark is not among
        // the entities, and then the HUD is left as it is.
        const auto entities = Framework::GetGameSystem<GameEntitySystem>();
        const auto landmark = entities ? entities->landMarkList.Get(kSecondAreaLandmark) : nullptr;
        const auto hudPart = landmark ? landmark->GetPart<ActorHudPart>() : nullptr;
        const auto hud = hudPart ? hudPart->Gethud_inhudpart() : nullptr;
        if (hud && hud->NonButton_Layer) hud->NonButton_Layer->SetActive(true);
    }
}

// Checks that the three parallel arrays have the same length before touching the model, so on
// false the previous daily set is still whole.
bool QuestSystem::InstallDaily(const CommonLib::Protocol::QuestDaily& daily) {
    if (daily.questids_size() != daily.counts_size() || daily.counts_size() != daily.rewardchecks_size()) {
        Logger::Error(
            "QuestData is wrong !!!! : SubQuestID Array Length - {0}, GetCount Array Length - {1}, RewardCheck Array "
            "Length - {2}",
            daily.questids_size(), daily.counts_size(), daily.rewardchecks_size());
        return false;
    }
    UserDB()->questModel->InitDailyQuestChapterInfo(daily.dailyid(), daily.totalrewardcheck(), daily.updatetimeticks(),
                                                    ToVector(daily.questids()), ToVector(daily.counts()),
                                                    ToVector(daily.rewardchecks()));
    return true;
}

void QuestSystem::OnOpenMain(const QuestOpenMainRecvPacket& reply) {
    if (const auto marks = NotiPointSystem::Get()) marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::NewMainQuest, true);
    // The reply carries only the new chapter's ID, so the chapter starts with its total reward
    // unclaimed and with empty count and reward lists.
    UserDB()->questModel->InitMainQuestChapterInfo(reply.UpdatedMainID, 0, {}, {});
    if (m_cQuestSystemEvent) m_cQuestSystemEvent->Send_OpenMainQuest();
}

void QuestSystem::OnDailyUpdate(const QuestUpdateRecvPacket& reply) {
    const auto& daily = reply.questDaily;
    // The lengths are tested here as well as in InstallDaily, because the "new" mark is set before
    // the install and must not appear for a set that is refused. A refused set also leaves the
    // countdown untouched.
    if (daily.questids_size() != daily.counts_size() || daily.counts_size() != daily.rewardchecks_size()) {
        InstallDaily(daily);  // logs the lengths
        return;
    }
    if (const auto marks = NotiPointSystem::Get()) {
        marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::NewDailyQuest, true);
    }
    InstallDaily(daily);
    RestartRefreshTimer();
}

// One body serves both reward replies. Whether the reply has a rewardedIndex is decided at compile
// time: if so, a single sub-quest is marked, otherwise the chapter's own total reward. What
// follows, the popup and the completion, is common to both.
template <class Reply>
void QuestSystem::SetRewardInfo(const Reply& reply, bool isTotal) {
    const auto quests = UserDB()->questModel;
    // Stays 0 when no sub-quest was marked, as with a total reward or an unusable index;
    // CompleteReward takes 0 as "no quest".
    int rewardedQuestID = 0;
    if constexpr (requires { reply.rewardedIndex; }) {
        const QuestInfos* list =
            m_eSendRewardPacketQuestType == QUEST_MAIN    ? &quests->m_cMainQuestInfo->m_lstSubQuestInfos
            : m_eSendRewardPacketQuestType == QUEST_DAILY ? &quests->m_cDailyQuestInfo->m_lstSubQuestInfos
                                                          : nullptr;
        // An index outside the list marks nothing; the totals still apply.
        if (list && reply.rewardedIndex >= 0 && reply.rewardedIndex < std::ssize(*list)) {
            // rewardedIndex is a position in the list, not a quest ID. With five sub-quests the
            // last index that gets here is 4; 5, or a negative one, is skipped.
            const auto& info = list->at(reply.rewardedIndex);
            info->m_byReward = 1;
            rewardedQuestID = info->m_nID;
        }
    } else {
        if (m_eSendRewardPacketQuestType == QUEST_DAILY) {
            quests->m_cDailyQuestInfo->m_cChapterInfo->m_byReward = 1;
        } else if (m_eSendRewardPacketQuestType == QUEST_MAIN) {
            if (const auto menu = FieldMenu()) menu->MainQuestSideInfoOff();
            quests->m_cMainQuestInfo->m_cChapterInfo->m_byReward = 1;
        }
    }

    // The level and experience wait for the popup's end; what other replies bring meanwhile stays.
    HeldTotals levelAndExp;
    levelAndExp.HoldLevel(reply.Level, reply.Exp);
    const auto accounts = UserAccountSys();
    // Without the account system there is no popup whose end could be awaited, so the completion
    // runs at once and the held level and experience are still paid.
    if (!accounts) return CompleteReward(isTotal, rewardedQuestID, levelAndExp);
    // The callback runs after this function has returned, so it captures the flag, the quest ID
    // and the held totals by value; the reply itself must not be used in it.
    accounts->ShowResultPopup(reply.Life, reply.NerovaCash, reply.AO, reply.Coral, reply.Seaweed, &reply.UpdatedItems,
                              nullptr, eResultOpenType::Quest,
                              {this, [this, isTotal, rewardedQuestID, levelAndExp](Handle<PopupUI>) {
                                   CompleteReward(isTotal, rewardedQuestID, levelAndExp);
                               }});
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto counters = page->GetUserDataWindow()) counters->UpdateUserDataUI();
    }
}

// Runs when the result popup ends, or directly when there was none. Each path through it pays the
// held level and experience exactly once: the lesson path just before it returns, the others at
// the end. A new early return has to pay them too.
void QuestSystem::CompleteReward(bool isTotal, int rewardedQuestID, HeldTotals levelAndExp) {
    // Looked up now and not when the request was sent, since the player may have opened or closed
    // the window in between.
    const auto window = OpenQuestWindow();
    if (!isTotal) {
        // The first matching entry wins and ends the search, so at most one lesson starts per
        // reward.
        const std::pair<eTutoTriggerType, int> lessons[] = {
            {eTutoTriggerType::TutoFactory, m_nFactoryOpenTutoTargetQuestID},
            {eTutoTriggerType::TutoExpand, m_nSecondAreaTutoTargetQuestID},
            {eTutoTriggerType::TutoETCGet, m_nEtcGachaTutoTargetQuestID},
            {eTutoTriggerType::TutoDecoPlace, m_nDecoCreateTutoTargetQuestID},
        };
        for (const auto& [trigger, target] : lessons) {
            // The test against 0 matters because both sides can be 0: no sub-quest was marked, and
            // the table had no row for the trigger. Without it 0 would equal 0 and a lesson would
            // start for nothing.
            if (!IsTriggerDone(trigger) && rewardedQuestID != 0 && rewardedQuestID == target) {
                // The lesson ends the completion here, so the level and experience are paid before it starts, or
                // they would not be paid at all.
                levelAndExp.Pay(MiddleOfScreen());
                PlayTrigger(trigger);
                return;
            }
        }
        if (!IsShown(window)) {
            if (const auto current = UserDB()->questModel->GetCurQuestInfo(Define_UI::eQuestChapterType::Main)) {
                // With no quest window to receive the reward event, the current main quest is
                // checked directly.
                current->CheckRewardable();
            }
        } else if (m_cQuestSystemEvent) {
            m_cQuestSystemEvent->Send_QuestReward(rewardedQuestID);
        }
    } else if (IsShown(window)) {
        // A total reward closes the quest menu first and then announces itself. If the window is
        // not shown, there is nothing to close and the opening effect is started over the UI bus.
        if (const auto input = InputHub()) input->Send_MenuCloseEvent(Define_UI::eMenu::Quest);
        if (m_cQuestSystemEvent) m_cQuestSystemEvent->Send_QuestRewardTotal();
    } else if (const auto bus = UIBus()) {
        bus->myEvent->Send_Event_OnMainQuestOpenEffectStart();
    }
    // Last: a level-up opens its window and hides the main screen's buttons, which the quest menu's closing above
    // would otherwise show again under it.
    levelAndExp.Pay(MiddleOfScreen());
}

// ---------------------------------------------------------------------------------------------------------------
// The daily renewal

void QuestSystem::RestartRefreshTimer() {
    // The old countdown is stopped first, so that two of them never write the same remaining time
    // or end in two notices.
    m_RefreshRoutine.Stop();
    // The loop runs only while this value is not negative. A countdown stopped just after reading,
    // say, -3 would leave that behind, and the new one would end without ever looking at the new
    // update time.
    m_lRefreshRemainTime = 0;
    m_RefreshRoutine = StartRoutine(RefreshDailyQuestTimer(), "RefreshDailyQuestTimer");
}

Routine QuestSystem::RefreshDailyQuestTimer() {
    co_await Seconds(0.5f);
    // Polls once per frame. A remaining time of exactly 0 still goes round again; the set counts
    // as expired only below 0. Since the time is read afresh from the model, an update time
    // changed meanwhile is picked up.
    while (m_lRefreshRemainTime >= 0) {
        m_lRefreshRemainTime = GetDailyQuestUpdateRemainTime();
        co_await NextFrame();
    }
    m_lRefreshRemainTime = 0;
    const auto window = OpenQuestWindow();
    // With no quest window there is nobody to notify by popup, so the renewal is announced through
    // the event at once.
    if (!window) {
        if (m_cQuestSystemEvent) m_cQuestSystemEvent->Send_DailyQuestListUpdate();
        co_return;
    }
    const auto quests = window.As<UIQuestManageWindow>();
    // The notice is for a player looking at the daily tab; the refresh then waits until it is
    // answered or put away.
    if (IsShown(window) && quests && quests->IsDailyTabShown()) {
        if (const auto popups = SystemPopupManager::Inst()) {
            if (const auto popup = popups->ShowSystemPopupUI(UISystemPopup::PopupType::OneButton, "",
                                                             LocalString::Get("UiPopupQuestDailyAlert"))) {
                popup->SetOnClickButtonAction({this, [this](UISystemPopup::ButtonType) { Event_RefreshDailyQuest(); }});
                // The back key puts the notice away without its button; the window must close all the same, or it
                // would go on showing the old set under a countdown that has stopped.
                popup->AddHideAction({this, [this](Handle<PopupUI>) { Event_RefreshDailyQuest(); }});
            }
        }
    }
}

}  // namespace Game
