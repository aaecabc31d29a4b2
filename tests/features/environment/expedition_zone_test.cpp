/*
 * Works out which status an expedition zone shows and which zone a quick start picks. The fixture
 * inserts rows, builds the zone table from them, sets the server time and starts the player at map
 * level 1. Each test then changes the account and the house, which hold the map level, trips, fish
 * and charts, and asks the table again. The answers follow that state at each call, so a change
 * shows without building the table anew.
 */
#include <gtest/gtest.h>

#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_house_model.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "field/entities/models/environment_model.h"
#include "protocol/messages/Fish2.pb.h"
#include "tests/support/tables_fixture.h"

namespace Game {
namespace {

using enum eExpeditionZoneStatus;

constexpr int kShoalChart = 101;
constexpr int kReefChart = 102;
constexpr int kAllSeas = ExpeditionZoneData::mapItemID;

// Zones 5 and 7 of grade 1, 20 of grade 2 and 30 of grade 3; fish 101 has rank 1.
class ExpeditionZones : public TablesFixture {
protected:
    void SetUp() override {
        Insert("Constant", "Constant_Type, Value", "(77, 99)");
        Insert("Fish", "ID, Rank, Family", "(101, 1, 1), (201, 2, 2)");
        Insert("Expedition_Zone_Grade", "Expedition_Zone_Grade_ID, Expedition_Required_Star", "(1, 0), (2, 3), (3, 8)");
        // Zone 7 is inserted ahead of zone 5, so a quick start that answers 5 can't simply have
        // taken the first row.
        Insert("Expedition_Zone", "ID, Ticket_Item_ID, Ticket_Item_Count, Expedition_Zone_Grade, Expedition_Time",
               "(7, 101, 1, 1, 600), (5, 102, 1, 1, 600), (20, 102, 1, 2, 600), (30, 103, 1, 3, 600)");
        zones = Build<ExpeditionZoneTable>();
        SetServerTime("2030-05-01 12:00");
        UserAccount()->ExpeditionMapLevel = 1;
    }

    void Own(int kind, int growthLevel) {
        const auto fish = MakeRef<NetFishData>();
        fish->fishUID = static_cast<int>(UserHouse()->user_FishDataList.size()) + 1;
        fish->TID = kind;
        fish->GrowthLevel = growthLevel;
        fish->eStatus = Protocol::Fish::WORLD;
        UserHouse()->user_FishDataList.push_back(fish);
    }

    void Travel(int zoneID, int64_t endTick) {
        auto record = MakeRef<ExpeditionData>();
        record->expedition.set_expeditionid(zoneID);
        record->expedition.set_endtimetick(endTick);
        UserAccount()->expeditionDic.Set(zoneID, record);
    }

    eExpeditionZoneStatus StatusOf(int zoneID) const { return zones->GetData(zoneID)->GetStatus(); }

    Ref<ExpeditionZoneTable> zones;
};

TEST_F(ExpeditionZones, AZoneOpensWithItsGradeAndIsSendableWithAGrownFishAndAChart) {
    UserAccount()->ExpeditionMapLevel = 2;
    // Grade 3 is one above map level 2 and so half locked. At level 1, further down, grade 2 is
    // the next one up and grade 3, two away, is fully locked.
    EXPECT_EQ(StatusOf(30), HalfLock);
    EXPECT_EQ(StatusOf(7), Opened);
    Own(101, 2);
    UserHouse()->Set_Storage_Item_Count(kShoalChart, 1);
    EXPECT_EQ(StatusOf(7), Opened);
    UserHouse()->user_FishDataList.front()->GrowthLevel = 3;
    EXPECT_EQ(StatusOf(7), Sendable);
    UserAccount()->ExpeditionMapLevel = 1;
    EXPECT_EQ(StatusOf(20), HalfLock);
    EXPECT_EQ(StatusOf(30), Lock);
}

TEST_F(ExpeditionZones, ATripEndingNowHasItsRewardAndOneATickLaterIsStillOut) {
    // The end time counts as reached when it equals the server time. No fish or chart is given
    // here, so the trip alone decides the status.
    Travel(7, ServerNow());
    Travel(5, ServerNow() + 1);
    EXPECT_EQ(StatusOf(7), Reward);
    EXPECT_EQ(StatusOf(5), Tour);
}

TEST_F(ExpeditionZones, TheAllSeasChartStandsInForAZonesOwnAtTheZonesCount) {
    Own(101, 3);
    UserHouse()->Set_Storage_Item_Count(kAllSeas, 1);
    EXPECT_EQ(StatusOf(5), Sendable);
    EXPECT_EQ(zones->GetData(5)->GetUseItem(), kAllSeas);
    UserHouse()->Set_Storage_Item_Count(kReefChart, 1);
    EXPECT_EQ(zones->GetData(5)->GetUseItem(), kReefChart);
}

TEST_F(ExpeditionZones, AQuickStartSparesTheAllSeasChartAndSaysWhyNoZoneIsFree) {
    UserHouse()->Set_Storage_Item_Count(kAllSeas, 1);
    UserHouse()->Set_Storage_Item_Count(kShoalChart, 1);
    // Zone 7 wins because its own chart, 101, is in stock; zone 5 could be paid for with the
    // all-seas chart alone.
    EXPECT_EQ(zones->FindSuitableExpedition(1), 7);
    UserHouse()->Set_Storage_Item_Count(kShoalChart, 0);
    EXPECT_EQ(zones->FindSuitableExpedition(1), 5);
    UserHouse()->Set_Storage_Item_Count(kAllSeas, 0);
    EXPECT_EQ(zones->FindSuitableExpedition(1), ExpeditionZoneTable::kNotEnoughTickets);
    // Map level 1 locks grade 3, and the charts are gone as well; the lock is what gets reported.
    EXPECT_EQ(zones->FindSuitableExpedition(3), ExpeditionZoneTable::kNoOpenZone);

    // With both zones of grade 1 taken, one trip still out is enough for kNoFreeZone;
    // kOnlyRewardsWaiting needs both to be back.
    Travel(7, ServerNow());
    Travel(5, ServerNow() + 100);
    EXPECT_EQ(zones->FindSuitableExpedition(1), ExpeditionZoneTable::kNoFreeZone);
    Travel(5, ServerNow());
    EXPECT_EQ(zones->FindSuitableExpedition(1), ExpeditionZoneTable::kOnlyRewardsWaiting);
    EXPECT_TRUE(zones->GetZoneDataByGrade(4).empty());
}

}  // namespace
}  // namespace Game
