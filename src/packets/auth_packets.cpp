/*
 * Sets up the requests for signing in, finding and linking platform accounts, and a few small
 * services such as coupons and the server's time. As with the account packets, preSetData keeps
 * the arguments in fields, picks the NetworkManager call and says what to copy from the reply.
 * Some refusals get their own path: an expired token leads the title back to the choice of
 * sign-in, and missing accounts or summaries count as success. IsLoginReply then tells the replies
 * of the sign-in sequence from the rest.
 */
#include "packets/auth_packets.h"

#include "packets/account_packets.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/title/title_fsm.h"
#include "framework/core/logger.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"

namespace Game {

void ReqAuthLoginSendPacket::preSetDate(int16_t platformCode, const std::string& platformID,
                                        const std::string& platformToken, const std::string& deviceID, uint8_t osCode,
                                        const std::string& country, const std::string& language,
                                        const std::string& pushKey, int clientVersion, const std::string& clientIP,
                                        const std::string& clientMac, const std::string& clientHW,
                                        const std::string& adID) {
    platform_Code = platformCode;
    platform_ID = platformID;
    this->platformToken = platformToken;
    device_ID = deviceID;
    os_Code = osCode;
    country_Code = country;
    language_Code = language;
    push_Token = pushKey;
    client_Version = clientVersion;
    client_IP = clientIP;
    client_Mac = clientMac;
    client_Hardware = clientHW;
    this->adID = adID;
    using Self = ReqAuthLoginSendPacket;
    // The fields are passed by position. Many neighbours are strings, such as the country and the
    // language, so a swapped pair would still compile and reach the server under the wrong
    // meaning.
    CallWith(&NetworkManager::RequestLogin, &Self::platform_Code, &Self::platform_ID, &Self::platformToken,
             &Self::device_ID, &Self::os_Code, &Self::country_Code, &Self::language_Code, &Self::push_Token,
             &Self::client_Version, &Self::client_IP, &Self::client_Mac, &Self::client_Hardware, &Self::adID);
    OnSuccess([](Recv& packet, const Response& reply) { packet.game_UID = reply.gameuid(); });
}

void ReqAuthLoginSendPacket::_OnRefused(eNetworkResult result) {
    // The base class handles every refusal first, the expired token included; the return below
    // ends the matter for all other codes.
    SendPacket::_OnRefused(result);
    if (result != eNetworkResult::AUTH_FAIL_TO_VERIFY_EXPIRED) return;
    // The platform's token has run out: sign in afresh, from the choice of sign-in.
    if (const auto handler = SocialHandler::Instance()) handler->ForgetSignIn();
    // Sent even when there is no SocialHandler, so the title moves on in either case. The sign-in
    // is forgotten first, so what the event starts does not run ahead of that.
    TitleFSMState::SendEvent(Title::eEvent::CheckPlatform_Fail);
}

void CreateNicknameSendPacket::preSetData(const std::string& nickName, const std::string& adID) {
    this->nickName = nickName;
    this->adID = adID;
    // This is a login under another packet type: the nickname goes out both as the platform id and
    // as the device id, with platform code 100 and client version 0. The device details are read
    // when the request starts, not when preSetData is called.
    Start([this](NetworkManager& network, ResultCallback done) {
        constexpr int16_t kEditorPlatform = 100;
        // The handler may be missing. The request then still goes out, with 0 for the system and
        // empty texts for the other device details.
        const auto handler = SocialHandler::Instance();
        const uint8_t osCode = handler ? static_cast<uint8_t>(handler->GetDeviceOS()) : 0;
        const std::string country = handler ? handler->GetCountryCode() : "";
        const std::string language = handler ? handler->GetLanguageCode() : "";
        const std::string address = handler ? handler->GetDeviceIP() : "";
        const std::string mac = handler ? handler->GetDeviceMacAddress() : "";
        const std::string model = handler ? handler->GetDeviceModelName() : "";
        network.RequestLogin(kEditorPlatform, this->nickName, "", this->nickName, osCode, country, language, "", 0,
                             address, mac, model, this->adID, done);
    });
    OnSuccess([](Recv& packet, const Response& reply) {
        LogAccountFound("gameUID ====>", reply.gameuid());
        packet.game_UID = reply.gameuid();
    });
}

void CheckPlatformExistSendPacket::preSetData(const std::vector<int16_t>& platformCodes,
                                              const std::vector<std::string>& platformUIDs) {
    this->platformCodes = platformCodes;
    platformIDs = platformUIDs;
    CallWith(&NetworkManager::RequestCheckPlatformExist, &CheckPlatformExistSendPacket::platformCodes,
             &CheckPlatformExistSendPacket::platformIDs);
    OnSuccess([](Recv& packet, const Response& reply) {
        // The lists are copied whole. If the reply names no accounts they are empty, and the loop
        // below logs nothing.
        packet.gameUID = ToVector(reply.gameuids());
        packet.platformIDs = ToVector(reply.platformids());
        packet.platformCodes = ToVector(reply.platformcodes());
        for (const uint64_t uid : packet.gameUID) LogAccountFound("GameUID ====> ", uid);
    });
}

void CheckPlatformExistSendPacket::_OnRefused(eNetworkResult result) {
    // No account on these platforms is an answer and not a failure, so it takes the path of a
    // success without a reply.
    if (result == eNetworkResult::NO_CONTENTS) {
        SucceedWithoutReply();
    } else {
        SendPacket::_OnRefused(result);
    }
    // Runs after both branches, so the packet ends up holding the server's own code. With it, a
    // success that found no account can be told from one that did.
    Received().result = result;
}

// Has to come before preSetData, which sets the platform code that this clears. The gameUID field
// is not reset here.
void AuthSummaryInfoSendPacket::Initialize() {
    SendPacket::Initialize();
    requestPlatformCode = ePlatformCode::None;
}

void AuthSummaryInfoSendPacket::preSetData(uint64_t gameUID, ePlatformCode requestPlatformCode) {
    this->gameUID = gameUID;
    this->requestPlatformCode = requestPlatformCode;
    // The request carries the 32 bits of a game uid that the server knows.
    Start([this](NetworkManager& network, ResultCallback done) {
        // The same steps as in AccountSummaryInfoSendPacket, except for the request that is called
        // here.
        network.RequestAuthSummaryInfo(static_cast<uint32_t>(this->gameUID), std::move(done));
    });
    OnSuccess(
        [this](Recv& packet, const Response& reply) { packet.Fill(reply, this->gameUID, this->requestPlatformCode); });
}

void AuthSummaryInfoSendPacket::_OnRefused(eNetworkResult result) {
    if (result == eNetworkResult::SUMMARY_NO_USER_DATA) return SucceedWithoutReply();
    SendPacket::_OnRefused(result);
}

void ReqAddPlatformSendPacket::preSetData(int16_t platformCode, const std::string& platformID,
                                          const std::string& platformToken) {
    this->platformCode = platformCode;
    this->platformID = platformID;
    this->platformToken = platformToken;
    using Self = ReqAddPlatformSendPacket;
    // The platform id and its token are both strings, so their order here is what keeps them
    // apart.
    CallWith(&NetworkManager::RequestAddPlatform, &Self::platformCode, &Self::platformID, &Self::platformToken);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.gameUID = reply.gameuid();
        // This is the platform code from the reply, kept in the received packet apart from the one
        // that was sent.
        packet.platformCode = reply.platformcode();
        packet.havePlatform = reply.haveplatform();
    });
}

void UpdateQuillonSendPacket::preSetData(const std::string& phone, const std::string& email, const std::string& adid,
                                         const std::string& deviceID, const std::string& country, bool adAgree,
                                         bool thirdPartAgree, const std::string& os, const std::string& pushToken) {
    devicePhone = phone;
    deviceEmail = email;
    deviceAdid = adid;
    deviceDeviceID = deviceID;
    deviceCountry = country;
    deviceAdagree = adAgree;
    deviceThirdPartAgree = thirdPartAgree;
    deviceOS = os;
    devicePushToken = pushToken;
    using Self = UpdateQuillonSendPacket;
    // The two consents stand side by side and are both bools, so the compiler would not notice a
    // swap. There is no success function, as nothing is copied from the reply.
    CallWith(&NetworkManager::RequestUpdateQuillon, &Self::devicePhone, &Self::deviceEmail, &Self::deviceAdid,
             &Self::deviceDeviceID, &Self::deviceCountry, &Self::deviceAdagree, &Self::deviceThirdPartAgree,
             &Self::deviceOS, &Self::devicePushToken);
}

void RequestLogAdStartSendPacket::preSetData(eADType adtype) {
    this->adtype = adtype;
    // The kind travels as a byte.
    Start([this](NetworkManager& network, ResultCallback done) {
        network.RequestLogAdStart(static_cast<uint8_t>(this->adtype), std::move(done));
    });
}

// Does the whole round for a caller that has no packet: creates one, prepares it and queues it. It
// uses no field of its own object, only those of the new packet.
void RequestLogAdStartSendPacket::RequestLogAdStart(eADType adtype) {
    const auto network = GameNetworkSystem::Get();
    const auto packet = network ? network->CreateSendPacket<RequestLogAdStartSendPacket>() : nullptr;
    // A missing network and a packet that could not be created both end up as null here, and the
    // ad start then goes unlogged.
    if (!Checker::Assert(packet != nullptr)) return;
    // Initialize comes first, so that whatever it resets cannot undo what preSetData stores, and
    // the packet is queued only once it is complete.
    packet->Initialize();
    packet->preSetData(adtype);
    network->AddPacket(packet);
}

void RewardCouponSendPacket::preSetData(const std::string& strCoupon) {
    coupon = strCoupon;
    CallWith(&NetworkManager::RequestRewardCoupon, &RewardCouponSendPacket::coupon);
}

void TimeGetReqSendpacket::preSetData() {
    Call(&NetworkManager::RequestSystemTime);
    OnSuccess([](Recv& packet, const Response& reply) {
        packet.serverTime = reply.systemtime();
        packet.cultureName = reply.culturename();
    });
}

// Registers the packets during static initialization; a new send packet in this file belongs in
// this list too.
static const RegisterPackets<ReqAuthLoginSendPacket, CreateNicknameSendPacket, CheckPlatformExistSendPacket,
                             AuthSummaryInfoSendPacket, ReqAddPlatformSendPacket, UpdateQuillonSendPacket,
                             RequestLogAdStartSendPacket, RewardCouponSendPacket, TimeGetReqSendpacket>
    kPackets;

// True for six reply types, two of them from the account packets. Summaries, platform linking and
// coupons give false, and so does a new reply type until it is added here.
bool IsLoginReply(const NetRecvPacket& packet) {
    return Is<AccountCreateRecvPacket>(packet) || Is<AccountInfoRecvPacket>(packet) ||
           Is<CheckPlatformExistRecvPacket>(packet) || Is<CreateNicknameRecvPacket>(packet) ||
           Is<ReqAuthLoginRecvPacket>(packet) || Is<TimeGetRecvPacket>(packet);
}

}  // namespace Game
