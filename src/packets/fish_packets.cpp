/*
 * Prepares the fish, recipe, delivery and fish-book requests and handles their replies. preSetData
 * stores any arguments in the packet's fields and binds the NetworkManager call, with CallWith
 * pointing at the fields to send. On success most handlers turn protobuf values into plain fields
 * of the receive packet and leave the player's data to the listeners. The fish list is different:
 * its handler rewrites the user database itself. Some handlers have a further effect, such as
 * playing a sound or reporting spent cash, which therefore happens only when the request succeeds.
 */
#include "packets/fish_packets.h"

#include "bootstrap/services/log_collect_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "protocol/message_util.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {
namespace {

// Played by the level-up handler; the growth handler has its own id below.
constexpr int kLevelUpSoundID = 10010;
constexpr int kGrowthSoundID = 10011;

}  // namespace

// Loads the whole fish state. The handler replaces the stored lists and the delivery, but adds to
// the organic amount, so handling the same reply twice would count that gain twice.
void FishListReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestFishList);
    OnSuccess([](Recv& packet, const Response& reply) {
        const auto user = UserDB();
        // Without a user database there is nowhere to put the reply. Leaving here, before the
        // first write, means that nothing is half updated.
        if (!user) return;
        const auto house = user->userHouseModel;
        const auto account = user->account;
        // Both lists are emptied before the reply is added; otherwise fish and recipes that the
        // server no longer lists would stay.
        house->user_FishDataList.clear();
        house->user_FishRecipeList.clear();
        // The bots' harvest while the player was away is a gain, not a total from the server.
        house->ChangedAO = reply.updateao();
        // With 100 in the account and 30 in the reply, the account ends at 130 and ChangedAO at
        // 30. A reply of 0 leaves the account alone and sets ChangedAO to 0.
        account->userNerovaOrganic += reply.updateao();
        for (const auto& fish : reply.fishes()) house->AddFish(fish, false);
        for (const auto& recipe : reply.recipes()) house->Add_Recipe(recipe.recipeid(), recipe.count(), false);
        // Saved first because the assignment below overwrites the whole delivery object, this flag
        // included. The flag is local state and is kept across the update.
        const bool isObject = house->user_FishDeliveryData->isObject;
        *house->user_FishDeliveryData = NetFishDeliveryData(reply.deliveryfishes());
        // The object was assigned through its pointer, not replaced, so code that holds the same
        // pointer sees the new delivery with the old flag.
        house->user_FishDeliveryData->isObject = isObject;
        // The account system is used only when both it and the UI bus exist.
        if (const auto accounts = UserAccountSys(); accounts && UIBus()) {
            accounts->SetEnvironmentData(Define_UI::eMenu::UpdataFishAir, reply.fishair(), false);
        } else {
            // Otherwise the value goes straight into the account, so the fish air from the reply
            // is not lost when there is no UI to tell.
            account->SetFishAir(reply.fishair());
        }
    });
}

void FishMoveReqSendPacket::preSetData(const std::vector<int>& toShelter, const std::vector<int>& toWorld,
                                       const std::vector<int>& toLock, const std::vector<int>& toUnlock) {
    fishUIDsToShelter = toShelter;
    fishUIDsToWorld = toWorld;
    fishUIDsToLock = toLock;
    fishUIDsToUnLock = toUnlock;
    using Self = FishMoveReqSendPacket;
    // All four lists have the same type, so the compiler would accept them in a wrong order and
    // fish would be moved or locked by mistake. The order here is shelter, world, lock, unlock.
    CallWith(&NetworkManager::RequestMoveFish, &Self::fishUIDsToShelter, &Self::fishUIDsToWorld, &Self::fishUIDsToLock,
             &Self::fishUIDsToUnLock);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("udataFish ====>", Protocol::DiagnosticListText(reply.updatedfishes()));
        // Turns the repeated field into a vector that the receive packet owns, so it does not
        // depend on the lifetime of the reply.
        packet.UpdatedFishes = ToVector(reply.updatedfishes());
        packet.fishAir = reply.fishair();
    });
}

// Takes no fish ids. Unlike the move of chosen fish, success is only logged: the handler sets
// neither a fish list nor the fish air.
void FishMoveAllReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestMoveAllFish);
    OnSuccess(
        [](Recv& packet, const Response& reply) { LogSuccess("udataFish ====>", Protocol::DiagnosticText(reply)); });
}

void FishDeleteReqSendPacket::preSetData(const std::vector<int>& fishUIDs) {
    // Copies the ids, so the caller may change or drop its list after this call. An empty list is
    // sent like any other.
    UIDList = fishUIDs;
    CallWith(&NetworkManager::RequestDeleteFish, &FishDeleteReqSendPacket::UIDList);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("udataFish ====>");
        packet.updatedFishUIDs = ToVector(reply.updatedfishuids());
        packet.updatedLife = reply.updatedlife();
        packet.fishAir = reply.fishair();
    });
}

void FishAcquireReqSendPacket::preSetData(int fishUID) {
    reqFishUid = fishUID;
    CallWith(&NetworkManager::RequestAcquireFish, &FishAcquireReqSendPacket::reqFishUid);
    OnSuccess([](Recv& packet, const Response& reply) {
        // Holds the fish's UID, although the field's name ends in ID.
        packet.UpdatedFishID = reply.updatedfishuid();
        packet.UpdatedAcquireTimeTick = reply.updatedacquiretimetick();
        packet.UpdatedAO = reply.updatedao();
    });
}

void FishDeliveryReqSendPacket::preSetData(int recipeID, bool isTutorial, bool useCash) {
    this->recipeID = recipeID;
    this->isTutorial = isTutorial;
    this->useCash = useCash;
    using Self = FishDeliveryReqSendPacket;
    CallWith(&NetworkManager::RequestDeliveryFish, &Self::recipeID, &Self::isTutorial, &Self::useCash);
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("FisheDelivery ====>", reply.addeddelivery().fishid());
        // The recipe comes from the request, and the log line above shows the fish id from the
        // reply.
        packet.m_nRecipeID = this->recipeID;
    });
}

void FishDeliveryCompleteSendPacket::preSetData() {
    Call(&NetworkManager::RequestDeliveryCompleteFish);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.NerovaCash = reply.nerovacash();
        packet.UpdatedDelivery = reply.updateddelivery();
        // The same cash value as in the packet is reported, here under the fish-creation-time
        // reason.
        LogCollectSystem::UseCashWhenChanged(LogCollectSystem::Cash_FishCreateTime, reply.nerovacash());
    });
}

void FishOpenDeliveryReqSendPacket::preSetData(bool isTutorial) {
    this->isTutorial = isTutorial;
    CallWith(&NetworkManager::RequestOpenDeliveryFish, &FishOpenDeliveryReqSendPacket::isTutorial);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("FisheOpen ====>", reply.addedfish().fishuid());
        packet.addedFish = reply.addedfish();
        packet.Level = reply.level();
        packet.Exp = reply.exp();
        packet.fishAir = reply.fishair();
    });
}

void FishCheatDeliveryReqSendPacket::preSetData(const NetFishDeliveryData& data) {
    // Just the recipe, the fish and the time are taken from data. They are copied now, so later
    // changes to data do not reach the request.
    recipeID = data.recipeID;
    fishID = data.fishID;
    deliveryTimeTicks = data.deliveryTime;
    using Self = FishCheatDeliveryReqSendPacket;
    CallWith(&NetworkManager::RequestUpdateDeliveryFish, &Self::recipeID, &Self::fishID, &Self::deliveryTimeTicks);
    OnSuccess([](Recv& packet, const Response& reply) { LogSuccess("FisheDeliveryCheat ====>"); });
}

void FishDeliverySubTimeSendPacket::preSetData(bool isTicket) {
    // Stays a bool here, unlike the expedition and attendance packets, which turn their ticket
    // flag into 0 or 1.
    this->isTicket = isTicket;
    CallWith(&NetworkManager::RequestDeliverySubTimeFish, &FishDeliverySubTimeSendPacket::isTicket);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.UpdatedDelivery = reply.updateddelivery();
        packet.AdCount = reply.adcount();
        packet.AdLastUpdateTime = reply.adlastupdatetime();
    });
}

void FishGrowthTouchReqSendPacket::preSetData(int fishUID) {
    reqFishUid = fishUID;
    CallWith(&NetworkManager::RequestFishGrowthTouch, &FishGrowthTouchReqSendPacket::reqFishUid);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("udataFish ====>", reply.fishuid());
        packet.FishUID = reply.fishuid();
        packet.GrowthLevel = reply.growthlevel();
        packet.GrowthExp = reply.growthexp();
        packet.GrowthTime = reply.growthtime();
        // Played from the success handler, so a touch that the server refuses stays silent.
        PlaySound(kGrowthSoundID);
    });
}

void FIshLevelUpReqSendPacket::preSetData(int fishUID) {
    reqFishUid = fishUID;
    CallWith(&NetworkManager::RequestFishLevelUp, &FIshLevelUpReqSendPacket::reqFishUid);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("udataFish ====>", reply.fishuid());
        packet.FishUID = reply.fishuid();
        // Levelling up also brings back an acquire time, which the growth touch above does not
        // have; the other four values are the same in both.
        packet.AcquireTime = reply.acquiretime();
        packet.GrowthLevel = reply.growthlevel();
        packet.GrowthExp = reply.growthexp();
        packet.GrowthTime = reply.growthtime();
        PlaySound(kLevelUpSoundID);
    });
}

void FishBuyRecipeReqSendPacket::preSetData(int recipeID) {
    // Recipe ids must fit into 16 bits. An id of 40000 would become -25536 on common platforms,
    // and that number would be sent.
    RecipeID = static_cast<int16_t>(recipeID);
    CallWith(&NetworkManager::RequestBuyFishRecipe, &FishBuyRecipeReqSendPacket::RecipeID);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.fishRecipe = reply.addedrecipe();
        packet.updateLife = reply.updatedlife();
        packet.updateNerovaCash = reply.updatednerovacash();
        packet.updateAO = reply.updatedao();
        packet.updateCoral = reply.updatedcoral();
        packet.updateSeaweed = reply.updatedseaweed();
        // protobuf returns a default item when the field is absent, so without this test a
        // purchase that touched no item would look like an update to an empty one.
        if (reply.has_updateditem()) packet.updateItem = reply.updateditem();
    });
}

void FishCollectionReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestFishCollectionList);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.fishIDs = ToVector(reply.fishids());
        // Families whose reward is listed in the reply; the list is separate from fishIDs, and the
        // two need not have the same length.
        packet.rewardFamilyIDs = ToVector(reply.rewardfamilyids());
    });
}

void FishCollectionRewardSendPacket::preSetData(int familyID) {
    // Narrowed to 16 bits, so ids above 32767 do not survive: 70000 would turn into 4464.
    m_sFishFamilyID = static_cast<int16_t>(familyID);
    CallWith(&NetworkManager::RequestFishCollectionReward, &FishCollectionRewardSendPacket::m_sFishFamilyID);
    // Hands back the narrowed id that was sent, widened to an int again, not the caller's original
    // argument.
    OnSuccess([this](Recv& packet, const Response& reply) { packet.m_nFishFamilyID = m_sFishFamilyID; });
}

void Fishbook_List_Req_SendPacket::preSetData() {
    Call(&NetworkManager::RequestFishBookList);
    OnSuccess([](Recv& packet, const Response& reply) {
        // The reply already splits the fish into two lists; both are copied as they are, without
        // checking for an id that stands in both.
        packet.rewardFishIds = ToVector(reply.rewardfishids());
        packet.NotRewardFishIds = ToVector(reply.notrewardfishids());
    });
}

void FishAutoAcquireSendPacket::preSetData(const FishByBot& fishes, bool acquireEffect, Action<> done) {
    this->fishes = fishes;
    this->acquireEffect = acquireEffect;
    // Stored in a member of the base and not run here. It is assigned on every call, so the empty
    // default clears an earlier action.
    callBack = done;
    CallWith(&NetworkManager::RequestAutoAcquireFish, &FishAutoAcquireSendPacket::fishes);
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_FISHAUTO_ACQUIRE ====>", Protocol::DiagnosticText(reply));
        // Does not go to the server: CallWith points at fishes alone, and the flag passes from the
        // caller to the listener.
        packet.AcquireEffect = this->acquireEffect;
    });
}

// Sends the ticket flag and sets no success handler, so nothing is copied from the reply here.
void FishOfflineWithADSendPacket::preSetData(bool isTicket) {
    this->isTicket = isTicket;
    CallWith(&NetworkManager::RequestFishOfflineWithAD, &FishOfflineWithADSendPacket::isTicket);
}

// The types are listed by hand, so a send packet added above has to be entered here as well to be
// registered with the others.
static const RegisterPackets<
    FishListReqSendPacket, FishMoveReqSendPacket, FishMoveAllReqSendPacket, FishDeleteReqSendPacket,
    FishAcquireReqSendPacket, FishDeliveryReqSendPacket, FishDeliveryCompleteSendPacket, FishOpenDeliveryReqSendPacket,
    FishCheatDeliveryReqSendPacket, FishDeliverySubTimeSendPacket, FishGrowthTouchReqSendPacket,
    FIshLevelUpReqSendPacket, FishBuyRecipeReqSendPacket, FishCollectionReqSendPacket, FishCollectionRewardSendPacket,
    Fishbook_List_Req_SendPacket, FishAutoAcquireSendPacket, FishOfflineWithADSendPacket>
    kPackets;

}  // namespace Game
