/*
 * Shows popup windows, taps their buttons and moves time on, to check how they stack, which of
 * their callbacks run and how long they listen. The callbacks made with Logs write into the
 * fixture's log, and the tests compare that log with the exact calls they expect.
 * UIListeningWindow sits in the test templates and counts level-ups and packet replies. The Popups
 * tests run on the window fixture alone; the reply test needs the network fixture and sets up its
 * own template and popup manager.
 */
#include <gmock/gmock.h>

#include "data/player/user_database.h"
#include "field/entities/models/environment_model.h"
#include "packets/item_packets.h"
#include "platform/assets/resources.h"
#include "platform/canvas/canvas.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/scene/type.h"
#include "tests/support/network_fixture.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/message_windows.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_confirm_window.h"

namespace Game {

// Counts what it hears. Opened with true, it closes itself at once.
class UIListeningWindow : public PopupUI {
public:
    int levelUps = 0;
    int replies = 0;

private:
    // Both counters rise only through these registrations, so a count that is too high reveals a
    // window registered twice and one that is too low a listener lost.
    void AddEventListener() override {
        Listen(&UIEvent::Event_OnLevelUp, &UIListeningWindow::OnLevelUp);
        ListenFor<ItemListRecvPacket>(&UIListeningWindow::OnReply);
    }
    // A show without values falls back to false and leaves the window open. With {true} the hide
    // is asked for while the show is still being carried out.
    void Open(const Values& values) override {
        if (values.GetOr(0, false)) Hide();
    }
    void OnLevelUp() { ++levelUps; }
    void OnReply(const Ref<ItemListRecvPacket>&) { ++replies; }
};
NEROVA_COMPONENT(UIListeningWindow);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PopupType = UISystemPopup::PopupType;
using ButtonType = UISystemPopup::ButtonType;

class Popups : public WindowFixture {
protected:
    Popups() {
        // The three names share one layout. The third is the name of the class, for the shows that
        // give only the type.
        for (const std::string name : {"First", "Second", "UIListeningWindow"}) {
            Provide("Window/Popup2/" + name,
                    R"(<use template="Kit/Dialog" title="UiCommonOk"><UIListeningWindow/></use>)");
        }
    }

    // The end is reckoned from the environment model's current tick, so 7200 offers to skip two
    // hours from now. The same number of seconds goes to SetCashData beside the end.
    Handle<UISystemPopup> ShowSkipOffer(int seconds) {
        const int64_t end = UserDB()->environmentModel->Get_CurrTick() + seconds * kTicksPerSecond;
        return SystemPopupManager::Inst()
            ->ShowSystemPopupUI(PopupType::InstantComplete, "Kelp farm", "Finish growing now?", "", 2004, "× 12")
            ->SetCashData(end, eConstantType::None, seconds);
    }
};

TEST_F(Popups, StackBlockWhatLiesBeneathAndClose) {
    const auto first = ShowWindow("First");
    const auto second = ShowWindow("Second")->AddHideAction(Logs<Handle<PopupUI>>("hidden"));
    EXPECT_EQ(first->canvas->SortingOrder(), 100);
    EXPECT_EQ(second->canvas->SortingOrder(), 110);
    screen.Wait(1s);
    EXPECT_FALSE(screen.CanTap("First/Close"));

    screen.Tap("Second/Close");
    // A closing window no longer counts as open, yet it stays the newest on the stack until its
    // closing has run: one open window, but Second still on top.
    EXPECT_EQ(windows->GetPopupAtLIFO(), second);
    EXPECT_EQ(windows->GetOpnedCount(), 1);
    screen.Tap("First/Close");
    screen.Wait(1s);
    EXPECT_FALSE(windows->GetPopupAtLIFO());
    EXPECT_THAT(log, ElementsAre("hidden"));
    // A closed window is kept and shown again, so the handle is the same as at the start.
    EXPECT_EQ(ShowWindow("First"), first);
}

TEST_F(Popups, ClosingAllRunsOnlyTheActionsForAnyHide) {
    const auto kept = ShowWindow("First");
    ShowWindow("Second")
        ->AddHideAction(Logs<Handle<PopupUI>>("normal"))
        ->SetHidePopupAction(Logs<Handle<PopupUI>>("any"));
    // The name given is the window to spare. Second closes with its action for any hide, while the
    // one added with AddHideAction stays silent.
    windows->AllPopupCloseWithoutParam("First");
    EXPECT_EQ(windows->GetPopupAtLIFO(), kept);
    screen.Wait(1s);
    EXPECT_THAT(log, ElementsAre("any"));
    EXPECT_FALSE(screen.IsShown("Second/Panel"));
}

TEST_F(Popups, NoOrderOfShowsAndHidesLeavesOneStuck) {
    ShowWindow("First", {true});
    screen.Wait(1s);
    EXPECT_FALSE(FindWindow("First"));

    // The hide action shows the window again in the middle of its own hide. After the tap below it
    // is shown once more without a wait, so the show meets a close that has only just begun. The
    // last check wants a button that can be tapped, since a window that is visible but blocked
    // would be stuck too.
    ShowWindow("First")->AddHideAction([] { ShowWindow("First"); })->Hide();
    screen.Wait(1s);
    screen.Tap("First/Close");
    ShowWindow("First");
    screen.Wait(1s);
    EXPECT_TRUE(screen.CanTap("First/Close"));
}

TEST_F(Popups, ListenOnceAndOnlyWhileOpen) {
    ShowWindow<UIListeningWindow>();
    // The second show meets a window that is already open. Had it registered the listeners again,
    // the first level-up would count twice.
    const auto window = ShowWindow<UIListeningWindow>();
    UIBus()->Send_Event_LevelUp();
    // The next level-up follows without a wait, so the listeners have to be gone by the time the
    // forced hide returns.
    window->Hide({PopupUI::hideType::Force});
    UIBus()->Send_Event_LevelUp();
    EXPECT_EQ(window->levelUps, 1);
}

using PopupReplies = NetworkFixture;

TEST_F(PopupReplies, ReachAWindowThatHasClosedOnce) {
    Resources::Provide("templates/Window/Popup2/UIListeningWindow.xml", "<canvas><UIListeningWindow/></canvas>");
    GO::MakeSceneNodeFromTemplate("Window/Managers/GlobalPopupManager", true);
    LogIn();
    // Each call prepares one answer and queues one request, so it can add at most one reply per
    // registered listener.
    const auto request = [this] {
        Answer(Protocol::Item_List_Response());
        QueuePacket<ItemListReqSendPacket>();
    };

    const auto window = ShowWindow<UIListeningWindow>();
    request();
    // The window is hidden while its request is still under way. That reply must reach it and
    // bring the count to 1; the request after it finds nobody listening.
    window->Hide();
    Settle();
    EXPECT_EQ(window->replies, 1);
    request();
    Settle();
    EXPECT_EQ(window->replies, 1);

    // Shown again while it waits, it goes on listening.
    ShowWindow<UIListeningWindow>();
    request();
    window->Hide();
    // Shown again before the reply arrives, the window must neither lose its listener afterwards
    // nor gain a second one. From 1, the two replies lead to 3; a listener dropped after the first
    // would stop at 2.
    ShowWindow<UIListeningWindow>();
    Settle();
    request();
    Settle();
    EXPECT_EQ(window->replies, 3);
}

TEST_F(Popups, TheSkipPriceFallsAndTheButtonIsReportedOnce) {
    std::vector<ButtonType> pressed;
    const auto popup = ShowSkipOffer(7200);
    popup->SetOnClickButtonAction({this, [&](ButtonType button) { pressed.push_back(button); }});
    // Ordinary popups start at 100, so a system popup lies above them.
    EXPECT_EQ(popup->canvas->SortingOrder(), 1100);
    // stoi needs the price text to start with its number and throws otherwise.
    const int price = std::stoi(screen.Text("UISystemPopup/Price"));
    screen.SkipTime(1h);
    EXPECT_LT(std::stoi(screen.Text("UISystemPopup/Price")), price);

    screen.Tap("UISystemPopup/Cash");
    // This call goes past the screen straight to the popup, which has already been answered by the
    // tap. It must not report a second time.
    popup->OnClickButton(ButtonType::Cash);
    EXPECT_THAT(pressed, ElementsAre(ButtonType::Cash));
}

TEST_F(Popups, ADismissedQuestionIsNotAnsweredByTheNextMessage) {
    AskYesNo("Quit?", Logs("quit"));
    // Closing leaves the question unanswered. The message that follows uses the same
    // UISystemPopup, so a "quit" action left on it would run at the next Confirm.
    screen.Tap("UISystemPopup/Close");
    screen.WaitUntilGone("UISystemPopup/Panel");
    ShowMessage("Hello there.");
    screen.Tap("UISystemPopup/Confirm");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Popups, TheConfirmWindowActsOnlyForAPressedButton) {
    const auto ask = [this] {
        // The first action belongs to Confirm and the last to Cancel. The windows closed in
        // between, by the close button's handler or with all the others, must add nothing to the
        // log.
        return ShowWindow<UIConfirmWindow>({"Sell it?"})->SetButtonAction({Logs("sell"), {}, {}, Logs("keep")});
    };
    ask();
    screen.Tap("UIConfirmWindow/Confirm");
    ask()->OnClickBtnClose();
    ask();
    windows->AllPopupClose();
    ask();
    screen.Tap("UIConfirmWindow/Cancel");
    EXPECT_THAT(log, ElementsAre("sell", "keep"));
}

TEST_F(Popups, TheIndicatorBlocksUntilItsLastKeyOrItsTimeLimit) {
    const auto loading = LoadingManager::Instance();
    // The check itself moves time on, so the waits of successive calls add up.
    const auto isBlocked = [this](auto wait) {
        screen.Wait(wait);
        return !screen.CanTap("First/Close");
    };
    ShowWindow("First");
    loading->ShowIndicator("a");
    loading->ShowIndicator("b");
    loading->HideIndicator("a");
    EXPECT_TRUE(isBlocked(1s));
    loading->HideIndicator("b");
    EXPECT_FALSE(isBlocked(0.1s));

    // Shown with these arguments, the indicator still blocks after 31 s. With the default ones,
    // "c" blocks at 29 s and has let go at 31 s, its key removed as well.
    loading->ShowIndicator("a", false, true, false);
    EXPECT_TRUE(isBlocked(31s));
    loading->HideIndicator("a");
    loading->ShowIndicator("c");
    EXPECT_TRUE(isBlocked(29s));
    EXPECT_FALSE(isBlocked(2s));
    EXPECT_FALSE(loading->isIndicator("c"));
}

TEST_F(Popups, MessageWindowsFitTheirTextsInBothLanguages) {
    const auto check = [this](const Handle<PopupUI>& popup) {
        screen.Wait(1s);
        EXPECT_THAT(screen.CutTexts(), IsEmpty());
        // The forced hide and one step clear the screen, so that the texts of one popup are not
        // measured together with the next.
        popup->Hide({PopupUI::hideType::Force});
        screen.Step();
    };
    for (const auto& [language, width, height] : {std::tuple("en", 1280, 720), std::tuple("ko", 2340, 1080)}) {
        ASSERT_TRUE(LocalString::SetLanguage(language));
        Screen::SetSize(width, height);
        // Fetched inside the loop, after the switch, so that it is in the language under test.
        const std::string text = LocalString::Get("AlertDescNotEnoughCost");
        check(ShowSkipOffer(7200));
        check(ShowMessage(text)->SetExtraDescText(text)->SetNaviButtonAction({7, 2022}, {"Storage", "Shop"}, {{}, {}}));
        check(ShowMessage("")->SetCleanHelpCountCharge("Cleaning", text, 1200));
        check(ShowWindow<UIConfirmWindow>({text}));
        check(ShowWindow<UINeedCashWindow>());
        const auto warning = ShowWindow<UIWarningWindow>();
        warning->SetWarningWindow(Define_UI::eMenu::Warning_Notenought_Item);
        check(warning);
    }
    // Show and hide follow each other at once, yet the window must still be seen after 1.5 s and
    // be gone within another second: it stays up for a minimum time. The expected text is looked
    // up in the language the loop ended with.
    LoadingManager::Instance()->ShowFriendLoadingWindow();
    LoadingManager::Instance()->HideFriendLoadingWindow();
    screen.Wait(1.5s);
    EXPECT_TRUE(screen.Sees(LocalString::Get("UiFriendLoadingTravel")));
    screen.WaitUntilGone("UIFriendLoadingWindow", 1s);
}

}  // namespace
}  // namespace Game
