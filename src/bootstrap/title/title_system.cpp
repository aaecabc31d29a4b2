/*
 * Carries the title's side of signing in and of opening the game data. Requests go out through the
 * game network's packet queue, and their replies come back by protocol id to one listener, which
 * picks out the sign-in and the new name and passes the game UID on to the social handler and the
 * scene. The name sent with a nickname request waits in a member until a reply writes it to the
 * user database. Preparing the database is separate from all this and reports its outcome both
 * through a flag and through an event.
 */
#include "bootstrap/title/title_system.h"

#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/game_config.h"
#include "bootstrap/title/title_scene.h"
#include "bootstrap/title/title_states.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/data_manager.h"
#include "data/tables/sqlite_system.h"
#include "framework/fsm/fsm_state.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"
#include "packets/building_packets.h"
#include "packets/expedition_packets.h"
#include "packets/fish_packets.h"
#include "packets/landmark_packets.h"
#include "packets/postbox_packets.h"
#include "packets/production_packets.h"
#include "platform/device/device.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

// The title cannot go on without the reply, so a request that ends without one ends the game, unless the title has
// moved on by itself, as it does when the platform's sign-in has expired.
template <class T>
void QueueQuietly(const Ref<T>& packet) {
    packet->indicatorIcon = false;
    const auto scene = TitleScene::Get();
    // The state is taken when the request is queued, not when it fails. If the request leaves
    // during one state and fails after the flow has entered another, the two differ and no notice
    // appears; if the flow is still in the same state, the player gets the quit-only notice.
    const auto state = scene ? scene->titleFSM()->curActiveState() : nullptr;
    packet->failureAction = {scene, [state] {
                                 const auto scene = TitleScene::Get();
                                 if (scene && scene->titleFSM()->curActiveState() == state) {
                                     TitleNotice::ShowError(LocalString::Get("SytemPopupRequestFailDesc"));
                                 }
                             }};
    GameNetworkSystem::Get()->AddPacket(packet);
}

// Some of these ids belong to replies that this client never asks for, so nothing arrives under them.
constexpr eProtocolID kHeardReplies[] = {
    eProtocolID::LOGINPROTOCOL_RECV,
    eProtocolID::PROTOCOL_CHECK_PLATFORM_AUTH,
    eProtocolID::PROTOCOL_CHANGE_PLATFORM,
    eProtocolID::PROTOCOL_CREATE_AUTH,
    eProtocolID::PROTOCOL_CREATE_ACCOUNT,
    eProtocolID::PROTOCOL_TRUST_AUTH,
    eProtocolID::PROTOCOL_REQ_ACCOUNT,
    eProtocolID::PROTOCOL_REQ_FISHLIST,
    eProtocolID::PROTOCOL_REQ_FISHBOOK_LIST,
    eProtocolID::PROTOCOL_REQ_BUILDINGLIST,
    eProtocolID::PROTOCOL_REQ_SIMULTANIOUSTIME,
    eProtocolID::PROTOCOL_REQ_TETRA_QUESTLIST,
    eProtocolID::PROTOCOL_REQ_FRIEND_LIST,
    eProtocolID::PROTOCOL_REQ_FREE_GIFT_LIST,
    eProtocolID::PROTOCOL_REQ_MAPEXPAND_LIST,
    eProtocolID::PROTOCOL_REQ_BREED_LIST,
    eProtocolID::PROTOCOL_REQ_BREED_LIST_UPDATE,
    eProtocolID::PROTOCOL_REQ_PRODUCTION_LIST,
    eProtocolID::PROTOCOL_REQ_EXPEDITION_LIST,
    eProtocolID::PROTOCOL_REQ_LANDMARKINFO_LIST,
    eProtocolID::PROTOCOL_REQ_POSTBOX_LIST,
};

}  // namespace

NEROVA_COMPONENT(TitleSystem);

// The senders of the event differ only in the handler list they pass here. The handlers of one
// call share a single data object.
void TitleSystem::Event::Send(const Handle_TitleEvent& handlers, bool isSuccess) {
    const auto data = MakeRef<TitleEventData>();
    data->isSuccess = isSuccess;
    handlers(data);
}

void TitleSystem::Initialize() {
    // The event object exists before the listeners are added, and both network handles refer to
    // the same game network system.
    myEvent = Framework::MakeEvent<Event>(true);
    gameNetSystem = GameNetworkSystem::Get();
    netSystem = gameNetSystem;
    _AddEventListener();
}

// Nothing here resets the event object, the cached name or the database flag.
void TitleSystem::Clear() {
    _RemoveEventListener();
}

void TitleSystem::_OnAddEventListener() {
    for (const eProtocolID id : kHeardReplies) AddPacketListener(id, {this, &TitleSystem::OnEventNet_Result});
}

void TitleSystem::_OnRemoveEventListener() {
    // Walks the same table with the same object and method as the registration, so an id added to
    // the table is covered on both sides.
    for (const eProtocolID id : kHeardReplies) RemovePacketListener(id, {this, &TitleSystem::OnEventNet_Result});
}

void TitleSystem::ReqSignUp() {
    const auto handler = SocialHandler::Instance();
    const auto scene = TitleScene::Get();
    // The arguments are positional. The login type is narrowed to 16 bits and the device OS to 8,
    // so new values of either must fit.
    QueueQuietly(MakePacket<ReqAuthLoginSendPacket>(
        static_cast<int16_t>(ToInt(handler->GetLoginType())), handler->GetLoginTypeUID(), handler->GetLoginTypeToken(),
        Device::UniqueId(), static_cast<uint8_t>(handler->GetDeviceOS()), handler->GetCountryCode(),
        handler->GetLanguageCode(), std::string(), Framework::GetConfiguration<GameClientConfig>()->ClientVersion(),
        handler->GetDeviceIP(), handler->GetDeviceMacAddress(), handler->GetDeviceModelName(),
        scene ? scene->Adid() : std::string()));
}

void TitleSystem::CheckPlatformExist() {
    const auto handler = SocialHandler::Instance();
    QueueQuietly(
        MakePacket<CheckPlatformExistSendPacket>(handler->GetPlatformCodeList(), handler->GetPlatformIDList()));
}

void TitleSystem::MakeNickname(const std::string& nickname) {
    // Kept before the request leaves, because the reply handler takes only the UID from the reply
    // and reads the name from here. A second call before the reply replaces the first name.
    chached_AccountID = nickname;
    const auto scene = TitleScene::Get();
    QueueQuietly(MakePacket<CreateNicknameSendPacket>(nickname, scene ? scene->Adid() : std::string()));
}

void TitleSystem::ReqFishList() {
    // This request and the list and time requests below use the plain queue call, so the failure
    // notice of the sign-in requests is not attached to them here.
    QueuePacket<FishListReqSendPacket>();
}

void TitleSystem::ReqFishBookList() {
    QueuePacket<Fishbook_List_Req_SendPacket>();
}

void TitleSystem::ReqExpeditionList() {
    QueuePacket<ExpeditionListSendPacket>();
}

void TitleSystem::ReqBuildingList() {
    QueuePacket<BuildingListReqSendpacket>();
}

void TitleSystem::ReqLandmarkTime() {
    QueuePacket<RequestLandmarkInfoSendPacket>();
}

void TitleSystem::ReqServerTime() {
    QueuePacket<TimeGetReqSendpacket>();
}

void TitleSystem::ReqProductionList() {
    QueuePacket<ReqProductionListSendPacket>();
}

void TitleSystem::ReqPostBoxList() {
    QueuePacket<PostBoxListSendPacket>();
}

Routine TitleSystem::Prepare_DB() {
    // Cleared first, so that a repeated run that fails does not leave the result of an earlier
    // success.
    isDatabaseReady = false;
    if (const auto sqlite = Framework::GetSystem<SQLiteSystem>()) sqlite->Open();
    // Without a database no table is built: the patch then reports the data as damaged, where empty tables would
    // start a game with nothing in it.
    if (DataManager::OpenDb()) {
        Framework::Get()->BuildTableDataManager();
        // Set only after the tables are built and before the event goes out, so a handler that
        // reads the flag sees the same result as the event carries.
        isDatabaseReady = true;
    }
    // Sent on failure too, with false, so a listener hears of both outcomes.
    if (myEvent) myEvent->Send_SqliteLoaddResult(isDatabaseReady);
    co_await NextFrame();
}

void TitleSystem::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    // The type of the reply decides, not its id. A reply of another type matches neither branch
    // and changes nothing here.
    if (const auto signedIn = packet.As<ReqAuthLoginRecvPacket>()) {
        TakeGameUID(signedIn->game_UID);
    } else if (const auto named = packet.As<CreateNicknameRecvPacket>()) {
        TakeGameUID(named->game_UID);
    }
}

void TitleSystem::TakeGameUID(uint64_t gameUID) {
    UserDB()->account->SetAccountID(chached_AccountID);
    SocialHandler::Instance()->SetGameUID(gameUID);
    // The social handler is given the UID as it came, while the scene gets a 32-bit form for
    // display, so the shown number is no source for the UID. Without a scene the account and the
    // handler are still updated.
    if (const auto scene = TitleScene::Get()) scene->ShowGameUID(static_cast<int32_t>(gameUID));
}

}  // namespace Game
