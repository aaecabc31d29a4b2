/*
 * Sends packets through the network system to a scripted peer and checks the operation number, the
 * request bytes and the response packet that comes back. The tests named after an area go through
 * Expect, which sends the packet, derives the request type from the response it got and compares
 * the bytes. The constructor logs in first, so a test starts with a session and with the login
 * request as the last frame. Later tests script single answers or refusals, which have to be in
 * place before the packet is sent.
 */
#include <google/protobuf/text_format.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_table.h"
#include "features/quests/systems/achievement_system.h"
#include "field/entities/models/environment_model.h"
#include "net/gateway/network_manager.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"
#include "packets/building_packets.h"
#include "packets/clean_packets.h"
#include "packets/event_packets.h"
#include "packets/expedition_packets.h"
#include "packets/fish_packets.h"
#include "packets/friend_packets.h"
#include "packets/item_packets.h"
#include "packets/landmark_packets.h"
#include "packets/postbox_packets.h"
#include "packets/production_packets.h"
#include "packets/quest_packets.h"
#include "packets/rank_packets.h"
#include "packets/shop_packets.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "protocol/enum_values.h"
#include "protocol/message_util.h"
#include "tests/support/network_fixture.h"

namespace Game {
namespace {

using google::protobuf::Message;
using NetworkLayer::NetworkManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Ints = std::vector<int>;
using Shorts = std::vector<int16_t>;
using Strings = std::vector<std::string>;

// Builds a message from protobuf text. Text that does not parse fails the test and is printed with
// the failure.
template <class T>
T FromText(const std::string& text) {
    T message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// A request is named after its response: "Fish_List_Response" answers "Fish_List_Request".
std::unique_ptr<Message> NewRequestFor(const Message& response) {
    std::string name = response.GetTypeName();
    // Cuts at the last "Re", because a name can hold an earlier one, as in "Reward".
    // "Fish_List_Response" becomes "Fish_List_" and gets "Request", while a name left without the
    // underscore gets "_Request".
    name.resize(name.rfind("Re"));
    name += name.ends_with('_') ? "Request" : "_Request";
    // The lookup result goes straight on to the factory, so a response passed in here needs a
    // request of the derived name in the generated pool.
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// One move of building 8, shared by the packets that send a list of moves. It sets the UID alone,
// so the expected text needs no other field.
std::vector<Protocol::MultiMoveBuilding> OneMove() {
    return {FromText<Protocol::MultiMoveBuilding>("BuildingUID: 8")};
}

class PacketPairs : public NetworkFixture {
protected:
    // The login sends a frame of its own, which stays the last one until the test sends something.
    PacketPairs() { LogIn(); }

    // The packet sends that operation with those fields, and its listeners get its own response packet.
    template <class T>
    void Expect(int operation, const std::string& fields, const auto&... arguments) {
        // Exchange returns the response packet that the listeners got, or nothing when none came.
        // The request type is taken from its netResponse, so a packet that keeps no reply cannot
        // be checked this way and goes to ExpectSent directly.
        const auto packet = Exchange<T>(arguments...);
        ASSERT_TRUE(packet && packet->isNetSuccess) << operation;
        ExpectSent(operation, *NewRequestFor(*packet->netResponse), fields);
    }

    // The caller passes an empty message of the right type, and it is filled from the text here.
    // Comparing serialized bytes also catches a field that was sent but not expected, so empty
    // text demands a request with no field set. The order of different fields in the text does not
    // matter.
    void ExpectSent(int operation, Message& request, const std::string& fields) {
        const Protocol::Frame frame = peer.Frames().back();
        EXPECT_EQ(ToInt(frame.operation), operation);
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, &request)) << fields;
        EXPECT_EQ(frame.payload, request.SerializeAsString()) << fields;
    }

    template <class T>
    T LastSent() {
        // Reads the last frame as the given type. The caller has to know which request was sent
        // last, since the operation number is not checked here.
        return Protocol::ParseMessage<T>(peer.Frames().back().payload);
    }
};

TEST_F(PacketPairs, Auth) {
    // The packet takes no argument, so the token in the request comes from the login.
    Expect<TimeGetReqSendpacket>(1500, "Token: 'token'");
    Expect<ReqAuthLoginSendPacket>(
        1000,
        "PlatformCode: -1 PlatformID: 'b' PlatformToken: 'c' DeviceID: 'd' OsCode: 200 Country: 'f' "
        "Language: 'g' PushKey: 'h' ClientVersion: 9 ClientIP: 'j' ClientMac: 'k' ClientHW: 'l' Adid: "
        "'m'",
        -1, "b", "c", "d", 200, "f", "g", "h", 9, "j", "k", "l", "m");
    Expect<CheckPlatformExistSendPacket>(1002, "PlatformCodes: [-1, 9] PlatformIDs: ['x', 'y']", Shorts{-1, 9},
                                         Strings{"x", "y"});
    // The platform code is an argument of the packet but no field of the request, so only the UID
    // is expected.
    Expect<AuthSummaryInfoSendPacket>(1003, "GameUID: 1", 1, ePlatformCode{2});
    Expect<ReqAddPlatformSendPacket>(1001, "PlatformCode: -1 PlatformID: 'b' PlatformToken: 'c'", -1, "b", "c");
    // Flags travel as numbers, so both agreements arrive as 1.
    Expect<UpdateQuillonSendPacket>(
        1800,
        "Phone: 'a' Email: 'b' Adid: 'c' DeviceID: 'd' Country: 'e' AdAgree: 1 ThirdPartyAgree: 1 OS: "
        "'h' PushToken: 'i'",
        "a", "b", "c", "d", "e", true, true, "h", "i");
    Expect<RequestLogAdStartSendPacket>(1802, "AdType: 1", eADType{1});
    Expect<RewardCouponSendPacket>(1801, "coupon: 'a'", "a");
}

TEST_F(PacketPairs, ARequestSendsItsOwnFieldsAsTheyStandWhenItStarts) {
    const auto coupon = MakePacket<RewardCouponSendPacket>("a");
    // The field is changed after the packet was built. The peer must see "b", so the request may
    // be filled only when the packet starts, not when it is constructed.
    coupon->coupon = "b";
    network->AddPacket(coupon);
    Settle();
    Protocol::Platform_Coupon_Request couponRequest;
    ExpectSent(1801, couponRequest, "coupon: 'b'");

    // The response packet is needed this time, so its ID is listened to before the request is
    // queued.
    Listen(AuthSummaryInfoRecvPacket::ID);
    const auto summary = MakePacket<AuthSummaryInfoSendPacket>(1, ePlatformCode{2});
    summary->gameUID = 7;
    network->AddPacket(summary);
    Settle();
    Protocol::Auth_Summary_Info_Request summaryRequest;
    ExpectSent(1003, summaryRequest, "GameUID: 7");
    ASSERT_FALSE(heard.empty());
    // The UID changed to 7 also reaches the response packet, which tells listeners whose summary
    // they hold.
    EXPECT_EQ(heard.back().As<AuthSummaryInfoRecvPacket>()->targetGameUID, 7u);
}

TEST_F(PacketPairs, Account) {
    Expect<AccountInfoReqSendPacket>(1100, "");
    Expect<AccountLevelupRewardSendPacket>(1102, "Level: 1", 1);
    // 200 has to arrive as an unsigned byte, while -4 in the field next to it keeps its sign. The
    // empty action stays on this side.
    Expect<AccountProfileUpdateReqSendpacket>(1105, "ProfileID: -1 FrameID: -2 Gender: 200 Age: -4", -1, -2, 200, -4,
                                              Action<>());
    Expect<AccountSummaryInfoSendPacket>(1106, "GameUID: 1", 1, ePlatformCode{2});
    // These two keep no reply.
    EXPECT_TRUE(Exchange<AccountUpdateTutorialSendPacket>(1));
    // Without a kept reply there is nothing to derive the request type from, so it is named here.
    Protocol::Tutorial_Update_Request tutorial;
    ExpectSent(1111, tutorial, "TutorialID: 1");
    Expect<AccountBuyFrameSendPacket>(1114, "FrameID: -1", -1, Action<>());
    Expect<AccountBuyProfileSendPacket>(1115, "ProfileID: -1", -1, Action<>());
    Expect<ExpAddReqSendPacket>(1103, "AddExp: 1", 1);
    // Five different amounts, so two swapped fields would show.
    Expect<LifeNerovaCashAddReqSendPacket>(1104, "AddLife: 1 AddNerovaCash: 2 AddAO: 3 AddCoral: 4 AddSeaweed: 5", 1, 2,
                                           3, 4, 5);
    Expect<OpenAreaSendPacket>(1108, "AreaID: 1", 1);
    Expect<UpdateGreetingMessageSendPacket>(1110, "Greeting: 'a'", "a");
    // The request is empty, so the argument is not sent to the server.
    Expect<UpdateLifeSendPacket>(1107, "", 1);
    EXPECT_TRUE(Exchange<UpdateTutorialTriggerSendPacket>(1));
    Protocol::Tutorial_Trigger_Update_Request trigger;
    ExpectSent(1112, trigger, "TriggerIndex: 1");
    Expect<UpdateWorldNameSendPacket>(1109, "WorldName: 'a'", "a");
}

TEST_F(PacketPairs, Friend) {
    Expect<RecommendFriendListSendPacket>(2805, "", Action<>());
    Expect<FriendListSendPacket>(2801, "", Action<>());
    Expect<FriendSearchSendPacket>(2802, "Name: 'a' IsUID: 1 Page: 3", "a", true, 3);
    Expect<FriendDeleteSendPacket>(2804, "FriendUID: 1", 1, Action<>());
    Expect<FriendCommentSendPacket>(2803, "FriendUID: 1 Comment: 'b'", 1, "b");
    Expect<FriendAddSendPacket>(2800, "FriendUID: 1", 1, Action<>());
    Expect<VisitFreindSendPacket>(2806, "GameUID: 1", 1, Action<>());
    Expect<GetUserDetailSendPacket>(1113, "UID: 1", 1, Action<>());
    Expect<FriendCleanInfoSendPacket>(2811, "GameUID: 1", 1, Action<>());
    // The nodes keep their sign and the order in which they were given.
    Expect<FriendCleanCreateSendPacket>(2812, "GameUID: 1 EmptyNode: [-1, 9]", 1, Shorts{-1, 9}, Action<>());
    Expect<FriendCleanSendPacket>(2813, "GameUID: 1 NodeID: -2 PollutantID: -3", 1, -2, -3, Action<>());
    // The secret and reply flags become numbers. The update packet below sets both, and the delete
    // packet carries only the reply flag.
    Expect<GuestBookInsertSendPacket>(2807, "GameUID: 1 Comment: 'b' isSecret: 1", 1, "b", true, Action<>());
    Expect<GuestBookDeleteSendPacket>(2809, "GameUID: 1 Seq: 2 Page: 3 isReply: 1", 1, 2, 3, true, Action<>());
    Expect<GuestBookUpdateSendPacket>(2808, "GameUID: 1 Seq: 2 Comment: 'c' isSecret: 1 isReply: 1", 1, 2, "c", true,
                                      true, Action<>());
    Expect<GuestBookListSendPacket>(2810, "GameUID: 1 Page: 2", 1, 2, Action<>());
    Expect<LikeListSendPacket>(2814, "");
    // The vote type is sent as its number.
    Expect<LikeClickSendPacket>(2815, "TargetUID: 1 LikeType: 2", 1, eVisitVoteType{2});
}

TEST_F(PacketPairs, Postbox) {
    Expect<PostBoxListSendPacket>(2200, "");
    Expect<PostBoxRewardSendPacket>(2201, "PostID: 1", 1);
    // The doubled 1 has to arrive twice, because lists are sent as given, with no duplicates
    // removed.
    Expect<PostBoxDeleteSendPacket>(2202, "PostIDs: [1, 1, 9]", Ints{1, 1, 9});
}

TEST_F(PacketPairs, Rank) {
    Expect<PrevRankInfoSendPacket>(3001, "");
    Expect<PrevRankRewardSendPacket>(3002, "RankType: 1", eRankType{1});
    // The enum and the page differ, so a swap of the two would show.
    Expect<RankListSendPacket>(3000, "RankType: 1 PageIndex: 2", eRankType{1}, 2);
}

TEST_F(PacketPairs, Fish) {
    Expect<FishListReqSendPacket>(1200, "");
    // Four lists of the same type stand side by side, so each starts with its own number to show
    // that it reaches its own field. The repeated entries also show that none is dropped.
    Expect<FishMoveReqSendPacket>(1202,
                                  "FishUIDsToShelter: [1, 1, 9] FishUIDsToWorld: [2, 2, 9] FishUIDsToLock: [3, 3, 9] "
                                  "FishUIDsToUnlock: [4, 4, 9]",
                                  Ints{1, 1, 9}, Ints{2, 2, 9}, Ints{3, 3, 9}, Ints{4, 4, 9});
    Expect<FishMoveAllReqSendPacket>(1203, "");
    Expect<FishDeleteReqSendPacket>(1201, "DeleteFishUIDs: [1, 1, 9]", Ints{1, 1, 9});
    Expect<FishAcquireReqSendPacket>(1204, "FishUID: 1", 1);
    Expect<FishDeliveryReqSendPacket>(1205, "RecipeID: 1 IsTutorial: 1 UseCash: 1", 1, true, true);
    Expect<FishDeliveryCompleteSendPacket>(1211, "");
    Expect<FishOpenDeliveryReqSendPacket>(1206, "IsTutorial: 1", true);
    // The packet takes the whole delivery record, so its three values are set apart as 1, 2 and 3
    // to tell the fields from each other.
    NetFishDeliveryData delivery;
    delivery.recipeID = 1;
    delivery.fishID = 2;
    delivery.deliveryTime = 3;
    Expect<FishCheatDeliveryReqSendPacket>(1207, "RecipeID: 1 FishID: 2 DeliveryTimeTicks: 3", delivery);
    Expect<FishDeliverySubTimeSendPacket>(1212, "IsTicket: 1", true);
    Expect<FishGrowthTouchReqSendPacket>(1209, "FishUID: 1", 1);
    Expect<FIshLevelUpReqSendPacket>(1210, "FishUID: 1", 1);
    Expect<FishBuyRecipeReqSendPacket>(1208, "RecipeID: 1", 1);
    Expect<FishCollectionReqSendPacket>(1213, "");
    Expect<FishCollectionRewardSendPacket>(1214, "FamilyID: 1", 1);
    Expect<Fishbook_List_Req_SendPacket>(1600, "");
    // Each bot becomes one entry, in the caller's order: 7 stays ahead of 3. A bot without fish is
    // still sent, with its UID alone. The flag and the action after the list are not part of the
    // request.
    Expect<FishAutoAcquireSendPacket>(1215, "Fishes: [{AutoFishUID: 7 FishUIDs: [1, 2]}, {AutoFishUID: 3}]",
                                      FishByBot{{7, {1, 2}}, {3, {}}}, true, Action<>());
    Expect<FishOfflineWithADSendPacket>(1216, "IsTicket: 1", true);
}

TEST_F(PacketPairs, Building) {
    Expect<BuildingListReqSendpacket>(1400, "");
    // Only the building's UID is sent. The entity UID and the trailing 3 stay with the client.
    Expect<BuildingUpgradeReqSendPacket>(1406, "BuildingUID: 2", EntityUID(), 2, 3);
    Expect<BuildingSetSkinSendPacket>(1408, "BuildingUID: 2 SkinID: -3", EntityUID(), 2, -3);
    // The entity handles do not travel, so an empty list of them goes together with a move that is
    // sent.
    Expect<BuildingMultiMoveSendPacket>(1409, "Buildings: {BuildingUID: 8}", std::vector<Handle<StructureEntity>>(),
                                        OneMove());
    // The moves come first among the arguments and the storage list second, each going to its own
    // field. The last argument is not sent.
    Expect<BuildingDeployReqSendPacket>(1407, "BuildingUIDsToStorage: [2, 2, 9] BuildingsToWorld: {BuildingUID: 8}",
                                        OneMove(), Ints{2, 2, 9}, 3);
    Expect<UpgradeEtcSendPacket>(1411, "BuildingUID: 1 BuildingID: -2", 1, -2);
    Expect<StorageExpandReqSendPacket>(1405, "");
}

TEST_F(PacketPairs, Production) {
    Expect<ReqProductionListSendPacket>(1700, "");
    Expect<ReqCreateFarmlandProductionSendPacket>(1701, "BuildingUID: 1 ItemID: -2", 1, -2);
    // The handle points to no entity. The reply still has to reach the listeners as a success.
    Expect<ReqCompleteFarmlandProductionSendPacket>(1702, "BuildingUID: 1", 1, Handle<ActorEntity>());
    // The position and the flag serve the client alone, and the request holds nothing but the
    // building list.
    Expect<ReqAcquireFarmlandProductionSendPacket>(1703, "BuildingUIDs: [1, 1, 9]", Ints{1, 1, 9}, Vector3(), true);
    Expect<ReqProductionFarmlandSubTimeSendPacket>(1704, "BuildingUID: 1 IsTicket: 1", 1, true);
}

TEST_F(PacketPairs, Clean) {
    Expect<CleanInfoSendPacket>(2900, "");
    // The ticket flag is the last argument, after the action, and is the one field of this
    // request.
    Expect<CleanFixRewardSendPacket>(2901, "IsTicket: 1", Action<>(), true);
    Expect<CleanAreaStartSendPacket>(2902, "NodeID: -1", -1, Action<>());
    // The empty handle stands for pollution that is not there when the reply comes, and the
    // exchange still has to succeed.
    Expect<CleanAreaRewardSendPacket>(2903, "NodeID: -1", -1, Handle<PollutionEntity>());
    Expect<CleanRandomStartSendPacket>(2904, "NodeID: -1 PollutantID: -2", -1, -2, Action<>());
    Expect<CleanRandomRewardSendPacket>(2905, "NodeID: -1 PollutantID: -2", -1, -2, Handle<PollutionEntity>());
    Expect<CleanRandomCreateSendPacket>(2906, "EmptyNode: [-1, 9]", Shorts{-1, 9}, Action<>());
    // Two negative IDs and a flag surround the action in the arguments, and the request holds the
    // three values without it.
    Expect<CleanSubTimeSendPacket>(2907, "NodeID: -1 PollutantID: -2 IsTicket: 1", -1, -2, Action<>(), true);
    Expect<CleanHelpCountAddWithCashSendPacket>(2908, "", Action<>());
    Expect<CleanHelpCountAddWithADSendPacket>(2909, "IsTicket: 1", Action<>(), true);
}

TEST_F(PacketPairs, Expedition) {
    Expect<ExpeditionListSendPacket>(2000, "");
    Expect<ExpeditionOpenMapSendPacket>(2009, "OpenLevel: 1", 1);
    // Fish, expedition and item are three numbers in a row, so each has its own value and the last
    // two are negative to show that they keep their sign.
    Expect<ExpeditionStartSendPacket>(2001, "FishUID: 1 ExpeditionID: -2 UseItemID: -3 IsTutorial: 1", 1, -2, -3, true,
                                      PacketAction());
    Expect<ExpeditionSubTimeSendPacket>(2002, "ExpeditionID: -1 IsTicket: 1", -1, true);
    Expect<ExpeditionCompleteSendPacket>(2003, "ExpeditionID: -1", -1);
    Expect<ExpeditionRewardSendPacket>(2004, "ExpeditionID: -1", -1);
    Expect<ExpeditionSellItemSendPacket>(2006, "ExpeditionID: -1 ItemCount: 2", -1, 2);
    // The expedition keeps its sign and the fish list keeps its repeated entry.
    Expect<ExpeditionSellFishSendPacket>(2007, "ExpeditionID: -1 DeleteFisheUIDs: [2, 2, 9]", -1, Ints{2, 2, 9});
}

TEST_F(PacketPairs, Landmark) {
    Expect<RequestLandmarkInfoSendPacket>(2100, "");
    Expect<RequestLandmarkCoralSendPacket>(2101, "BuildingUID: 1", 1);
    Expect<RequestLandmarkLightHouseSendPacket>(2102, "BuildingUID: 1", 1);
    Expect<RequestLandmarkLightHouseReSendPacket>(2109, "BuildingUID: 1 IsTicket: 1", 1, true);
    Expect<RequestLandmarkVolcanoSendPacket>(2103, "BuildingUID: 1 Count: 2", 1, 2);
    // Building, item count and cash count are told apart by 1, 2 and 3.
    Expect<LandmarkGiantCalmSendvPacket>(2108, "BuildingUID: 1 ItemCount: 2 CashCount: 3", 1, 2, 3);
    Expect<LandmarkInputIceCrystalSendPacket>(2105, "BuildingUID: 1 Step: 2", 1, 2);
    Expect<LandmarkSubTimeIceCrystalSendPacket>(2106, "BuildingUID: 1 IsTicket: 1", 1, true);
    Expect<LandmarkCompleteIceCrystalSendPacket>(2107, "BuildingUID: 1", 1);
    Expect<LandmarkRewardIceCrystalSendPacket>(2104, "BuildingUID: 1", 1);
}

TEST_F(PacketPairs, Quest) {
    Expect<QuestListSendPacket>(1900, "");
    Expect<QuestUpdateSendPacket>(1901, "");
    // The leading -1 is not sent. The daily type travels as 2 and the index as 3.
    Expect<QuestRewardSendPacket>(1902, "Type: 2 Index: 3", -1, Protocol::QUEST_DAILY, 3);
    Expect<QuestRewardTotalSendPacket>(1903, "Type: 2", -1, Protocol::QUEST_DAILY);
    Expect<QuestOpenMainSendPacket>(1904, "");
    Expect<QuestTakePictureSendPacket>(1905, "FishID: 1", 1);
    Expect<QuestSharePictureSendPacket>(1906, "");
    Expect<AchievementListSendPacket>(2500, "");
    // Both values are signed, and the action is left out of the request.
    Expect<AchievementRewardSendPacket>(2501, "Type: -1 TargetID: -2", -1, -2, Action<>());
}

TEST_F(PacketPairs, Event) {
    // The flag has no field in the request, which is empty.
    Expect<AttendanceInfoSendPacket>(2300, "", true);
    Expect<AttendanceRewardDailySendPacket>(2301, "AttendanceReqTicks: 1", 1);
    Expect<AttendanceRewardYesterdaySendPacket>(2302, "AttendanceReqTicks: 1 IsTicket: 1", 1, true);
    Expect<AttendanceRewardContinueSendPacket>(2303, "AttendanceReqTicks: 1", 1);
    Expect<AttendanceUpdateContinueSendPacket>(2304, "WatchAD: 1 IsTicket: 1", true, true);
    Expect<EventpassInfoSendPacket>(2305, "", Action<>());
    // The last argument, 3, does not travel.
    Expect<EventpassChallengeRewardSendPacket>(2306, "Type: 2 Index: 2", Protocol::Daily, 2, 3);
    // The first argument, 1, does not travel. The premium type is sent as 2, followed by the
    // level.
    Expect<EventpassPointRewardSendPacket>(2307, "Type: 2 Level: 3", 1, Protocol::Premium, 3);
}

TEST_F(PacketPairs, Shop) {
    Expect<StoreInfoSendPacket>(2701, "");
    Expect<StoreBoxRefreshSendPacket>(2708, "");
    Expect<RandomShopListSendPacket>(2702, "");
    Expect<RandomShopResetSendPacket>(2703, "");
    Expect<RandomShopBuySendPacket>(2704, "ProductID: 1", 1);
    // Protobuf text needs the exact field name, so shopID here and ShopID further down follow
    // their own messages.
    Expect<BillingIngameGoodsSendPacket>(2700, "shopID: 1", 1);
    Expect<BillingIngameGoodsFunctionSendPacket>(2709, "shopID: 1", 1);
    Expect<BillingPackageGoodsSendPacket>(2710, "shopID: 1", 1);
    Expect<EtcBuySendPacket>(2706, "ShopID: 1", 1);
    Expect<EtcADBuySendPacket>(2707, "ShopID: 1 IsTicket: 1", 1, true);
    Expect<FixedChargeReqSendPacket>(2705, "ProductID: 1", 1);
}

TEST_F(PacketPairs, Item) {
    // This packet and ItemBuyWithCashReqSendPacket below share operation 1303 and the same fields.
    // Both have to keep the item ID -1 and the order of the list.
    Expect<RecipeMaterialBuyWithCashSendPacket>(1303, "PurchaseItem: [{ItemID: 5 Stack: 2}, {ItemID: -1 Stack: 1}]",
                                                ItemAmounts{{5, 2}, {-1, 1}});
    Expect<ItemListReqSendPacket>(1300, "");
    Expect<ItemAddReqSendpacket>(1301, "ItemID: 1 Count: 2", 1, 2);
    Expect<ItemSellReqSendpacket>(1302, "ItemID: 1 Count: 2", 1, 2);
    Expect<ItemBuyWithCashReqSendPacket>(1303, "PurchaseItem: [{ItemID: 5 Stack: 2}, {ItemID: -1 Stack: 1}]",
                                         ItemAmounts{{5, 2}, {-1, 1}});
    Expect<BuffListSendPacket>(2400, "");
}

// These operations are called on the gateway client itself, so no packet, queue or listener takes
// part. The callback notes the operation and the payload is read from the peer.
TEST_F(PacketPairs, OperationsWithoutAPacket) {
    const auto client = NetworkManager::Instance();
    Ints operations;
    // An operation is noted only when a reply came, so a failed call would leave a gap in the list
    // compared at the end.
    const auto done = [&](eNetworkResult result, const NetworkLayer::Reply& reply) {
        if (reply) operations.push_back(ToInt(peer.Frames().back().operation));
    };
    // Steps a frame so that the callback can run before the next call is made. The callback takes
    // the operation from the peer's last frame, so overlapping calls could be noted under the
    // wrong number.
    const auto payload = [&] {
        Step();
        return peer.Frames().back().payload;
    };
    client->RequesBuildingAllToStorage(done);
    EXPECT_EQ(payload(), "");
    client->RequestServerState(done);
    EXPECT_EQ(payload(), "");
    client->RequestFishBookReward(3, done);
    EXPECT_EQ(Protocol::ParseMessage<Protocol::Reward_Fish_Book_Request>(payload()).fishid(), 3);
    client->RequestMakeExpeditionFish(4, done);
    EXPECT_EQ(Protocol::ParseMessage<Protocol::Make_Expedition_Fish_Request>(payload()).expeditionid(), 4);
    client->RequestMakeExpeditionSellFish(5, done);
    EXPECT_EQ(Protocol::ParseMessage<Protocol::Expedition_Make_Sell_Fish_Request>(payload()).expeditionid(), 5);
    // Five numbers in calling order show that each call got its reply and ran its callback once.
    EXPECT_THAT(operations, ElementsAre(1410, 1501, 1601, 2005, 2008));
}

TEST_F(PacketPairs, ANicknameIsBothPlatformAccountAndDevice) {
    // Nothing has been sent since the constructor, so the last frame is still the login.
    const auto login = LastSent<Protocol::Auth_Login_Request>();
    EXPECT_EQ(login.platformcode(), 100);
    EXPECT_EQ(login.platformid(), "tester");
    EXPECT_EQ(login.deviceid(), "tester");
}

TEST_F(PacketPairs, ASuccessIsNotedAtInfoLevelAndASignInKeepsTheAccountsIdsOutOfTheLog) {
    using Platform::Log;
    std::vector<std::pair<Log::Level, std::string>> entries;
    // The sink in place before is kept and put back before the checks, because this one writes to
    // a local list.
    const auto sink = Log::SetSink([&](Log::Level level, std::string_view text) { entries.emplace_back(level, text); });
    // One UID is an account and the other is 0, which gives one "found" and one "none" in the log.
    // The long number is easy to search for in the text.
    Answer(FromText<Protocol::Check_Platform_Exist_Response>("GameUIDs: [ 987654321, 0 ]"));
    Exchange<CheckPlatformExistSendPacket>(Shorts{1, 2}, Strings{"x", "y"});
    Answer(FromText<Protocol::Fish_Delivery_Response>("AddedDelivery { FishID: 101 }"));
    Exchange<FishDeliveryReqSendPacket>(1, false, false);
    Log::SetSink(sink);

    std::vector<std::string> successes;
    for (const auto& [level, text] : entries) {
        EXPECT_NE(level, Log::Level::Error) << text;
        // The UID must be missing from the whole log, not just from the success lines.
        EXPECT_EQ(text.find("987654321"), std::string::npos) << text;
        if (text.starts_with("_______________SUCCESS")) successes.push_back(text);
    }
    // The two platform lines come first, in the order of the answer. The delivery line names the
    // fish, 101.
    EXPECT_THAT(successes,
                ElementsAre("_______________SUCCESS GameUID ====> found", "_______________SUCCESS GameUID ====> none",
                            "_______________SUCCESS FisheDelivery ====>101"));
}

TEST_F(PacketPairs, ANewAccountIsNamedAndItsCompressedRecordArrives) {
    const auto record = FromText<Protocol::Account_Create_Response>("WorldName: 'Reef' AO: 7 TutoruialTrigger: 3");
    // The body is compressed and marked by the Accept-Encoding header, so the record arrives only
    // if the gateway unpacks it before the packet reads it.
    peer.Answer({200, Protocol::CompressReply(record.SerializeAsString()), {{"Accept-Encoding", "gzip"}}});
    const auto packet = Exchange<AccountCreateSendPacket>();
    // The generated name ends in a number from 1 to 9999 without leading zeros, so the pattern is
    // checked rather than a fixed value.
    EXPECT_THAT(LastSent<Protocol::Account_Create_Request>().name(),
                testing::MatchesRegex("NerovaWorld_[1-9][0-9]{0,3}"));
    // The world name arrives as accountID and the AO amount as nerovaOrganic.
    EXPECT_EQ(std::tie(packet->accountID, packet->nerovaOrganic, packet->TutorialTrigger), std::tuple("Reef", 7, 3));
}

TEST_F(PacketPairs, BuildingPositionsTravelAsThousandthsRoundedUp) {
    // As a float, 0.1 is slightly more than a tenth, so its thousandths round up to 101. 0.0004 is
    // 0.4 thousandths and becomes 1, while -0.0004 rounds up to 0.
    const Vector3 position(0.1f, 0.0004f, -0.0004f);
    // The answer has to carry the packet's own key, but it is scripted before the packet exists.
    // Drawing one pool ID here tells that the packet will get the next one.
    const std::string key = std::to_string(network->Set_PacketPoolID() + 1);
    Answer(FromText<Protocol::Building_Create_Response>("BuildingUID: 9 RandKey: " + key));
    const auto created = Exchange<BuildingCreateReqSendPacket>(Define_UI::eMenu{}, EntityUID(), 30, position, 90.9f, 2);
    Protocol::Building_Create_Request create;
    // The rotation is cut to a whole number, 90.9 to 90, unlike the position, which is rounded up.
    // The menu and the entity UID are not sent.
    ExpectSent(1401, create, "BuildingID: 30 PosX: 101 PosY: 1 Rot: 90 SkinID: 2 RandKey: " + key);
    EXPECT_EQ(std::to_string(created->packetID), key);
    // The response packet holds the position as it was sent, so 101 thousandths come back as 0.101
    // and not as the original 0.1.
    EXPECT_FLOAT_EQ(created->pos.x, 0.101f);

    const auto moved = Exchange<BuildingMoveReqSendpacket>(9, EntityUID(), position, 45.5f);
    Protocol::Building_Move_Request move;
    ExpectSent(1404, move, "BuildingUID: 9 PosX: 101 PosY: 1 Rot: 45");
    // Here the position stays in thousandths, and the third value shows -0.4 rounded up to 0.
    EXPECT_EQ(moved->localPos, Vector3(101, 1, 0));
}

TEST_F(PacketPairs, ItemsThatWerePaidReachTheListeners) {
    Answer(FromText<Protocol::Building_Upgrade_Response>("InputRemains {ItemID: 40 Stack: 2}"));
    // The server reports what is left of the materials, and the listeners get that entry with its
    // stack of 2.
    EXPECT_EQ(Exchange<BuildingUpgradeReqSendPacket>(EntityUID(), 1, 0)->InputRemains.at(0).stack(), 2);
    Answer(FromText<Protocol::Function_Buy_Response>("UpdatedItem {ItemID: 40 Stack: 3}"));
    const auto bought = Exchange<BillingIngameGoodsFunctionSendPacket>(1);
    EXPECT_EQ(bought->updatedItem.at(0).stack(), 3);
    // The answer names no product, so the count stays empty although an item was updated.
    EXPECT_FALSE(bought->productCount);
}

TEST_F(PacketPairs, SomeEmptyAnswersAreSuccesses) {
    peer.Answer({204});
    // The packet still reaches the listeners, so a search without a hit can be shown as one. It
    // has no netResponse, which a listener has to check before using it.
    EXPECT_FALSE(Exchange<FriendSearchSendPacket>("nobody", false, 0)->netResponse);
    peer.Answer({204});
    EXPECT_THAT(Exchange<StoreInfoSendPacket>()->productCount, IsEmpty());
    peer.Refuse(eNetworkResult::NO_CONTENTS, 202);
    // The refusal's result is passed on in the packet, so a listener can tell an empty answer from
    // a filled one.
    EXPECT_EQ(Exchange<CheckPlatformExistSendPacket>(Shorts(), Strings())->result, eNetworkResult::NO_CONTENTS);
    peer.Refuse(eNetworkResult::SUMMARY_NO_USER_DATA, 202);
    // The refusal means that there is no such user, and the target UID becomes 0 although 7 was
    // asked for.
    EXPECT_EQ(Exchange<AuthSummaryInfoSendPacket>(7, ePlatformCode{})->targetGameUID, 0u);
    // The refusal was used up by the call before, so this one gets an ordinary reply and keeps the
    // UID it asked for.
    EXPECT_EQ(Exchange<AccountSummaryInfoSendPacket>(7, ePlatformCode{})->targetGameUID, 7u);

    peer.Answer({204});
    // Not every empty answer counts: for the buff list, 204 brings no response packet to the
    // listeners. The refused ad start below ends the same way.
    EXPECT_FALSE(Exchange<BuffListSendPacket>());
    peer.Refuse(eNetworkResult::PLATFORM_ADSATRT_FAIL, 202);
    EXPECT_FALSE(Exchange<RequestLogAdStartSendPacket>(eADType{}));
}

TEST_F(PacketPairs, CallersActionsRunOrTravelOnlyOnSuccess) {
    int runs = 0;
    const Action<> done(this, [&] { ++runs; });
    // The action travels inside the response packet for a listener to run. The packet does not run
    // it itself, so the count is still 0.
    EXPECT_EQ(Exchange<FriendListSendPacket>(done)->callBackAction, done);
    EXPECT_EQ(runs, 0);

    // Adds 1 for a success and 9 for anything else, so the total tells which kind of call was
    // made.
    const PacketAction onStarted(this, [&](const Ref<NetRecvPacket>& packet) { runs += packet->isNetSuccess ? 1 : 9; });
    peer.Refuse(eNetworkResult::FAIL, 202);
    Exchange<ExpeditionStartSendPacket>(1, 2, 3, false, onStarted);
    // The refusal served the first start only, so this one succeeds. A total of 1 means that the
    // action ran for the success and not for the failure, which would have given 10.
    Exchange<ExpeditionStartSendPacket>(1, 2, 3, false, onStarted);
    EXPECT_EQ(runs, 1);
}

TEST_F(PacketPairs, AnUnfinishedAchievementReloadsTheList) {
    // A wrong level is no reason to reload: the reward request stays the last one sent, and
    // nothing is queued behind it.
    peer.Refuse(eNetworkResult::ACHIEVEMENT_REWARD_WRONG_LEVEL, 202);
    EXPECT_FALSE(Exchange<AchievementRewardSendPacket>(1, 2));
    EXPECT_EQ(ToInt(peer.Frames().back().operation), 2501);
    EXPECT_TRUE(network->packetQue.empty());

    // The achievement system asks for the list; the list's own reply is no concern here.
    AddDatabase<UserDatabase>();
    AddGameSystem<AchievementSystem>();
    peer.Refuse(eNetworkResult::ACHIEVEMENT_REWARD_NOT_COMPLETED, 202);
    const auto reward = QueuePacket<AchievementRewardSendPacket>(1, 2);
    // Stops at the frame in which the reward is finished, so the list request is caught while it
    // is still queued. Settling would send that one too. The limit of 20 frames keeps a stuck
    // packet from hanging the test.
    for (int frame = 0; frame < 20 && network->GetCurrentSendPacket() == reward; ++frame) Step();
    ASSERT_EQ(network->packetQue.size(), 1u);
    EXPECT_TRUE(network->packetQue.front().As<AchievementListSendPacket>());
}

// What the bots harvested while the player was away comes as a gain. It is no total from the server, so a reply that
// waits to pay its own change on top of the AO still pays it.
TEST_F(PacketPairs, TheFishListsAwayHarvestIsAddedWithoutCountingAsATotal) {
    AddDatabase<UserDatabase>();
    UserAccount()->SetUserAO(100);
    // Read after the balance is set, so that setting it cannot count towards the comparison below.
    const uint32_t totals = UserAccount()->TotalsTaken(eBalance::AO);
    Answer(FromText<Protocol::Fish_List_Response>("UpdateAO: 15"));
    ASSERT_TRUE(Exchange<FishListReqSendPacket>());
    // 100 that were there and 15 from the harvest. Taken as a total, the reply would have left 15.
    EXPECT_EQ(UserAccount()->userNerovaOrganic, 115);
    EXPECT_EQ(UserAccount()->TotalsTaken(eBalance::AO), totals);
}

// The developer's shortcut ends the pending delivery at the server's now, and sends the server that same delivery.
TEST_F(PacketPairs, TheDeliveryShortcutEndsThePendingDeliveryNowAndSendsIt) {
    AddDatabase<UserDatabase>();
    AddTable<FishTable>();
    const auto creation = AddGameSystem<FishCreationSystem>();
    // A reference to the user's own record, not a copy, so the change made by the shortcut can be
    // seen here.
    NetFishDeliveryData& delivery = *UserHouse()->user_FishDeliveryData;
    delivery.recipeID = 4;
    delivery.fishID = 7;
    // The server's time moves on during the call, so the new end is held between a reading from
    // before and one from after.
    const int64_t before = ServerNow();
    // One hour ahead in ticks, so an end that was left unchanged would fall outside the two
    // readings.
    delivery.deliveryTime = before + 3600 * kTicksPerSecond;
    // Empties what was heard so far, so the count of one below belongs to this reply.
    heard.clear();
    Listen(FishCheatDeliveryRecvPacket::ID);
    creation->ReqDeliveryFishCheat();
    const int64_t after = ServerNow();
    // Checked before the exchange is settled: the record has to change in the call itself, without
    // waiting for the server.
    EXPECT_GE(delivery.deliveryTime, before);
    EXPECT_LE(delivery.deliveryTime, after);
    Settle();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(ToInt(peer.Frames().back().operation), 1207);
    const auto sent = LastSent<Protocol::Fish_Update_Delivery_Request>();
    EXPECT_EQ(sent.recipeid(), 4);
    EXPECT_EQ(sent.fishid(), 7);
    // The request must carry the very time stored in the record. A second reading of the clock
    // could differ by some ticks.
    EXPECT_EQ(sent.deliverytimeticks(), delivery.deliveryTime);
}

}  // namespace
}  // namespace Game
