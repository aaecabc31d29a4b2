// Client and server share the schemas, so only literal bytes can show a mistyped field number or type.
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "protocol/message_util.h"
#include "protocol/messages/Item2.pb.h"
#include "protocol/messages/Postbox.pb.h"
#include "protocol/reflection.h"

namespace CommonLib::Protocol {
namespace {

// One message in text format and the exact bytes it must serialise to. The type is the bare
// message name, without its package.
struct WireCase {
    const char* type;
    const char* fields;
    std::vector<uint8_t> bytes;
};

// A tag is the field number times 8 plus the wire type, so 8 and 16 open fields 1 and 2 as
// varints. A varint holds seven bits per byte, lowest first: 300 is 2 * 128 + 44, written as 172
// (44 + 128) and 2. From field 16 on the tag itself takes two bytes: 138, 1 is 10 + 128 = 138, or
// 17 * 8 + 2, field 17 with a length. Repeated numbers are packed behind one tag and a byte
// length, so [3, 300] becomes 10, 3, 3, 172, 2. An empty record still writes its tag and a length
// of 0.
const WireCase kWireCases[] = {
    {"Item2", "ItemID: 5 Stack: 300", {8, 5, 16, 172, 2}},
    {"Item_Buy_With_Cash_Request", "PurchaseItem { ItemID: 7 Stack: 3 }", {50, 4, 8, 7, 16, 3}},
    {"Post", "Rewards {} Received: 1", {50, 0, 80, 1}},
    {"Postbox_Del_Request", "PostIDs: [3, 300]", {10, 3, 3, 172, 2}},
    {"RankRewardInfo", "IsReward: true", {32, 1}},
    {"PrevRank_Reward_Response", "BuildingID: 1", {96, 1}},
    {"Account_Info_Response", "NerovaCash: 100 InviteCode: 'abc'", {64, 100, 138, 1, 3, 97, 98, 99}},
    {"Account_Info_Response", "BuildingClean: 1 Themes: [1, 2] Age: 1", {200, 1, 1, 234, 1, 2, 1, 2, 232, 2, 1}},
    {"Account_Create_Response", "InviteCode: 'abc' Coral: 1", {122, 3, 97, 98, 99, 144, 1, 1}},
    {"Account_Create_Response", "Themes: [1, 2] DecoPoint: 1 Age: 1", {218, 1, 2, 1, 2, 136, 2, 1, 232, 2, 1}},
    {"Asset_Add_Request", "AddNerovaCash: 50", {16, 50}},
    {"Open_Area_Response", "UpdatedItem {} Recipes: 7 PollutantNodeIDs: 7", {58, 0, 98, 1, 7, 106, 1, 7}},
    {"Profile_Update_Request", "ProfileID: 3 Gender: 2", {8, 3, 24, 2}},
    {"Detail_Get_Request", "UID: 4000000000", {8, 128, 208, 172, 243, 14}},
    {"Friend_Search_Request", "IsUID: true Page: 1 Name: '42'", {8, 1, 16, 1, 26, 2, 52, 50}},
    {"Like_List_Response", "Uids: [1, 300]", {10, 3, 1, 172, 2}},
    {"GuestBook_Update_Request", "isReply: true", {40, 1}},
    {"Friend_Clean_Create_Request", "GameUID: 7 EmptyNode: [5, 300]", {8, 7, 18, 3, 5, 172, 2}},
    {"Friend_Clean_Response", "CleanHelpCount: 1 CleanHelpCountLastUpdateTicks: 1", {64, 1, 80, 1}},
    {"Auth_Login_Request", "DeviceID: 'a' Adid: 'b'", {42, 1, 97, 114, 1, 98}},
    {"Check_Platform_Exist_Response", "GameUIDs: 4294967296", {26, 5, 128, 128, 128, 128, 16}},
    {"Platform_Quillon_Request", "ThirdPartyAgree: true OS: 'a'", {56, 1, 66, 1, 97}},
    {"Time_Get_Response", "SystemTime: 4294967296", {8, 128, 128, 128, 128, 16}},
    {"BuffInfo", "limitCount: 1", {32, 1}},
    {"Fish", "Status: EXPEDITION GrowthLevel: 1 IsLock: 1", {24, 2, 48, 1, 72, 1}},
    {"Fish_Delivery_Request", "RecipeID: 7 IsTutorial: 1", {16, 7, 24, 1}},
    {"Fish_Delivery_Response", "AddedDelivery {} NerovaCash: 1", {58, 0, 96, 1}},
    {"Fish_Book_List_Response", "RewardFishIDs: 1 NotRewardFishIDs: 2", {10, 1, 1, 18, 1, 2}},
    {"Building2", "Rot: 1 Status: WORLD", {48, 1, 0x58, 1}},
    {"Building_List_Response", "Skins: 1", {0x2A, 1, 1}},
    {"Building_Create_Response", "BuildingAir: 1 DecoPoint: 1", {56, 1, 0x80, 1, 1}},
    {"Building_Upgrade_Response", "BuildingClean: 1 DecoPoint: 1", {64, 1, 120, 1}},
    {"Building_Set_Skin_Response", "BuildingAir: 1 DecoPoint: 1", {56, 1, 80, 1}},
    {"Farmland", "Product {}", {18, 0}},
    {"Clean_Info_Response", "AreaNodes: 1 RandomNodes {} Visitors {} Friends {}", {42, 1, 1, 50, 0, 82, 0, 90, 0}},
    {"Clean_Fix_Reward_Response", "AdCount: 1 FixCount: 1", {64, 1, 88, 1}},
    {"Expedition_Start_Request",
     "FishUID: 5 ExpeditionID: 2 UseItemID: 100 IsTutorial: 1",
     {8, 5, 16, 2, 24, 100, 32, 1}},
    {"Expedition_Sell_Fish_Request", "ExpeditionID: 3 DeleteFisheUIDs: 7", {8, 3, 0x12, 1, 7}},
    {"Expedition_Reward_Response", "UpdatedNerovaCash: 5 QuestCount: 1", {0x18, 5, 96, 1}},
    {"ChallengeMain", "Counts: 2 RewardChecks: 0", {0x0A, 1, 2, 0x12, 1, 0}},
    {"EventPass_Point_Reward_Request", "Type: PREMIUM Level: 3", {8, 2, 16, 3}},
    {"EventPass_Point_Reward_Response", "BuffInfos {}", {106, 0}},
    {"Achievement_Reward_Request", "Type: 13", {8, 13}},
    {"Package_Buy_Response", "Product {} BuffInfos {}", {58, 0, 66, 0}},
    {"Function_Buy_Response", "BuffInfos {} Product {}", {50, 0, 58, 0}},
    {"Quest_Reward_Request", "Type: QUEST_MAIN Index: 2", {8, 1, 16, 2}},
    {"QuestMain", "Counts: [1, 2]", {0x1A, 2, 1, 2}},
    {"Quest_Reward_Response", "UpdatedItems {} rewardedIndex: 1", {0x42, 0, 0x48, 1}},
    {"Landmark_Info_Response", "IcecrystalStep: 3", {0x20, 3}},
    {"Landmark_Gacha_GiantClam_Request", "BuildingUID: 12 CashCount: 3", {8, 12, 0x18, 3}},
    {"Landmark_Gacha_GiantClam_Response", "ViewItems { Stack: 2 }", {0x3A, 2, 0x10, 2}},
    {"Landmark_Sub_Time_Icecrystal_Response", "UpdatedItems { ItemID: 5 }", {0x22, 2, 8, 5}},
};

TEST(Messages, HaveTheAgreedBytes) {
    using namespace google::protobuf;
    // The messages are built by name through reflection, so a new case needs only a row in the
    // table.
    for (const WireCase& wire : kWireCases) {
        SCOPED_TRACE(std::string(wire.type) + " " + wire.fields);
        // The pool knows a type only if its generated code is linked in. A mistyped name gives
        // null, and the assertion stops the test before the null is used.
        const Descriptor* type =
            DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("CommonLib.Protocol.") + wire.type);
        ASSERT_NE(type, nullptr);
        // The factory keeps the prototype, but New() hands its copy to the caller, hence the
        // unique_ptr.
        const std::unique_ptr<Message> message(MessageFactory::generated_factory()->GetPrototype(type)->New());
        ASSERT_TRUE(TextFormat::ParseFromString(wire.fields, message.get()));
        const std::string bytes = message->SerializeAsString();
        // Comparing numbers and not strings makes a failure print readable bytes.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), wire.bytes);
    }
}

// Calling mutable_item() is enough to mark the record as present, though nothing in it is set.
// That presence has to survive serialising and parsing, because a reply can use it to say
// something.
TEST(Messages, AnAbsentRecordDiffersFromAnEmptyOne) {
    Item_Sell_Response present;
    present.mutable_item();
    EXPECT_FALSE(MessagesEqual(present, Item_Sell_Response()));
    EXPECT_TRUE(MessagesEqual(present, ParseMessage<Item_Sell_Response>(present.SerializeAsString())));
}

TEST(Messages, EqualMessagesHashAlike) {
    // A message that was never filled and one parsed from no bytes are equal, so their hashes have
    // to be equal too.
    EXPECT_EQ(MessageHash(Post()), MessageHash(ParseMessage<Post>("")));
    Post post;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "PostID: 3 Sender: 'Sea' Rewards { ItemID: 5 Stack: 300 } Rewards {} DeleteTime: 4294967296", &post));
    // Field 5 is not in the schema, so it is kept aside and written back after the known fields.
    const Post parsed = ParseMessage<Post>(post.SerializeAsString() + "\x28\x07");
    // The added bytes are 0x28, field 5 as a varint (5 * 8 + 0), and its value 7. A second round
    // trip must keep them, or the two messages would differ.
    const Post again = ParseMessage<Post>(parsed.SerializeAsString());
    ASSERT_TRUE(MessagesEqual(parsed, again));
    EXPECT_EQ(MessageHash(parsed), MessageHash(again));
    // All known fields agree here, so only the kept unknown field can make the difference.
    EXPECT_FALSE(MessagesEqual(parsed, post));

    Item_Sell_Response present;
    present.mutable_item();
    // Unequal messages may share a hash in general. This pair is checked to show that the presence
    // of an empty record enters the hash.
    EXPECT_NE(MessageHash(present), MessageHash(Item_Sell_Response()));
}

// Both messages are empty and serialise to no bytes, so the type alone has to tell them apart,
// whichever side it stands on.
TEST(Messages, MessagesOfTwoTypesAreNeverEqual) {
    Item2 item;
    EXPECT_TRUE(MessagesEqual(item, item));
    EXPECT_FALSE(MessagesEqual(item, Post()));
    EXPECT_FALSE(MessagesEqual(Post(), item));
}

TEST(Messages, EachSchemaFileHasItsDescriptor) {
// The list expands to one expectation per schema file, and the file's name is pasted in front of
// Reflection.
#define NEROVA_SCHEMA_FILE(name) EXPECT_NE(name##Reflection::Descriptor(), nullptr) << #name;
#include "protocol/schema_files.def"
#undef NEROVA_SCHEMA_FILE
    // Descriptors are compared by address: both ways must lead to the same object in the pool, not
    // to an equal copy.
    EXPECT_EQ(Item2Reflection::Descriptor()->message_type(0), Item2::descriptor());
    const auto* postbox = PostboxReflection::Descriptor();
    EXPECT_EQ(postbox->message_type(0), Post::descriptor());
    // The count is asserted first because dependency() must not be called with an index out of
    // range. The order is that of the schema's imports.
    ASSERT_EQ(postbox->dependency_count(), 2);
    EXPECT_EQ(postbox->dependency(0), Item2Reflection::Descriptor());
    EXPECT_EQ(postbox->dependency(1), Fish2Reflection::Descriptor());
}

TEST(Messages, ATruncatedMessageThrows) {
    // Tag 0x0A opens field 1 with a stated length of 4, but only one byte follows.
    EXPECT_THROW(ParseMessage<Item_List_Response>("\x0A\x04\x08"), std::runtime_error);
}

}  // namespace
}  // namespace CommonLib::Protocol
