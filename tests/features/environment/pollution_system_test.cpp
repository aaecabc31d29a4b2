/*
 * Drives the pollution system with server replies and frame updates and reads its state back. Make
 * inserts the constants and area rows, builds the area table, sets the time and adds the network
 * system before the pollution system. Replies are built by Reply, filled in and handed over with
 * Deliver; the first clean info gives the system the state that later replies change.
 */
#include "features/environment/pollution/pollution_system.h"
#include "data/player/account_model.h"
#include "field/map/tables/world_area_table.h"
#include "packets/clean_packets.h"
#include "tests/support/replies.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using namespace CommonLib::Protocol;

class Pollution : public TablesFixture {
protected:
    void Make(const std::string& constants = "(115, 4), (153, 3), (150, 60), (109, 10), (108, 30), (156, 5)") {
        Insert("Constant", "Constant_Type, Value", constants);
        Insert("World_Area", "ID, Pollutant_limit_Count", "(1, 2), (2, 2), (3, 3), (4, 4), (5, 4), (6, 5)");
        Build<World_Area_Table>();
        SetServerTime("2030-05-01 12:00");
        AddSystem<GameNetworkSystem, NetworkSystem>();
        pollution = AddGameSystem<PollutionSystem>();
    }

    template <class Packet>
    Ref<Packet> Reply() {
        const auto packet = MakeRef<Packet>();
        packet->netResponse = MakeRef<typename Packet::Response>();
        return packet;
    }

    // The own clean info, with random pollutants on the nodes given.
    void GiveCleanInfo(std::initializer_list<int> randomNodes, int cleanNode = 0) {
        const auto info = Reply<CleanInfoRecvPacket>();
        for (const int node : randomNodes) {
            auto* random = info->netResponse->add_randomnodes();
            random->set_nodeid(node);
            random->set_pollutantid(7);
        }
        info->netResponse->set_cleannodeid(cleanNode);
        info->netResponse->set_cleanpoint(10);
        Deliver(info);
    }

    Handle<PollutionSystem> pollution;
};

TEST_F(Pollution, TheRandomLimitAddsTheOpenAreasUpToTheLastContentArea) {
    Make();
    // Areas 1 to 3 give 2 + 2 + 3 = 7. With six areas open the sum stops after area 4, at 7 + 4 =
    // 11, where all six would give 20.
    for (const auto& [openArea, limit] : {std::pair(3, 7), {6, 11}, {0, 0}}) {
        user->account->SetOpenArea(openArea);
        EXPECT_EQ(pollution->CleanRandomMaxCount(), limit) << openArea;
    }
}

TEST_F(Pollution, HelpsRechargeOneAFrameUpToTheMaximum) {
    Make();
    // Asking before any clean info has arrived has to give a plain false.
    EXPECT_FALSE(pollution->HasPollution(5));
    pollution->Update();  // no clean info yet
    GiveCleanInfo({5});
    EXPECT_TRUE(pollution->HasPollution(5));
    pollution->SetCleanHelpCount(1);
    // Tick 0 lies far behind the server time, so a recharge is long overdue. The first Update
    // still adds a single help, 1 to 2, and the second finds nothing due.
    pollution->SetCleanHelpCountLastUpdateTick(0);
    pollution->Update();
    pollution->Update();
    EXPECT_EQ(pollution->CleanHelpCount(), 2);  // the first raise moved the time to now
    pollution->SetCleanHelpCount(3);
    // Just as overdue as before, but 3 is the maximum here, so the count stays.
    pollution->SetCleanHelpCountLastUpdateTick(0);
    pollution->Update();
    EXPECT_EQ(pollution->CleanHelpCount(), 3);
}

TEST_F(Pollution, ARandomCreateReplyReplacesTheListAndRewardsEndOnlyTheirOwnJob) {
    Make();
    GiveCleanInfo({5, 6}, 6);
    const auto create = Reply<CleanRandomCreateRecvPacket>();
    create->netResponse->set_lastupdatetimetics(1234);
    create->netResponse->add_randomnodes()->set_nodeid(6);
    create->netResponse->add_randomnodes()->set_nodeid(8);
    create->netResponse->add_friends()->set_uid(99);
    Deliver(create);
    // This refers to the system's own data and is read again after each reward below, so the
    // rewards have to change that data in place.
    const auto& info = *pollution->NetCleanInfo();
    EXPECT_EQ(info.lastupdatetimetics(), 1234);
    EXPECT_FALSE(pollution->GetMyRandomClean(5));
    EXPECT_TRUE(pollution->GetMyRandomClean(8));
    EXPECT_TRUE(pollution->GetMyFriendHelpInfo(99));

    const auto other = Reply<CleanRandomRewardRecvPacket>();
    other->nodeID = 8;
    // The reply carries the new total, so 10 becomes 13 and not 23. Node 8 isn't the one being
    // cleaned, which leaves the job on node 6 running.
    other->netResponse->set_cleanpoint(13);
    Deliver(other);
    EXPECT_EQ(info.cleannodeid(), 6);
    EXPECT_EQ(info.cleanpoint(), 13);

    const auto own = Reply<CleanRandomRewardRecvPacket>();
    own->nodeID = 6;
    own->netResponse->set_cleanpoint(13);
    Deliver(own);
    // The reward for node 6 ends the job there; 0 stands for no node being cleaned.
    EXPECT_EQ(info.cleannodeid(), 0);
}

}  // namespace Game
