/*
 * Sends the community requests (friends, guest book, likes, cleaning, visits) and applies the
 * replies to the shared community model, the pollution system or the visited field. A request goes
 * through Send into the network queue; its reply comes back through m_Replies to
 * OnEventNet_Result, which hands it to a handler by class and then runs the request's completion.
 * currWorldGameUID names the owner of the field on view, and several requests and late replies
 * depend on it. A visit runs in stages: the loading window, a wait for the end of the frame, the
 * collection of the school bots, then the build of the friend's field.
 */
#include "features/social/community/community_system.h"

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/school/school_bots.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/tables/school_tables.h"
#include "features/production/models/building_level_data.h"
#include "features/production/windows/result/reward_result.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "features/social/models/ranking_data_model.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/models/game_mode_model.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/models/game_mode_map_info_model.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "packets/friend_packets.h"
#include "packets/packet_pair.h"
#include "platform/core/screen.h"
#include "protocol/messages/Account2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/loading/loading_manager.h"
#include "ui/window/popup_ui.h"

namespace Game {

namespace {

// Ticks of 100 nanoseconds: 10,000,000 a second times 60. The 64-bit type matters, since four
// minutes already make 2,400,000,000 ticks, more than a 32-bit int holds.
constexpr int64_t kTicksPerMinute = 600'000'000;
// The game mode of a friend's field, whose rule makes the friend's factory.
constexpr int kFriendGameMode = 2;

// A request whose packet the pool cannot give is reported and dropped.
template <class T, class... Args>
void Send(const Handle<GameNetworkSystem>& network, Args&&... arguments) {
    // Leaving at either check means that preSetData is not reached, so the completion among the
    // arguments is lost with the request. Callers cannot count on it to run.
    if (!Checker::Assert(static_cast<bool>(network))) return;
    const Ref<T> packet = network->CreateSendPacket<T>();
    if (!Checker::Assert(packet != nullptr)) return;
    packet->Initialize();
    // A request without arguments, such as LikeListSendPacket, gets preSetData only if its class
    // has one callable with none. A request with arguments must have a matching one, or the build
    // fails.
    if constexpr (sizeof...(Args) > 0 || requires { packet->preSetData(); }) {
        packet->preSetData(std::forward<Args>(arguments)...);
    }
    // The packet is only queued here. It goes to the back, which CollectThenVisit relies on for
    // its own look at the queue.
    network->packetQue.push_back(packet);
}

// Replaces the whole list with new objects built from the reply's entries, so the list does not
// depend on the reply staying alive. The element type is taken from the entries, so the list must
// hold references to that same message type. An empty reply empties the list.
template <class List, class Entries>
void Refill(List& list, const Entries& entries) {
    list.clear();
    using Entry = std::remove_cvref_t<decltype(*entries.begin())>;
    for (const auto& entry : entries) list.push_back(MakeRef<Entry>(entry));
}

// Works for any reply with guestbooks() and totalpage(). The entries and the page total are set
// together so that both come from the same reply.
template <class Reply>
void RefillGuestBook(CommunityDataModel& model, const Reply& reply) {
    Refill(model.GuestBookList(), reply.guestbooks());
    model.SetGuestBookTotalPage(reply.totalpage());
}

}  // namespace

Handle<CommunitySystem> CommunitySystem::Get() {
    return Framework::GetGameSystem<CommunitySystem>();
}

// Sets the state before the listeners are added, so that a reply finds the handles and the uid in
// place. The user database must exist by now, as the handlers use this handle directly.
void CommunitySystem::Initialize() {
    GameSystemMonoBase::Initialize();
    netSystem = gameNetSystem = GameNetworkSystem::Get();
    userDB = UserDB();
    uiEventInteractiveSystem = Framework::GetGameSystem<UIEventInteractiveSystem>();
    pollutionSystem = Framework::GetGameSystem<PollutionSystem>();
    // Starts on the own field, so IsMyField holds until SwitchToFriend stores another uid.
    currWorldGameUID = SocialHandler::CurrentGameUID();
    // With -1 no wait is running. OnRecommendedFriends leaves it so for the first reply and sets a
    // real time from the second on.
    recommendFriendTime = -1;
    isFirstRecommendFriendRefresh = true;
    _AddEventListener();
}

// All these classes share one handler, which tells them apart by cast. A new reply class that
// changes data needs a line here and a branch in OnEventNet_Result; with the line alone, just its
// completion runs.
void CommunitySystem::_OnAddEventListener() {
    m_Replies.Listen<FriendListRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<RecommendFriendListRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<VisitFriendRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<GuestBookDeleteRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<GuestBookInsertRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<GuestBookListRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<GuestBookUpdateRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<GetUserDetailRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<FriendDeleteRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<FriendAddRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<FriendCleanRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<FriendCleanInfoRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
    m_Replies.Listen<FriendCleanCreateRecvPacket>(this, &CommunitySystem::OnEventNet_Result);
}

// Each reply changes what its class asks for; the request's completion runs after, whichever it was.
void CommunitySystem::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    // The cast gives null for another class, so the chain takes one branch at most. The handlers
    // skip a reply without a body, yet the completion below still runs, so a completion must not
    // take its call as proof of success.
    if (const auto reply = packet.As<FriendListRecvPacket>()) {
        OnFriendList(reply);
    } else if (const auto cleaned = packet.As<FriendCleanRecvPacket>()) {
        TakeFriendClean(*cleaned);
    } else if (const auto info = packet.As<FriendCleanInfoRecvPacket>()) {
        OnFriendCleanInfo(info);
    } else if (const auto created = packet.As<FriendCleanCreateRecvPacket>()) {
        OnFriendCleanCreated(created);
    } else if (const auto added = packet.As<FriendAddRecvPacket>()) {
        OnFriendAdded(added);
    } else if (const auto deleted = packet.As<FriendDeleteRecvPacket>()) {
        OnFriendDeleted(deleted);
    } else if (const auto detail = packet.As<GetUserDetailRecvPacket>()) {
        ShowUserDetail(*detail);
    } else if (const auto inserted = packet.As<GuestBookInsertRecvPacket>()) {
        OnGuestBookPage(inserted);
    } else if (const auto page = packet.As<GuestBookListRecvPacket>()) {
        OnGuestBookPage(page);
    } else if (const auto erased = packet.As<GuestBookDeleteRecvPacket>()) {
        OnGuestBookPage(erased);
    } else if (const auto recommended = packet.As<RecommendFriendListRecvPacket>()) {
        OnRecommendedFriends(recommended);
    } else if (const auto visit = packet.As<VisitFriendRecvPacket>()) {
        // This only starts the visit. The completion runs before the field has changed, because
        // the switch waits at least for the end of the frame.
        OnVisit(visit);
    }
    // An updated entry changes nothing here: the write window's completion changes the held entry itself.
    if (packet->callBackAction) packet->callBackAction();
}

// Ends all the subscriptions at once, so a Listen added above needs no counterpart here.
void CommunitySystem::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

bool CommunitySystem::IsMyField() const {
    return SocialHandler::CurrentGameUID() == currWorldGameUID;
}

bool CommunitySystem::IsMyFriendField() const {
    return userDB && userDB->communityDataModel &&
           userDB->communityDataModel->GetFriend(static_cast<uint32_t>(currWorldGameUID)) != nullptr;
}

// Searches the buildings of the visited field, which are keyed by uid and not by tid, hence the
// walk. Where several share the tid, the first one met is returned; null if there is none.
Ref<BuildingLevelData> CommunitySystem::GetBuildingDataByTID(int tid) const {
    for (const auto& [uid, building] : buildings_Dic) {
        if (building && building->tid == tid) return building;
    }
    return nullptr;
}

// Changes the like count inside the stored visit reply, which serves as the live record of the
// visited field. The count is a new total, not an increase: a type held with 4 and called with 5
// ends at 5. Before a first visit there is no reply and nothing happens.
void CommunitySystem::ResetLikeInfo(int likeType, int totalCount) {
    if (!netFriendVisitResponse) return;
    auto& likes = *netFriendVisitResponse->mutable_account()->mutable_likeinfos();
    for (auto& like : likes) {
        if (like.type() == likeType) {
            like.set_count(totalCount);
            return;
        }
    }
    // The reply had no entry for this type yet, so one is added; otherwise the first like of a
    // type would be lost.
    auto* like = likes.Add();
    like->set_type(likeType);
    like->set_count(totalCount);
}

void CommunitySystem::NetSend_RecommendFriendList(const Action<>& done) {
    Send<RecommendFriendListSendPacket>(gameNetSystem, done);
}

void CommunitySystem::NetSend_FriendList(const Action<>& done) {
    Send<FriendListSendPacket>(gameNetSystem, done);
}

void CommunitySystem::NetSend_SearchFriend(const std::string& name, bool isUID, int page) {
    Send<FriendSearchSendPacket>(gameNetSystem, name, isUID, page);
}

void CommunitySystem::NetSend_DeleteFriend(uint32_t uid, const Action<>& done) {
    Send<FriendDeleteSendPacket>(gameNetSystem, uid, done);
}

void CommunitySystem::NetSend_CommendFriend(uint32_t uid, const std::string& comment) {
    Send<FriendCommentSendPacket>(gameNetSystem, uid, comment);
}

void CommunitySystem::NetSend_AddFriend(uint32_t uid, const Action<>& done) {
    Send<FriendAddSendPacket>(gameNetSystem, uid, done);
}

void CommunitySystem::NetSend_VisitFriend(uint32_t uid, const Action<>& done) {
    Send<VisitFreindSendPacket>(gameNetSystem, uid, done);
}

void CommunitySystem::NetSend_GetUserDetail(uint32_t uid, const Action<>& done) {
    Send<GetUserDetailSendPacket>(gameNetSystem, uid, done);
}

void CommunitySystem::NetSend_FriendCleanInfo(uint32_t friendUID, const Action<>& done) {
    // A late request after the way home would put the friend's pollutants on the own field.
    if (IsMyField()) return;
    Send<FriendCleanInfoSendPacket>(gameNetSystem, friendUID, done);
}

void CommunitySystem::NetSend_FriendCleanCreate(uint32_t friendUID, const std::vector<int16_t>& emptyNodes,
                                                const Action<>& done) {
    // Refused at home for the same reason as the request above; the completion is not called then.
    if (IsMyField()) return;
    Send<FriendCleanCreateSendPacket>(gameNetSystem, friendUID, emptyNodes, done);
}

// The friend is not a parameter: the request is for the owner of the field on view, so it must be
// sent while that field is still the current one.
void CommunitySystem::NetSend_FriendClean(int16_t nodeID, int16_t pollutantID, const Action<>& done) {
    Send<FriendCleanSendPacket>(gameNetSystem, static_cast<uint32_t>(currWorldGameUID), nodeID, pollutantID, done);
}

// Writes to the book of the field on view, as do the delete and update below. Only the list
// request names its owner, so it can read a book without a visit.
void CommunitySystem::NetSend_GuestBookInsert(const std::string& comment, bool isSecret, const Action<>& done) {
    Send<GuestBookInsertSendPacket>(gameNetSystem, static_cast<uint32_t>(currWorldGameUID), comment, isSecret, done);
}

void CommunitySystem::NetSend_GuestBookDelete(int seq, int page, bool isReply, const Action<>& done) {
    Send<GuestBookDeleteSendPacket>(gameNetSystem, static_cast<uint32_t>(currWorldGameUID), seq, page, isReply, done);
}

void CommunitySystem::NetSend_GuestBookUpdate(int seq, const std::string& comment, bool isSecret, bool isReply,
                                              const Action<>& done) {
    Send<GuestBookUpdateSendPacket>(gameNetSystem, static_cast<uint32_t>(currWorldGameUID), seq, comment, isSecret,
                                    isReply, done);
}

void CommunitySystem::NetSend_GuestBookList(uint32_t ownerUID, int page, const Action<>& done) {
    Send<GuestBookListSendPacket>(gameNetSystem, ownerUID, page, done);
}

void CommunitySystem::NetSend_LikeList() {
    Send<LikeListSendPacket>(gameNetSystem);
}

void CommunitySystem::NetSend_LikeClick(uint32_t uid, eVisitVoteType likeType) {
    Send<LikeClickSendPacket>(gameNetSystem, uid, likeType);
}

void CommunitySystem::OnFriendList(const Ref<FriendListRecvPacket>& reply) {
    if (reply->netResponse) {
        CommunityDataModel& model = *userDB->communityDataModel;
        Refill(model.FriendList(), reply->netResponse->friend_());
        model.SetDailyCount(reply->netResponse->dailycount());
    }
}

// The reply is stored whole, replacing what an earlier one left, while OnFriendCleanCreated
// changes just parts of the stored record.
void CommunitySystem::OnFriendCleanInfo(const Ref<FriendCleanInfoRecvPacket>& reply) {
    // Once home, a late reply has no field to go to.
    if (reply->netResponse && pollutionSystem && !IsMyField())
        pollutionSystem->SetNetFriendCleanInfo(reply->netResponse);
}

void CommunitySystem::OnFriendCleanCreated(const Ref<FriendCleanCreateRecvPacket>& reply) {
    if (reply->netResponse && pollutionSystem && !IsMyField()) {
        auto clean = pollutionSystem->NetFriendCleanInfo();
        // A creation may be answered before any clean info was stored. An empty record is then
        // stored first and filled through the same reference.
        if (!clean) {
            clean = MakeRef<PollutionSystem::Friend_Clean_Info_Response>();
            pollutionSystem->SetNetFriendCleanInfo(clean);
        }
        const auto& created = *reply->netResponse;
        // Just these three parts are taken over; whatever else the stored record holds stays as it
        // was.
        clean->set_cleanlastupdateticks(created.cleanlastupdateticks());
        *clean->mutable_randomnodes() = created.randomnodes();
        *clean->mutable_friends() = created.friends();
        // Comes after the record is filled, so that pollutants are generated from the new nodes
        // and not from the old ones.
        if (const Handle<MapExpandManager> map = MapExpandManager::Get()) map->GenerateFriendPollution();
    }
}

void CommunitySystem::OnFriendAdded(const Ref<FriendAddRecvPacket>& reply) {
    if (reply->netResponse) {
        CommunityDataModel& model = *userDB->communityDataModel;
        const auto& added = *reply->netResponse;
        // The new friend is appended from the reply, which saves asking for the whole list again.
        model.FriendList().push_back(MakeRef<CommunityDataModel::FriendInfo>(added.friend_()));
        // A player who is now a friend must not stay among the search results, where the same
        // request could be made again.
        std::erase_if(model.SearchFriendList(),
                      [&](const auto& found) { return found->uid() == added.friend_().uid(); });
        model.SetDailyCount(added.dailycount());
    }
}

// The uid to remove is carried by the packet object. If no entry has it, the list stays unchanged.
void CommunitySystem::OnFriendDeleted(const Ref<FriendDeleteRecvPacket>& reply) {
    std::erase_if(userDB->communityDataModel->FriendList(),
                  [&](const auto& info) { return info->uid() == reply->friendUID; });
}

// One body serves the insert, list and delete replies, since all three bring a page of entries and
// the page total. It can stay in this source file because it is used here.
template <class Reply>
void CommunitySystem::OnGuestBookPage(const Ref<Reply>& reply) {
    if (reply->netResponse) RefillGuestBook(*userDB->communityDataModel, *reply->netResponse);
}

void CommunitySystem::OnRecommendedFriends(const Ref<RecommendFriendListRecvPacket>& reply) {
    if (reply->netResponse) Refill(userDB->communityDataModel->RecFriendList(), reply->netResponse->friends());
    // The first list after Initialize starts no wait, so the player can refresh once at will.
    // Later replies set the time: with a constant of 5, that is 5 * 600,000,000 = 3,000,000,000
    // ticks after the server's present time.
    if (isFirstRecommendFriendRefresh) {
        isFirstRecommendFriendRefresh = false;
    } else {
        recommendFriendTime =
            ServerNow() + GameConstant(eConstantType::Community_Recommand_Friend_Refresh_Time) * kTicksPerMinute;
    }
}

void CommunitySystem::OnVisit(const Ref<VisitFriendRecvPacket>& reply) {
    if (reply->netResponse) {
        // The body and the uid are held by the lambda, so the later stages do not need the packet
        // itself.
        const Ref<Friend_Visit_Response> visit = reply->netResponse;
        const uint32_t friendUID = reply->friendUID;
        StartRoutine(WaitVisitFriend({this, [this, visit, friendUID] { CollectThenVisit(visit, friendUID); }}));
    }
}

// Waits for the end of the frame so that the loading window can appear before the field is built
// in one go. The continuation is taken by value because a coroutine keeps its own copy of such a
// parameter across the wait, while a reference could outlive its target.
Routine CommunitySystem::WaitVisitFriend(Action<> continuation) {
    if (const auto loading = LoadingManager::Instance()) loading->ShowFriendLoadingWindow();
    co_await EndOfFrame();
    if (continuation) continuation();
}

// Has the school bots' yield collected before SwitchToFriend clears the bots. The same
// continuation serves success and failure, and without a bot system the visit goes on at once.
void CommunitySystem::CollectThenVisit(Ref<Friend_Visit_Response> reply, uint32_t friendUID) {
    const auto bots = Framework::GetGameSystem<SchoolBotSystem>();
    const Action<> next{this, [this, reply, friendUID] { SwitchToFriend(reply, friendUID); }};
    if (!bots) return next();
    const auto network = GameNetworkSystem::Get();
    // The size before the call shows afterwards whether the collection queued a request. With 3
    // before and 4 after, the new one is at the back; with no growth, the last packet belongs to
    // someone else and must not be touched.
    const size_t queued = network ? network->packetQue.size() : 0;
    bots->AutoAcquireAO(false, next);
    // Should the collection fail, the visit still goes on once the network's popup lets the game continue, so that
    // the loading window does not stay up.
    if (network && network->packetQue.size() > queued) {
        // The class is checked too, so that the failure action is set on a collection request and
        // on no other.
        if (const auto collection = network->packetQue.back().As<FishAutoAcquireSendPacket>()) {
            collection->failureAction = next;
        }
    }
}

void CommunitySystem::SwitchToFriend(Ref<Friend_Visit_Response> reply, uint32_t friendUID) {
    // The uid and the reply are set before anything is built, so code that runs during the build
    // already sees IsMyField as false and finds the friend's data.
    netFriendVisitResponse = reply;
    currWorldGameUID = friendUID;
    buildings_Dic = {};
    if (const auto bots = Framework::GetGameSystem<SchoolBotSystem>()) bots->ClearAll();

    const auto world = MakeRef<DEZGameModeModel>();
    world->Startup(kFriendGameMode);
    world->Initialize();
    world->mapInfoModel->SetStartPos(0, 0, Vector3(0, 0, 0.5f), 0);
    // The zones come from the table, one for each row, and not from the friend's reply. Their uids
    // are made locally.
    for (const auto& [id, row] : Framework::GetTable<SchoolZoneTable>()->GetContainer()) {
        const auto zone = MakeRef<FishSchoolZoneModel01>();
        zone->Startup(FriendEntitySystem::MakeUID(), row);
        zone->Initialize();
        zone->name = row->Name;
        zone->mapSlotID = row->id;
        world->AddFishSchoolZone(zone);
    }
    const auto& account = reply->account();
    for (const auto& building : account.buildings()) {
        // A uid that comes twice keeps its first record.
        buildings_Dic.Add(building.buildinguid(), MakeRef<BuildingLevelData>(building));
    }
    const auto fishTable = Framework::GetTable<FishTable>();
    // Counts by index because the position in the reply becomes the slot. Skipped fish leave gaps:
    // if the second of three is not in the world, the others get slots 0 and 2.
    for (int i = 0; i < account.fishes_size(); ++i) {
        const auto& fish = account.fishes(i);
        // A fish that is not in the world, or whose id the table lacks, gives a null row and is
        // left out.
        const auto row = fish.status() == Protocol::Fish_eStatus_WORLD ? fishTable->GetData(fish.fishid()) : nullptr;
        if (!row) continue;
        const auto model = MakeRef<FishModel>();
        model->Startup(FriendEntitySystem::MakeUID(), row);
        model->Initialize();
        model->name = row->nameCode;
        model->mapSlotID = i;
        // Keeps the server's uid beside the local one given to Startup.
        model->fishuID = fish.fishuid();
        model->modelScale = fish.size();
        world->AddFish(model);
    }
    // Stored before the map is generated, so that code run by the generation can already find the
    // friend's model.
    Framework::RequireGameDatabase<GameSystemDatabase>()->friendGameModeModel = world;
    if (const auto map = MapExpandManager::Get()) map->GenerateObjectFriend(true, world);
    if (const auto cameras = Framework::GetGameSystem<FieldCameraSystem>(); cameras && cameras->customCamera) {
        cameras->customCamera->ChangeDefaultValue();
    }
    if (const auto huds = Framework::GetGameSystem<HudSystem>()) huds->HudOnOff(false);
    if (const auto friendHuds = Framework::GetGameSystem<FriendHudSystem>()) friendHuds->HudOnOff(true);
    // Closes the window opened in WaitVisitFriend. An early return added above would leave it
    // standing over the game.
    if (const auto loading = LoadingManager::Instance()) loading->HideFriendLoadingWindow();
}

void CommunitySystem::ShowUserDetail(const GetUserDetailRecvPacket& detail) {
    if (!detail.netResponse) return;
    const auto& reply = *detail.netResponse;
    CommunityDataModel& model = *userDB->communityDataModel;
    Refill(model.RecentGuestList(), reply.recentguset());

    // Another player's ranks are not the player's own.
    if (detail.gameUID == static_cast<uint32_t>(SocialHandler::CurrentGameUID()) && userDB->m_cRankingDataModel) {
        auto& ranks = userDB->m_cRankingDataModel->m_dicMyCurRankingInfos;
        for (const auto& rank : reply.rankinfo()) {
            const auto type = static_cast<eRankType>(rank.ranktype());
            // Updates only the rank types the model already holds; a type it does not know is
            // passed over.
            if (const auto mine = ranks.Get(type)) mine->Set(type, rank.ranking(), rank.score(), rank.isreward());
        }
    }

    if (IsMyField()) {
        for (const auto& like : reply.likeinfos()) {
            // The own likes are keyed one above the server's type, so type 0 is kept under 1. The
            // visited field's copy below keeps the server's numbers, and ResetLikeInfo compares
            // with those.
            model.m_dicMyLikeInfos.Set(static_cast<eVisitVoteType>(like.type() + 1), like.count());
        }
    } else if (netFriendVisitResponse) {
        auto& likes = *netFriendVisitResponse->mutable_account()->mutable_likeinfos();
        // Cleared first, so a type missing from the detail disappears instead of keeping its old
        // count.
        likes.Clear();
        for (const auto& like : reply.likeinfos()) {
            auto* copy = likes.Add();
            copy->set_type(like.type());
            copy->set_count(like.count());
        }
    }
}

// Applies one cleaned spot: marks its record, takes over the new help totals and shows the
// rewards. A missing record skips just the marking; the points and rewards are still handled.
void CommunitySystem::TakeFriendClean(const FriendCleanRecvPacket& cleaned) {
    if (!cleaned.netResponse || !pollutionSystem) return;
    const auto& reply = *cleaned.netResponse;
    auto* record = pollutionSystem->GetFriendCleanData(cleaned.nodeID);
    if (record) record->set_ownerstatus(0);
    const auto own = pollutionSystem->NetCleanInfo();
    // The reply brings a total, so the gain is the difference from the held one: 130 against 120
    // gives 10. It is worked out before the setters below take over the new total. Without an own
    // record the whole total counts as gained.
    const int gained = reply.cleanpoint() - (own ? own->cleanpoint() : 0);
    if (record) record->set_frienduid(static_cast<uint32_t>(SocialHandler::CurrentGameUID()));
    pollutionSystem->SetCleanHelpPoint(reply.cleanpoint());
    pollutionSystem->SetCleanHelpCount(reply.cleanhelpcount());
    pollutionSystem->SetCleanHelpCountLastUpdateTick(reply.cleanhelpcountlastupdateticks());
    const Handle<UIEventInteractiveSystem> bus = uiEventInteractiveSystem;
    // Captures the bus and the gain by value, because the popup may call it after this method has
    // returned. A gain of zero or less shows nothing.
    const auto flyPoints = [bus, gained] {
        if (gained < 1 || !bus) return;
        const Vector3 centre(Screen::Width() / 2, Screen::Height() / 2, 0);
        bus->Send_ItemGetEvent(false, eLocalCategory::CleanPoint, true, centre, 1, gained, {}, 0, {});
    };
    const std::vector<Protocol::Item2> items = ToVector(reply.updateditems());
    if (const auto accounts = UserAccountSys()) {
        // The totals go to the popup call instead of being set here, and the flying points wait
        // for its callback. The return keeps the direct path below from running as well.
        accounts->ShowResultPopup(reply.life(), reply.nerovacash(), reply.ao(), reply.coral(), reply.seaweed(), &items,
                                  nullptr, eResultOpenType::GiftBox_Reward,
                                  {accounts.Get(), [flyPoints](Handle<PopupUI>) { flyPoints(); }});
        return;
    }
    // Without an account system there is no popup: the totals are written straight to the models
    // and the points fly at once. The values replace the held ones; an item sent with a stack of
    // 12 is set to 12, not raised by 12.
    const auto account = userDB->account;
    account->SetUserLife(reply.life());
    account->SetUserCash(reply.nerovacash());
    account->SetUserAO(reply.ao());
    account->SetUserCoral(reply.coral());
    account->SetUserSeaweed(reply.seaweed());
    for (const auto& item : items) userDB->userHouseModel->Set_Storage_Item_Count(item.itemid(), item.stack());
    flyPoints();
}

}  // namespace Game
