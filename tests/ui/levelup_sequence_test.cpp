/*
 * Tests the level-up sequence, a popup with one button and a notice window by what they send to
 * their listeners. The sequence runs on menu events: its data starts the slide in, a confirm event
 * starts the slide out, and a close event marks the end. The popup is opened from a template and
 * tapped, while the notice window stands on a bare node and has its handlers called directly.
 */
#include <gmock/gmock.h>

#include "field/map/input/game_user_input_system.h"
#include "framework/util/go.h"
#include "platform/scene/type.h"
#include "tests/support/window_fixture.h"
#include "ui/widgets/tweens/levelup_sequence.h"
#include "ui/window/framework/ui_notice_window.h"
#include "ui/window/message_windows.h"

namespace Game {
namespace {

using testing::ElementsAre;

class LevelUpScreens : public WindowFixture {
protected:
    LevelUpScreens() { hub = AddGameSystem<GameUserInputSystem>(); }

    // This system sends the menu events, and listeners subscribe through InputEvents().
    Handle<GameUserInputSystem> hub;
};

TEST_F(LevelUpScreens, UnlockedFishSlideInAndOutBeforeTheCloseEvent) {
    const auto stage = GO::MakeSceneNode("Stage");
    const auto sequence = stage->AddComponent<LevelupSequence>();
    sequence->fishGroup = GO::MakeSceneNode("Fish", stage);
    // The places are 4 apart, at x = 0, 4, 8, 12 and 16, and there are more of them than fish.
    // They are set before Initialize.
    for (int i = 0; i < 5; ++i) {
        sequence->positions.push_back(GO::MakeSceneNode("Place" + std::to_string(i), stage));
        sequence->positions.back()->SetPosition({i * 4.0f, 1, 0});
    }
    sequence->Initialize();
    int closes = 0;
    // The action is kept in a variable because the same one has to be handed to Remove at the end.
    // It refers to the local `closes`, so it must not stay subscribed after the test.
    const Action<Ref<GameUserInputSystem::Event::UIMenuBtnEventData>> onClose{
        this, [&](const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
            // The confirm event arrives here as well, so only the close event may be counted.
            if (data->cur_Sel_Menu == Define_UI::eMenu::LevelUp_Close) ++closes;
        }};
    InputEvents()->Event_UIMenuEvent.Add(onClose);
    screen.Step();

    // The id 101 comes twice and gets a fish each time, which makes three. The group starts 30 to
    // the side and has slid to 0 within 1.2 seconds, which puts the third fish at the third place,
    // x = 8.
    sequence->SetSequenceData({101, 102, 101});
    EXPECT_EQ(sequence->fishGroup->ChildCount(), 3);
    EXPECT_EQ(sequence->fishGroup->LocalPosition().x, 30);
    screen.Wait(1.2s);
    EXPECT_NEAR(sequence->fishGroup->LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(sequence->fishGroup->GetChild(2)->Position().x, 8, 1e-3);

    hub->Send_MenuBtnEvent(Define_UI::eMenu::LevelUp_Confirm);
    // Half a second after the confirm the fish are still on their way out. By 1.2 seconds the
    // close event has come once, the stage is off and the group is back at 0.
    screen.Wait(0.5s);
    EXPECT_EQ(closes, 0);
    screen.Wait(0.7s);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(stage->IsActiveSelf());
    EXPECT_EQ(sequence->fishGroup->LocalPosition(), Vector3(0));
    InputEvents()->Event_UIMenuEvent.Remove(onClose);
}

TEST_F(LevelUpScreens, OneButtonPopupsReportTheirButtonAndClose) {
    // The names after # point at nodes of this same template, so renaming Body or Ok means
    // changing the attributes too. The 0 in onClick is the index that the button reports.
    Provide("Window/Popup2/UIOneButtonSystemPopup", R"xml(
        <use template="Kit/Dialog" title="UiCommonOk">
          <UIOneButtonSystemPopup titleText="#Title" bodyTexts="#Body" buttonTexts="#Ok/Label"/>
          <text name="Body" text="-"/>
          <use template="Kit/Button" name="Ok" text="-" onClick="OnClickButton(0)"/>
        </use>)xml");
    // The three strings are the title, the body and the button label, and they take the place of
    // the template's own texts. The button can therefore be found by "Fine" below.
    const auto popup = ShowWindow<UIOneButtonSystemPopup>({"Storage", "The storage is full.", "Fine"});
    ASSERT_TRUE(popup);
    popup->SetClickButtonAction({this, [this](int index) { log.push_back("pressed " + std::to_string(index)); }});
    screen.Wait(1s);
    EXPECT_TRUE(screen.Sees("The storage is full."));
    screen.TapText("Fine");
    // The action only writes to the log, so the popup closes by itself after it has reported the
    // button.
    screen.Wait(1s);
    EXPECT_THAT(log, ElementsAre("pressed 0"));
    EXPECT_FALSE(screen.IsShown("UIOneButtonSystemPopup/Panel"));
}

TEST_F(LevelUpScreens, ANoticeWindowPassesItsButtonsOn) {
    const auto root = GO::MakeSceneNode("Notice");
    const auto notice = root->AddComponent<UINoticeWindow>();
    notice->onClick = Logs("confirm");
    notice->onClose = Logs("close");
    notice->SetWarningWindow(Define_UI::eMenu::Warning_Notenough_Cash);
    notice->OnClickConfirm();
    notice->OnClickClose();
    EXPECT_EQ(notice->noticeType, Define_UI::eMenu::Warning_Notenough_Cash);
    EXPECT_THAT(log, ElementsAre("confirm", "close"));
}

}  // namespace
}  // namespace Game
