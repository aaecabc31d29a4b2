/*
 * Plays the game through its windows: the tests tap buttons by their paths, wait for a condition
 * to come true, then compare what is shown and heard with the client's own objects and with the
 * account the server holds. Each test builds its own Player from a prepared Account and must pass
 * EnterTheField before it touches a window; OpenTheOptions starts from the field too. Waits come
 * before most taps because windows take time to appear, while fixed pauses serve to show that a
 * state lasts or has had time to settle. Sound, settings and flying icons are read through global
 * accessors, so the checks see the live state.
 */
#include <gmock/gmock.h>

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/setting_data_model.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/audio/sound_source.h"
#include "platform/canvas/image.h"
#include "server/game_time.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/patient_client.h"
#include "tests/support/player.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/counters/ui_score_object.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using CommonLib::Protocol::ProtocolType;

// Leaving the title is not enough, as the buttons become usable later. One button that can be
// tapped stands for the whole field, and the tests start their own taps from there.
void EnterTheField(Player& player) {
    player.LeaveTheTitle();
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
}

// Looked up afresh on each call, so a caller that polls does not hold on to an earlier source.
Handle<Platform::SoundSource> Music() {
    return Game::GameSound()->player->oneShotBGMSource;
}

// A source that plays at zero volume or muted counts as silence, so it does not matter by which of
// the three ways the music is turned off.
bool MusicIsHeard() {
    return Music()->IsPlaying() && Music()->volume > 0 && !Music()->mute;
}

// A button clicks as it is let go.
bool ClickIsHeard(Player& player, const std::string& button) {
    // The source is asked right after the tap, since a short click could be over by a later look.
    // It does not tell which sound is playing: an earlier one still ringing would count too. The
    // tap is a real one, so the button's effect on the window happens as well.
    player.Tap(button);
    return Game::GameSound()->player->oneShotFXSource->IsPlaying();
}

// Goes by way of the profile and its settings page, waiting at each stop for the next button. The
// profile stays open underneath on that page, which a test that closes the options has to reckon
// with.
void OpenTheOptions(Player& player) {
    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the profile", [&] { return player.CanTap("UIAccountProfileWindow/Setting"); });
    player.Tap("UIAccountProfileWindow/Setting");
    player.WaitUntil("its settings", [&] { return player.CanTap("UIAccountProfileWindow/Options"); });
    player.Tap("UIAccountProfileWindow/Options");
    player.WaitUntil("the options", [&] { return player.CanTap("UIOptionWindow/ShowSetting"); });
}

TEST(PlayUi, TheMusicStopsAndComesBackWithItsSwitch) {
    Player player(Account().Level(5).TutorialsDone());
    EnterTheField(player);
    // Without music to begin with, the silence after the switch would prove nothing.
    player.WaitUntil("the field's music", MusicIsHeard);

    OpenTheOptions(player);
    player.Tap("UIOptionWindow/ShowSetting");
    player.WaitFor("UIOptionWindow/SettingBoard/Music");
    player.Tap("UIOptionWindow/SettingBoard/Music");
    player.WaitUntil("silence", [] { return !MusicIsHeard(); });
    // One silent moment is enough to end the wait above. The second look three seconds later
    // catches music that starts again by itself.
    player.Wait(3s);
    EXPECT_FALSE(MusicIsHeard());

    player.Tap("UIOptionWindow/SettingBoard/Music");
    player.WaitUntil("the music again", MusicIsHeard);
}

TEST(PlayUi, TheEffectsSwitchSilencesTheButtonsAndItsNoticeRises) {
    Player player(Account().Level(5).TutorialsDone());
    EnterTheField(player);
    OpenTheOptions(player);
    // Shows that clicks can be heard at all before they are switched off, and opens the board that
    // holds the switch.
    EXPECT_TRUE(ClickIsHeard(player, "UIOptionWindow/ShowSetting"));
    player.WaitFor("UIOptionWindow/SettingBoard/Effects");

    player.Tap("UIOptionWindow/SettingBoard/Effects");
    // Its notice rises over the window, and is gone before long.
    player.Wait(0.5s);
    EXPECT_TRUE(player.Sees("Sounds are off."));
    const Vector2 notice = player.PositionOf("TextNotiUIObj");
    player.Wait(1s);
    // A larger y is higher on the screen. A notice first seen at y 100 must be above 120 one
    // second later.
    EXPECT_GT(player.PositionOf("TextNotiUIObj").y, notice.y + 20);
    player.Screenshot("notice");
    player.WaitUntil("the notice's end", [&] { return !player.Sees("Sounds are off."); }, 3s);
    EXPECT_FALSE(Game::Settings()->isEffSoundOn);
    // Both taps are needed: the first leaves the settings board and the second brings it back, so
    // that the effects switch can be tapped again below.
    EXPECT_FALSE(ClickIsHeard(player, "UIOptionWindow/ShowLanguage"));
    EXPECT_FALSE(ClickIsHeard(player, "UIOptionWindow/ShowSetting"));

    player.Tap("UIOptionWindow/SettingBoard/Effects");
    // Gives any sound from the switch itself time to end, so that the click heard next belongs to
    // the next button.
    player.Wait(1s);
    EXPECT_TRUE(ClickIsHeard(player, "UIOptionWindow/ShowLanguage"));
}

TEST(PlayUi, ABoxsCutSceneLowersTheMusicUntilItEndsAndTheBoxIsFreeAgainWhenItsCountdownEnds) {
    Player player(Account().Level(5).TutorialsDone().Cash(100));
    EnterTheField(player);
    player.WaitUntil("the field's music", MusicIsHeard);
    // Taken while the music is heard and before the box is opened, as the measure for both the
    // lowering and the return.
    const float full = Music()->volume;
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_ETC");
    player.Tap("UICashShopWindow/Tap_ETC");
    player.TapText("Daily box");
    const auto timelines = NN::Framework::GetGameSystem<Game::TimelineSystem>();
    // The flag alone could be set before the volume has moved. With a full volume of 0.5, the wait
    // ends once the music is below 0.3 during the cut scene.
    player.WaitUntil("the lowered music", [&] { return timelines->isBoxTimeLine && Music()->volume < full * 0.6f; });
    EXPECT_TRUE(MusicIsHeard());

    player.WaitUntil(
        "the box's summary",
        [&] {
            // The condition also acts: each time it is checked it taps Next if it can, so the wait
            // gets through however many pages come before the summary.
            if (player.CanTap("UIETCSummonWindow/Next")) player.Tap("UIETCSummonWindow/Next");
            return player.CanTap("UIETCSummonResultWindow/OK");
        },
        30s);
    player.Tap("UIETCSummonResultWindow/OK");
    // The volume must come back to exactly the value it had, not merely near it.
    player.WaitUntil("the music at its volume", [&] { return !timelines->isBoxTimeLine && Music()->volume == full; });

    // The daily box counts down to its next free opening, and is free again when the countdown ends.
    const auto frees = [&] { return std::ranges::count(player.Texts("UICashShopWindow"), std::string("Free")); };
    // Looks for a prefix, while the count above takes only texts that are exactly "Free". A
    // running countdown is therefore never counted as a free box.
    const auto counting = [&] {
        return std::ranges::any_of(player.Texts("UICashShopWindow"),
                                   [](const std::string& text) { return text.starts_with("Free in "); });
    };
    player.WaitUntil("the box's countdown", counting);
    // Counted while the box is still counting down. If one other entry reads "Free" now, there
    // must be two of them afterwards.
    const auto before = frees();
    player.SkipTime(24h);
    player.WaitUntil("the end of the countdown", [&] { return !counting(); });
    EXPECT_EQ(frees(), before + 1);
}

TEST(PlayUi, WindowsStackOverWhatTheyCoverAndTheirTextsFollowTheLanguage) {
    Player player(Account().Level(5).TutorialsDone());
    EnterTheField(player);
    OpenTheOptions(player);
    // The options lie over the profile, which takes no taps until they close.
    EXPECT_TRUE(player.IsShown("UIAccountProfileWindow"));
    EXPECT_FALSE(player.CanTap("UIAccountProfileWindow/Options"));

    // Serves twice: a different text shows that the language has changed, and the same text shows
    // that it has changed back.
    const std::string english = player.Text("UIOptionWindow/ShowSetting");
    player.Tap("UIOptionWindow/ShowLanguage");
    player.WaitFor("UIOptionWindow/LanguageBoard/Korean");
    player.Tap("UIOptionWindow/LanguageBoard/Korean");
    player.WaitUntil("Korean texts", [&] { return player.Text("UIOptionWindow/ShowSetting") != english; });
    EXPECT_EQ(player.Text("UIOptionWindow/ShowSetting"), Game::LocalString::Get("UiPopupOptionSetting"));
    // If the lookup gave back the key itself, both sides of the comparison above would match
    // without any translation.
    EXPECT_NE(player.Text("UIOptionWindow/ShowSetting"), "UiPopupOptionSetting");
    player.Screenshot("UIOptionWindow-ko");
    player.Tap("UIOptionWindow/LanguageBoard/English");
    player.WaitUntil("English texts", [&] { return player.Text("UIOptionWindow/ShowSetting") == english; });

    player.Tap("UIOptionWindow/Close");
    // A window on its way out no longer covers the one beneath.
    player.WaitUntil("the profile again", [&] { return player.CanTap("UIAccountProfileWindow/Options"); });
    player.WaitUntilGone("UIOptionWindow");
    // The profile's close mark first leaves its settings page.
    player.Tap("UIAccountProfileWindow/Close");
    // The window stays open after the first tap, so the missing Options button is the sign that
    // the second tap will close it.
    player.WaitUntil("the profile's first page", [&] { return !player.IsShown("UIAccountProfileWindow/Options"); });
    player.Tap("UIAccountProfileWindow/Close");
    player.WaitUntilGone("UIAccountProfileWindow");
}

TEST(PlayUi, TheFinishingPriceFallsWithTheTimeLeftAndIsPaidOnce) {
    constexpr int kShoal = 102;
    constexpr int kCash = 2;
    // The trip and the fish's status have to agree, so both are set on the first fish and tied by
    // its uid. The trip ends ten minutes after the account's present time.
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Cash(500).With([](Server::User& user) {
        auto& fish = *user.save.mutable_fishes(0);
        fish.set_status(fish.EXPEDITION);
        auto& trip = *user.save.add_expeditions();
        trip.set_fishuid(fish.fishuid());
        trip.set_expeditionid(kShoal);
        trip.set_endtimetick(user.now + Server::kMinute * 10);
    }));
    EnterTheField(player);
    player.Tap("UIFieldRootPageWindow/Btn_Expedition");
    player.WaitFor("UIWorldMapWindow/Tours/Busy", 20s);
    player.Tap("UIWorldMapWindow/Tours/Busy");
    player.WaitFor("UIExpeditionFishInfoWindow/Tours/Cell");
    player.Tap("UIExpeditionFishInfoWindow/Tours/Cell");
    player.WaitFor("UIExpeditionFishInfoWindow/Detail/Complete");
    player.Tap("UIExpeditionFishInfoWindow/Detail/Complete");
    player.WaitFor("UISystemPopup/Cash");
    const int early = std::stoi(player.Text("UISystemPopup/Cash/Price"));
    // Six of the ten minutes pass with the popup open, so the same text is read again with about
    // four minutes left. The price must have dropped but not to nothing.
    player.SkipTime(6min);
    const int late = std::stoi(player.Text("UISystemPopup/Cash/Price"));
    EXPECT_LT(late, early);
    EXPECT_GT(late, 0);

    const int cash = player.server().Read(player.uid()).items().at(kCash);
    player.Tap("UISystemPopup/Cash");
    player.WaitUntilGone("UISystemPopup");
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Collect");
    // With 500 cash and a late price of 4, exactly 496 must remain; paying twice would leave 492
    // and paying the early price would leave less than 496.
    EXPECT_EQ(player.server().Read(player.uid()).items().at(kCash), cash - late);
}

TEST(PlayUi, AQuestsExperienceFliesToItsCounterWhichPulses) {
    Player player(Account().Level(2).TutorialsDone().With(
        [](Server::User& user) { user.save.mutable_main_quests()->mutable_quests(0)->set_count(1); }));
    EnterTheField(player);
    const auto counter = Game::UIFieldRootPageWindow::GetInstance()->GetUserDataWindow()->expScore;
    const double before = counter->curValue;
    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/Claim");

    bool flew = false;
    bool pulsed = false;
    // The flight and the pulse are brief, so each check notes them in flags that stay set once
    // they have been seen.
    player.WaitUntil("the gain on the counter", [&] {
        if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
        flew = flew || Game::FlyingIcons()->GetAnimaterUIObjListCount() > 0;
        if (!pulsed && counter->icon->GetNode()->LocalScale().x > 1.05f) {
            pulsed = true;
            player.Step(4);  // for the sparkles to spread
            player.Screenshot("UIUserDataWindow-pulse");
        }
        // No icons are in the air before the flight starts either, so the zero count means
        // something only after flew is set.
        return flew && Game::FlyingIcons()->GetAnimaterUIObjListCount() == 0 && counter->curValue > before;
    });
    EXPECT_TRUE(pulsed);
    // The wait above ends at the first rise of the counter. The pause lets it run up to the full
    // amount the server holds.
    player.Wait(2s);
    EXPECT_EQ(counter->curValue, player.server().Read(player.uid()).exp());
}

TEST(PlayUi, TheIndicatorHoldsTheScreenUntilItsLastHolderLetsGoOrHalfAMinuteHasPassed) {
    const PatientClient patience;
    Player player(Account().Level(2).TutorialsDone().Cash(500).AO(0).With(
        [](Server::User& user) { user.save.mutable_main_quests()->mutable_quests(0)->set_count(1); }));
    EnterTheField(player);
    const auto indicated = [&] { return player.IsShown("UIIndicatorWindow"); };

    // A request alone holds it for half a minute at most, and the screen is usable again while the reply is out.
    player.KeepTheServerSilent(ProtocolType::Quest_Reward);
    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/Claim");
    player.Wait(1s);
    EXPECT_TRUE(indicated());
    EXPECT_FALSE(player.CanTap("UIFieldRootPageWindow/Btn_Profile"));
    player.Screenshot("UIIndicatorWindow");
    // Together with the second before it, this makes 28 seconds, just short of the limit. The next
    // wait allows four more, so the indicator must go between about 28 and 32 seconds.
    player.Wait(27s);
    EXPECT_TRUE(indicated());
    player.WaitUntil("the end of the time limit", [&] { return !indicated(); }, 4s);
    EXPECT_TRUE(player.CanTap("UIFieldRootPageWindow/Btn_Profile"));
    player.LetTheServerAnswer();
    // The late reply must still take effect. The result window and the icons have to be gone too
    // before the shop is opened.
    player.WaitUntil("the quest's reward", [&] {
        if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
        return Game::UserAccount()->userExp == player.server().Read(player.uid()).exp() &&
               !player.IsShown("UIItemresultWindow") && Game::FlyingIcons()->GetAnimaterUIObjListCount() == 0;
    });

    // A purchase holds it without a time limit, until the purchase has ended.
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_Cash");
    player.Tap("UICashShopWindow/Tap_Cash");
    const int ao = Game::UserAccount()->userNerovaOrganic;
    player.KeepTheServerSilent(ProtocolType::Store_Buy_Meterial);
    player.TapText("500 AO");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    // Longer than the half minute that ends a request's hold, so the indicator can still be there
    // only because of the purchase.
    player.Wait(35s);
    EXPECT_TRUE(indicated());
    EXPECT_FALSE(player.CanTap("UICashShopWindow/Tap_Package"));
    player.LetTheServerAnswer();
    player.WaitUntil("the end of the purchase", [&] { return !indicated(); });
    EXPECT_EQ(Game::UserAccount()->userNerovaOrganic, ao + 500);
    player.TapText("OK");
    player.WaitUntil("a usable shop", [&] { return player.CanTap("UICashShopWindow/Tap_Package"); });
}

// A second holder must not start the fade-in again: the dim and the spinner would vanish for half a second each
// time another wait joins one already on the screen.
TEST(PlayUi, TheIndicatorStaysInViewWhenAPurchaseThatHoldsItSendsItsRequest) {
    Player player(Account().Level(2).TutorialsDone().Cash(500).AO(0));
    EnterTheField(player);
    // Looks at the spinner and not at the window, which could count as shown while its contents
    // are faded out.
    const auto spinning = [&] { return player.IsShown("UIIndicatorWindow/Icon"); };

    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_Cash");
    player.Tap("UICashShopWindow/Tap_Cash");
    const int ao = Game::UserAccount()->userNerovaOrganic;
    player.TapText("500 AO");
    player.WaitFor("UISystemPopup/Cash");
    // Lets the first fade-in finish. The spinner is then already in view with the popup open,
    // before any request is sent.
    player.Wait(1s);
    EXPECT_TRUE(spinning());

    player.KeepTheServerSilent(ProtocolType::Store_Buy_Meterial);
    player.Tap("UISystemPopup/Cash");
    // Checked frame by frame, since a wait would accept any single good moment and miss a short
    // gap. A failed expectation does not stop the loop, so each frame without the spinner is
    // reported.
    for (int frame = 0; frame < 15; ++frame) {
        player.Step();
        EXPECT_TRUE(spinning()) << "frame " << frame << " after the tap";
    }
    player.Screenshot("UIIndicatorWindow-purchase");
    player.LetTheServerAnswer();
    player.WaitUntil("the end of the purchase", [&] { return !player.IsShown("UIIndicatorWindow"); });
    EXPECT_EQ(Game::UserAccount()->userNerovaOrganic, ao + 500);
    player.TapText("OK");
    player.WaitUntil("a usable shop", [&] { return player.CanTap("UICashShopWindow/Tap_Package"); });
    player.ExpectInStep();
}

}  // namespace
}  // namespace Testing
