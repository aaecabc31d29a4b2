/*
 * Sets up the requests about the player's account and copies their replies into the packets that
 * the game reads. Each preSetData stores its arguments in the send packet's fields, names the
 * NetworkManager method to call and, where a reply needs handling, gives OnSuccess a function for
 * it. The requests read those fields through the packet, not through the arguments, so the fields
 * have to keep their values until the request has started, and in the summary packet until the
 * reply is handled.
 */
#include "packets/account_packets.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/services/log_collect_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/quests/models/tutorial_data_model.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "protocol/message_util.h"

namespace Game {
namespace {

constexpr int kLastWorldNumber = 9999;

// A template, because the record reply and the creation reply are unrelated message classes with
// the same getters. Only what both spell alike belongs here: the callers copy the tutorial trigger
// themselves, since its getter is tutorialtrigger in one message and tutoruialtrigger in the
// other, and nameChanged comes from the record reply alone.
void FillRecord(AccountRecord& record, const auto& reply) {
    record.accountID = reply.worldname();
    record.profileID = reply.profileid();
    record.frameID = reply.frameid();
    record.gender = reply.gender();
    record.age = reply.age();
    record.worldName = reply.worldname();
    record.greeting = reply.greeting();
    record.lv = reply.level();
    record.rewardLv = reply.rewardedlevel();
    record.exp = reply.exp();
    record.life = reply.life();
    record.nerovaCash = reply.nerovacash();
    record.openArea = reply.openarea();
    record.storageLv = reply.storagelevel();
    record.lastUpdateTimeTick = reply.lastupdatetimeticks();
    record.inviteCode = reply.invitecode();
    record.lifeUpdateTimeTick = reply.lifeupdatetimetick();
    record.nerovaOrganic = reply.ao();
    record.coral = reply.coral();
    record.seaweeds = reply.seaweed();
    record.fishAir = reply.fishair();
    record.buildingAir = reply.buildingair();
    record.buildingClean = reply.buildingclean();
    record.areaAir = reply.areaair();
    record.areaClean = reply.areaclean();
    record.mapGachaUpdateTimeTick = reply.mapgachaupdatetimetick();
    record.mapGachaCount = reply.mapgachacount();
    record.expeditionMapLevel = reply.expeditionmaplevel();
    record.tutorial = reply.tutorial();
    record.decoPoint = reply.decopoint();
    record.adCount = reply.adcount();
    record.adLastUpdateTime = reply.adlastupdatetime();
    record.randomResetCount = reply.randomresetcount();
    record.randomResetTime = reply.randomresettime();
    record.deruvRewardTime = reply.deruvrewardtime();
    record.themes = ToVector(reply.themes());
}

// Prefers the id in the account model. A missing database, a missing account and an empty id all
// lead to a made-up name such as NerovaWorld_42.
std::string NewWorldName() {
    const auto users = Framework::GetGameDatabase<UserDatabase>();
    if (users && users->account && !users->account->accountID.empty()) return users->account->accountID;
    return fmt::format("NerovaWorld_{0}", Random::Range(1, kLastWorldNumber + 1));
}

}  // namespace

void AccountInfoReqSendPacket::preSetData() {
    Call(&NetworkManager::RequestAccountInfo);
    OnSuccess([](Recv& packet, const Response& reply) {
        FillRecord(packet, reply);
        packet.nameChanged = reply.namechanged();
        packet.TutorialTrigger = reply.tutorialtrigger();
    });
}

void AccountInfoReqSendPacket::_OnRefused(eNetworkResult result) {
    // Assigned for every refusal, so a code other than NO_CONTENTS also clears a flag left from
    // before. It is settled before the base class handles the refusal.
    m_IsFailureDispatched = result == eNetworkResult::NO_CONTENTS;
    SendPacket::_OnRefused(result);
}

void AccountCreateSendPacket::preSetData() {
    // NewWorldName runs inside the function, so the name reflects the account model at the start
    // of the request and not at the time of this call.
    Start([](NetworkManager& network, ResultCallback done) { network.RequestCreateAccount(NewWorldName(), done); });
    OnSuccess([](Recv& packet, const Response& reply) {
        FillRecord(packet, reply);
        packet.TutorialTrigger = reply.tutoruialtrigger();
    });
}

void AccountLevelupRewardSendPacket::preSetData(int targetLevel) {
    this->targetLevel = targetLevel;
    // The level travels as a short.
    Start([this](NetworkManager& network, ResultCallback done) {
        // The field needs its this-> here, because the bare name means the parameter, which is not
        // captured. The cast keeps 16 bits: 300 stays 300, but 40000 would go out as -25536.
        network.RequestLeveupReward(static_cast<int16_t>(this->targetLevel), std::move(done));
    });
    OnSuccess([](Recv& packet, const Response& reply) {
        Log::Info("_______________SUCCESS Account_Levelup_RewardResponse ====");
    });
}

void AccountProfileUpdateReqSendpacket::preSetData(int16_t profileID, int16_t frameID, uint8_t gender, int16_t age,
                                                   Action<> done) {
    this->profileID = profileID;
    this->frameID = frameID;
    this->gender = gender;
    this->age = age;
    callBack = done;
    using Self = AccountProfileUpdateReqSendpacket;
    // The profile and the frame have the same type, so the compiler would not notice if these two
    // were swapped.
    CallWith(&NetworkManager::RequestUpdateProfile, &Self::profileID, &Self::frameID, &Self::gender, &Self::age);
}

// Clears the platform code, so it has to run before preSetData; run afterwards, it would leave the
// summary marked with None.
void AccountSummaryInfoSendPacket::Initialize() {
    SendPacket::Initialize();
    requestPlatformCode = ePlatformCode::None;
}

void AccountSummaryInfoSendPacket::preSetData(uint64_t gameUID, ePlatformCode requestPlatformCode) {
    this->gameUID = gameUID;
    this->requestPlatformCode = requestPlatformCode;
    // The request carries the 32 bits of a game uid that the server knows.
    Start([this](NetworkManager& network, ResultCallback done) {
        // Only the request is narrowed: a uid of 4294967301 goes out as 5, while Fill below still
        // gets the whole number.
        network.RequestAccountSummaryInfo(static_cast<uint32_t>(this->gameUID), std::move(done));
    });
    OnSuccess(
        [this](Recv& packet, const Response& reply) { packet.Fill(reply, this->gameUID, this->requestPlatformCode); });
}

void AccountSummaryInfoSendPacket::_OnRefused(eNetworkResult result) {
    // Having no data is a valid answer for a summary, so it ends as a success that has no reply to
    // read. The base class does not see this code, only the others.
    if (result == eNetworkResult::SUMMARY_NO_USER_DATA) return SucceedWithoutReply();
    SendPacket::_OnRefused(result);
}

void AccountUpdateTutorialSendPacket::preSetData(int tutorialID) {
    TutorialID = tutorialID;
    // The id travels as a byte.
    Start([this](NetworkManager& network, ResultCallback done) {
        network.RequestUpdateTutorial(static_cast<uint8_t>(TutorialID), std::move(done));
    });
    OnSuccess([](Recv& packet, const Response& reply) {
        // The id comes from the reply, not from the request. It is copied before netResponse is
        // cleared, and the log uses the copy, so listeners have to read TutorialID and not the
        // message.
        packet.TutorialID = reply.tutorialid();
        packet.netResponse = nullptr;
        LogCollectSystem::LogTutorialCompleat(packet.TutorialID);
    });
}

void AccountBuyFrameSendPacket::preSetData(int16_t frameID, Action<> done) {
    this->frameID = frameID;
    // Assigned even when the caller gives no callback, so one from an earlier use of the packet
    // does not stay behind.
    callBack = done;
    CallWith(&NetworkManager::RequestBuyFrame, &AccountBuyFrameSendPacket::frameID);
}

void AccountBuyProfileSendPacket::preSetData(int16_t profileID, Action<> done) {
    this->profileID = profileID;
    callBack = done;
    CallWith(&NetworkManager::RequestBuyProfile, &AccountBuyProfileSendPacket::profileID);
}

void ExpAddReqSendPacket::preSetData(int addExp) {
    addexp = addExp;
    CallWith(&NetworkManager::RequestExpUp, &ExpAddReqSendPacket::addexp);
    // Captures the send packet for its packetid, which the log line shows beside the new
    // experience. The level and experience are the reply's own values, not sums worked out here
    // from addexp.
    OnSuccess([this](Recv& packet, const Response& reply) {
        LogSuccess("Exp/packet id ====>", fmt::format("{}/{}", reply.exp(), packetid));
        packet.lv = static_cast<int16_t>(reply.level());
        packet.exp = reply.exp();
    });
}

void LifeNerovaCashAddReqSendPacket::preSetData(int addLife, int addNerovaCash, int addAO, int addCoral,
                                                int addSeaweed) {
    life = addLife;
    nerovacash = addNerovaCash;
    ao = addAO;
    coral = addCoral;
    seaweed = addSeaweed;
    // The gateway reads every reply as its operation's message, so the reply kept here is of that class without a
    // check of its own.
    Start([this](NetworkManager& network, ResultCallback done) {
        // All five amounts are ints, so only their order tells them apart.
        network.RequestAsset(life, nerovacash, ao, coral, seaweed, done);
    });
    OnSuccess([](Recv& packet, const Response& reply) { LogSuccess("nerovacash ====>", reply.nerovacash()); });
}

void OpenAreaSendPacket::preSetData(int reqAreaID) {
    ReqAreaID = reqAreaID;
    // The area id travels as a byte.
    Start([this](NetworkManager& network, ResultCallback done) {
        // The cast keeps the low 8 bits, so 255 is the highest id that arrives unchanged; 256
        // would go out as 0.
        network.RequestOpenArea(static_cast<uint8_t>(ReqAreaID), std::move(done));
    });
    OnSuccess([](Recv& packet, const Response& reply) {
        // This is the area that the reply names, which listeners should use instead of ReqAreaID.
        packet.AreaID = reply.areaid();
        TakeCurrencies(packet, reply);
        packet.AreaAir = reply.areaair();
        packet.AreaClean = reply.areaclean();
        packet.RecipeList = ToVector(reply.recipes());
    });
}

void UpdateGreetingMessageSendPacket::preSetData(const std::string& greeting) {
    this->greeting = greeting;
    CallWith(&NetworkManager::RequestUpdateGreeting, &UpdateGreetingMessageSendPacket::greeting);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_UPDATE_GREETINGMESSAGE ====>", Protocol::DiagnosticText(reply));
    });
}

void UpdateLifeSendPacket::preSetData(uint64_t gameUID) {
    this->gameUID = gameUID;
    Call(&NetworkManager::RequestUpdateLife);
}

void UpdateTutorialTriggerSendPacket::preSetData(int triggerType) {
    TriggerTutorialType = triggerType;
    // Only the low 8 bits travel; the tutorial model is marked with the whole type.
    Start([this](NetworkManager& network, ResultCallback done) {
        network.RequestUpdateTutorialTrigger(static_cast<uint8_t>(TriggerTutorialType), std::move(done));
    });
    OnSuccess([this](Recv& packet, const Response&) {
        packet.netResponse = nullptr;
        // Without a user database the trigger is not marked locally, yet the packet still counts
        // as a success.
        if (const auto db = UserDB())
            db->m_cTutorialDataModel->SetTriggerTuto(static_cast<eTutoTriggerType>(TriggerTutorialType), true);
    });
}

void UpdateWorldNameSendPacket::preSetData(const std::string& worldName) {
    this->worldName = worldName;
    CallWith(&NetworkManager::RequestUpdateWorldName, &UpdateWorldNameSendPacket::worldName);
    OnSuccess([](Recv& packet, const Response& reply) {
        LogSuccess("PROTOCOL_UPDATE_WORLDNAME ====>", Protocol::DiagnosticText(reply));
    });
}

// Constructing this object registers the packets during static initialization. A new send packet
// in this file has to be added to the list as well, as nothing else here registers it.
static const RegisterPackets<AccountInfoReqSendPacket, AccountCreateSendPacket, AccountLevelupRewardSendPacket,
                             AccountProfileUpdateReqSendpacket, AccountSummaryInfoSendPacket,
                             AccountUpdateTutorialSendPacket, AccountBuyFrameSendPacket, AccountBuyProfileSendPacket,
                             ExpAddReqSendPacket, LifeNerovaCashAddReqSendPacket, OpenAreaSendPacket,
                             UpdateGreetingMessageSendPacket, UpdateLifeSendPacket, UpdateTutorialTriggerSendPacket,
                             UpdateWorldNameSendPacket>
    kPackets;

}  // namespace Game
