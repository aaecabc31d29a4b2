// The packets of the landmarks.
#pragma once

#include "packets/packet_pair.h"
#include "protocol/messages/Landmark.pb.h"

namespace Game {

// Carries the landmark list in netResponse alone, and like the other responses here has no copied
// fields.
struct RequestLandmarkInfoRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKINFO_LIST, Protocol::Landmark_Info_Response> {};
struct RequestLandmarkInfoSendPacket : SendPacket<RequestLandmarkInfoRecvPacket> {
    void preSetData();
};

struct RequestLandmarkCoralRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKCORAL_REWARD, Protocol::Landmark_Reward_CoralTree_Response> {};
// Sets kLogsFail, as do the lighthouse, lighthouse retry and volcano claims; the information, clam
// and ice crystal requests keep the default variant of 0.
struct RequestLandmarkCoralSendPacket : SendPacket<RequestLandmarkCoralRecvPacket, kLogsFail> {
    void preSetData(int buildingUID);

    // Receives the building uid given to preSetData; it is the same kind of value that the clam
    // and ice crystal packets keep as buildingUID.
    int targetUID = 0;
};

struct RequestLandmarkLightHouseRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKLIGHT_REWARD, Protocol::Landmark_Reward_LightHouse_Response> {};
struct RequestLandmarkLightHouseSendPacket : SendPacket<RequestLandmarkLightHouseRecvPacket, kLogsFail> {
    void preSetData(int buildingUID);

    int targetUID = 0;
};

// The retry has its own protocol ID and reply message, so a listener for the first lighthouse
// reward does not receive it as the same type.
struct RequestLandmarkLightHouseReRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKLIGHTRE_REWARD,
                                                          Protocol::Landmark_Reward_LightHouse_Retry_Response> {};
struct RequestLandmarkLightHouseReSendPacket : SendPacket<RequestLandmarkLightHouseReRecvPacket, kLogsFail> {
    void preSetData(int buildingUID, bool isTicket);

    int targetUID = 0;
    // Holds 1 or 0, converted from the bool parameter.
    int isTicket = 0;
};

struct RequestLandmarkVolcanoRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKVOLCANO_REWARD, Protocol::Landmark_Reward_Volcano_Response> {};
struct RequestLandmarkVolcanoSendPacket : SendPacket<RequestLandmarkVolcanoRecvPacket, kLogsFail> {
    void preSetData(int buildingUID, int rewardCount);

    int targetUID = 0;
    // Passed on as given, with no check here for zero or negative counts.
    int rewardCount = 0;
};

// The cash count is the number of draws paid with cash, not an amount of it.
struct LandmarkGiantCalmRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKCLAM_REWARD, Protocol::Landmark_Gacha_GiantClam_Response> {};
struct LandmarkGiantCalmSendvPacket : SendPacket<LandmarkGiantCalmRecvPacket> {
    void preSetData(int buildingUID, int itemCount, int cashCount);

    int buildingUID = 0;
    // Sent next to cashCount as a separate number, so one request can state both draws paid with
    // items and draws paid with cash.
    int itemCount = 0;
    // Read twice: when the request starts, and again on success to decide whether cash use is
    // recorded.
    int cashCount = 0;
};

struct LandmarkInputIceCrystalRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKICE_INPUT, Protocol::Landmark_Input_Icecrystal_Response> {};
struct LandmarkInputIceCrystalSendPacket : SendPacket<LandmarkInputIceCrystalRecvPacket> {
    void preSetData(int buildingUID, int nextStep);

    int buildingUID = 0;
    // Narrower than the int parameter of preSetData, which converts the value before storing it.
    uint8_t nextStep = 0;
};

struct LandmarkSubTimeIceCrystalRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKICE_SUBTIME, Protocol::Landmark_Sub_Time_Icecrystal_Response> {};
// Names a building and a way to pay but no amount of time, so how much is taken off is not chosen
// by this packet.
struct LandmarkSubTimeIceCrystalSendPacket : SendPacket<LandmarkSubTimeIceCrystalRecvPacket> {
    void preSetData(int buildingUID, bool isTicket);

    int buildingUID = 0;
    int isTicket = 0;
};

struct LandmarkCompleteIceCrystalRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKICE_COMPLETE, Protocol::Landmark_Complete_Icecrystal_Response> {};
// Completing and claiming the reward are separate requests with separate protocol IDs, so sending
// this one does not send LandmarkRewardIceCrystalSendPacket.
struct LandmarkCompleteIceCrystalSendPacket : SendPacket<LandmarkCompleteIceCrystalRecvPacket> {
    void preSetData(int buildingUID);

    int buildingUID = 0;
};

struct LandmarkRewardIceCrystalRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LANDMARKICE_REWARD, Protocol::Landmark_Reward_Icecrystal_Response> {};
struct LandmarkRewardIceCrystalSendPacket : SendPacket<LandmarkRewardIceCrystalRecvPacket> {
    void preSetData(int buildingUID);

    // Must be set through preSetData before the request starts; the default 0 would otherwise be
    // sent as the building.
    int buildingUID = 0;
};

}  // namespace Game
