// The packets of fish, recipes and the fish book.
#pragma once

#include "data/player/net_fish_data.h"
#include "packets/packet_pair.h"
#include "protocol/messages/Fish2.pb.h"
#include "protocol/messages/FishBook2.pb.h"

namespace Game {

// The reply goes straight into the user database, before the listeners run.
struct FishListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHLIST, Protocol::Fish_List_Response> {};
// No fields on either side: the request has no arguments, and its handler writes to the database
// rather than to the receive packet.
struct FishListReqSendPacket : SendPacket<FishListRecvPacket, kNumbered> {
    void preSetData();
};

struct FishMoveRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHMOVE, Protocol::Fish_Move_Response> {
    // Holds the fish named in the reply, which need not match the four request lists one to one.
    std::vector<Protocol::Fish> UpdatedFishes;
    int fishAir = 0;
};
struct FishMoveReqSendPacket : SendPacket<FishMoveRecvPacket, kNumbered | kLogsFail> {
    // The lists are independent and may be empty. Nothing here checks that a fish is missing from
    // both lists of a pair, such as lock and unlock.
    void preSetData(const std::vector<int>& toShelter, const std::vector<int>& toWorld, const std::vector<int>& toLock,
                    const std::vector<int>& toUnlock);

    std::vector<int> fishUIDsToShelter;
    std::vector<int> fishUIDsToWorld;
    std::vector<int> fishUIDsToLock;
    std::vector<int> fishUIDsToUnLock;
};

struct FishMoveAllRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHMOVEALL, Protocol::Fish_All_Move_Response> {};
// Asks for a move of all fish, so there is no list to send and none comes back in the receive
// packet.
struct FishMoveAllReqSendPacket : SendPacket<FishMoveAllRecvPacket, kNumbered | kLogsFail> {
    void preSetData();
};

struct FishDeleteRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHDEL, Protocol::Fish_Delete_Response> {
    int fishID = 0;  // Nothing sets it: the reply names the fish in updatedFishUIDs.
    // What the reply reports, not a copy of the request's UIDList; listeners should go by this
    // list.
    std::vector<int> updatedFishUIDs;
    int updatedLife = 0;
    int fishAir = 0;
};
struct FishDeleteReqSendPacket : SendPacket<FishDeleteRecvPacket, kNumbered | kLogsFail> {
    void preSetData(const std::vector<int>& fishUIDs);

    std::vector<int> UIDList;
};

struct FishAcquireRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHACQUIRE, Protocol::Fish_Acquire_Response> {
    int UpdatedFishID = 0;
    // A 64-bit tick value, so do not store it in an int.
    int64_t UpdatedAcquireTimeTick = 0;
    int UpdatedAO = 0;
};
struct FishAcquireReqSendPacket : SendPacket<FishAcquireRecvPacket, kNumbered> {
    void preSetData(int fishUID);

    int reqFishUid = 0;
};

struct FishDeliveryRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHDELIVERY, Protocol::Fish_Delivery_Response> {
    // Copied from the request, so the listener knows which recipe was started.
    int m_nRecipeID = 0;
};
struct FishDeliveryReqSendPacket : SendPacket<FishDeliveryRecvPacket> {
    void preSetData(int recipeID, bool isTutorial, bool useCash);

    // All three fields are sent, but only recipeID is read again when the reply arrives.
    int recipeID = 0;
    bool isTutorial = false;
    bool useCash = false;
};

// Finishing early can cost cash, so the reply brings a cash value along with the changed delivery.
struct FishDeliveryCompleteRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHDELIVERY_COMPLETE, Protocol::Fish_Delivery_Complete_Response> {
    int NerovaCash = 0;
    Protocol::FishDelivery UpdatedDelivery;
};
struct FishDeliveryCompleteSendPacket : SendPacket<FishDeliveryCompleteRecvPacket, kNumbered> {
    void preSetData();
};

struct FishOpenDeliveryRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHOPEN, Protocol::Fish_Open_Delivery_Response> {
    // The full fish message from the reply. The fields after it are separate values of the same
    // reply and are set together with it.
    Protocol::Fish addedFish;
    int Level = 0;
    int Exp = 0;
    int fishAir = 0;
};
struct FishOpenDeliveryReqSendPacket : SendPacket<FishOpenDeliveryRecvPacket> {
    void preSetData(bool isTutorial);

    // Tells the server about the tutorial; it is not passed on to the listener.
    bool isTutorial = false;
};

// For developers: sets the pending delivery.
struct FishCheatDeliveryRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHDELIVERY_CHEAT, Protocol::Fish_Update_Delivery_Response> {};
struct FishCheatDeliveryReqSendPacket : SendPacket<FishCheatDeliveryRecvPacket> {
    void preSetData(const NetFishDeliveryData& data);

    int recipeID = 0;
    int fishID = 0;
    // Filled from the deliveryTime of the given data, and kept in 64 bits.
    int64_t deliveryTimeTicks = 0;
};

// Besides the changed delivery, the reply carries an advert count and the time of its last update.
// All three are set together.
struct FishDeliverySubTimeRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHDELIVERY_SUBTIME, Protocol::Fish_Delivery_Sub_Time_Response> {
    Protocol::FishDelivery UpdatedDelivery;
    int AdCount = 0;
    int64_t AdLastUpdateTime = 0;
};
struct FishDeliverySubTimeSendPacket : SendPacket<FishDeliverySubTimeRecvPacket, kNumbered> {
    void preSetData(bool isTicket);

    bool isTicket = false;
};

// All four values come from the reply, including the UID, so a listener can find the fish without
// the send packet.
struct FishGrowthTouchRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHGROWTHTOUCH, Protocol::Fish_Growth_Touch_Response> {
    int FishUID = 0;
    int GrowthLevel = 0;
    int GrowthExp = 0;
    // Taken from the reply unchanged, in 64 bits like the other time values here.
    int64_t GrowthTime = 0;
};
struct FishGrowthTouchReqSendPacket : SendPacket<FishGrowthTouchRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int fishUID);

    int reqFishUid = 0;
};

// Has the growth fields under the same names as the growth touch, with AcquireTime in addition.
struct FishLevelUpRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHLEVELUP, Protocol::Fish_LevelUp_Response> {
    int FishUID = 0;
    int64_t AcquireTime = 0;
    int GrowthLevel = 0;
    int GrowthExp = 0;
    int64_t GrowthTime = 0;
};
struct FIshLevelUpReqSendPacket : SendPacket<FishLevelUpRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int fishUID);

    int reqFishUid = 0;
};

struct FishBuyRecipeRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHEBUYRECIPE, Protocol::Fish_Buy_Recipe_Response> {
    Protocol::FishRecipe fishRecipe;
    int updateLife = 0;
    // 64 bits wide, while the other four amounts are int.
    int64_t updateNerovaCash = 0;
    int updateAO = 0;
    int updateCoral = 0;
    int updateSeaweed = 0;
    // Empty when the reply carries no item, so a listener must test it before reading.
    std::optional<Protocol::Item2> updateItem;
};
struct FishBuyRecipeReqSendPacket : SendPacket<FishBuyRecipeRecvPacket> {
    void preSetData(int recipeID);

    // 16 bits wide although preSetData takes an int, so callers must stay at or below 32767.
    int16_t RecipeID = 0;
};

// The two lists are independent: fish ids in the first, family ids in the second.
struct FishCollectionReqRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHCOLLECTION, Protocol::Fish_Collection_List_Response> {
    std::vector<int> fishIDs;
    std::vector<int> rewardFamilyIDs;
};
struct FishCollectionReqSendPacket : SendPacket<FishCollectionReqRecvPacket, kLogsFail> {
    void preSetData();
};

struct FishCollectionRewardRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHCOLLECTIONREWARD, Protocol::Fish_Collection_Reward_Response> {
    // An int here, but it comes from the sender's 16-bit field and so never leaves that range.
    int m_nFishFamilyID = 0;
};
struct FishCollectionRewardSendPacket : SendPacket<FishCollectionRewardRecvPacket, kNumbered> {
    void preSetData(int familyID);

    int16_t m_sFishFamilyID = 0;
};

struct Fishbook_List_Receivepacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHBOOK_LIST, Protocol::Fish_Book_List_Response> {
    // Lists of fish ids, not UIDs. A fish book without entries gives two empty vectors.
    std::vector<int> rewardFishIds;
    std::vector<int> NotRewardFishIds;
};
struct Fishbook_List_Req_SendPacket : SendPacket<Fishbook_List_Receivepacket, kNumbered> {
    void preSetData();
};

struct FishAutoAcquireRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHAUTO_ACQUIRE, Protocol::Fish_Auto_Acquire_Response> {
    // Starts as true while the sender's flag starts as false; the success handler overwrites it,
    // so the default counts only if that handler has not run.
    bool AcquireEffect = true;
};
struct FishAutoAcquireSendPacket : SendPacket<FishAutoAcquireRecvPacket> {
    void preSetData(const FishByBot& fishes, bool acquireEffect, Action<> done = {});

    // Held by value as part of the packet, because CallWith points at this field.
    FishByBot fishes;
    bool acquireEffect = false;
};

struct FishOfflineWithADRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_FISHAUTO_ACQUIRE_REWARDAD, Protocol::Fish_Offline_With_AD_Response> {};
// Takes its flag as a plain bool and leaves the receive packet without any fields of its own.
struct FishOfflineWithADSendPacket : SendPacket<FishOfflineWithADRecvPacket> {
    void preSetData(bool isTicket);

    bool isTicket = false;
};

}  // namespace Game
