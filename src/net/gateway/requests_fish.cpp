#include "net/gateway/request_steps.h"
#include "protocol/messages/Fish2.pb.h"
#include "protocol/messages/FishBook2.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestFishList(ResultCallback done) {
    Execute("Post", "Fishes/", Fish_List_Request(), Parse<Fish_List_Response>(done));
}

void NetworkManager::RequestDeleteFish(const std::vector<int>& delFishUIDs, ResultCallback done) {
    Fish_Delete_Request request;
    Append(request.mutable_deletefishuids(), delFishUIDs);
    Execute("Delete", "Fish/", request, Parse<Fish_Delete_Response>(done));
}

void NetworkManager::RequestMoveFish(const std::vector<int>& fishUIDsToShelter, const std::vector<int>& fishUIDsToWorld,
                                     const std::vector<int>& fishUIDsToLock, const std::vector<int>& fishUIDsToUnlock,
                                     ResultCallback done) {
    Fish_Move_Request request;
    Append(request.mutable_fishuidstoshelter(), fishUIDsToShelter);
    Append(request.mutable_fishuidstoworld(), fishUIDsToWorld);
    Append(request.mutable_fishuidstolock(), fishUIDsToLock);
    Append(request.mutable_fishuidstounlock(), fishUIDsToUnlock);
    Execute("Post", "Fish/", request, Parse<Fish_Move_Response>(done));
}

void NetworkManager::RequestMoveAllFish(ResultCallback done) {
    Execute("Post", "Fish/All/", Fish_All_Move_Request(), Parse<Fish_All_Move_Response>(done));
}

void NetworkManager::RequestAcquireFish(int fishUID, ResultCallback done) {
    Fish_Acquire_Request request;
    request.set_fishuid(fishUID);
    Execute("Post", "Fish/Acquire/", request, Parse<Fish_Acquire_Response>(done));
}

void NetworkManager::RequestDeliveryFish(int recipeID, bool isTutorial, bool useCash, ResultCallback done) {
    Fish_Delivery_Request request;
    request.set_recipeid(recipeID);
    request.set_istutorial(isTutorial);
    request.set_usecash(useCash);
    Execute("Post", "Fish/Delivery/", request, Parse<Fish_Delivery_Response>(done));
}

void NetworkManager::RequestOpenDeliveryFish(bool isTutorial, ResultCallback done) {
    Fish_Open_Delivery_Request request;
    request.set_istutorial(isTutorial);
    Execute("Post", "Fish/Open/", request, Parse<Fish_Open_Delivery_Response>(done));
}

void NetworkManager::RequestUpdateDeliveryFish(int recipeID, int fishID, int64_t deliveryTimeTicks,
                                               ResultCallback done) {
    Fish_Update_Delivery_Request request;
    request.set_recipeid(recipeID);
    request.set_fishid(fishID);
    request.set_deliverytimeticks(deliveryTimeTicks);
    Execute("Post", "Fish/UpdateDelivery/", request, Parse<Fish_Update_Delivery_Response>(done));
}

void NetworkManager::RequestBuyFishRecipe(int16_t recipeID, ResultCallback done) {
    Fish_Buy_Recipe_Request request;
    request.set_recipeid(recipeID);
    Execute("PUT", "Fish/Recipe/", request, Parse<Fish_Buy_Recipe_Response>(done));
}

void NetworkManager::RequestFishGrowthTouch(int fishUID, ResultCallback done) {
    Fish_Growth_Touch_Request request;
    request.set_fishuid(fishUID);
    Execute("POST", "Fish/GrowthTouch/", request, Parse<Fish_Growth_Touch_Response>(done));
}

void NetworkManager::RequestFishLevelUp(int fishUID, ResultCallback done) {
    Fish_LevelUp_Request request;
    request.set_fishuid(fishUID);
    Execute("POST", "Fish/LevelUp/", request, Parse<Fish_LevelUp_Response>(done));
}

void NetworkManager::RequestDeliveryCompleteFish(ResultCallback done) {
    Execute("Post", "Fish/CompleteDelivery/", Fish_Delivery_Complete_Request(),
            Parse<Fish_Delivery_Complete_Response>(done));
}

void NetworkManager::RequestDeliverySubTimeFish(int isTicket, ResultCallback done) {
    Fish_Delivery_Sub_Time_Request request;
    request.set_isticket(isTicket);
    Execute("Post", "Fish/SubTimeDelivery/", request, Parse<Fish_Delivery_Sub_Time_Response>(done));
}

void NetworkManager::RequestFishCollectionList(ResultCallback done) {
    Execute("GET", "Fish/Collection/", Fish_Collection_List_Request(), Parse<Fish_Collection_List_Response>(done));
}

void NetworkManager::RequestFishCollectionReward(int16_t familyID, ResultCallback done) {
    Fish_Collection_Reward_Request request;
    request.set_familyid(familyID);
    Execute("POST", "Fish/CollectionReward/", request, Parse<Fish_Collection_Reward_Response>(done));
}

void NetworkManager::RequestAutoAcquireFish(const FishByBot& fishes, ResultCallback done) {
    Fish_Auto_Acquire_Request request;
    for (const auto& [botUID, fishUIDs] : fishes) {
        AutoFish* bot = request.add_fishes();
        bot->set_autofishuid(botUID);
        Append(bot->mutable_fishuids(), fishUIDs);
    }
    Execute("Post", "Fish/AutoAcquire/", request, Parse<Fish_Auto_Acquire_Response>(done));
}

void NetworkManager::RequestFishOfflineWithAD(int isTicket, ResultCallback done) {
    Fish_Offline_With_AD_Request request;
    request.set_isticket(isTicket);
    Execute("Post", "Fish/Offline/", request, Parse<Fish_Offline_With_AD_Response>(done));
}

void NetworkManager::RequestFishBookList(ResultCallback done) {
    Execute("GET", "FishBook/List/", Fish_Book_List_Request(), Parse<Fish_Book_List_Response>(done));
}

void NetworkManager::RequestFishBookReward(int fishID, ResultCallback done) {
    Reward_Fish_Book_Request request;
    request.set_fishid(fishID);
    Execute("POST", "FishBook/Reward/", request, Parse<Reward_Fish_Book_Response>(done));
}

}  // namespace NetworkLayer
