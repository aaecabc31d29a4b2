/*
 * Moves the player through tutorial messages one step per call. Play hands a request to the
 * scenario or to a trigger chapter; both read the last shown message from the shared
 * TutorialDataModel, ask TutorialChapter_Table for the one after it, and pass the result to
 * ShowMessage, which stores it before opening the popup. The stored message is thus the cursor for
 * the next call. Initialize must run first, since it fetches the model and the table; without
 * either of them both paths return false.
 */
#include "features/quests/systems/tutorial_system.h"

#include "bootstrap/title/title_scene.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/production/entities/structure_entity.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/tables/tutorial_tables.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/popup_manager.h"

namespace Game {

namespace {

constexpr int kFirstChapter = 1;
constexpr int kSecondAreaLandmark = 8002;

}  // namespace

Handle<TutorialSystem> TutorialSystem::Get() {
    return Framework::GetGameSystem<TutorialSystem>();
}

void TutorialSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    _AddEventListener();
    // The model and the table are fetched once here, and the later calls only test them for null,
    // so a null UserDB at this point leaves Play returning false.
    m_cUserInfo = UserDB();
    m_cTutorialDataInfo = m_cUserInfo ? m_cUserInfo->m_cTutorialDataModel : nullptr;
    m_cTutorialChapterTable = Framework::GetTable<TutorialChapter_Table>();
    IntEventData();
}

void TutorialSystem::IntEventData() {
    uiInterctiveSystem = Framework::GetGameSystem<UIEventInteractiveSystem>();
    myEvent = Framework::MakeEvent<Event>(true);
}

bool TutorialSystem::Play(int nTriggerTutoType) {
    if (nTriggerTutoType < 1) return PlayScenario();
    return PlayTrigger(static_cast<eTutoTriggerType>(nTriggerTutoType));
}

bool TutorialSystem::PlayScenario() {
    if (!m_cTutorialDataInfo || !m_cTutorialChapterTable) return false;
    TutorialDataModel& model = *m_cTutorialDataInfo;
    const TutorialChapter_Table& chapters = *m_cTutorialChapterTable;
    const int last = model.m_nLastTutorialChapterID;
    const int shown = model.m_nLastTutorialID;
    if (chapters.IsCompleteScenarioTutorial(last)) return false;

    // With no row, only a last of 0 is accepted, as the start of the chain; another unknown id has
    // no place in it, so nothing plays.
    const auto row = chapters.GetData(last);
    int cur = 0;
    if (row) {
        cur = row->Type_ID;
    } else if (last == 0) {
        cur = kFirstChapter;
    } else {
        return false;
    }

    // A fish-creation chapter that was reported done while no fish is on its way is played again.
    if (row && shown == 0 && row->TutoContinue_Type == eTutoContinueType::TutoFishCreate &&
        UserHouse()->user_FishDeliveryData->fishID == 0) {
        // Moving the stored chapter back stops the fish chapter from counting as finished. The
        // local last still holds the old id, so cur becomes that chapter, and as shown is 0 it
        // starts at its first message.
        const auto reward = chapters.GetDataTutoByContinueType(eTutoContinueType::TutoQuestReward);
        model.SetLastTutorialChapterID(reward ? reward->ID : 0);
        cur = last;
    }

    int msg = shown != 0 ? chapters.GetCurTutorialID(cur) : chapters.GetFirstTutoMessageID(cur);
    // No message left means that cur is used up, so it is stored as finished and the next chapter
    // starts. Say chapter 1 holds 101 and 102 and leads to 2: after 101 comes 102; after 102 the
    // lookup gives 0, chapter 1 is stored and chapter 2 opens at its first message. When no
    // chapter follows, cur is not stored.
    if (msg < 1) {
        const auto current = chapters.GetData(cur);
        const int nxt = current ? current->Type_ID : 0;
        if (nxt < 1) return false;
        model.SetLastTutorialChapterID(cur);
        msg = chapters.GetFirstTutoMessageID(nxt);
        cur = nxt;
    }
    ShowMessage(cur, msg);
    return true;
}

// A trigger chapter starts at its first message only while the stored message is 0. Otherwise the
// stored one must belong to this chapter: one from elsewhere, or the chapter's final one, makes
// the lookup give 0 and nothing is shown. Unlike the scenario, this does not go on to another
// chapter.
bool TutorialSystem::PlayTrigger(eTutoTriggerType type) {
    if (TitleScene::Get()) return false;
    if (!m_cTutorialDataInfo || !m_cTutorialChapterTable) return false;
    const int shown = m_cTutorialDataInfo->m_nLastTutorialID;
    const auto row = m_cTutorialChapterTable->GetDataByTutoTriggerType(type);
    if (!row) return false;
    const int msg = shown != 0 ? m_cTutorialChapterTable->GetCurTutorialID(row->ID)
                               : m_cTutorialChapterTable->GetFirstTutoMessageID(row->ID);
    if (msg <= 0) return false;
    ShowMessage(row->ID, msg);
    return true;
}

void TutorialSystem::ShowMessage(int chapterID, int messageID) {
    // Stored before the window shows it: a page may play on from inside its own show (a cut scene that moves on at
    // once), and a store after the show would put this message back over the one that page went on to.
    m_cTutorialDataInfo->SetLastTutorialID(messageID);
    const auto manager = TutorialPopupManager::Inst();
    if (!manager) return;
    if (IsTutorialWindowActive()) manager->GetPopupUI()->Hide();
    manager->ShowTutorialPopup({chapterID, messageID});
}

bool TutorialSystem::IsTutorialWindowActive() {
    return TutorialPopupManager::IsShown();
}

// Stays true until the scenario is finished, even between its windows; after that only an open
// window counts. Missing data also reads as playing, because the completion check then returns
// false.
bool TutorialSystem::IsPlayingTutorial() const {
    return !IsCompleteScenarioTutorial() || IsTutorialWindowActive();
}

bool TutorialSystem::IsCompleteScenarioTutorial() const {
    if (!m_cTutorialDataInfo || !m_cTutorialChapterTable) return false;
    return m_cTutorialChapterTable->IsCompleteScenarioTutorial(m_cTutorialDataInfo->m_nLastTutorialChapterID);
}

// This only hides the layer and does not turn it on again. It has no effect until the landmark and
// its HUD exist, so a call made too early has to be repeated.
void TutorialSystem::CheckSecondAreaHud() {
    if (!m_cTutorialDataInfo || m_cTutorialDataInfo->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoExpand)) return;
    const Handle<GameEntitySystem> entities = Framework::GetGameSystem<GameEntitySystem>();
    if (!entities) return;
    const auto landmark = entities->landMarkList.Get(kSecondAreaLandmark);
    if (!landmark) return;
    const auto hudPart = landmark->GetPart<ActorHudPart>();
    if (!hudPart) return;
    const auto hud = hudPart->Gethud_inhudpart();
    if (hud && hud->NonButton_Layer) hud->NonButton_Layer->SetActive(false);
}

// Queues the report and leaves the stored progress alone. The network handle is only a
// precondition: without it nothing is queued.
void TutorialSystem::ReqTutorialUpdate(int nTutorialChapterID) {
    const auto network = GameNetworkSystem::Get();
    if (!Checker::Assert(static_cast<bool>(network))) return;
    QueuePacket<AccountUpdateTutorialSendPacket>(nTutorialChapterID);
}

void TutorialSystem::ReqTutorialTriggerUpdate(eTutoTriggerType type) {
    const auto network = GameNetworkSystem::Get();
    if (!Checker::Assert(static_cast<bool>(network))) return;
    QueuePacket<UpdateTutorialTriggerSendPacket>(static_cast<int>(type));
}

}  // namespace Game
