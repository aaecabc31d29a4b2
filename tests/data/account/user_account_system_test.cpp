/*
 * Checks how new totals reach the account: stored and then shown as a refresh, a count-down or a
 * flight, or held back and paid later. The fixture fills the constant, item and level tables, adds
 * the UI bus and then the account system, and records the bus's events so that a test can compare
 * them with the stored values. Further tests cover the saved lists, the adverts, which follow the
 * server's time, and the replies that the account hears once a network system is there.
 */
#include "data/account/user_account_system.h"

#include <vector>

#include "data/account/held_totals.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "field/entities/models/environment_model.h"
#include "framework/util/player_prefs.h"
#include "packets/account_packets.h"
#include "packets/item_packets.h"
#include "tests/support/replies.h"
#include "tests/support/tables_fixture.h"
#include "ui/bus/ui_event.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

int ConstantID(eConstantType type) {
    return static_cast<int>(type);
}

// The account system with the UI bus, and a record of what the bus carried.
class AccountSystem : public TablesFixture {
protected:
    // The rows go in before the tables are built from them, and the server time is set before the
    // advert time is taken from it. The bus is added before the handlers are registered on it.
    void SetUp() override {
        Insert(
            "Constant", "Constant_Type, Value",
            fmt::format("({}, 70), ({}, 30), ({}, 3), ({}, 600), ({}, 5), ({}, 99)",
                        ConstantID(eConstantType::Clean_Grade_Warning), ConstantID(eConstantType::Clean_Grade_Danger),
                        ConstantID(eConstantType::AD_Max_Count), ConstantID(eConstantType::AD_Count_Charge_Time),
                        ConstantID(eConstantType::Contents_Refresh_Time), ConstantID(eConstantType::Storage_Box_Max)));
        Insert("Item", "ID, Item_Type", "(1, 1), (2, 2), (3, 3), (4, 10), (5, 11), (6, 12), (201, 13)");
        Insert("EXP_Level", "Level, XP", "(1, 10), (2, 20), (3, 30), (4, 40), (5, 50)");
        framework->BuildTableDataManager();
        SetServerTime("2030-05-01 03:00");
        UserAccount()->SetAdLastUpdateTime(ServerNow());
        bus = AddGameSystem<UIEventInteractiveSystem>();
        UIEvents()->Event_OnChangeCashValue.Add(kUnowned, [this](const auto& data) { OnCash(data); });
        UIEvents()->Event_UpdateUI.Add(kUnowned, [this](const auto& data) { OnRefresh(data); });
        UIEvents()->Event_UIItemGetEvent.Add(kUnowned, [this](const auto& data) { OnFlight(data); });
        UIEvents()->Event_EnvironmentEvent.Add(kUnowned, [this](const auto& data) { OnEnvironment(data); });
        accounts = AddGameSystem<UserAccountSystem>();
    }

    // Keeps the signed change with its category; a loss arrives as a negative number.
    void OnCash(const Ref<UIEventPayloads::UserAccount_CashEventData>& data) {
        changes.emplace_back(data->value, data->type);
    }
    void OnRefresh(const Ref<UIEventPayloads::Event_UpdateUIData>& data) { refreshes.push_back(data->cur_Sel_Menu); }
    void OnFlight(const Ref<UIEventPayloads::Event_ItemGetData>& data) { flights.emplace_back(data->TID, data->Count); }
    void OnEnvironment(const Ref<UIEventPayloads::Event_EnviromentData>& data) {
        // Read inside the event, this shows whether the new value was already stored when the
        // event went out.
        cleanSeenByEvent = UserAccount()->userClean();
        environment.emplace_back(data->changeCount, data->isAnimatorShow);
    }

    // Where the held-reply cases start: 50 coral, three of the item, level 1 with 5 experience, clean 40. The level is
    // set as it stands, since a case before may have left level 2.
    static void StartFrom(int item) {
        UserAccount()->SetUserCoral(50);
        UserHouse()->Set_Storage_Item_Count(item, 3);
        UserAccount()->userLv = 1;
        UserAccount()->SetUserExp(5);
        UserAccount()->SetAreaClean(40);
    }

    // A reply's totals held back: coral, a stored item's count, level and experience, and the area's clean value.
    static HeldTotals Holding(int coral, int item, int count, int level, int exp, int clean) {
        HeldTotals held;
        held.Hold(0, 0, 0, coral, 0);
        held.HoldItem(item, count);
        held.HoldLevel(level, exp);
        held.HoldEnvironment(Define_UI::eMenu::UpdateAreaClean, clean, false);
        return held;
    }

    Handle<UIEventInteractiveSystem> bus;
    Handle<UserAccountSystem> accounts;
    // Change and category of a cash event; the tests expect one for a loss and none for a plain
    // gain.
    std::vector<std::pair<int, eLocalCategory>> changes;
    std::vector<Define_UI::eMenu> refreshes;
    std::vector<std::pair<int, int>> flights;
    std::vector<std::pair<int, bool>> environment;
    // -1 means that no environment event has come yet.
    int cleanSeenByEvent = -1;
};

TEST_F(AccountSystem, NewTotalsRefreshCountDownOrFlyByTheirDifference) {
    UserAccount()->SetUserCoral(50);
    accounts->SetUserCoral(80);
    EXPECT_EQ(UserAccount()->userCoral, 80);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(refreshes.back(), Define_UI::eMenu::UpdateCoralData);

    // 80 to 30 is a change of -50, which goes out as a cash event.
    accounts->SetUserCoral(30);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::pair(-50, eLocalCategory::Coral));
    EXPECT_TRUE(flights.empty()) << "a loss never flies";

    refreshes.clear();
    // A gain with a screen position goes out as a flight, item 2 with a count of 130, and sends no
    // refresh of its own.
    accounts->SetUserCash(130, Vector2(100, 200));
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0], std::pair(2, 130));
    EXPECT_TRUE(refreshes.empty()) << "the landing icon updates the bar";

    flights.clear();
    // The same total again is a difference of 0, so nothing flies and nothing refreshes.
    accounts->SetUserCash(130, Vector2(100, 200));
    EXPECT_TRUE(flights.empty());
    EXPECT_TRUE(refreshes.empty());
}

TEST_F(AccountSystem, CurrenciesAreCheckedByKindAndOtherKindsByStock) {
    UserAccount()->SetUserCoral(9);
    EXPECT_FALSE(accounts->CheckAssets(eItemType::Coral, 10));
    UserAccount()->SetUserCoral(10);
    EXPECT_TRUE(accounts->CheckAssets(eItemType::Coral, 10));

    UserHouse()->Set_Storage_Item_Count(201, 4);
    EXPECT_TRUE(accounts->CheckAssets(201, 4));
    EXPECT_FALSE(accounts->CheckAssets(201, 5));
    // With the kind Item, the id in the last argument picks the stock to check.
    EXPECT_TRUE(accounts->CheckAssets(eItemType::Item, 4, false, 201));
    EXPECT_FALSE(accounts->CheckAssets(eItemType::Item, 5, false, 201));
}

TEST_F(AccountSystem, TheCleanValueGradesTheWater) {
    struct Case {
        int clean;
        Define_UI::eHudEnvState grade;
        Define_UI::eCleanState state;
        int scaled45;
    };
    using H = Define_UI::eHudEnvState;
    using S = Define_UI::eCleanState;
    // SetUp puts the limits at 70 and 30, and both belong to the better grade: 70 is clean, 69 to
    // 30 a warning, 29 danger. In danger a stat is halved, so 45 gives 22.5 and then 22.
    for (const Case& c : {Case{70, H::Clean, S::Normal, 45}, Case{69, H::Warning, S::Warning, 32},
                          Case{30, H::Warning, S::Warning, 32}, Case{29, H::Danger, S::Danger, 22}}) {
        UserAccount()->SetAreaClean(c.clean);
        EXPECT_EQ(UserAccountSystem::GetEnviromnetState(c.clean), c.grade) << c.clean;
        EXPECT_EQ(UserAccountSystem::GetCleanState(c.clean), c.state) << c.clean;
        EXPECT_EQ(accounts->GetAppliedEnviromentStat(45), c.scaled45) << c.clean;
    }
    // Halves go to the even number.
    UserAccount()->SetAreaClean(10);
    // At clean 10 the stat is halved: 5 gives 2.5 and goes down to 2, while 7 gives 3.5 and goes
    // up to 4.
    EXPECT_EQ(accounts->GetAppliedEnviromentStat(5), 2);
    EXPECT_EQ(accounts->GetAppliedEnviromentStat(7), 4);
}

TEST_F(AccountSystem, AnEnvironmentChangeIsStoredBeforeItIsAnnounced) {
    UserAccount()->SetAreaClean(40);
    // 75 from 40 is a change of 35, and the event's handler must already read 75.
    accounts->SetEnvironmentData(Define_UI::eMenu::UpdateAreaClean, 75, true);
    EXPECT_EQ(cleanSeenByEvent, 75);
    ASSERT_EQ(environment.size(), 1u);
    EXPECT_EQ(environment[0], std::pair(35, true));

    // The animation is asked for again, but a change of 0 turns it off in the event.
    accounts->SetEnvironmentData(Define_UI::eMenu::UpdateAreaClean, 75, true);
    EXPECT_EQ(environment.back(), std::pair(0, false)) << "no change shows no animation";
}

TEST_F(AccountSystem, ALevelFromTheServerIsShownByTheNextExperience) {
    UserAccount()->SetUserLevel(4);
    UserAccount()->SetUserExp(30);
    // A level equal to the player's own raises no level-up; the higher 5 below does.
    accounts->CheckLevelupPacket(4);
    EXPECT_FALSE(UserAccount()->isLevelUp);
    accounts->CheckLevelupPacket(5);
    EXPECT_TRUE(UserAccount()->isLevelUp);
    // This uses up the level-up mark, and the experience needed comes from the level table, where
    // level 5 has 50.
    accounts->SetExp(true, true, ScreenCentre(), 3);
    EXPECT_FALSE(UserAccount()->isLevelUp);
    EXPECT_EQ(UserAccount()->userLevelupExp, 50);
    EXPECT_TRUE(flights.empty()) << "a level-up shows the new level, not the experience";
}

// A reply whose totals are paid out later keeps what changed meanwhile: a gain on top of a balance stays, and a newer
// total from the server, which already holds the reply's change, stands.
TEST_F(AccountSystem, HeldTotalsPayTheirChangeOnTopUnlessANewerTotalCame) {
    constexpr int kPearl = 201;
    const struct {
        const char* meanwhile;
        void (*change)(UserAccountSystem& accounts);
        int coral, pearls, exp, clean;
    } cases[] = {
        {"nothing", [](UserAccountSystem&) {}, 80, 4, 8, 45},
        {"gains on top",
         [](UserAccountSystem& accounts) {
             // The hold's 30 coral come on top of this: 50 + 5 + 30 = 85, and for the item 3 + 1 +
             // 1 = 5.
             accounts.AddToBalance(eBalance::Coral, 5);
             UserHouse()->AddStoredProduct(kPearl, 1);
         },
         85, 5, 8, 45},
        {"newer totals",
         [](UserAccountSystem& accounts) {
             // These come as totals through the account system, so the held change must not be
             // added to them: coral stays 90 and does not become 120.
             accounts.SetUserCoral(90);
             accounts.SetStoredItemCount(kPearl, 6);
             accounts.SetExp(false, true, {}, 9);
             accounts.SetEnvironmentData(Define_UI::eMenu::UpdateAreaClean, 47, false);
         },
         90, 6, 9, 47},
    };
    for (const auto& meanwhile : cases) {
        SCOPED_TRACE(meanwhile.meanwhile);
        StartFrom(kPearl);
        // The hold's changes are counted from the values at this moment, 30 coral, one item, 3
        // experience and 5 clean, so it has to follow StartFrom.
        HeldTotals held = Holding(80, kPearl, 4, 1, 8, 45);
        meanwhile.change(*accounts);
        held.Pay();
        EXPECT_FALSE(held.IsHolding());
        EXPECT_EQ(UserAccount()->userCoral, meanwhile.coral);
        EXPECT_EQ(UserHouse()->GetStoredProductCount(kPearl), meanwhile.pearls);
        EXPECT_EQ(UserAccount()->userExp, meanwhile.exp);
        EXPECT_EQ(UserAccount()->areaClean, meanwhile.clean);
    }
}

// Two replies held at once, such as a quest's reward under its popup and a new fish's opening: the later one's totals
// hold the earlier one's change. Whichever window closes first, the player ends with both, and with neither twice.
TEST_F(AccountSystem, TwoHeldRepliesPayBothChangesOnceInEitherOrder) {
    constexpr int kPearl = 201;
    const struct {
        const char* what;
        bool laterPaysFirst;
        void (*meanwhile)(UserAccountSystem& accounts);
        int coral, pearls, level, exp, clean;
    } cases[] = {
        {"the earlier pays first", false, [](UserAccountSystem&) {}, 80, 6, 2, 2, 47},
        {"the later pays first", true, [](UserAccountSystem&) {}, 80, 6, 2, 2, 47},
        {"a gain on top comes between the pays", false,
         [](UserAccountSystem& accounts) {
             // The earlier hold has paid here and the later has not: 50 + 10 + 5 + 20 = 85, and
             // for the item 3 + 1 + 1 + 2 = 7.
             accounts.AddToBalance(eBalance::Coral, 5);
             UserHouse()->AddStoredProduct(kPearl, 1);
         },
         85, 7, 2, 2, 47},
        {"a newer total comes between the pays", true,
         [](UserAccountSystem& accounts) {
             accounts.SetUserCoral(90);
             accounts.SetStoredItemCount(kPearl, 9);
             accounts.CheckLevelupPacket(2);
             accounts.SetExp(false, true, {}, 4);
             accounts.SetEnvironmentData(Define_UI::eMenu::UpdateAreaClean, 49, false);
         },
         90, 9, 2, 4, 49},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        StartFrom(kPearl);
        // The earlier reply adds 10 coral, a pearl and 3 experience.
        HeldTotals earlier = Holding(60, kPearl, 4, 1, 8, 45);
        // A copy on its way to the window that pays it is the same hold.
        HeldTotals earlierOnItsWay = earlier;
        // The later one 20 coral, two pearls and 4 experience, which take the player past level 1's 10.
        HeldTotals later = Holding(80, kPearl, 6, 2, 2, 47);
        // The later totals already include the earlier change, 80 being 50 + 10 + 20, so the two
        // pays must end at 80 in this order too, not at 90. For the experience, 8 + 4 = 12 fills
        // level 1's 10 and leaves 2.
        if (one.laterPaysFirst) later.Pay();
        earlierOnItsWay.Pay();
        one.meanwhile(*accounts);
        EXPECT_FALSE(earlier.IsHolding()) << "paid through its copy";
        // The copy has paid already, so a second pay through the first object must change nothing.
        earlier.Pay();
        // Where the earlier hold went first this is the later one's payment; otherwise it is a
        // repeat that must add nothing.
        later.Pay();
        EXPECT_FALSE(HeldTotals::IsAnyHolding());
        EXPECT_EQ(UserAccount()->userCoral, one.coral);
        EXPECT_EQ(UserHouse()->GetStoredProductCount(kPearl), one.pearls);
        EXPECT_EQ(UserAccount()->userLv, one.level);
        EXPECT_EQ(UserAccount()->userExp, one.exp);
        EXPECT_EQ(UserAccount()->areaClean, one.clean);
    }
}

TEST_F(AccountSystem, NewContentListsAreSavedAsText) {
    // The ids are joined with commas in the order given, and GetUnlockInfo tells how many were
    // saved.
    accounts->SaveUnlockInfo({12, 7}, "UnlockFish");
    EXPECT_EQ(PlayerPrefs::GetString("UnlockFish"), "12,7");
    EXPECT_EQ(accounts->GetUnlockInfo("UnlockFish"), 2);
    EXPECT_EQ(UserAccountSystem::LoadUnlockInfo("UnlockFish"), (std::vector<int>{12, 7}));
    // An empty list removes the key instead of saving an empty text.
    accounts->SaveUnlockInfo({}, "UnlockFish");
    EXPECT_FALSE(Preferences::HasKey("UnlockFish"));
    // Under this key a list is not saved at all, so its count stays 0.
    accounts->SaveUnlockInfo({3}, "UnlockSPBuilding");
    EXPECT_FALSE(Preferences::HasKey("UnlockSPBuilding"));
    EXPECT_EQ(accounts->GetUnlockInfo("UnlockSPBuilding"), 0);
}

TEST_F(AccountSystem, AdvertsRechargeOneAtATimeAndFiveOnANewDay) {
    Step();
    EXPECT_EQ(UserAccount()->adCount, 0);
    // 03:00 to 03:10 is 600 seconds, the charge time from SetUp, so one advert comes back.
    SetServerTime("2030-05-01 03:10", 1);
    Step();
    EXPECT_EQ(UserAccount()->adCount, 1);
    // 05:00 is the hour set as Contents_Refresh_Time, and the maximum is 3.
    SetServerTime("2030-05-01 05:00");
    Step();
    EXPECT_EQ(UserAccount()->adCount, 3) << "the daily refill stops at the maximum";
    // The same day of the next month is another day.
    UserAccount()->SetAdCount(0);
    // 1,000 hours ahead is 11 June, still to come on 1 June, so the recharge over time cannot be
    // what fills the count.
    UserAccount()->SetAdLastUpdateTime(ServerNow() + 1'000 * kTicksPerSecond * 3600);
    SetServerTime("2030-06-01 05:00");
    Step();
    EXPECT_EQ(UserAccount()->adCount, 3);
}

// The account with a network before it, so that it hears its replies.
class AccountReplies : public AccountSystem {
protected:
    // The money-bar handler is added after the base's SetUp, because that makes the bus.
    void SetUp() override {
        network = AddSystem<GameNetworkSystem, NetworkSystem>();
        AccountSystem::SetUp();
        bus->myEvent->Event_MoneyBarEvent.Add(kUnowned, [this] { ++checked; });
    }

    Handle<GameNetworkSystem> network;
    int checked = 0;
};

// No packet of the client carries the queue-slot id; the dispatcher's checks still follow one that came.
struct QueueSlotReply : NetRecvPacket {
    // Only the id matters here; the packet carries nothing else.
    QueueSlotReply() { protocolID = eProtocolID::PROTOCOL_REQ_QUESLOTADD; }
    std::string _GetLogBody() const override { return "QueueSlotReply"; }
    void _DoBuildPacket(const std::any&) override {}
};

TEST_F(AccountReplies, TheAccountHearsItsEighteenIdsAndEachClassChangesOnlyWhatItCarries) {
    const auto buffs = MakeRef<BuffListRecvPacket>();
    buffs->netResponse = MakeRef<Protocol::Buff_List_Response>();
    // Both entries have buff 7, so the one with 200 must be the one kept.
    for (const int expires : {100, 200}) {
        auto& buff = *buffs->netResponse->add_buffinfos();
        buff.set_buffid(7);
        buff.set_expiretime(expires);
    }
    Deliver(buffs);
    ASSERT_EQ(UserAccount()->BuffInfoDic.count(), 1);
    EXPECT_EQ(UserAccount()->BuffInfoDic.Values().front()->expiretime(), 200) << "a later entry replaces";
    // A reply is the whole list, so an empty one clears the buffs held.
    buffs->netResponse->clear_buffinfos();
    Deliver(buffs);
    EXPECT_EQ(UserAccount()->BuffInfoDic.count(), 0);

    const auto added = MakeRef<ItemAddReqRecvpacket>();
    added->ItemTID = 201;
    added->ItemCount = 4;
    Deliver(added);
    EXPECT_EQ(UserHouse()->GetStoredProductCount(201), 4);

    UserAccount()->SetWorldName("Reef");
    // This packet was given no name, so the old one has to stay.
    Deliver(MakeRef<UpdateWorldNameRecvPacket>());
    EXPECT_EQ(UserAccount()->worldName, "Reef");

    checked = 0;
    Deliver(MakeRef<QueueSlotReply>());
    EXPECT_EQ(checked, 1) << "the account hears the queue-slot id too, so the checks follow its reply";
}

}  // namespace
}  // namespace Game
