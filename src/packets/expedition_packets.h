// The packets of the expeditions.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Expedition.pb.h"

namespace Game {

struct ExpeditionListRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EXPEDITION_LIST, Protocol::Expedition_List_Response> {};
// Has no arguments and no success handler: the request is nothing but the call itself. Like the
// other expedition packets it passes no flags to SendPacket, so the template's default applies.
struct ExpeditionListSendPacket : SendPacket<ExpeditionListRecvPacket> {
    void preSetData();
};

struct ExpeditionOpenMapRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EXPEDITION_OPEN_MAP, Protocol::Expedition_Open_Map_Response> {};
struct ExpeditionOpenMapSendPacket : SendPacket<ExpeditionOpenMapRecvPacket> {
    void preSetData(int openLevel);

    // Wider than what is sent: the value leaves as a uint8_t, so keep it within 0 to 255.
    int openLevel = 0;
};

// No listener takes this reply: the packet runs the caller's action itself, on success.
struct ExpeditionStartRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EXPEDITION_START, Protocol::Expedition_Start_Response> {};
struct ExpeditionStartSendPacket : SendPacket<ExpeditionStartRecvPacket> {
    // The argument order differs from the order of the fields below, with the fish first.
    // onStarted goes into a member inherited from the base, which is why no field for it appears
    // here.
    void preSetData(int fishUID, int16_t expeditionID, int16_t useItem, bool isTutorial, PacketAction onStarted = {});

    int16_t expeditionID = 0;
    int16_t useItem = 0;
    bool isTutorial = false;
    int fishUID = 0;
};

struct ExpeditionSubTimeRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EXPEDITION_SUBTIME, Protocol::Expedition_Sub_Time_Response> {};
struct ExpeditionSubTimeSendPacket : SendPacket<ExpeditionSubTimeRecvPacket> {
    void preSetData(int16_t expeditionID, bool isTicket);

    int16_t expeditionID = 0;
    // Either 0 or 1, never the bool itself.
    int isTicket = 0;
};

struct ExpeditionCompleteRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EXPEDITION_COMPLETE, Protocol::Expedition_Complete_Response> {
    int fishUID = 0;  // The expedition's id, despite the name.
};
struct ExpeditionCompleteSendPacket : SendPacket<ExpeditionCompleteRecvPacket> {
    void preSetData(int16_t expeditionID);

    // Needed after sending too: the success handler reads it to fill the receive packet.
    int16_t expeditionID = 0;
};

struct ExpeditionRewardRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EXPEDITION_REWARD, Protocol::Expedition_Reward_Response> {};
struct ExpeditionRewardSendPacket : SendPacket<ExpeditionRewardRecvPacket> {
    // Sends the id alone; on success the reply is logged and no field is set in the receive
    // packet.
    void preSetData(int16_t expeditionID);

    int16_t expeditionID = 0;
};

struct ExpeditionSellItemRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EXPEDITION_SELLITEM, Protocol::Expedition_Sell_Item_Response> {
    // Lets the listener find the expedition the sale belongs to; the number of items sold is not
    // repeated here.
    int expeditionID = 0;
};
struct ExpeditionSellItemSendPacket : SendPacket<ExpeditionSellItemRecvPacket> {
    void preSetData(int16_t expeditionID, int itemCount);

    int16_t expeditionID = 0;
    // Stored and sent as given, with no check for zero or a negative count.
    int itemCount = 0;
};

struct ExpeditionSellFishRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_EXPEDITION_SELLFISH, Protocol::Expedition_Sell_Fish_Response> {
    int expeditionID = 0;
    // The same ids, in the same order, as in the request, so a listener can drop those fish
    // without reading them from the reply.
    std::vector<int> deleteFisheUIDs;
};
struct ExpeditionSellFishSendPacket : SendPacket<ExpeditionSellFishRecvPacket> {
    void preSetData(int16_t expeditionID, const std::vector<int>& fishUIDs);

    int16_t expeditionID = 0;
    // A copy of the caller's list as it stood when queued: the packet keeps no hold on the caller's objects.
    std::vector<int> deleteFisheUIDs;
};

}  // namespace Game
