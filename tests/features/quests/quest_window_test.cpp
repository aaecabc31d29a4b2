#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/windows/quest/ui_quest_detail_info.h"
#include "features/quests/windows/quest/ui_quest_manage_window.h"
#include "field/map/input/game_user_input_system.h"
#include "packets/quest_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/text.h"
#include "protocol/messages/Quest.pb.h"
#include "tests/support/replies.h"
#include "tests/support/window_fixture.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Game {
namespace {

class QuestWindow : public WindowFixture {
protected:
    // The prologue open with every quest claimed; its own reward taken or not.
    Handle<UIQuestManageWindow> OpenWithThePrologueDone(int chapterReward) {
        const auto quests = UserDB()->questModel;
        quests->InitMainQuestChapterInfo(1, chapterReward, {1, 1, 1}, {1, 1, 1});
        const auto window = ShowWindow<UIQuestManageWindow>({static_cast<int>(Define_UI::eQuestChapterType::Main)});
        screen.Step(20);
        return window;
    }

    static Handle<UIListItemQuest> ChapterCell(const Handle<UIQuestManageWindow>& window, int chapter) {
        for (const auto& cell : window->m_cUIQuestMainMngWindow->m_cScrollRect->Cells()) {
            const auto item = cell ? cell->GetComponent<UIListItemQuest>() : nullptr;
            if (item && item->CurrentInfo().m_isChapter && item->CurrentInfo().m_nQuestID == chapter) return item;
        }
        return nullptr;
    }
};

// Once the open chapter's own reward is taken, it reads as complete, and the chapters after it stay locked until
// the next one opens.
TEST_F(QuestWindow, LaterChaptersStayLockedOnceTheOpenChaptersRewardIsTaken) {
    for (const int reward : {0, 1}) {
        const auto window = OpenWithThePrologueDone(reward);
        const auto prologue = ChapterCell(window, 1);
        const auto next = ChapterCell(window, 2);
        ASSERT_TRUE(prologue && next);
        EXPECT_EQ(prologue->m_txtChapterComplete->GetNode()->IsActiveSelf(), reward == 1);
        EXPECT_FALSE(prologue->m_goMainQuestLock->IsActiveSelf());
        EXPECT_TRUE(next->m_goMainQuestLock->IsActiveSelf()) << reward;
        EXPECT_FALSE(next->m_txtChapterComplete->GetNode()->IsActiveSelf()) << reward;

        // The detail of a later chapter shows its lock and no reward button.
        const auto detail = window->m_cUIQuestMainMngWindow->m_cUIQuestDetailInfo;
        detail->Initialize(CommonLib::Protocol::QUEST_MAIN, MakeRef<QuestInfo>(eMainQuestType::Chapter, 2, 0, 0), 0);
        EXPECT_TRUE(detail->m_goMainQuestLock->IsActiveSelf()) << reward;
        EXPECT_FALSE(detail->m_btnRewardBtn->GetNode()->IsActiveSelf()) << reward;
        window->Hide();
        screen.Step(20);
    }
}

// A chapter's total that brings a level, claimed in the window: the main screen has the quest menu closed before the
// level-up opens, since it shows its buttons again on the first and hides them under the second.
TEST_F(QuestWindow, ALevellingTotalClosesTheQuestMenuBeforeTheLevelUpOpens) {
    AddSystem<GameNetworkSystem, NetworkSystem>();
    // In the field's order: the account system keeps the input hub that it finds made.
    const auto hub = AddGameSystem<GameUserInputSystem>();
    AddGameSystem<UserAccountSystem>();
    const auto quests = AddGameSystem<QuestSystem>();
    using Events = GameUserInputSystem::Event;
    std::vector<std::string> menus;
    hub->myEvent->Event_UIMenuEvent.Add(this, [&](const Ref<Events::UIMenuBtnEventData>& data) {
        if (data->cur_Sel_Menu == Define_UI::eMenu::LevelUp) menus.push_back("level-up");
    });
    hub->myEvent->Event_UIMenuCloseEvent.Add(this, [&](const Ref<Events::UIMenuCloseEventData>& data) {
        if (data->cur_CloseMenu == Define_UI::eMenu::Quest) menus.push_back("quest closed");
    });
    OpenWithThePrologueDone(0);
    const auto account = UserAccount();
    quests->ReqQuestRewardTotal(CommonLib::Protocol::QUEST_MAIN);
    const auto reply = MakeRef<QuestRewardTotalRecvPacket>();
    reply->Level = account->userLv + 1;
    reply->Exp = account->userExp;
    Deliver(reply);
    screen.Step(20);
    windows->HidePopup("UIItemresultWindow");
    screen.Step(20);
    EXPECT_EQ(account->userLv, reply->Level);
    EXPECT_THAT(menus, testing::ElementsAre("quest closed", "level-up"));
}

}  // namespace
}  // namespace Game
