/*
 * Drives single widgets through pointer events, taps and timed waits, and checks what they report
 * and show. Most of them are put on a small canvas from a template written in the test, while the
 * parked buttons are bare nodes. GameUserInputSystem holds the switch that turns buttons off, and
 * the user database's environment model gives the clock that countdowns run on.
 */
#include <gmock/gmock.h>

#include "data/player/user_database.h"
#include "field/entities/models/environment_model.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/util/date_time_util.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/text/date_time.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/sound/audio_clips.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/widgets/btn_object_pool.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/widgets/controls/nrvw_toggle_switch.h"
#include "ui/widgets/controls/open_hyperlinks.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Buttons = WindowFixture;

// A button that works bounces while it is held, clicks aloud as it is let go and reports the click.
TEST_F(Buttons, OnlyTheFirstFingerWorksAButtonAndOnlyWhileTheWindowsTakeInput) {
    // The sound system is started and given its click before any button is pressed, because the
    // test reads the click from the player's one-shot source.
    const auto sound = Framework::MakeMonoSystem<GameSoundSystem, SoundSystem>();
    sound->Startup("Sound/SoundSystemResource");
    sound->Initialize();
    Util_AudioClip::AddFXClip(SoundClip::Find("Fx/sfx_Click"));
    const auto input = AddGameSystem<GameUserInputSystem>();
    Provide("Test/Button", R"(<canvas><use template="Kit/Button" name="Press" text="Press"/></canvas>)");
    GO::MakeSceneNodeFromTemplate("Test/Button", true);
    const auto button = screen.Get<NRVWButton>("Press");
    int clicks = 0;
    button->onClick.Add(this, [&] { ++clicks; });

    // `works` stands for three effects that come or stay away together: the bounce, the sound and
    // the reported click.
    struct Case {
        const char* what;
        int pointerId;
        bool windowsTakeInput;
        bool works;
    };
    // Pointer ids 0 and -1 are accepted and 1 is not. The last case uses id 0 again, which works
    // in the first, so only the input switch can be what stops it.
    const Case cases[] = {
        {"the first finger", 0, true, true},
        {"the mouse", -1, true, true},
        {"a second finger", 1, true, false},
        {"the first finger while the windows take no input", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input->SetInteractableUI(c.windowsTakeInput);
        const auto pointer = MakeRef<PointerEvent>(PointerEvent{.pointerId = c.pointerId});
        // The counter runs on through all the cases, so each one compares with its own start.
        const int before = clicks;
        button->OnPointerDown(pointer);
        screen.Wait(0.1s);
        // The scale is read while the pointer is still down. A button that works has shrunk by
        // more than a twentieth within the 0.1 seconds.
        EXPECT_EQ(button->GetNode()->LocalScale().x < 0.95f, c.works);
        button->OnPointerUp(pointer);
        button->OnPointerClick(pointer);
        EXPECT_EQ(sound->player->oneShotFXSource->IsPlaying(), c.works);
        EXPECT_EQ(clicks - before, c.works ? 1 : 0);
        // This wait lets the bounce settle at 1 and the click run out. The mouse case is followed
        // by one that expects silence, so a sound still playing would fail that case.
        screen.Wait(0.5s);
        EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, 1);
    }
}

// What the game switches off is the buttons alone: tabs and switches still report, and a switch only a change.
TEST_F(Buttons, TabsAndSwitchesStillWorkWhileTheWindowsTakeNoInput) {
    AddGameSystem<GameUserInputSystem>()->SetInteractableUI(false);
    Provide("Test/Controls", R"(<canvas><row spacing="20">
        <use template="Kit/Tab" name="Tab" text="Tab"/>
        <use template="Kit/Switch" name="Switch"/>
        <use template="Kit/Button" name="Press" text="Press"/></row></canvas>)");
    GO::MakeSceneNodeFromTemplate("Test/Controls", true);
    screen.Step(2);
    std::vector<std::string> heard;
    screen.Get<NRVWToggle>("Tab")->ToggleOnAction({this, [&](bool on) { heard.push_back(on ? "tab on" : "tab off"); }});
    const auto toggleSwitch = screen.Get<NRVWToggleSwitch>("Switch");
    toggleSwitch->valueChanged.Add(
        NRVWToggleSwitch::ValueChange(this, [&](bool on) { heard.push_back(on ? "switch on" : "switch off"); }));
    screen.Get<NRVWButton>("Press")->onClick.Add(this, [&] { heard.push_back("button"); });

    screen.Tap("Tab");
    screen.Tap("Switch");
    screen.Tap("Press");
    // The switch is already on from the tap above, so this call reports nothing. The next tap
    // turns it off, which makes the third and last entry. The tap on Press leaves no entry at all.
    toggleSwitch->Toggle(true);
    screen.Tap("Switch");
    EXPECT_THAT(heard, ElementsAre("tab on", "switch on", "switch off"));
}

// A countdown ticks each second on the server's clock and ends empty with one call of its end; an end in the past
// changes nothing, a text written over a countdown lasts until its next tick, and a clock format takes bare numbers.
TEST_F(Buttons, ACountdownTicksToAnEmptyLabelAndCallsItsEndOnce) {
    Provide("Test/Countdown", R"(<canvas><use template="Kit/Timer" name="Remain"/></canvas>)");
    GO::MakeSceneNodeFromTemplate("Test/Countdown", true);
    screen.Step();
    const auto timer = screen.Get<NRVWTimeText>("Remain");
    // End times are given in ticks on this clock, so a number of seconds has to be multiplied by
    // kTicksPerSecond.
    const auto now = [] { return UserDB()->environmentModel->Get_CurrTick(); };
    int ticks = 0;
    int ends = 0;
    timer->onUpdateAction = {this, [&] { ++ticks; }};
    timer->timeEndAction = {this, [&] { ++ends; }};

    timer->SetServerEndTime(now() + 90 * kTicksPerSecond);
    EXPECT_EQ(screen.Text("Remain/Time"), DateTimeUtil::ConvertSecToRemainingTime2(90 * kTicksPerSecond, 2));
    // The half second keeps the check away from the edge of a tick. Four updates in 3.5 seconds
    // are one at the start and one after each of three full seconds, which leaves 90 - 3 = 87
    // seconds on the label.
    screen.Wait(3.5s);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(screen.Text("Remain/Time"), DateTimeUtil::ConvertSecToRemainingTime2(87 * kTicksPerSecond, 2));
    // This makes 93.5 seconds in all, past the end at 90, so a repeated call of the end action
    // would show in `ends`.
    screen.Wait(90s);
    EXPECT_EQ(screen.Text("Remain/Time"), "");
    EXPECT_EQ(ends, 1);

    timer->SetText("Soon");
    // An end one second ago starts no countdown: the label keeps its text and the end action isn't
    // called, so `ends` stays at 1.
    timer->SetServerEndTime(now() - kTicksPerSecond);
    screen.Wait(2s);
    EXPECT_EQ(screen.Text("Remain/Time"), "Soon");
    EXPECT_EQ(ends, 1);

    timer->timeEndAction = {this, [&] { ++ends; }};
    timer->SetServerEndTime(now() + 60 * kTicksPerSecond);
    // Writing over a running countdown also cuts it short. After 1.1 of its 60 seconds the next
    // tick has emptied the label and called the end action, which takes `ends` from 1 to 2.
    timer->SetText("Soon");
    EXPECT_EQ(screen.Text("Remain/Time"), "Soon");
    screen.Wait(1.1s);
    EXPECT_EQ(screen.Text("Remain/Time"), "");
    EXPECT_EQ(ends, 2);

    // The format and the bare numbers are set before the end time, because SetServerEndTime writes
    // the label at once. One hour, two minutes and three seconds fill the three places, each with
    // two digits.
    timer->SetTextFormat("{0}:{1}:{2}");
    timer->SetGetOnlyNum();
    timer->SetServerEndTime(now() + kTicksPerHour + 2 * kTicksPerMinute + 3 * kTicksPerSecond);
    EXPECT_EQ(screen.Text("Remain/Time"), "01:02:03");
}

// The link under the pointer takes the hover colour, and gives it back when the pointer leaves it.
TEST_F(Buttons, ALinkIsHighlightedWhileThePointerIsOverIt) {
    // The link tag is escaped because the template is XML. The reader turns it back into a tag
    // inside the text, where a plain tag would be taken for a node.
    Provide("Test/Link", R"(<canvas><text name="Terms" style="caption"
        text="Read the &lt;link=&quot;https://example.com&quot;&gt;terms of use&lt;/link&gt; first."><OpenHyperlinks/></text>
        </canvas>)");
    GO::MakeSceneNodeFromTemplate("Test/Link", true);
    screen.Step(2);
    const auto text = screen.Get<Text>("Terms");
    const Rect bounds = Canvas::ScreenBounds(text->GetNode());
    std::optional<Vector2> overLink;
    // The search goes along the middle height of the text in steps of 2 until it meets link 0, so
    // the link has to cross that height. The point taken lies 4 further right, to be inside the
    // link and not on its edge.
    for (float x = bounds.x; x < bounds.Max().x && !overLink; x += 2) {
        if (text->LinkAt({x, bounds.Center().y}) == 0) overLink = Vector2(x + 4, bounds.Center().y);
    }
    ASSERT_TRUE(overLink);
    // The colours are taken before the pointer moves, as they are what must come back at the end.
    const std::vector<Color> before = text->LinkColors(0);
    ASSERT_FALSE(before.empty());

    Input::FeedMouseMove(*overLink);
    screen.Step(2);
    EXPECT_THAT(text->LinkColors(0), testing::Each(Color::FromBytes(255, 214, 102)));

    // This point lies outside the bounds of the whole text, not just beside the link.
    Input::FeedMouseMove({bounds.x - 40, bounds.y - 40});
    screen.Step(2);
    EXPECT_EQ(text->LinkColors(0), before);
}

// A group's buttons come back in their first order only once all of them are back.
TEST_F(Buttons, ParkedButtonsComeBackInTheirOrderOnceTheWholeGroupIsBack) {
    const Handle<Node> group = Node::Create("Assets");
    for (const char* name : {"AO", "Coral", "Seaweed", "Life"}) Node::Create(name)->SetParent(group);
    const Handle<Node> parking = Node::Create("Parking");
    parking->SetActive(false);
    const auto pool = parking->AddComponent<BtnObjcetPool>();
    const auto names = [&] {
        std::vector<std::string> order;
        for (const auto& child : group->Children()) order.push_back(child->Name());
        return order;
    };
    using Define_UI::eMainUIBtns;

    // Passing false takes the node out of its group and files it under the enum value. The calls
    // with true below pass no node, so the pool finds it again by that value alone.
    pool->ReplaceSetActive(false, eMainUIBtns::AO, group->Find("AO"));
    pool->ReplaceSetActive(false, eMainUIBtns::Coral, group->Find("Coral"));
    EXPECT_THAT(names(), ElementsAre("Seaweed", "Life"));
    // The count is the size of the group before anything was parked. It stays at 4 although two
    // children are left.
    EXPECT_EQ(pool->gridSortingMaxCount().at(eGridGroup::Asset), 4);
    pool->ReplaceSetActive(true, eMainUIBtns::AO, nullptr);
    // With Coral still parked, AO is simply put at the end. The first order returns when the last
    // one is back, and the pool's record is then empty.
    EXPECT_THAT(names(), ElementsAre("Seaweed", "Life", "AO"));
    pool->ReplaceSetActive(true, eMainUIBtns::Coral, nullptr);
    EXPECT_THAT(names(), ElementsAre("AO", "Coral", "Seaweed", "Life"));
    EXPECT_TRUE(pool->btnObjDic().empty());
}

}  // namespace
}  // namespace Game
