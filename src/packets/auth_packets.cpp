#include "packets/auth_packets.h"

#include "packets/account_packets.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/title/title_fsm.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void ReqAuthLoginSendPacket::preSetDate(int16_t platformCode, const std::string& platformID,
                                        const std::string& platformToken, const std::string& deviceID, uint8_t osCode,
                                        const std::string& country, const std::string& language,
                                        const std::string& pushKey, int clientVersion, const std::string& clientIP,
                                        const std::string& clientMac, const std::string& clientHW,
                                        const std::string& adID) {
    Call(&NetworkManager::RequestLogin, platformCode, platformID, platformToken, deviceID, osCode, country, language,
         pushKey, clientVersion, clientIP, clientMac, clientHW, adID);
    OnSuccess([](Recv& packet, const Response& reply) { packet.game_UID = reply.gameuid(); });
}

void ReqAuthLoginSendPacket::_OnRefused(eNetworkResult result) {
    SendPacket::_OnRefused(result);
    if (result != eNetworkResult::AUTH_FAIL_TO_VERIFY_EXPIRED) return;
    // The platform's token has run out: sign in afresh, from the choice of sign-in.
    if (const auto handler = SocialHandler::Instance()) handler->ForgetSignIn();
    TitleFSMState::SendEvent(Title::eEvent::CheckPlatform_Fail);
}

void CreateNicknameSendPacket::preSetData(const std::string& nickName, const std::string& adID) {
    Start([nickName, adID](NetworkManager& network, ResultCallback done) {
        constexpr int16_t kEditorPlatform = 100;
        const auto handler = SocialHandler::Instance();
        const uint8_t osCode = handler ? static_cast<uint8_t>(handler->GetDeviceOS()) : 0;
        const std::string country = handler ? handler->GetCountryCode() : "";
        const std::string language = handler ? handler->GetLanguageCode() : "";
        const std::string address = handler ? handler->GetDeviceIP() : "";
        const std::string mac = handler ? handler->GetDeviceMacAddress() : "";
        const std::string model = handler ? handler->GetDeviceModelName() : "";
        network.RequestLogin(kEditorPlatform, nickName, "", nickName, osCode, country, language, "", 0, address, mac,
                             model, adID, done);
    });
    OnSuccess([](Recv& packet, const Response& reply) {
        LogAccountFound("gameUID ====>", reply.gameuid());
        packet.game_UID = reply.gameuid();
    });
}

void CheckPlatformExistSendPacket::preSetData(const std::vector<int16_t>& platformCodes,
                                              const std::vector<std::string>& platformUIDs) {
    Call(&NetworkManager::RequestCheckPlatformExist, platformCodes, platformUIDs);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.gameUID = ToVector(reply.gameuids());
        packet.platformIDs = ToVector(reply.platformids());
        packet.platformCodes = ToVector(reply.platformcodes());
        for (const uint64_t uid : packet.gameUID) LogAccountFound("GameUID ====> ", uid);
    });
}

void CheckPlatformExistSendPacket::_OnRefused(eNetworkResult result) {
    if (result == eNetworkResult::NO_CONTENTS) {
        SucceedWithoutReply();
    } else {
        SendPacket::_OnRefused(result);
    }
    Received().result = result;
}

void AuthSummaryInfoSendPacket::preSetData(uint64_t gameUID, ePlatformCode requestPlatformCode) {
    Call(&NetworkManager::RequestAuthSummaryInfo, static_cast<uint32_t>(gameUID));
    OnSuccess([gameUID, requestPlatformCode](Recv& packet, const Response& reply) {
        packet.Fill(reply, gameUID, requestPlatformCode);
    });
}

void AuthSummaryInfoSendPacket::_OnRefused(eNetworkResult result) {
    if (result == eNetworkResult::SUMMARY_NO_USER_DATA) return SucceedWithoutReply();
    SendPacket::_OnRefused(result);
}

void ReqAddPlatformSendPacket::preSetData(int16_t platformCode, const std::string& platformID,
                                          const std::string& platformToken) {
    Call(&NetworkManager::RequestAddPlatform, platformCode, platformID, platformToken);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.gameUID = reply.gameuid();
        packet.platformCode = reply.platformcode();
        packet.havePlatform = reply.haveplatform();
    });
}

void UpdateQuillonSendPacket::preSetData(const std::string& phone, const std::string& email, const std::string& adid,
                                         const std::string& deviceID, const std::string& country, bool adAgree,
                                         bool thirdPartAgree, const std::string& os, const std::string& pushToken) {
    Call(&NetworkManager::RequestUpdateQuillon, phone, email, adid, deviceID, country, adAgree, thirdPartAgree, os,
         pushToken);
}

void RequestLogAdStartSendPacket::preSetData(eADType adtype) {
    Call(&NetworkManager::RequestLogAdStart, static_cast<uint8_t>(adtype));
}

void RequestLogAdStartSendPacket::RequestLogAdStart(eADType adtype) {
    QueuePacket<RequestLogAdStartSendPacket>(adtype);
}

void RewardCouponSendPacket::preSetData(const std::string& coupon) {
    Call(&NetworkManager::RequestRewardCoupon, coupon);
}

void TimeGetReqSendpacket::preSetData() {
    Call(&NetworkManager::RequestSystemTime);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.serverTime = reply.systemtime();
        packet.cultureName = reply.culturename();
    });
}

static const RegisterPackets<ReqAuthLoginSendPacket, CreateNicknameSendPacket, CheckPlatformExistSendPacket,
                             AuthSummaryInfoSendPacket, ReqAddPlatformSendPacket, UpdateQuillonSendPacket,
                             RequestLogAdStartSendPacket, RewardCouponSendPacket, TimeGetReqSendpacket>
    kPackets;

bool IsLoginReply(const NetRecvPacket& packet) {
    return Is<AccountCreateRecvPacket>(packet) || Is<AccountInfoRecvPacket>(packet) ||
           Is<CheckPlatformExistRecvPacket>(packet) || Is<CreateNicknameRecvPacket>(packet) ||
           Is<ReqAuthLoginRecvPacket>(packet) || Is<TimeGetRecvPacket>(packet);
}

}  // namespace Game
