// The request methods put each argument into its field as its type says, and read the caller's lists during the call.
#include "net/gateway/network_manager.h"
#include "platform/web/web_workers.h"
#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Auth2.pb.h"
#include "protocol/messages/Environment.pb.h"
#include "protocol/messages/Friend.pb.h"
#include "protocol/messages/Item2.pb.h"
#include "tests/support/network_fixture.h"

namespace Game {
namespace {

using namespace CommonLib::Protocol;
using NetworkLayer::NetworkManager;

class GatewayRequests : public NetworkFixture {
protected:
    // The message of the last frame that reached the peer.
    template <class T>
    std::string Sent() {
        // Frames are sent from web workers, so the last frame belongs to the call under test only
        // once they have finished.
        WebWorkers::WaitForAll();
        T message;
        EXPECT_TRUE(message.ParseFromString(peer.Frames().back().payload));
        return message.ShortDebugString();
    }

    NetworkManager& client = *NetworkManager::Instance();
    const NetworkLayer::ResultCallback ignore = [](eNetworkResult, const NetworkLayer::Reply&) {};
};

TEST_F(GatewayRequests, ShortsKeepTheirSignBytesDoNotAndListsGoInTheCallersOrder) {
    // The -1 has to come back as -1, which shows the sign surviving. The list is emptied straight
    // after the call, so the entries can reach the frame only if they were read before the call
    // returned.
    NetworkLayer::ItemAmounts purchase{{5, 2}, {-1, 1}};
    client.RequestBuyItemWithCash(purchase, ignore);
    purchase.clear();
    EXPECT_EQ(Sent<Item_Buy_With_Cash_Request>(),
              "PurchaseItem { ItemID: 5 Stack: 2 } PurchaseItem { ItemID: -1 Stack: 1 }");

    client.RequestFriendCleanCreate(7, {-1, 3}, ignore);
    EXPECT_EQ(Sent<Friend_Clean_Create_Request>(), "GameUID: 7 EmptyNode: -1 EmptyNode: 3");

    // 200 lies above 127, so a signed byte on the way would turn it into -56.
    client.RequestOpenArea(200, ignore);
    EXPECT_EQ(Sent<Open_Area_Request>(), "AreaID: 200");

    // The two kinds meet in one message: -2 has to stay negative, while 250 must not become -6.
    client.RequestUpdateProfile(-2, 3, 250, 30, ignore);
    EXPECT_EQ(Sent<Profile_Update_Request>(), "ProfileID: -2 FrameID: 3 Gender: 250 Age: 30");

    client.RequestCheckPlatformExist({1, -1, 3}, {"a", "b"}, ignore);
    EXPECT_EQ(Sent<Check_Platform_Exist_Request>(),
              R"(PlatformCodes: 1 PlatformCodes: -1 PlatformCodes: 3 PlatformIDs: "a" PlatformIDs: "b")");

    // Zero fields do not show in the debug text, so the three zeros in the middle are missing from
    // it. The 1 and the 5 show that the first and last arguments land in their own fields.
    client.RequestAsset(1, 0, 0, 0, 5, ignore);
    EXPECT_EQ(Sent<Asset_Add_Request>(), "AddLife: 1 AddSeaweed: 5");
}

TEST_F(GatewayRequests, TheServerTimeAsksWithTheTokenThatTheFrameCarries) {
    // Logging in gives the session its token, which is then expected twice: inside the message and
    // in the token field of the frame around it.
    LogIn();
    client.RequestSystemTime(ignore);
    EXPECT_EQ(Sent<Time_Get_Request>(), R"(Token: "token")");
    EXPECT_EQ(peer.Frames().back().token, "token");
}

}  // namespace
}  // namespace Game
