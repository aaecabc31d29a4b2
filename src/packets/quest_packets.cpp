/*
 * Prepares the quest and achievement requests. Each preSetData stores what the server call needs
 * and chooses that call; most also set a handler that copies the reply into the receive packet.
 * Where a receive packet must tell which request it answers, the handler takes that value from the
 * send packet. A refused achievement reward has a path of its own, which can lead to a new request
 * for the achievement list.
 */
#include "packets/quest_packets.h"

#include "features/quests/systems/achievement_system.h"
#include "framework/core/framework.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "protocol/message_util.h"

namespace Game {

void QuestListSendPacket::preSetData() {
    Call(&NetworkManager::RequestQuestList);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.questMain = reply.main();
        packet.questDaily = reply.daily();
    });
}

void QuestUpdateSendPacket::preSetData() {
    Call(&NetworkManager::RequestQuestUpdate);
    OnSuccess([](Recv& packet, const Response& reply) { packet.questDaily = reply.daily(); });
}

void QuestRewardSendPacket::preSetData(int16_t sID, Protocol::eReqQuestType type, int index) {
    // The first argument names nothing that the server needs.
    Type = type;
    Index = index;
    CallWith(&NetworkManager::RequestQuestReward, &QuestRewardSendPacket::Type, &QuestRewardSendPacket::Index);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.Level = reply.level();
        packet.Exp = reply.exp();
        TakeCurrencies(packet, reply);
        packet.UpdatedItems = ToVector(reply.updateditems());
        // This index is the one the server reports, not the Index that was asked for.
        packet.rewardedIndex = reply.rewardedindex();
    });
}

void QuestRewardTotalSendPacket::preSetData(int16_t sID, Protocol::eReqQuestType type) {
    Type = type;
    CallWith(&NetworkManager::RequestQuestRewardTotal, &QuestRewardTotalSendPacket::Type);
    OnSuccess([this](Recv& packet, const Response& reply) {
        packet.Level = reply.level();
        packet.Exp = reply.exp();
        TakeCurrencies(packet, reply);
        packet.UpdatedItems = ToVector(reply.updateditems());
        // The type is copied from the request, so the receiver can tell which group of quests the
        // totals belong to.
        packet.Type = Type;
    });
}

void QuestOpenMainSendPacket::preSetData() {
    Call(&NetworkManager::RequestQuestOpenMain);
    OnSuccess([](Recv& packet, const Response& reply) { packet.UpdatedMainID = reply.updatedmainid(); });
}

void QuestTakePictureSendPacket::preSetData(int fishID) {
    FishID = fishID;
    CallWith(&NetworkManager::RequestQuestTakePicture, &QuestTakePictureSendPacket::FishID);
    // Nothing is read from the reply; the fish ID is the one stored when the request was prepared.
    OnSuccess([this](Recv& packet, const Response& reply) { packet.m_nFishID = FishID; });
}

void QuestSharePictureSendPacket::preSetData() {
    Call(&NetworkManager::RequestQuestSharePicture);
}

void AchievementListSendPacket::preSetData() {
    Call(&NetworkManager::RequestAchievementList);
}

void AchievementRewardSendPacket::preSetData(int16_t type, int16_t targetID, Action<> done) {
    this->type = type;
    this->targetID = targetID;
    // Assigned even when the caller passes no callback, so the empty default replaces one left
    // from an earlier use.
    callBack = done;
    CallWith(&NetworkManager::RequestAchievementReward, &AchievementRewardSendPacket::type,
             &AchievementRewardSendPacket::targetID);
    // The handler only logs the reply and copies nothing into the receive packet.
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_ACHIEVEMENT_REWARD ====>", Protocol::DiagnosticText(reply));
    });
}

// Treats one result specially and leaves the others to the base class. For
// ACHIEVEMENT_REWARD_NOT_COMPLETED the base handling is skipped altogether: this request is ended
// first, then the list is requested.
void AchievementRewardSendPacket::_OnRefused(eNetworkResult result) {
    if (result != eNetworkResult::ACHIEVEMENT_REWARD_NOT_COMPLETED) return SendPacket::_OnRefused(result);
    // The client has counted further than the server, so it takes the server's counts again.
    EndWithoutPacket();
    // Without an achievement system the list is not requested, but this request has already ended.
    if (const auto achievements = Framework::GetGameSystem<AchievementSystem>())
        achievements->NetSend_AchievementList();
}

static const RegisterPackets<QuestListSendPacket, QuestUpdateSendPacket, QuestRewardSendPacket,
                             QuestRewardTotalSendPacket, QuestOpenMainSendPacket, QuestTakePictureSendPacket,
                             QuestSharePictureSendPacket, AchievementListSendPacket, AchievementRewardSendPacket>
    kPackets;

}  // namespace Game
