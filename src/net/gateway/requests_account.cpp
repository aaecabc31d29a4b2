/*
 * Fills the request messages for sign-in, the account, the server's state and the platform
 * services, and hands each to Execute with its operation type. That type fixes the verb, the path
 * and the reply class at compile time, so a message of another operation does not compile. Most
 * methods pass `done` straight through. Login and adding a platform wrap it, to store what the
 * reply brings in the shared session data before the caller hears of it. Asking for the server
 * time depends on that data, so it has to come after a login that succeeded.
 */
#include "net/gateway/request_steps.h"
#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Auth2.pb.h"
#include "protocol/messages/Environment.pb.h"
#include "protocol/messages/Platform.pb.h"

namespace NetworkLayer {

using namespace Protocol;

void NetworkManager::RequestLogin(int16_t platformCode, const std::string& platformID, const std::string& platformToken,
                                  const std::string& deviceID, uint8_t osCode, const std::string& country,
                                  const std::string& language, const std::string& pushKey, int clientVersion,
                                  const std::string& clientIP, const std::string& clientMac,
                                  const std::string& clientHW, const std::string& adid, ResultCallback done) {
    Auth_Login_Request request;
    request.set_platformcode(platformCode);
    request.set_platformid(platformID);
    request.set_platformtoken(platformToken);
    request.set_deviceid(deviceID);
    request.set_oscode(osCode);
    request.set_country(country);
    request.set_language(language);
    request.set_pushkey(pushKey);
    request.set_clientversion(clientVersion);
    request.set_clientip(clientIP);
    request.set_clientmac(clientMac);
    request.set_clienthw(clientHW);
    request.set_adid(adid);
    // The reply comes in a later frame, when this method has long returned, so the lambda holds
    // its own copies of the data handle and of `done` and refers to neither the parameters nor
    // `this`.
    const auto keepSession = [data = m_Data, done](eNetworkResult result, const Reply& reply) {
        // A refused login brings an empty reply. The token and the sequence then stay as they
        // were, and only the result is passed on.
        if (const auto login = reply.As<Auth_Login_Response>()) {
            // A frame carries both the token and a sequence number, so the two are replaced
            // together, from the same reply.
            data->CreateAuthToken(login->token());
            data->InitPacketSequence(login->seq());
        }
        // Runs after the session is stored, because `done` may send the next request at once.
        // RequestSystemTime, for one, would throw if it were called from there without a token.
        done(result, reply);
    };
    // Naming the operation selects the Execute template, since the type cannot be deduced from the
    // message.
    Execute<ProtocolType::Auth_Login>(request, keepSession);
}

void NetworkManager::RequestAddPlatform(int16_t platformCode, const std::string& platformID,
                                        const std::string& platformToken, ResultCallback done) {
    Auth_Add_Platform_Request request;
    request.set_platformcode(platformCode);
    request.set_platformid(platformID);
    request.set_platformtoken(platformToken);
    // `platformID` is a reference to the caller's string, so it is captured by value to live until
    // the reply.
    const auto keepPlatform = [data = m_Data, platformID, platformCode, done](eNetworkResult result,
                                                                              const Reply& reply) {
        // Without a message in the reply, the stored platform stays unchanged. With one, the id
        // and the code come from this call and only the game uid from the server.
        if (const auto added = reply.As<Auth_Add_Platform_Response>()) {
            data->UpdatePlatformInfo(platformID, platformCode, added->gameuid());
        }
        // Called whether or not anything was stored, so a refusal reaches the caller too.
        done(result, reply);
    };
    Execute<ProtocolType::Auth_Add_Platform>(request, keepPlatform);
}

void NetworkManager::RequestCheckPlatformExist(const std::vector<int16_t>& platformCodes,
                                               const std::vector<std::string>& platformIDs, ResultCallback done) {
    Check_Platform_Exist_Request request;
    // Append adds the elements in their order, so codes {1, 2} and ids {"a", "b"} keep their
    // positions in the two fields. An empty list adds nothing.
    Append(request.mutable_platformcodes(), platformCodes);
    Append(request.mutable_platformids(), platformIDs);
    Execute<ProtocolType::Auth_Check_Platform>(request, done);
}

void NetworkManager::RequestAuthSummaryInfo(uint32_t gameUID, ResultCallback done) {
    Auth_Summary_Info_Request request;
    request.set_gameuid(gameUID);
    Execute<ProtocolType::Auth_Summary_Info>(request, done);
}

void NetworkManager::RequestAccountInfo(ResultCallback done) {
    // The message has no fields to fill here. The temporary lives until Execute returns, which is
    // as long as it is needed.
    Execute<ProtocolType::Account_Info>(Account_Info_Request(), done);
}

void NetworkManager::RequestCreateAccount(const std::string& name, ResultCallback done) {
    Account_Create_Request request;
    request.set_name(name);
    Execute<ProtocolType::Account_Create>(request, done);
}

void NetworkManager::RequestLeveupReward(int16_t level, ResultCallback done) {
    Account_Levelup_Reward_Request request;
    request.set_level(level);
    Execute<ProtocolType::Account_LevelUp>(request, done);
}

void NetworkManager::RequestExpUp(int addExp, ResultCallback done) {
    Exp_Add_Request request;
    request.set_addexp(addExp);
    Execute<ProtocolType::Account_Exp>(request, done);
}

void NetworkManager::RequestAsset(int addLife, int addNerovaCash, int addAO, int addCoral, int addSeaweed,
                                  ResultCallback done, uint8_t openArea) {
    Asset_Add_Request request;
    request.set_addlife(addLife);
    request.set_addnerovacash(addNerovaCash);
    request.set_addao(addAO);
    request.set_addcoral(addCoral);
    request.set_addseaweed(addSeaweed);
    // The default of 0 is declared in the header alone; repeating it in this definition would not
    // compile.
    request.set_openarea(openArea);
    Execute<ProtocolType::Account_Asset>(request, done);
}

void NetworkManager::RequestUpdateProfile(int16_t profileID, int16_t frameID, uint8_t gender, int16_t age,
                                          ResultCallback done) {
    Profile_Update_Request request;
    request.set_profileid(profileID);
    request.set_frameid(frameID);
    // Protobuf has no integers of 8 or 16 bits, so such values are widened when they are set.
    // Their range is already limited by the parameter's type: 0 to 255 for this one.
    request.set_gender(gender);
    request.set_age(age);
    Execute<ProtocolType::Account_Update_Profile>(request, done);
}

void NetworkManager::RequestAccountSummaryInfo(uint32_t gameUID, ResultCallback done) {
    Account_Summary_Info_Request request;
    request.set_gameuid(gameUID);
    Execute<ProtocolType::Account_Summary_Info>(request, done);
}

void NetworkManager::RequestUpdateLife(ResultCallback done) {
    Execute<ProtocolType::Account_Update_Life>(Update_Life_Request(), done);
}

void NetworkManager::RequestOpenArea(uint8_t areaID, ResultCallback done) {
    Open_Area_Request request;
    request.set_areaid(areaID);
    Execute<ProtocolType::Account_Open_Area>(request, done);
}

void NetworkManager::RequestUpdateWorldName(const std::string& worldName, ResultCallback done) {
    WorldName_Update_Request request;
    request.set_worldname(worldName);
    Execute<ProtocolType::Account_Update_WorldName>(request, done);
}

void NetworkManager::RequestUpdateGreeting(const std::string& greeting, ResultCallback done) {
    Greeting_Update_Request request;
    request.set_greeting(greeting);
    Execute<ProtocolType::Account_Update_Greeting>(request, done);
}

void NetworkManager::RequestUpdateTutorial(uint8_t tutorialID, ResultCallback done) {
    Tutorial_Update_Request request;
    request.set_tutorialid(tutorialID);
    Execute<ProtocolType::Account_Tutorial>(request, done);
}

void NetworkManager::RequestUpdateTutorialTrigger(int triggerIndex, ResultCallback done) {
    Tutorial_Trigger_Update_Request request;
    request.set_triggerindex(triggerIndex);
    Execute<ProtocolType::Account_TutorialTrigger>(request, done);
}

void NetworkManager::RequestGetUserDetail(uint32_t gameUID, ResultCallback done) {
    Detail_Get_Request request;
    // The field is called `uid` in this message, where the summary requests call it `gameuid`.
    request.set_uid(gameUID);
    Execute<ProtocolType::User_Detail_Info>(request, done);
}

void NetworkManager::RequestBuyFrame(int16_t frameID, ResultCallback done) {
    Frame_Buy_Request request;
    request.set_frameid(frameID);
    Execute<ProtocolType::Account_Buy_Frame>(request, done);
}

void NetworkManager::RequestBuyProfile(int16_t profileID, ResultCallback done) {
    Profile_Buy_Request request;
    request.set_profileid(profileID);
    Execute<ProtocolType::Account_Buy_Profile>(request, done);
}

void NetworkManager::RequestSystemTime(ResultCallback done) {
    Time_Get_Request request;
    // Thrown to the caller at once, before anything is sent, so `done` is not called. The check
    // must come before the next line, which reads through the token.
    if (!m_Data->AuthToken) throw std::logic_error("The server time was asked for before the login");
    // The message itself carries the token's id, which the other requests here do not set.
    request.set_token(m_Data->AuthToken->ID);
    Execute<ProtocolType::Environment_Time>(request, done);
}

void NetworkManager::RequestServerState(ResultCallback done) {
    Execute<ProtocolType::Environment_ServerState>(Server_State_Get_Request(), done);
}

void NetworkManager::RequestUpdateQuillon(const std::string& phone, const std::string& email, const std::string& adid,
                                          const std::string& deviceID, const std::string& country, bool adAgree,
                                          bool thirdPartAgree, const std::string& os, const std::string& pushToken,
                                          ResultCallback done) {
    Platform_Quillon_Request request;
    request.set_phone(phone);
    request.set_email(email);
    request.set_adid(adid);
    request.set_deviceid(deviceID);
    request.set_country(country);
    // The two consents are neighbouring bools in the signature, advertising first, and a swap
    // would go unnoticed by the compiler.
    request.set_adagree(adAgree);
    request.set_thirdpartyagree(thirdPartAgree);
    // A text here, unlike the numeric `osCode` of the login.
    request.set_os(os);
    request.set_pushtoken(pushToken);
    Execute<ProtocolType::Platform_Quillon>(request, done);
}

void NetworkManager::RequestRewardCoupon(const std::string& coupon, ResultCallback done) {
    Platform_Coupon_Request request;
    // The text goes out exactly as given: spaces are not trimmed, and upper and lower case are
    // kept.
    request.set_coupon(coupon);
    Execute<ProtocolType::Platform_Coupon>(request, done);
}

void NetworkManager::RequestLogAdStart(uint8_t adType, ResultCallback done) {
    Platform_Log_Ad_Start_Request request;
    request.set_adtype(adType);
    Execute<ProtocolType::Platform_Log_Ad_Start>(request, done);
}

}  // namespace NetworkLayer
