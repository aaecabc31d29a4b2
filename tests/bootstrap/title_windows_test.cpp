/*
 * Drives the title's windows as a player would: a test opens one from its template, taps it or
 * calls it, and reads the screen and the log of fired actions. The waits matter, since windows
 * open, close and change their tips over time. The last test needs no window and checks how a
 * download size is written.
 */
#include <gmock/gmock.h>

#include "bootstrap/title/title_states.h"
#include "bootstrap/windows/title_windows.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

class TitleWindows : public WindowFixture {
protected:
    template <class T>
    Handle<T> Open(const std::string& name) {
        const auto window = GO::MakeSceneNodeFromTemplate("Window/Popup2/" + name, true)->GetComponent<T>();
        window->Initialize();
        // Going through UIWindow reaches the base's Open even where T declares an Open of its own,
        // which would hide it.
        static_cast<UIWindow&>(*window).Open(nullptr);
        screen.Wait(1s);
        return window;
    }
};

TEST_F(TitleWindows, TheTermsGoOnOnlyOnceBothAreAcceptedAndStartClearedEachTime) {
    const auto clause = Open<UITitleClauseWindow>("UITitleClauseWindow");
    EXPECT_FALSE(screen.CanTap("UITitleClauseWindow/Next"));
    screen.Tap("UITitleClauseWindow/Terms/Box");
    EXPECT_FALSE(screen.CanTap("UITitleClauseWindow/Next"));
    screen.Tap("UITitleClauseWindow/Privacy/Box");
    EXPECT_TRUE(screen.CanTap("UITitleClauseWindow/Next"));
    screen.Tap("UITitleClauseWindow/Privacy/Box");
    EXPECT_FALSE(screen.CanTap("UITitleClauseWindow/Next"));

    screen.Tap("UITitleClauseWindow/Terms/Box");
    clause->Close();
    screen.Wait(1s);
    clause->Open();
    screen.Wait(1s);
    EXPECT_FALSE(clause->clauseState01);
    EXPECT_FALSE(screen.IsShown("UITitleClauseWindow/Terms/Box/On"));
    EXPECT_FALSE(screen.CanTap("UITitleClauseWindow/Next"));
}

TEST_F(TitleWindows, TheOneButtonFormKeepsTheTextsAndReplacesOnlyTheButtons) {
    const auto popup = Open<UITitlePopupWindow>("UITitlePopupWindow");
    popup->SetPopupData("Title", "", "", "Something happened", "Left", "Right", Logs("left"), Logs("right"));
    // From here the left button is the only one: it takes the new text and action, while the
    // description set above stays.
    popup->SetExitGame("Quit", Logs("quit"));
    screen.Step();
    EXPECT_EQ(screen.Text("UITitlePopupWindow/Desc"), "Something happened");
    EXPECT_EQ(screen.Text("UITitlePopupWindow/Left"), "Quit");
    EXPECT_FALSE(screen.IsShown("UITitlePopupWindow/Right"));
    // The hidden button cannot be tapped, so its handler is called directly; the log must still
    // hold only "quit".
    popup->OnClickRButton();
    screen.Tap("UITitlePopupWindow/Left");
    EXPECT_THAT(log, testing::ElementsAre("quit"));
    EXPECT_TRUE(popup->isOpen()) << "the action closes it when it wants to";
}

TEST_F(TitleWindows, TheProgressTipChangesOnlyWhileItIsNotPaused) {
    const auto progress = Open<UITitleProgressWindow>("UITitleProgressWindow");
    // With a single tip in the list, the text after the change is certain.
    progress->descList = {"Only tip"};
    progress->isAutoTimer = true;
    screen.Wait(4s);
    EXPECT_EQ(screen.Text("UITitleProgressWindow/Desc"), "Only tip");
    progress->descList = {"Another"};
    // The list now holds only the other tip, so a change during the pause would show.
    progress->IsPause = true;
    screen.Wait(4s);
    EXPECT_EQ(screen.Text("UITitleProgressWindow/Desc"), "Only tip");
}

TEST_F(TitleWindows, ATouchStartsOnceAndASecondTouchDoesNothing) {
    const auto touch = Open<UITitleTouchStartWindow>("UITitleTouchStartWindow");
    touch->SetData(Logs("start"));
    screen.Tap("UITitleTouchStartWindow/Touch");
    // This reaches the handler again without the screen, so the window itself has to ignore it.
    touch->OnClickTouch();
    screen.Wait(1s);
    EXPECT_THAT(log, testing::ElementsAre("start"));
    EXPECT_FALSE(touch->isOpen());
}

TEST_F(TitleWindows, TheDownloadSizeIsInWholeMegabytesOrInGigabytes) {
    struct Case {
        float kilobytes;
        std::string text;
    };
    // 1536 KB is 1.5 MB and shows 1, so the fraction is dropped, yet 512 KB shows 1 and not 0. 3 *
    // 1024 * 1024 KB is 3 GB, written with two decimals.
    const std::vector<Case> cases = {
        {1536, "Size: 1 MB"}, {512, "Size: 1 MB"}, {10 * 1024, "Size: 10 MB"}, {3 * 1024 * 1024, "Size: 3.00 GB"}};
    for (const Case& c : cases) EXPECT_EQ(TitleState_DataPatch::SizeText(c.kilobytes), c.text) << c.kilobytes;
}

}  // namespace
}  // namespace Game
