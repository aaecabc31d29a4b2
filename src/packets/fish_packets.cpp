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
#include "ui/fx/sound/game_sound_system.h"

namespace Game {
namespace {

constexpr int kLevelUpSoundID = 10010;
constexpr int kGrowthSoundID = 10011;

}  // namespace

void FishListReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestFishList);
    OnSuccess([](Recv& packet, const Response& reply) {
        const auto user = UserDB();
        if (!user) return;
        const auto house = user->userHouseModel;
        const auto account = user->account;
        house->user_FishDataList.clear();
        house->user_FishRecipeList.clear();
        // The bots' harvest while the player was away is a gain, not a total from the server.
        house->ChangedAO = reply.updateao();
        account->userNerovaOrganic += reply.updateao();
        for (const auto& fish : reply.fishes()) house->AddFish(fish, false);
        for (const auto& recipe : reply.recipes()) house->Add_Recipe(recipe.recipeid(), recipe.count(), false);
        const bool isObject = house->user_FishDeliveryData->isObject;
        *house->user_FishDeliveryData = NetFishDeliveryData(reply.deliveryfishes());
        house->user_FishDeliveryData->isObject = isObject;
        if (const auto accounts = UserAccountSys()) {
            accounts->SetEnvironmentData(Define_UI::eMenu::UpdataFishAir, reply.fishair(), false);
        } else {
            account->SetFishAir(reply.fishair());
        }
    });
}

void FishMoveReqSendPacket::preSetData(const std::vector<int>& toShelter, const std::vector<int>& toWorld,
                                       const std::vector<int>& toLock, const std::vector<int>& toUnlock) {
    Call(&NetworkManager::RequestMoveFish, toShelter, toWorld, toLock, toUnlock);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("udataFish ====>", Protocol::DiagnosticListText(reply.updatedfishes()));
        packet.UpdatedFishes = ToVector(reply.updatedfishes());
        packet.fishAir = reply.fishair();
    });
}

void FishMoveAllReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestMoveAllFish);
    OnSuccess(
        [](Recv& packet, const Response& reply) { LogSuccess("udataFish ====>", Protocol::DiagnosticText(reply)); });
}

void FishDeleteReqSendPacket::preSetData(const std::vector<int>& fishUIDs) {
    Call(&NetworkManager::RequestDeleteFish, fishUIDs);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("udataFish ====>");
        packet.updatedFishUIDs = ToVector(reply.updatedfishuids());
        packet.updatedLife = reply.updatedlife();
        packet.fishAir = reply.fishair();
    });
}

void FishAcquireReqSendPacket::preSetData(int fishUID) {
    Call(&NetworkManager::RequestAcquireFish, fishUID);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.UpdatedFishID = reply.updatedfishuid();
        packet.UpdatedAcquireTimeTick = reply.updatedacquiretimetick();
        packet.UpdatedAO = reply.updatedao();
    });
}

void FishDeliveryReqSendPacket::preSetData(int recipeID, bool isTutorial, bool useCash) {
    Call(&NetworkManager::RequestDeliveryFish, recipeID, isTutorial, useCash);
    OnSuccess([recipeID](Recv& packet, const Response& reply) {
        LogSuccess("FisheDelivery ====>", reply.addeddelivery().fishid());
        packet.m_nRecipeID = recipeID;
    });
}

void FishDeliveryCompleteSendPacket::preSetData() {
    Call(&NetworkManager::RequestDeliveryCompleteFish);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.NerovaCash = reply.nerovacash();
        packet.UpdatedDelivery = reply.updateddelivery();
        LogCollectSystem::UseCashWhenChanged(LogCollectSystem::Cash_FishCreateTime, reply.nerovacash());
    });
}

void FishOpenDeliveryReqSendPacket::preSetData(bool isTutorial) {
    Call(&NetworkManager::RequestOpenDeliveryFish, isTutorial);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("FisheOpen ====>", reply.addedfish().fishuid());
        packet.addedFish = reply.addedfish();
        packet.Level = reply.level();
        packet.Exp = reply.exp();
        packet.fishAir = reply.fishair();
    });
}

void FishCheatDeliveryReqSendPacket::preSetData(int recipeID, int fishID, int64_t deliveryTimeTicks) {
    Call(&NetworkManager::RequestUpdateDeliveryFish, recipeID, fishID, deliveryTimeTicks);
    OnSuccess([](Recv& packet, const Response& reply) { LogSuccess("FisheDeliveryCheat ====>"); });
}

void FishDeliverySubTimeSendPacket::preSetData(bool isTicket) {
    Call(&NetworkManager::RequestDeliverySubTimeFish, isTicket);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.UpdatedDelivery = reply.updateddelivery();
        packet.AdCount = reply.adcount();
        packet.AdLastUpdateTime = reply.adlastupdatetime();
    });
}

void FishGrowthTouchReqSendPacket::preSetData(int fishUID) {
    Call(&NetworkManager::RequestFishGrowthTouch, fishUID);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("udataFish ====>", reply.fishuid());
        packet.FishUID = reply.fishuid();
        packet.GrowthLevel = reply.growthlevel();
        packet.GrowthExp = reply.growthexp();
        packet.GrowthTime = reply.growthtime();
        PlaySound(kGrowthSoundID);
    });
}

void FIshLevelUpReqSendPacket::preSetData(int fishUID) {
    Call(&NetworkManager::RequestFishLevelUp, fishUID);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("udataFish ====>", reply.fishuid());
        packet.FishUID = reply.fishuid();
        packet.AcquireTime = reply.acquiretime();
        packet.GrowthLevel = reply.growthlevel();
        packet.GrowthExp = reply.growthexp();
        packet.GrowthTime = reply.growthtime();
        PlaySound(kLevelUpSoundID);
    });
}

void FishBuyRecipeReqSendPacket::preSetData(int recipeID) {
    Call(&NetworkManager::RequestBuyFishRecipe, static_cast<int16_t>(recipeID));
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.fishRecipe = reply.addedrecipe();
        packet.updateLife = reply.updatedlife();
        packet.updateNerovaCash = reply.updatednerovacash();
        packet.updateAO = reply.updatedao();
        packet.updateCoral = reply.updatedcoral();
        packet.updateSeaweed = reply.updatedseaweed();
        if (reply.has_updateditem()) packet.updateItem = reply.updateditem();
    });
}

void FishCollectionReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestFishCollectionList);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.fishIDs = ToVector(reply.fishids());
        packet.rewardFamilyIDs = ToVector(reply.rewardfamilyids());
    });
}

void FishCollectionRewardSendPacket::preSetData(int familyID) {
    Call(&NetworkManager::RequestFishCollectionReward, static_cast<int16_t>(familyID));
    OnSuccess([familyID](Recv& packet, const Response& reply) { packet.m_nFishFamilyID = familyID; });
}

void Fishbook_List_Req_SendPacket::preSetData() {
    Call(&NetworkManager::RequestFishBookList);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.rewardFishIds = ToVector(reply.rewardfishids());
        packet.NotRewardFishIds = ToVector(reply.notrewardfishids());
    });
}

void FishAutoAcquireSendPacket::preSetData(const FishByBot& fishes, bool acquireEffect, Action<> done) {
    callBack = done;
    Call(&NetworkManager::RequestAutoAcquireFish, fishes);
    OnSuccess([acquireEffect](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_REQ_FISHAUTO_ACQUIRE ====>", Protocol::DiagnosticText(reply));
        packet.AcquireEffect = acquireEffect;
    });
}

void FishOfflineWithADSendPacket::preSetData(bool isTicket) {
    Call(&NetworkManager::RequestFishOfflineWithAD, isTicket);
}

static const RegisterPackets<
    FishListReqSendPacket, FishMoveReqSendPacket, FishMoveAllReqSendPacket, FishDeleteReqSendPacket,
    FishAcquireReqSendPacket, FishDeliveryReqSendPacket, FishDeliveryCompleteSendPacket, FishOpenDeliveryReqSendPacket,
    FishCheatDeliveryReqSendPacket, FishDeliverySubTimeSendPacket, FishGrowthTouchReqSendPacket,
    FIshLevelUpReqSendPacket, FishBuyRecipeReqSendPacket, FishCollectionReqSendPacket, FishCollectionRewardSendPacket,
    Fishbook_List_Req_SendPacket, FishAutoAcquireSendPacket, FishOfflineWithADSendPacket>
    kPackets;

}  // namespace Game
