// The packets of quests and achievements.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Achievement.pb.h"
#include "protocol/messages/Quest.pb.h"

namespace Game {

// Carries both the main and the daily quests, whereas the update packet below brings the daily
// ones alone.
struct QuestListRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_QUEST_LIST, Protocol::Quest_List_Response> {
    Protocol::QuestMain questMain;
    Protocol::QuestDaily questDaily;
};
struct QuestListSendPacket : SendPacket<QuestListRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData();
};

// A receiver must leave its main quest as it is, because this packet holds nothing about it.
struct QuestUpdateRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_QUEST_UPDATE, Protocol::Quest_Update_Response> {
    Protocol::QuestDaily questDaily;
};
struct QuestUpdateSendPacket : SendPacket<QuestUpdateRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData();
};

struct QuestRewardRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_QUEST_REWARD, Protocol::Quest_Reward_Response> {
    int Level = 0;
    int Exp = 0;
    // The handler sets Level and Exp by name, but not the five fields from here to Seaweed; for
    // those it passes the packet to TakeCurrencies.
    int Life = 0;
    int NerovaCash = 0;
    int AO = 0;
    int Coral = 0;
    int Seaweed = 0;
    std::vector<Protocol::Item2> UpdatedItems;
    // Comes from the reply, so it can be used without looking back at the request.
    int rewardedIndex = 0;
};
struct QuestRewardSendPacket : SendPacket<QuestRewardRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int16_t sID, Protocol::eReqQuestType type, int index);

    // The empty braces start the enum at zero until preSetData stores the requested type.
    Protocol::eReqQuestType Type{};
    int Index = 0;
};

struct QuestRewardTotalRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_QUEST_REWARD_TOTAL, Protocol::Quest_Reward_Total_Response> {
    int Level = 0;
    int Exp = 0;
    int Life = 0;
    int NerovaCash = 0;
    int AO = 0;
    int Coral = 0;
    int Seaweed = 0;
    std::vector<Protocol::Item2> UpdatedItems;
    // Filled from the send packet's Type, not from the reply.
    Protocol::eReqQuestType Type{};
};
struct QuestRewardTotalSendPacket : SendPacket<QuestRewardTotalRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int16_t sID, Protocol::eReqQuestType type);

    Protocol::eReqQuestType Type{};
};

struct QuestOpenMainRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_QUEST_OPEN_MAIN, Protocol::Quest_Open_Main_Response> {
    // Stays 0 until a successful reply is copied in.
    int UpdatedMainID = 0;
};
struct QuestOpenMainSendPacket : SendPacket<QuestOpenMainRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData();
};

struct QuestTakePictureRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_QUEST_TAKE_PICTURE, Protocol::Quest_Take_Picture_Response> {
    // The fish ID of the request, passed on so that the receiver knows which picture was accepted.
    int m_nFishID = 0;
};
struct QuestTakePictureSendPacket : SendPacket<QuestTakePictureRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData(int fishID);

    int FishID = 0;
};

// It adds no fields, and its send packet sets no success handler, so a receiver learns nothing
// more from the type itself than that the request was answered.
struct QuestSharePictureRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_QUEST_SHARE_PICTURE, Protocol::Quest_Share_Picture_Response> {};
struct QuestSharePictureSendPacket : SendPacket<QuestSharePictureRecvPacket, kNumbered | kLogsNetworkFail> {
    void preSetData();
};

// The achievements are not unpacked into fields here, unlike the quests in QuestListRecvPacket.
struct AchievementListRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_ACHIEVEMENT_LIST, Protocol::Achievement_List_Response> {};
struct AchievementListSendPacket : SendPacket<AchievementListRecvPacket> {
    void preSetData();
};

struct AchievementRewardRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_ACHIEVEMENT_REWARD, Protocol::Achievement_Reward_Response> {};
struct AchievementRewardSendPacket : SendPacket<AchievementRewardRecvPacket> {
    // The callback is optional and is stored in callBack, a member that comes from the base class
    // and is not declared here.
    void preSetData(int16_t type, int16_t targetID, Action<> done = {});
    // Overridden because a reward the server holds to be incomplete calls for a fresh achievement
    // list and not for the usual refusal handling.
    void _OnRefused(eNetworkResult result) override;

    // Both fields are named by member pointer in the server call, so their types must stay in step
    // with what that call accepts.
    int16_t type = 0;
    int16_t targetID = 0;
};

}  // namespace Game
