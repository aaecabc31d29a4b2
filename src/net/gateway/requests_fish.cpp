/*
 * Covers fish, their delivery, recipes, collections and the fish book by packing arguments into
 * protobuf messages and passing them to Execute with the callback. Most of the work is direct
 * field copying; the exceptions are the list-based calls, which use Append, and the auto-acquire
 * call, which builds a nested message per bot. Nothing is remembered between calls, so a recipe or
 * fish id used in one delivery step must be supplied again in the next step that needs it.
 */
#include "net/gateway/request_steps.h"
#include "protocol/messages/Fish2.pb.h"
#include "protocol/messages/FishBook2.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestFishList(ResultCallback done) {
    Execute<ProtocolType::Fish_List>(Fish_List_Request(), done);
}

void NetworkManager::RequestDeleteFish(const std::vector<int>& delFishUIDs, ResultCallback done) {
    Fish_Delete_Request request;
    Append(request.mutable_deletefishuids(), delFishUIDs);
    Execute<ProtocolType::Fish_Delete>(request, done);
}

// Packs four independent changes into one message: to shelter, to world, lock and unlock. Lists
// that do not apply can be empty. All four parameters have the same type, so a wrong order
// compiles, and a UID placed in both the lock and unlock lists is sent in both.
void NetworkManager::RequestMoveFish(const std::vector<int>& fishUIDsToShelter, const std::vector<int>& fishUIDsToWorld,
                                     const std::vector<int>& fishUIDsToLock, const std::vector<int>& fishUIDsToUnlock,
                                     ResultCallback done) {
    Fish_Move_Request request;
    Append(request.mutable_fishuidstoshelter(), fishUIDsToShelter);
    Append(request.mutable_fishuidstoworld(), fishUIDsToWorld);
    Append(request.mutable_fishuidstolock(), fishUIDsToLock);
    Append(request.mutable_fishuidstounlock(), fishUIDsToUnlock);
    Execute<ProtocolType::Fish_Move>(request, done);
}

void NetworkManager::RequestMoveAllFish(ResultCallback done) {
    // The message is Fish_All_Move while the protocol entry is Fish_Move_All; the word order
    // differs between the two.
    Execute<ProtocolType::Fish_Move_All>(Fish_All_Move_Request(), done);
}

void NetworkManager::RequestAcquireFish(int fishUID, ResultCallback done) {
    Fish_Acquire_Request request;
    request.set_fishuid(fishUID);
    Execute<ProtocolType::Fish_Acquire>(request, done);
}

// The two adjacent bools are easy to transpose at a call site: true, false means tutorial without
// cash, and false, true means the opposite.
void NetworkManager::RequestDeliveryFish(int recipeID, bool isTutorial, bool useCash, ResultCallback done) {
    Fish_Delivery_Request request;
    request.set_recipeid(recipeID);
    request.set_istutorial(isTutorial);
    request.set_usecash(useCash);
    Execute<ProtocolType::Fish_Delivery>(request, done);
}

void NetworkManager::RequestOpenDeliveryFish(bool isTutorial, ResultCallback done) {
    Fish_Open_Delivery_Request request;
    request.set_istutorial(isTutorial);
    Execute<ProtocolType::Fish_Open_Delivery>(request, done);
}

// The caller supplies the tick value; no clock is read here. It is kept as int64_t because tick
// counts can exceed the 32-bit range.
void NetworkManager::RequestUpdateDeliveryFish(int recipeID, int fishID, int64_t deliveryTimeTicks,
                                               ResultCallback done) {
    Fish_Update_Delivery_Request request;
    request.set_recipeid(recipeID);
    request.set_fishid(fishID);
    request.set_deliverytimeticks(deliveryTimeTicks);
    Execute<ProtocolType::Fish_Update_Delivery>(request, done);
}

// recipeID is int16_t here but int in the delivery calls, so an id above 32767 would be narrowed
// in this call alone.
void NetworkManager::RequestBuyFishRecipe(int16_t recipeID, ResultCallback done) {
    Fish_Buy_Recipe_Request request;
    request.set_recipeid(recipeID);
    Execute<ProtocolType::Fish_Buy_Recipe>(request, done);
}

void NetworkManager::RequestFishGrowthTouch(int fishUID, ResultCallback done) {
    Fish_Growth_Touch_Request request;
    request.set_fishuid(fishUID);
    // The enumerator is spelled Tocuh, so a text search for the correctly spelled word misses this
    // use.
    Execute<ProtocolType::Fish_Growth_Tocuh>(request, done);
}

void NetworkManager::RequestFishLevelUp(int fishUID, ResultCallback done) {
    Fish_LevelUp_Request request;
    request.set_fishuid(fishUID);
    Execute<ProtocolType::Fish_LevelUp>(request, done);
}

void NetworkManager::RequestDeliveryCompleteFish(ResultCallback done) {
    Execute<ProtocolType::Fish_Delivery_Complete>(Fish_Delivery_Complete_Request(), done);
}

void NetworkManager::RequestDeliverySubTimeFish(int isTicket, ResultCallback done) {
    Fish_Delivery_Sub_Time_Request request;
    request.set_isticket(isTicket);
    Execute<ProtocolType::Fish_Delivery_Sub_Time>(request, done);
}

void NetworkManager::RequestFishCollectionList(ResultCallback done) {
    Execute<ProtocolType::Fish_Collection_List>(Fish_Collection_List_Request(), done);
}

void NetworkManager::RequestFishCollectionReward(int16_t familyID, ResultCallback done) {
    Fish_Collection_Reward_Request request;
    request.set_familyid(familyID);
    Execute<ProtocolType::Fish_Collection_Reward>(request, done);
}

// Groups fish by the bot that collected them. For bot 7 with fish 11 and 12 and bot 9 with an
// empty list, the loop adds two AutoFish entries, the second with a UID and no fish, because empty
// groups are not skipped.
void NetworkManager::RequestAutoAcquireFish(const FishByBot& fishes, ResultCallback done) {
    Fish_Auto_Acquire_Request request;
    for (const auto& [botUID, fishUIDs] : fishes) {
        // add_fishes appends a new element owned by request and returns a pointer to it, so bot
        // must not be deleted and stays usable while request is alive.
        AutoFish* bot = request.add_fishes();
        bot->set_autofishuid(botUID);
        Append(bot->mutable_fishuids(), fishUIDs);
    }
    Execute<ProtocolType::Fish_Auto_Acquire>(request, done);
}

void NetworkManager::RequestFishOfflineWithAD(int isTicket, ResultCallback done) {
    Fish_Offline_With_AD_Request request;
    request.set_isticket(isTicket);
    Execute<ProtocolType::Fish_Offline_With_AD>(request, done);
}

void NetworkManager::RequestFishBookList(ResultCallback done) {
    Execute<ProtocolType::Fish_Book_List>(Fish_Book_List_Request(), done);
}

void NetworkManager::RequestFishBookReward(int fishID, ResultCallback done) {
    Reward_Fish_Book_Request request;
    request.set_fishid(fishID);
    Execute<ProtocolType::Fish_Book_Reward>(request, done);
}

}  // namespace NetworkLayer
