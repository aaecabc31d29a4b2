// The requests that load the player's state at login, and what each reply writes into the user database.
#include "bootstrap/account/social_handler.h"
#include "bootstrap/config/local_data_manager.h"
#include "bootstrap/config/server_documents.h"
#include "bootstrap/game_framework.h"
#include "bootstrap/services/log_collect_system.h"
#include "bootstrap/title/title_scene.h"
#include "bootstrap/title/title_states.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/player/user_production_model.h"
#include "features/environment/models/expedition_data.h"
#include "features/quests/models/achievement_inst_data.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/systems/achievement_system.h"
#include "features/shop/models/box_data_model.h"
#include "features/shop/models/random_shop_data_model.h"
#include "features/social/models/community_data_model.h"
#include "features/social/models/mail_data_model.h"
#include "features/social/models/ranking_data_model.h"
#include "field/entities/models/environment_model.h"
#include "framework/util/player_prefs.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"
#include "packets/building_packets.h"
#include "packets/expedition_packets.h"
#include "packets/fish_packets.h"
#include "packets/friend_packets.h"
#include "packets/item_packets.h"
#include "packets/landmark_packets.h"
#include "packets/postbox_packets.h"
#include "packets/production_packets.h"
#include "packets/quest_packets.h"
#include "packets/rank_packets.h"
#include "packets/shop_packets.h"
#include "platform/device/device.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/window/framework/ui_window_manager.h"

namespace Game {
namespace {

using Title::eEvent;

constexpr const char* kLoadingWindow = "UITitleResourceLoadingWindow";
constexpr const char* kTermsKey = "termsVersion";
constexpr int kNoTerms = -1;
constexpr int kStoneBuilding = 101;
constexpr int kFirstPage = 1;
// Given to a new account, since FillCreated takes no storage level from its reply.
constexpr int kStartingStorageLevel = 1;

// Both account replies share this record. The filling is split into four parts so that FillCreated
// and FillInfo can set the fields they handle themselves in between, while the shared ones are
// written in one place.
void FillCommon(const AccountRecord& reply) {
    const auto account = UserDB()->account;
    account->SetAccountID(reply.accountID);
    account->SetUserExp(reply.exp);
    account->SetUserCash(reply.nerovaCash);
    account->SetUserLife(reply.life);
    account->SetUserAO(reply.nerovaOrganic);
    account->SetUserCoral(reply.coral);
    account->SetUserSeaweed(reply.seaweeds);
    account->SetFishAir(reply.fishAir);
    account->SetBuildingAir(reply.buildingAir);
}

void FillRest(const AccountRecord& reply) {
    const auto account = UserDB()->account;
    account->SetBuildingClean(reply.buildingClean);
    account->SetAreaAir(reply.areaAir);
    account->SetAreaClean(reply.areaClean);
    account->SetUserLevel(reply.lv);
    account->SetOpenArea(reply.openArea);
    account->SetLifeUpdateTimeTick(reply.lifeUpdateTimeTick);
}

void FillTail(const AccountRecord& reply) {
    const auto database = UserDB();
    const auto account = database->account;
    account->SetThemes(reply.themes);
    account->MapGachaCount = reply.mapGachaCount;
    account->MapGachaUpdateTimeTick = reply.mapGachaUpdateTimeTick;
    account->ExpeditionMapLevel = reply.expeditionMapLevel;
}

void FillAfterTutorial(const AccountRecord& reply) {
    const auto database = UserDB();
    const auto account = database->account;
    account->SetUserDecoPoint(reply.decoPoint);
    // The previous value equals the new one, so the login itself does not look like a gain in
    // points.
    account->userPrevDecoPoint = reply.decoPoint;
    account->SetAdCount(reply.adCount);
    account->SetAdLastUpdateTime(reply.adLastUpdateTime);
    account->SetDeruvShopRewardTime(reply.deruvRewardTime);
    // Holds until the random shop's own reply, later in the sequence, writes both reset values
    // again.
    database->m_cRandomShopDataModel->SetResetCnt(reply.randomResetCount);
    database->m_cRandomShopDataModel->SetResetRemainTime(reply.randomResetTime);
    database->m_cTutorialDataModel->SetTriggerTuto(reply.TutorialTrigger);
    SocialHandler::Instance()->SetLastLoginType(SocialHandler::Instance()->GetLoginType());
}

// Marks the account as new and sets the building temperature, the shared fish and the social
// points, which FillInfo does not touch.
void FillCreated(const AccountCreateRecvPacket& reply) {
    const auto database = UserDB();
    const auto account = database->account;
    account->SetNewAccount(true);
    FillCommon(reply);
    account->SetBuildingTemperature(reply.buildingTemperature);
    FillRest(reply);
    account->SetShareFishID(reply.shareFishID);
    account->SetHeart(reply.heart);
    account->SetSocialPoint(reply.socialPoint);
    account->SetInviteCode(reply.inviteCode);
    account->SetProfileID(reply.profileID, reply.frameID, reply.gender, reply.age);
    account->SetWorldName(reply.worldName);
    account->SetGreeting(reply.greeting);
    account->SetNameChanged(reply.nameChanged);
    FillTail(reply);
    database->m_cTutorialDataModel->SetLastTutorialChapterID(reply.tutorial);
    database->userHouseModel->SetStorageLevel(kStartingStorageLevel);
    FillAfterTutorial(reply);
}

// Counterpart of FillCreated for an account that exists: clears the new-account mark and takes the
// storage level from the reply instead of the constant.
void FillInfo(const AccountInfoRecvPacket& reply) {
    const auto database = UserDB();
    const auto account = database->account;
    account->SetNewAccount(false);
    FillCommon(reply);
    FillRest(reply);
    account->SetHeart(reply.heart);
    account->SetInviteCode(reply.inviteCode);
    account->SetProfileID(reply.profileID, reply.frameID, reply.gender, reply.age);
    account->SetWorldName(reply.worldName);
    account->SetNameChanged(reply.nameChanged);
    account->SetGreeting(reply.greeting);
    FillTail(reply);
    database->userHouseModel->SetStorageLevel(reply.storageLv);
    database->m_cTutorialDataModel->SetLastTutorialChapterID(reply.tutorial);
    FillAfterTutorial(reply);
}

// The building list is asked for after the account, so its air, clean and decoration values
// replace those that FillCommon, FillRest and FillAfterTutorial wrote.
void FillBuildings(const Protocol::Building_List_Response& reply) {
    const auto account = UserDB()->account;
    UserDB()->user_MapDataModel->Set_netMapData(reply);
    for (const auto& building : reply.buildings()) {
        // The account keeps this building's level as well; it stays as it was if the list does not
        // hold the building.
        if (building.buildingid() == kStoneBuilding) account->SetStoneLevel(building.level());
    }
    account->SetBuildingAir(reply.buildingair());
    account->SetBuildingClean(reply.buildingclean());
    account->SetUserDecoPoint(reply.decopoint());
}

void FillExpeditions(const Protocol::Expedition_List_Response& reply) {
    const auto account = UserDB()->account;
    // Emptied first, so that maps which the reply does not name do not stay behind.
    account->expeditionMapDic.Clear();
    for (const auto& map : reply.expeditionmaps()) {
        account->expeditionMapDic.Set(map.expeditionid(), MakeRef<ExpeditionMapData>(map));
    }
    for (const auto& expedition : reply.expeditions()) {
        account->expeditionDic.Set(expedition.expeditionid(), MakeRef<ExpeditionData>(ExpeditionData{expedition}));
    }
}

void FillLandmarks(const Protocol::Landmark_Info_Response& reply) {
    const auto house = UserDB()->userHouseModel;
    house->SetLandMarkTime(eLandmarkContentsType::Coraltree, reply.coraltreeupdateticks());
    house->SetLandMarkTime(eLandmarkContentsType::Lighthouse, reply.lighthouseupdateticks());
    house->SetLandMarkTime(eLandmarkContentsType::Volcano, reply.volcanoupdateticks());
    house->SetLandMarkTime(eLandmarkContentsType::Icecrystal, reply.icecrystalupdateticks());
    house->iceLandmarkStep = reply.icecrystalstep();
}

// Replaces the mails with the reply's and then prunes the list of opened mails, which has to be
// loaded before that. With 3, 5 and 9 opened and 5, 9 and 12 in the reply, 5 and 9 remain. Without
// the pruning, ids of mails that are gone would pile up.
void FillMail(const PostBoxListRecvPacket& reply) {
    const auto database = UserDB();
    LocalDataManager::Instance()->LoadMailOpenList();
    database->m_cMailModel->m_dicMails.Clear();
    std::set<int> present;
    for (const auto& post : reply.Posts) {
        database->m_cMailModel->AddMail(post.postid(), MakeRef<MailInfo>(post));
        present.insert(post.postid());
    }
    auto& opened = database->m_cMailLocalModel->OpenMailList;
    std::erase_if(opened, [&](int id) { return !present.contains(id); });
}

void FillAchievements(const Protocol::Achievement_List_Response& reply) {
    AchievementSystem::FillAchievementList(reply);
}

// Copies the boxes and marks the gacha as ready when a box is due or the list is empty. With the
// clock at 1000, a refresh time of 900 is due, 1200 is not, and 0 never counts. The clock is that
// of environmentModel, which the time reply, earlier in the sequence, has given the server's time.
void FillBoxes(const Protocol::Box_Refresh_Response& reply) {
    const auto boxes = UserDB()->boxDataModel;
    boxes->boxList.clear();
    const int64_t now = UserDB()->environmentModel->Get_CurrTick();
    for (const auto& box : reply.boxlist()) {
        boxes->boxList.push_back(MakeRef<Protocol::Box>(box));
        if (box.refreshtime() != 0 && box.refreshtime() <= now) boxes->isGachaReady = true;
    }
    if (reply.boxlist().empty()) boxes->isGachaReady = true;
}

void FillRankings(const Protocol::PrevRank_Info_Response& reply) {
    const auto& records = UserDB()->m_cRankingDataModel->m_dicMyPrevRankingInfos;
    for (const auto& info : reply.rankinfos()) {
        const auto type = static_cast<eRankType>(info.ranktype());
        // Only rank types that already have a record are filled; a type without one is skipped.
        if (const auto record = records.Get(type)) record->Set(type, info.ranking(), info.score(), info.isreward());
    }
}

}  // namespace

NEROVA_COMPONENT(TitleState_Request);

// Starts the login's chain of requests. The sequence must be built before front is read, and the
// index set to 0 before sending, as Advance uses both to tell which reply it waits for.
void TitleState_Request::_OnEnter() {
    TitleFSMState::_OnEnter();
    TitleScene::Get()->OpenPopupWindow(kLoadingWindow);
    LogCollectSystem::EnterLog(LogCollectSystem::EnterLogType::IndicatorStart);
    gameNetSystem = GameNetworkSystem::Get();
    netSystem = gameNetSystem;
    MakeSequence();
    sendPacketIndex = 0;
    SendNext(sendPacketList.front());
}

// Lists the requests in the order in which they are sent; Advance sends the next once the reply to
// the current one has been handled. The account comes first because its answer decides whether one
// must be created. The packets are all built here, so the values they carry, such as gameUID, are
// those at entry.
void TitleState_Request::MakeSequence() {
    sendPacketList.clear();
    const auto add = [this](Ref<GameNetSendPacket> packet) { sendPacketList.push_back(std::move(packet)); };
    add(MakePacket<AccountInfoReqSendPacket>());
    add(MakePacket<FishListReqSendPacket>());
    add(MakePacket<StoreInfoSendPacket>());
    add(MakePacket<FishCollectionReqSendPacket>());
    add(MakePacket<ExpeditionListSendPacket>());
    add(MakePacket<BuildingListReqSendpacket>());
    add(MakePacket<RequestLandmarkInfoSendPacket>());
    add(MakePacket<TimeGetReqSendpacket>());
    add(MakePacket<ReqProductionListSendPacket>());
    add(MakePacket<PostBoxListSendPacket>());

    const auto handler = SocialHandler::Instance();
    // Without a stored version this is -1, so the comparison below is false for a server version
    // other than -1.
    const int storedTerms = PlayerPrefs::GetInt(kTermsKey, kNoTerms);
    // Kept per player: for gameUID 42 the key is lastBBSSeq42, and -1 stands for nothing stored.
    handler->lastBBSSeq = PlayerPrefs::GetInt(STD::Format("lastBBSSeq{0}", handler->gameUID), -1);
    const auto scene = TitleScene::Get();
    add(MakePacket<UpdateQuillonSendPacket>(
        std::string("NOB"), std::string("email"), scene ? scene->Adid() : std::string(), Device::UniqueId(),
        handler->GetCountryCode(), false, storedTerms == GameFramework::Get()->serverVersionData->termsVersion,
        std::string("aos"), std::string()));
    add(MakePacket<BuffListSendPacket>());
    add(MakePacket<AchievementListSendPacket>());
    add(MakePacket<FriendListSendPacket>());
    add(MakePacket<RandomShopListSendPacket>());
    add(MakePacket<StoreBoxRefreshSendPacket>());
    // Only the first page is asked for at login; the reply also tells how many pages there are.
    add(MakePacket<GuestBookListSendPacket>(static_cast<uint32_t>(handler->gameUID), kFirstPage));
    add(MakePacket<PrevRankInfoSendPacket>());
    add(MakePacket<LikeListSendPacket>());
}

// Sends one step of the sequence. The state has its own loading window open, so the packet's
// indicator is switched off.
void TitleState_Request::SendNext(const Ref<GameNetSendPacket>& packet) {
    packet->indicatorIcon = false;
    // "No account yet" is the account request's own answer; every other end without success stops the login.
    // The packet keeps its own failure action, so the action may only watch it.
    packet->failureAction = {this, [weak = WeakRef<GameNetSendPacket>(packet)] {
                                 // Lock gives nothing once the packet is gone, and a dispatched
                                 // packet is left to its reply handler, so neither shows the
                                 // notice. A strong reference would make the packet own itself
                                 // through its action and keep it from being freed.
                                 const auto packet = weak.Lock();
                                 if (packet && !packet->IsDispatched()) {
                                     TitleNotice::ShowError(LocalString::Get("SytemPopupRequestFailDesc"));
                                 }
                             }};
    gameNetSystem->AddPacket(packet);
}

// Listen takes the packet type from the handler's parameter. OnOtherReply takes the base type, so
// its packet types are spelled out. A handler has to call Advance, or the sequence stops at its
// step.
void TitleState_Request::_OnAddEventListener() {
    m_Replies.Listen(this, &TitleState_Request::OnAccountInfo);
    m_Replies.Listen(this, &TitleState_Request::OnAccountCreate);
    m_Replies.Listen(this, &TitleState_Request::OnStoreInfo);
    m_Replies.Listen(this, &TitleState_Request::OnFishCollectionReq);
    m_Replies.Listen(this, &TitleState_Request::OnExpeditionList);
    m_Replies.Listen(this, &TitleState_Request::OnBuildingList);
    m_Replies.Listen(this, &TitleState_Request::OnLandmarkInfo);
    m_Replies.Listen(this, &TitleState_Request::OnTimeGet);
    m_Replies.Listen(this, &TitleState_Request::OnProductionList);
    m_Replies.Listen(this, &TitleState_Request::OnPostBoxList);
    m_Replies.Listen(this, &TitleState_Request::OnBuffList);
    m_Replies.Listen(this, &TitleState_Request::OnAchievementList);
    m_Replies.Listen(this, &TitleState_Request::OnFriendList);
    m_Replies.Listen(this, &TitleState_Request::OnRandomShopList);
    m_Replies.Listen(this, &TitleState_Request::OnStoreBoxRefresh);
    m_Replies.Listen(this, &TitleState_Request::OnGuestBookList);
    m_Replies.Listen(this, &TitleState_Request::OnPrevRankInfo);
    m_Replies.Listen(this, &TitleState_Request::OnLikeList);
    // These need nothing but the next step.
    m_Replies.Listen<FishListRecvPacket>(this, &TitleState_Request::OnOtherReply);
    m_Replies.Listen<UpdateQuillonRecvPacket>(this, &TitleState_Request::OnOtherReply);
    m_Replies.Listen<LikeClickRecvPacket>(this, &TitleState_Request::OnOtherReply);
}

// Late replies then no longer reach the handlers of a state that has been left.
void TitleState_Request::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

void TitleState_Request::OnAccountInfo(const Ref<AccountInfoRecvPacket>& info) {
    // Only "no account" reaches here as a failure, and a success without a name is an account that was never
    // made: any other failure stops the login and must not make a second account.
    if (!info->isNetSuccess || info->accountID.empty()) {
        // Runs before Advance, so the creation is added to the network system ahead of the next
        // request in the sequence.
        CreateAccount();
    } else {
        FillInfo(*info);
    }
    Advance();
}

// The creation is not in sendPacketList, and by now the index points to the fish list, which the
// Advance in OnAccountInfo has already sent on. While the creation is at the head, its protocol is
// not the expected one, so this Advance sends nothing twice.
void TitleState_Request::OnAccountCreate(const Ref<AccountCreateRecvPacket>& created) {
    FillCreated(*created);
    Advance();
}

void TitleState_Request::OnStoreInfo(const Ref<StoreInfoRecvPacket>& store) {
    const auto database = UserDB();
    for (const auto& counter : store->productCount) database->account->SetShopNetData(counter);
    Advance();
}

void TitleState_Request::OnFishCollectionReq(const Ref<FishCollectionReqRecvPacket>& collection) {
    const auto database = UserDB();
    for (const int fish : collection->fishIDs) database->userHouseModel->SetPossessedFishIDs(fish);
    for (const int family : collection->rewardFamilyIDs) {
        database->userHouseModel->SetPossessedRewardFamilyIDs(family);
    }
    Advance();
}

void TitleState_Request::OnExpeditionList(const Ref<ExpeditionListRecvPacket>& expeditions) {
    FillExpeditions(*expeditions->netResponse);
    Advance();
}

void TitleState_Request::OnBuildingList(const Ref<BuildingListRecvpacket>& buildings) {
    FillBuildings(*buildings->netResponse);
    Advance();
}

void TitleState_Request::OnLandmarkInfo(const Ref<RequestLandmarkInfoRecvPacket>& landmarks) {
    FillLandmarks(*landmarks->netResponse);
    Advance();
}

// Gives environmentModel the server's time and culture. FillBoxes compares with that model's
// clock, so this request has to stay ahead of the box request in MakeSequence.
void TitleState_Request::OnTimeGet(const Ref<TimeGetRecvPacket>& time) {
    const auto database = UserDB();
    database->environmentModel->Set_SserverData(time->serverTime, time->cultureName);
    Advance();
}

void TitleState_Request::OnProductionList(const Ref<ReqProductionListRecvPacket>& production) {
    const auto database = UserDB();
    database->user_ProductionModel->Set_netProductionData(production->netResponse->farmlands());
    Advance();
}

void TitleState_Request::OnPostBoxList(const Ref<PostBoxListRecvPacket>& mail) {
    FillMail(*mail);
    Advance();
}

void TitleState_Request::OnBuffList(const Ref<BuffListRecvPacket>& buffs) {
    const auto database = UserDB();
    // StoreBuff takes one buff at a time, so buffs that have run out would stay without this.
    database->account->BuffInfoDic.Clear();
    for (const auto& buff : buffs->netResponse->buffinfos()) database->account->StoreBuff(buff);
    Advance();
}

void TitleState_Request::OnAchievementList(const Ref<AchievementListRecvPacket>& achievements) {
    FillAchievements(*achievements->netResponse);
    Advance();
}

void TitleState_Request::OnFriendList(const Ref<FriendListRecvPacket>& friends) {
    const auto database = UserDB();
    const auto community = database->communityDataModel;
    community->FriendList().clear();
    for (const auto& entry : friends->netResponse->friend_()) {
        // The model gets a copy of its own, because the entry belongs to the reply.
        community->FriendList().push_back(MakeRef<Protocol::FriendInfo>(entry));
    }
    community->SetDailyCount(friends->netResponse->dailycount());
    Advance();
}

void TitleState_Request::OnRandomShopList(const Ref<RandomShopListRecvPacket>& shop) {
    const auto database = UserDB();
    const auto randomShop = database->m_cRandomShopDataModel;
    // Comes before the setters, so that clearing cannot undo the values written from the reply.
    randomShop->ClearAll();
    randomShop->SetResetCnt(shop->netResponse->resetcount());
    randomShop->SetResetRemainTime(shop->netResponse->resettime());
    for (const auto& product : shop->netResponse->products()) {
        randomShop->Add(MakeRef<RandomShopProduct>(product));
    }
    Advance();
}

void TitleState_Request::OnStoreBoxRefresh(const Ref<StoreBoxRefreshRecvPacket>& boxes) {
    FillBoxes(*boxes->netResponse);
    Advance();
}

// Works like the friend list: clear, copy, then the count. The entries are those of the first
// page, the one that MakeSequence asks for.
void TitleState_Request::OnGuestBookList(const Ref<GuestBookListRecvPacket>& guestBook) {
    const auto database = UserDB();
    const auto community = database->communityDataModel;
    community->GuestBookList().clear();
    for (const auto& entry : guestBook->netResponse->guestbooks()) {
        community->GuestBookList().push_back(MakeRef<Protocol::GuestBook>(entry));
    }
    community->SetGuestBookTotalPage(guestBook->netResponse->totalpage());
    Advance();
}

void TitleState_Request::OnPrevRankInfo(const Ref<PrevRankInfoRecvPacket>& ranks) {
    FillRankings(*ranks->netResponse);
    Advance();
}

void TitleState_Request::OnLikeList(const Ref<LikeListRecvPacket>& likes) {
    const auto database = UserDB();
    // The likes are added one by one, so the old ones go first.
    database->communityDataModel->ClearLikeUserList();
    for (const uint32_t uid : likes->netResponse->uids()) database->communityDataModel->AddLikeUser(uid);
    Advance();
}

// For replies whose content the login does not use; they still have to move the sequence on.
void TitleState_Request::OnOtherReply(const Ref<NetRecvPacket>&) {
    Advance();
}

// Stands outside sendPacketList and so has no index of its own. Unlike in SendNext, the notice
// does not depend on IsDispatched: whenever the failure action runs, it is shown.
void TitleState_Request::CreateAccount() {
    const auto create = MakePacket<AccountCreateSendPacket>();
    create->indicatorIcon = false;
    // Without the new account the login cannot go on, so its failure ends the game like any other in the sequence.
    create->failureAction = {this, [] { TitleNotice::ShowError(LocalString::Get("SytemPopupRequestFailDesc")); }};
    gameNetSystem->AddPacket(create);
}

// Moves on only if the packet at the head of the network queue has the protocol of the current
// step. A reply to some other packet, or a second one of the same kind after the index has moved,
// is therefore ignored instead of skipping a request. Without a list or a head it does nothing.
void TitleState_Request::Advance() {
    const auto head = gameNetSystem ? gameNetSystem->GetCurrentSendPacket() : nullptr;
    if (sendPacketList.empty() || !head || sendPacketIndex >= static_cast<int>(sendPacketList.size())) return;
    if (sendPacketList.at(sendPacketIndex)->protocolID != head->protocolID) return;
    // The index counts the answered requests. With the 19 requests of MakeSequence the last has
    // index 18, and its reply brings the index to 19, which ends the loading; later calls then
    // leave at the bounds check above.
    ++sendPacketIndex;
    if (sendPacketIndex >= static_cast<int>(sendPacketList.size())) {
        SendEvent(eEvent::Request_Sucess);
        LogCollectSystem::EnterLog(LogCollectSystem::EnterLogType::IndicatorEnd);
        return;
    }
    SendNext(sendPacketList.at(sendPacketIndex));
}

}  // namespace Game
