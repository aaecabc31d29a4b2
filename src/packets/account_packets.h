// The packets of the player's account.
#pragma once

#include "packets/packet_pair.h"
#include "packets/summary_info.h"
#include "protocol/messages/Account2.pb.h"

namespace Game {

// The account as both its record and its creation report it.
struct AccountRecord {
    std::string accountID;  // The world name: the replies carry no account id.
    int profileID = 0;
    int frameID = 0;
    int gender = 0;
    int age = 0;
    std::string worldName;
    std::string greeting;
    int nameChanged = 0;
    int lv = 0;
    int rewardLv = 0;
    int exp = 0;
    int life = 0;
    int nerovaCash = 0;
    int openArea = 0;
    int storageLv = 0;
    int64_t lastUpdateTimeTick = 0;
    int heart = 0;  // No reply carries it.
    std::string inviteCode;
    int64_t lifeUpdateTimeTick = 0;
    int nerovaOrganic = 0;
    int coral = 0;
    int seaweeds = 0;
    int fishAir = 0;
    int buildingAir = 0;
    int buildingClean = 0;
    int areaAir = 0;
    int areaClean = 0;
    int64_t mapGachaUpdateTimeTick = 0;
    int mapGachaCount = 0;
    int expeditionMapLevel = 0;
    int tutorial = 0;
    int decoPoint = 0;
    int adCount = 0;
    int64_t adLastUpdateTime = 0;
    int randomResetCount = 0;
    int64_t randomResetTime = 0;
    int64_t deruvRewardTime = 0;
    int TutorialTrigger = 0;
    std::vector<int> themes;
};

// The one reply that reaches the listeners when it has failed: that means that the player has no account yet.
struct AccountInfoRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ACCOUNT, Protocol::Account_Info_Response>,
                               AccountRecord {};
struct AccountInfoReqSendPacket : SendPacket<AccountInfoRecvPacket, kNumbered> {
    void preSetData();
    void _OnRefused(eNetworkResult result) override;

    std::string accountID;  // Nothing sets it: the login says whose record it is.
};

// Its last three fields exist on the creation reply alone, and no reply fills them, so they stay 0. They follow the
// layout that it shares with the account record instead of standing among its fields.
struct AccountCreateRecvPacket : RecvPacket<eProtocolID::PROTOCOL_CREATE_ACCOUNT, Protocol::Account_Create_Response>,
                                 AccountRecord {
    int shareFishID = 0;
    int socialPoint = 0;
    int buildingTemperature = 0;
};
struct AccountCreateSendPacket : SendPacket<AccountCreateRecvPacket, kNumbered> {
    void preSetData();

    std::string accountID;  // Nothing sets it: the name comes from the account model when the request starts.
};

// The reply's totals are read from netResponse; the copied fields are left from an older reply and stay 0.
struct AccountLevelupRewardRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_LEVELUP_REWARD, Protocol::Account_Levelup_RewardResponse> {
    int16_t lv = 0;
    int exp = 0;
    int life = 0;
    int nerovaCash = 0;
    int maxPopulation = 0;
};
struct AccountLevelupRewardSendPacket : SendPacket<AccountLevelupRewardRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int targetLevel);

    int targetLevel = 0;
};

// Nothing fills the two lists; the reply is read from netResponse.
struct AccountProfileUpdateRecvpacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_PROFILE_UPDATE, Protocol::Profile_Update_Response> {
    std::vector<int> rewardFishIds;
    std::vector<int> NotRewardFishIds;
};
struct AccountProfileUpdateReqSendpacket : SendPacket<AccountProfileUpdateRecvpacket, kNumbered> {
    void preSetData(int16_t profileID, int16_t frameID, uint8_t gender, int16_t age, Action<> done = {});

    int16_t profileID = 0;
    int16_t frameID = 0;
    uint8_t gender = 0;
    int16_t age = 0;
};

struct AccountSummaryInfoRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_SUMMARY_INFO, Protocol::Account_Summary_Info_Response>,
      SummaryInfo {};
struct AccountSummaryInfoSendPacket : SendPacket<AccountSummaryInfoRecvPacket> {
    void Initialize() override;
    void preSetData(uint64_t gameUID, ePlatformCode requestPlatformCode);
    void _OnRefused(eNetworkResult result) override;

    uint64_t gameUID = 0;
    ePlatformCode requestPlatformCode{};
};

struct AccountUpdateTutorialRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_UPDATE_TUTORIAL, Protocol::Tutorial_Update_Response> {
    int TutorialID = 0;
};
struct AccountUpdateTutorialSendPacket : SendPacket<AccountUpdateTutorialRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int tutorialID);

    int TutorialID = 0;
};

struct AccountBuyFrameRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_BUY_FRAME, Protocol::Frame_Buy_Respone> {};
struct AccountBuyFrameSendPacket : SendPacket<AccountBuyFrameRecvPacket, kNumbered> {
    void preSetData(int16_t frameID, Action<> done = {});

    int16_t frameID = 0;
};

struct AccountBuyProfileRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_BUY_PROFILE, Protocol::Profile_Buy_Respone> {
};
struct AccountBuyProfileSendPacket : SendPacket<AccountBuyProfileRecvPacket, kNumbered> {
    void preSetData(int16_t profileID, Action<> done = {});

    int16_t profileID = 0;
};

struct ExpAddReqRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_ADDEXP, Protocol::Exp_Add_Response> {
    int16_t lv = 0;
    int exp = 0;
};
struct ExpAddReqSendPacket : SendPacket<ExpAddReqRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int addExp);

    int addexp = 0;
};

struct LifeNerovaCashAddReqRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_CASHANDLIFE, Protocol::Asset_Add_Response> {};
struct LifeNerovaCashAddReqSendPacket : SendPacket<LifeNerovaCashAddReqRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int addLife, int addNerovaCash, int addAO, int addCoral, int addSeaweed);

    int life = 0;
    int nerovacash = 0;
    int ao = 0;
    int coral = 0;
    int seaweed = 0;
};

struct OpenAreaRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_OPEN_AREA, Protocol::Open_Area_Response> {
    int AreaID = 0;
    int Life = 0;
    int NerovaCash = 0;
    int AO = 0;
    int Coral = 0;
    int Seaweed = 0;
    int AreaAir = 0;
    int AreaClean = 0;
    std::vector<int> RecipeList;
};
struct OpenAreaSendPacket : SendPacket<OpenAreaRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int reqAreaID);

    int ReqAreaID = 0;
};

struct UpdateGreetingMessageRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_UPDATE_GREETINGMESSAGE, Protocol::Greeting_Update_Response> {};
struct UpdateGreetingMessageSendPacket : SendPacket<UpdateGreetingMessageRecvPacket> {
    void preSetData(const std::string& greeting);

    std::string greeting;
};

struct UpdateLifeRecvPacket : RecvPacket<eProtocolID::PROTOCOL_REQ_UPDATE_LIFE, Protocol::Update_Life_Response> {};
struct UpdateLifeSendPacket : SendPacket<UpdateLifeRecvPacket> {
    void preSetData(uint64_t gameUID);

    uint64_t gameUID = 0;  // The server knows whose life to update from the login, so it is not sent.
};

struct UpdateTutorialTriggerRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_REQ_UPDATE_TUTORIAL_TRIGGER, Protocol::Tutorial_Trigger_Update_Response> {
    std::string _GetLogBody() const override { return "UpdateTriggerTutorialRecvPacket"; }

    int TutorialID = 0;  // Nothing sets it.
};
struct UpdateTutorialTriggerSendPacket : SendPacket<UpdateTutorialTriggerRecvPacket, kNumbered | kLogsFail> {
    void preSetData(int triggerType);

    int TriggerTutorialType = 0;
};

struct UpdateWorldNameRecvPacket
    : RecvPacket<eProtocolID::PROTOCOL_UPDATE_WORLDNAME, Protocol::WorldName_Update_Response> {};
struct UpdateWorldNameSendPacket : SendPacket<UpdateWorldNameRecvPacket> {
    void preSetData(const std::string& worldName);

    std::string worldName;
};

}  // namespace Game
