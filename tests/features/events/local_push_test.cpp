/*
 * Checks the switches for local notifications, the list of those due and the text handed to the
 * scheduler. Building the rule table fills the switches from the rules' defaults and the stored
 * preferences, so a preference has to be written before the build to count. Setting a switch
 * writes its kind back to the preferences. The list then takes its times from the player's house
 * and is filtered by the switches and by the time left.
 */
#include <gmock/gmock.h>

#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/push_rule_table.h"
#include "features/events/push/local_push.h"
#include "platform/device/preferences.h"
#include "tests/support/tables_fixture.h"

namespace Game {
namespace {

class LocalPushSwitches : public TablesFixture {
protected:
    void Make() {
        push = AddSystem<LocalPush>();
        // Kind 2 has two rules, parameter 1 switched on and parameter 3 switched off, so a switch
        // is told apart by kind and parameter together.
        Insert("LocalPush", "ID, PushType, parameter, Onbool",
               "(1, 1, 0, 0), (2, 2, 1, 1), (3, 2, 3, 0), (4, 4, 2, 1), (5, 3, 0, 1), (6, 6, 0, 1)");
        Build<PushRuleTable>();
    }

    Handle<LocalPush> push;
};

TEST_F(LocalPushSwitches, StartFromTheRulesAndKeepWhatThePlayerChose) {
    Platform::Preferences::SetString(LocalPush::PreferenceKey(ePushType::FullHeart), "tRuE");
    Platform::Preferences::SetString(LocalPush::PreferenceKey(ePushType::LandmarkTime), R"({"1": false, "9": true})");
    Make();
    // There is one entry for each of the six rules; the stored parameter 9 adds none.
    ASSERT_EQ(push->pushSendSetting.size(), 6u);
    EXPECT_TRUE(push->IsLocalPushOn(ePushType::FullHeart));
    // A stored switch wins, a rule without one takes its default, and a parameter without a rule is dropped.
    EXPECT_FALSE(push->IsLocalPushOn(ePushType::LandmarkTime, 1));
    EXPECT_FALSE(push->IsLocalPushOn(ePushType::LandmarkTime, 3));
    EXPECT_FALSE(push->IsLocalPushOn(ePushType::LandmarkTime, 9));
    EXPECT_TRUE(push->IsLocalPushOn(ePushType::ExpeditionEnd, 2));
    // A kind without any rule is off.
    EXPECT_FALSE(push->IsLocalPushOn(ePushType::EtcBoxTime));
}

TEST_F(LocalPushSwitches, AParameterFlipsItsOwnSwitchAndAPlainKindTakesTheValue) {
    Make();
    // For a kind with parameters the second argument picks a switch and flips it: 3 goes from its
    // default off to on, and a repeat would turn it off again. For a plain kind, as with
    // DeliveryFish below, the argument is the new value.
    push->SetLocalPushSetting(ePushType::LandmarkTime, 3);
    EXPECT_TRUE(push->IsLocalPushOn(ePushType::LandmarkTime, 3));
    EXPECT_EQ(Platform::Preferences::GetString(LocalPush::PreferenceKey(ePushType::LandmarkTime)),
              R"({"1":true,"3":true})");
    // A grade that no rule names changes nothing, but the switches are written all the same.
    Platform::Preferences::DeleteKey(LocalPush::PreferenceKey(ePushType::ExpeditionEnd));
    push->SetLocalPushSetting(ePushType::ExpeditionEnd, 7);
    EXPECT_TRUE(push->IsLocalPushOn(ePushType::ExpeditionEnd, 2));
    EXPECT_EQ(Platform::Preferences::GetString(LocalPush::PreferenceKey(ePushType::ExpeditionEnd)), R"({"2":true})");

    push->SetLocalPushSetting(ePushType::DeliveryFish, 0);
    EXPECT_FALSE(push->IsLocalPushOn(ePushType::DeliveryFish));
    EXPECT_EQ(Platform::Preferences::GetString("LocalPushKey_DeliveryFish"), "False");
    // The next build of the rules reads the choices back.
    Build<PushRuleTable>();
    EXPECT_FALSE(push->IsLocalPushOn(ePushType::DeliveryFish));
    EXPECT_TRUE(push->IsLocalPushOn(ePushType::LandmarkTime, 3));
}

TEST_F(LocalPushSwitches, ListWhatEndsLaterThanTwoSecondsFromNow) {
    Make();
    SetServerTime("2030-05-01 12:00:00");
    const int64_t now = DateTime::Parse("2030-05-01 12:00:00").Ticks();
    const auto house = UserDB()->userHouseModel;
    // Kinds 1 and 3 share a notification, and kind 3's switch is off until the player turns it on.
    push->SetLocalPushSetting(ePushType::LandmarkTime, 3);
    house->SetLandMarkTime(eLandmarkContentsType::Coraltree, now + 60 * kTicksPerSecond);
    house->SetLandMarkTime(eLandmarkContentsType::Volcano, now + 3 * kTicksPerSecond);
    house->SetLandMarkTime(eLandmarkContentsType::Lighthouse, now + 600 * kTicksPerSecond);
    // Exactly two seconds isn't later than two, so the delivery is left out, while the volcano's
    // three seconds pass.
    house->user_FishDeliveryData->deliveryTime = now + 2 * kTicksPerSecond;
    const auto list = push->MakePushList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].index, static_cast<int>(LocalPush::ePushIndex::LandmarkTime1));
    // The list isn't sorted by the time left: 60 seconds stands ahead of 3. The lighthouse is
    // missing despite its 600, so enough time left doesn't admit an entry by itself.
    EXPECT_EQ(list[0].remainsec, 60);
    EXPECT_EQ(list[1].index, static_cast<int>(LocalPush::ePushIndex::LandmarkTime1));
    EXPECT_EQ(list[1].remainsec, 3);
}

TEST(LocalPushText, JoinsTheEntriesForTheScheduler) {
    const std::vector<LocalPush::PushData> list = {{0, 900, "Full", "Come back"}, {5, 3, "Home", "Back again"}};
    // The second argument is added to each entry's seconds, 1,000,000 + 900 = 1000900. An
    // ampersand stands between entries and none follows the last.
    EXPECT_EQ(LocalPush::ScheduleText(list, 1'000'000), "0,1000900,Full,Come back&5,1000003,Home,Back again");
    EXPECT_EQ(LocalPush::ScheduleText({}, 1'000'000), "");
}

}  // namespace
}  // namespace Game
