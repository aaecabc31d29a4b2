#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "features/environment/models/expedition_data.h"
#include "packets/expedition_packets.h"
#include "tests/support/replies.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kFirstZone = 102;

class WorldMapReplies : public WindowFixture {
protected:
    // A voyage to the first zone that has come back and waits for its reward.
    Handle<UIWorldMapWindow> OpenWithAReturnedVoyage() {
        UserAccount()->ExpeditionMapLevel = 1;
        const auto record = MakeRef<ExpeditionData>();
        record->expedition.set_expeditionid(kFirstZone);
        UserAccount()->expeditionDic.Set(kFirstZone, record);
        return ShowWindow<UIWorldMapWindow>();
    }

    Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();

    // The reward reply, with every total as it stands.
    Ref<ExpeditionRewardRecvPacket> RewardWithoutGain(int stars) {
        const auto account = UserAccount();
        const auto packet = MakeRef<ExpeditionRewardRecvPacket>();
        packet->netResponse = MakeRef<CommonLib::Protocol::Expedition_Reward_Response>();
        auto& reply = *packet->netResponse;
        reply.set_expeditionid(kFirstZone);
        reply.set_updatedlife(account->userLife);
        reply.set_updatednerovacash(account->userCash);
        reply.set_updatedcoral(account->userCoral);
        reply.set_updatedseaweed(account->userSeaweeds);
        reply.set_queststar(stars);
        reply.set_questcount(0);
        return packet;
    }
};

TEST_F(WorldMapReplies, ARewardThatBringsNothingStillEarnsItsStarWithoutAPopup) {
    const auto map = OpenWithAReturnedVoyage();
    Deliver(RewardWithoutGain(1));
    EXPECT_FALSE(UserAccount()->GetExpeditionData(kFirstZone));
    EXPECT_EQ(UserAccount()->GetExpeditionMap(kFirstZone)->QuestStar, 1);
    EXPECT_FALSE(screen.IsShown("UIItemresultWindow"));
}

}  // namespace
}  // namespace Game
