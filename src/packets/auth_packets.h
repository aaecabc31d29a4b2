// The packets of signing in and of the platform services.
#pragma once

#include "packets/packet_pair.h"
#include "packets/summary_info.h"
#include "protocol/messages/Auth2.pb.h"
#include "protocol/messages/Environment.pb.h"
#include "protocol/messages/Platform.pb.h"

namespace Game {

// What a rewarded video is shown for, as the advert-start log names it.
enum class eADType : int {
    // The values count up from 0 in the order written, so RewardAcquisition_Purification is 4 and
    // TimeSaving_Pollutant is 8. An entry put in the middle renumbers those after it, so a new one
    // belongs just before MaxCount.
    None,
    TimeSaving_Expedition,
    TimeSaving_ResourceProduction,
    TimeSaving_SummonTime,
    RewardAcquisition_Purification,
    RewardAcquisition_Shop,
    RewardAcquisition_Attendance,
    AdditionalReward_Landmark,
    TimeSaving_Pollutant,
    // Equals 9, the number of entries above it with None counted; it bounds the range and is no
    // advert kind itself.
    MaxCount,
};

struct ReqAuthLoginRecvPacket : RecvPacket<eProtocolID::LOGINPROTOCOL_RECV, Protocol::Auth_Login_Response> {
    uint64_t game_UID = 0;
    // A fixed text, so the log body shows nothing of the reply, not even the account number.
    std::string _GetLogBody() const override { return "LoginRecvPacket"; }
};
struct ReqAuthLoginSendPacket : SendPacket<ReqAuthLoginRecvPacket> {
    // Thirteen values in a fixed order, many of them strings side by side. Swapping country and
    // language, say, still compiles, so check a call against this list argument by argument.
    void preSetDate(int16_t platformCode, const std::string& platformID, const std::string& platformToken,
                    const std::string& deviceID, uint8_t osCode, const std::string& country,
                    const std::string& language, const std::string& pushKey, int clientVersion,
                    const std::string& clientIP, const std::string& clientMac, const std::string& clientHW,
                    const std::string& adID);
    // Passes everything on to preSetDate, so this packet is started under the same name as the
    // others. The count and types of the arguments are checked where a call is compiled, and a
    // braced list cannot be passed, since its type cannot be deduced.
    void preSetData(const auto&... arguments) { preSetDate(arguments...); }
    void _OnRefused(eNetworkResult result) override;

    int16_t platform_Code = 0;
    std::string platform_ID;
    std::string platformToken;
    std::string device_ID;
    uint8_t os_Code = 0;
    std::string country_Code;
    std::string language_Code;
    std::string push_Token;
    int client_Version = 0;
    std::string client_IP;
    std::string client_Mac;
    std::string client_Hardware;
    std::string adID;
};

// The developer sign-in, in which a nickname stands for both the platform account and the device.
struct CreateNicknameRecvPacket : RecvPacket<eProtocolID::PROTOCOL_CREATE_AUTH, Protocol::Auth_Login_Response> {
    uint64_t game_UID = 0;
};
struct CreateNicknameSendPacket : SendPacket<CreateNicknameRecvPacket, kNumbered | kLogsFail> {
    // The nickname comes first and adID second, the reverse of the field order below. Both are
    // strings, so the compiler does not notice a swap.
    void preSetData(const std::string& nickName, const std::string& adID);

    std::string adID;
    std::string nickName;
};

// NO_CONTENTS is a success with empty lists: a list the reply does not carry stays empty, and `result` tells a reply
// without contents from one that found nothing.
struct CheckPlatformExistRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_CHECK_PLATFORM_AUTH, Protocol::Check_Platform_Exist_Response> {
    std::vector<uint64_t> gameUID;
    std::vector<std::string> platformIDs;
    // Wider than the int16_t codes of the request; comparing the two widens the smaller, so no
    // value is lost.
    std::vector<int> platformCodes;
    eNetworkResult result = eNetworkResult::SUCCESS;
};
struct CheckPlatformExistSendPacket : SendPacket<CheckPlatformExistRecvPacket, kLogsFail> {
    void preSetData(const std::vector<int16_t>& platformCodes, const std::vector<std::string>& platformUIDs);
    void _OnRefused(eNetworkResult result) override;

    std::vector<int16_t> platformCodes;
    std::vector<std::string> platformIDs;
};

// Both bases are public, as is the default for a struct, so the packet itself can go wherever a
// SummaryInfo is taken.
struct AuthSummaryInfoRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LOGINSUMMARY_INFO, Protocol::Auth_Summary_Info_Response>,
      SummaryInfo {};
struct AuthSummaryInfoSendPacket : SendPacket<AuthSummaryInfoRecvPacket> {
    void Initialize() override;
    void preSetData(uint64_t gameUID, ePlatformCode requestPlatformCode);
    void _OnRefused(eNetworkResult result) override;

    uint64_t gameUID = 0;
    // The empty braces give the enum the value 0, whether or not ePlatformCode has a name for it.
    ePlatformCode requestPlatformCode{};
};

struct ReqAddPlatformRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_ADDPALFORM_AUTH, Protocol::Auth_Add_Platform_Response> {
    uint64_t gameUID = 0;
    int platformCode = 0;
    // Starts as false, so false alone does not prove that a reply was read.
    bool havePlatform = false;
};
struct ReqAddPlatformSendPacket : SendPacket<ReqAddPlatformRecvPacket, kLogsFail> {
    void preSetData(int16_t platformCode, const std::string& platformID, const std::string& platformToken);

    int16_t platformCode = 0;
    std::string platformID;
    std::string platformToken;
};

// The marketing and device record.
struct UpdateQuillonRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_UPDATEQUILLON, Protocol::Platform_Quillon_Response> {};
struct UpdateQuillonSendPacket : SendPacket<UpdateQuillonRecvPacket, kNoFailedPacket> {
    // adAgree and thirdPartAgree are neighbouring bools, and the compiler accepts them swapped.
    void preSetData(const std::string& phone, const std::string& email, const std::string& adid,
                    const std::string& deviceID, const std::string& country, bool adAgree, bool thirdPartAgree,
                    const std::string& os, const std::string& pushToken);

    std::string devicePhone;
    std::string deviceEmail;
    std::string deviceAdid;
    std::string deviceDeviceID;
    std::string deviceCountry;
    // Both agreements start as false, so a packet that is not filled in claims neither.
    bool deviceAdagree = false;
    bool deviceThirdPartAgree = false;
    std::string deviceOS;
    std::string devicePushToken;
};

struct RequestLogAdStartRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LOG_AD_START, Protocol::Platform_Log_Ad_Start_Response> {};
struct RequestLogAdStartSendPacket : SendPacket<RequestLogAdStartRecvPacket, kNumbered | kNoFailedPacket> {
    void preSetData(eADType adtype);
    // Static, so a caller needs no packet in hand and names just the advert kind.
    static void RequestLogAdStart(eADType adtype);

    eADType adtype = eADType::None;
};

struct RewardCouponRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_REWARD_COUPON, Protocol::Platform_Coupon_Response> {};
struct RewardCouponSendPacket : SendPacket<RewardCouponRecvPacket, kNumbered> {
    void preSetData(const std::string& strCoupon);

    std::string coupon;
};

struct TimeGetRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_SIMULTANIOUSTIME, Protocol::Time_Get_Response> {
    int64_t serverTime = 0;
    std::string cultureName;
};
struct TimeGetReqSendpacket : SendPacket<TimeGetRecvPacket, kNumbered> {
    void preSetData();
};

// The replies of the sign-in and the account's first load, which the progress checks after a reply leave alone.
bool IsLoginReply(const NetRecvPacket& packet);

}  // namespace Game
