/*
 * Requests the player's account record and copies the reply into the user database. When the
 * record does not exist, the same reply triggers the creation of an account, whose own reply fills
 * the database instead. Both paths end by writing the profile to a cache file on the device, and
 * that file overrides the server's profile the next time a record arrives. Initialize has to run
 * before any reply is handled, because the handlers use the user database without checking it.
 */
#include "bootstrap/account/game_platform_system.h"

#include <filesystem>
#include "bootstrap/account/social_handler.h"
#include "bootstrap/title/title_fsm.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "framework/util/cached_data.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"

#include "platform/scene/type.h"

namespace Game {
namespace {

// Used for a newly created account, whose storage level is not taken from the reply.
constexpr int kStartingStorageLevel = 1;

// Adding and removing listeners both walk this one list, so a reply added here is also
// unregistered.
constexpr eProtocolID kHeardReplies[] = {
    eProtocolID::PROTOCOL_REQ_SUMMARY_INFO,    eProtocolID::LOGINPROTOCOL_RECV,  eProtocolID::PROTOCOL_CHANGE_PLATFORM,
    eProtocolID::PROTOCOL_CHECK_PLATFORM_AUTH, eProtocolID::PROTOCOL_TRUST_AUTH, eProtocolID::PROTOCOL_CREATE_ACCOUNT,
    eProtocolID::PROTOCOL_REQ_ACCOUNT,
};

std::string ProfileFile() {
    return Cached_Data::FolderPath() + Cached_Data::FileName(Cached_Data::eCachedDataType::Cached_Profile);
}

// Nothing when there is no such file, or it cannot be read.
Ref<ProfileDataInfo> ReadProfileCache() {
    // A missing file is the normal case on a device that has not cached a profile yet.
    if (!std::filesystem::exists(ProfileFile())) return nullptr;
    try {
        // A file that cannot be read counts as no cache, which leaves the server's profile in
        // force instead of stopping the sign-in.
        return Util_CachedDataIO::_ReadJson(Cached_Data::eCachedDataType::Cached_Profile, ProfileFile())
            .As<ProfileDataInfo>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The framework's own start-up never makes it; the field scene does, among its systems.
const Hooks::Fill kFillPlatformSystem(Hooks::MakePlatformSystem,
                                      [] { Framework::MakeMonoGameSystem<GamePlatformSystem>(false)->Initialize(); });

}  // namespace

NEROVA_COMPONENT(GamePlatformSystem);

// The user database is fetched before the listeners are added, so a reply cannot reach a handler
// that has none.
void GamePlatformSystem::Initialize() {
    gameNetSystem = GameNetworkSystem::Get();
    gameUserInputSystem = InputHub();
    userDB = UserDB();
    _AddEventListener();
}

void GamePlatformSystem::_OnAddEventListener() {
    for (const eProtocolID id : kHeardReplies) AddPacketListener(id, {this, &GamePlatformSystem::OnEventNet_Result});
    // The social handler may not exist, here or on removal, so both places check for it.
    if (const auto handler = SocialHandler::Instance()) {
        handler->OnSocialResult.Add(this, &GamePlatformSystem::OnSocialResult);
    }
}

void GamePlatformSystem::_OnRemoveEventListener() {
    for (const eProtocolID id : kHeardReplies) {
        // The same object and method as on registration identify the listener to take away. One
        // left behind would still refer to this system after it is gone.
        RemovePacketListener(id, {this, &GamePlatformSystem::OnEventNet_Result});
    }
    if (const auto handler = SocialHandler::Instance()) {
        handler->OnSocialResult.Remove(this, &GamePlatformSystem::OnSocialResult);
    }
}

// Asks by game UID alone and names no platform. OnEventNet_Result stores nothing from a summary.
void GamePlatformSystem::ReqAccountSummaryInfo(uint64_t gameUID) {
    QueuePacket<AccountSummaryInfoSendPacket>(gameUID, ePlatformCode::None);
}

void GamePlatformSystem::AccountCreate() {
    // A packet that could not be made has been reported already, and nothing is queued.
    if (const auto create = QueuePacket<AccountCreateSendPacket>()) create->indicatorIcon = false;
}

void GamePlatformSystem::ReqAccountInfo() {
    QueuePacket<AccountInfoReqSendPacket>();
}

// The packet's type decides, not its protocol ID: a cast to another type gives null, so replies of
// other kinds pass through without effect.
void GamePlatformSystem::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    // The title takes the sign-in replies.
    if (const auto info = packet.As<AccountInfoRecvPacket>()) return OnAccountInfo(info);
    if (const auto created = packet.As<AccountCreateRecvPacket>()) OnAccountCreate(created);
}

// Applies the record, or asks for a new account when the reply is a failure or has an empty
// account ID. In that case nothing is written here, and OnAccountCreate does the filling later.
void GamePlatformSystem::OnAccountInfo(const Ref<AccountInfoRecvPacket>& info) {
    const auto account = userDB->account;
    // Sent before the reply is examined, so the title receives it even when an account has still
    // to be created.
    TitleFSMState::SendEvent(Title::eEvent::MakeNickname_Success);
    // Only "no account" arrives as a failure; an account that exists is never made twice.
    if (!info->isNetSuccess || info->accountID.empty()) return AccountCreate();
    account->SetAccountID(info->accountID);
    account->SetUserExp(info->exp);
    account->SetUserCash(info->nerovaCash);
    account->SetUserLife(info->life);
    account->SetUserLevel(info->lv);
    account->SetProfileID(info->profileID, info->frameID, info->gender, info->age);
    account->SetWorldName(info->worldName);
    account->SetHeart(info->heart);
    account->SetInviteCode(info->inviteCode);
    account->SetLifeUpdateTimeTick(info->lifeUpdateTimeTick);
    account->SetUserDecoPoint(info->decoPoint);
    // The previous points start equal to the current ones, so the loaded total does not look like
    // a gain.
    account->userPrevDecoPoint = info->decoPoint;
    account->SetAdCount(info->adCount);
    account->SetAdLastUpdateTime(info->adLastUpdateTime);
    userDB->m_cTutorialDataModel->SetTriggerTuto(info->TutorialTrigger);
    // The cache is applied after the server's values and therefore wins. If the server sends the
    // world name "Reef" and the file holds "Lagoon", the account ends up with "Lagoon".
    if (const auto cached = ReadProfileCache()) {
        account->SetProfileIconUsable(cached->profileIconUse);
        account->SetProfileID(cached->profileFishID, 0, 0, 0);
        account->SetWorldName(cached->worldName);
    }
    userDB->userHouseModel->SetStorageLevel(info->storageLv);
    // Must stay last, because it saves what the account holds by now, including anything taken
    // from the cache.
    RefreshProfileCache();
}

// Sets no profile ID or world name, so the refresh at the end caches whatever the account already
// holds for them.
void GamePlatformSystem::OnAccountCreate(const Ref<AccountCreateRecvPacket>& created) {
    const auto account = userDB->account;
    account->SetAccountID(created->accountID);
    account->SetUserExp(created->exp);
    account->SetUserCash(created->nerovaCash);
    account->SetUserLife(created->life);
    account->SetUserLevel(created->lv);
    account->SetLifeUpdateTimeTick(created->lifeUpdateTimeTick);
    account->SetHeart(created->heart);
    account->SetShareFishID(created->shareFishID);
    account->SetSocialPoint(created->socialPoint);
    account->SetInviteCode(created->inviteCode);
    userDB->userHouseModel->SetStorageLevel(kStartingStorageLevel);
    account->SetUserDecoPoint(created->decoPoint);
    account->userPrevDecoPoint = created->decoPoint;
    userDB->m_cTutorialDataModel->SetTriggerTuto(created->TutorialTrigger);
    RefreshProfileCache();
}

// Copies the profile from the account into the house model's record and writes that record to
// disk. The account is the source, so callers update it first.
void GamePlatformSystem::RefreshProfileCache() {
    const auto account = userDB->account;
    const auto house = userDB->userHouseModel;
    house->Set_ProfileCachingData(account->profileID, account->worldName, account->profileIconUsable);
    house->user_ProfileDataInfo->profileFishID = account->profileID;
    house->user_ProfileDataInfo->worldName = account->worldName;
    house->user_ProfileDataInfo->profileIconUse = account->profileIconUsable;
    // The folder and name must be the ones that ProfileFile joins, or the next read would miss
    // this file.
    Util_CachedDataIO::_WriteFileJson(Cached_Data::FolderPath(),
                                      Cached_Data::FileName(Cached_Data::eCachedDataType::Cached_Profile),
                                      *house->user_ProfileDataInfo);
}

}  // namespace Game
