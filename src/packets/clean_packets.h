// The packets of cleaning the player's own field.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Clean.pb.h"

namespace Game {

// Naming the class is enough for the handles below. Code that uses the entity behind a handle
// needs its full definition.
class PollutionEntity;

struct CleanInfoRecvPacket : RecvPacket<eProtocolID::CLEAN_INFO, Protocol::Clean_Info_Response> {};
struct CleanInfoSendPacket : SendPacket<CleanInfoRecvPacket> {
    void preSetData();
};

struct CleanFixRewardRecvPacket : RecvPacket<eProtocolID::CLEAN_FIX_REWARD, Protocol::Clean_Fix_Reward_Response> {};
struct CleanFixRewardSendPacket : SendPacket<CleanFixRewardRecvPacket> {
    // The callback has no default here, because the ticket flag after it has none; pass an empty
    // Action when nothing is to be called.
    void preSetData(Action<> done, bool isTicket);

    // Holds 0 or 1, written from the bool of preSetData.
    int isTicket = 0;
};

struct CleanAreaStartRecvPacket : RecvPacket<eProtocolID::CLEAN_AREA_START, Protocol::Clean_Area_Start_Response> {
    // Copied from the request's int16_t, which always fits in an int.
    int NodeID = 0;
};
struct CleanAreaStartSendPacket : SendPacket<CleanAreaStartRecvPacket> {
    // The callback may be left out, in which case an empty one is stored.
    void preSetData(int16_t nodeID, Action<> done = {});

    int16_t nodeID = 0;
};

struct CleanAreaRewardRecvPacket : RecvPacket<eProtocolID::CLEAN_AREA_REWARD, Protocol::Clean_Area_Reward_Response> {
    // The same handle that the caller gave to the request. It is not checked on the way, so an
    // empty one arrives empty.
    Handle<PollutionEntity> pollutionEntity;
};
struct CleanAreaRewardSendPacket : SendPacket<CleanAreaRewardRecvPacket> {
    void preSetData(int16_t nodeID, Handle<PollutionEntity> entity);

    int16_t nodeID = 0;
    Handle<PollutionEntity> entity;
};

struct CleanRandomStartRecvPacket : RecvPacket<eProtocolID::CLEAN_RANDOM_START, Protocol::Clean_Random_Start_Response> {
    // Just the node is handed on; the pollutant's number stays in the send packet.
    int NodeID = 0;
};
struct CleanRandomStartSendPacket : SendPacket<CleanRandomStartRecvPacket> {
    void preSetData(int16_t nodeID, int16_t pollutantID, Action<> done = {});
    // Adds to the base handling for one result, CLEAN_RANDOM_START_ALREADY_HELPED, where the map's
    // pollutants are out of date.
    void _OnRefused(eNetworkResult result) override;

    int16_t nodeID = 0;
    int16_t pollutantID = 0;
};

struct CleanRandomRewardRecvPacket
    : RecvPacket<eProtocolID::CLEAN_RANDOM_REWARD, Protocol::Clean_Random_Reward_Response> {
    Handle<PollutionEntity> pollutionEntity;
    int nodeID = 0;
};
struct CleanRandomRewardSendPacket : SendPacket<CleanRandomRewardRecvPacket> {
    void preSetData(int16_t nodeID, int16_t pollutantID, Handle<PollutionEntity> entity);

    int16_t nodeID = 0;
    int16_t pollutantID = 0;
    // Kept for the reply; the request itself names the spot by node and pollutant.
    Handle<PollutionEntity> entity;
};

struct CleanRandomCreateRecvPacket
    : RecvPacket<eProtocolID::CLEAN_RANDOM_CREATE, Protocol::Clean_Random_Create_Response> {};
struct CleanRandomCreateSendPacket : SendPacket<CleanRandomCreateRecvPacket> {
    void preSetData(const std::vector<int16_t>& emptyNodeIDs, Action<> done = {});

    // Held by value, so the request has a list of its own for as long as it exists.
    std::vector<int16_t> emptyNodeIDs;
};

struct CleanSubTimeRecvPacket : RecvPacket<eProtocolID::CLEAN_SUBTIME, Protocol::Clean_SubTime_Response> {};
struct CleanSubTimeSendPacket : SendPacket<CleanSubTimeRecvPacket> {
    void preSetData(int16_t nodeID, int16_t pollutantID, Action<> done, bool isTicket);

    int16_t m_nNodeID = 0;
    int16_t m_nPollutantID = 0;
    // The last of three arguments sent, after the node and the pollutant.
    int isTicket = 0;
};

struct CleanHelpCountAddWithCashRecvPacket
    : RecvPacket<eProtocolID::CLEAN_HELP_COUNT_ADD_WITH_CASH, Protocol::Clean_HelpCount_Add_With_Cash_Response> {};
struct CleanHelpCountAddWithCashSendPacket : SendPacket<CleanHelpCountAddWithCashRecvPacket> {
    // Takes no ticket flag, unlike the AD variant below, so the request has no arguments at all.
    void preSetData(Action<> done = {});
};

struct CleanHelpCountAddWithADRecvPacket
    : RecvPacket<eProtocolID::CLEAN_HELP_COUNT_ADD_WITH_AD, Protocol::Clean_HelpCount_Add_With_AD_Response> {};
struct CleanHelpCountAddWithADSendPacket : SendPacket<CleanHelpCountAddWithADRecvPacket> {
    void preSetData(Action<> done, bool isTicket);

    int isTicket = 0;
};

}  // namespace Game
