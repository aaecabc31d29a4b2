/*
 * Keeps the player's cleaning data in step with the server and with the pollutants on the map.
 * Requests leave through one send helper, and replies come back through one dispatcher to a
 * handler per packet type. The handlers write into netCleanInfo, which the queries and the timers
 * in Update read; until the info reply fills it, those timers stand still. A cleaning reward is
 * handed to the pollutant's disappearing state, which shows it on entry and calls RemovePollution
 * when its animation ends.
 */
#include "features/environment/pollution/pollution_system.h"

#include <algorithm>
#include "data/account/user_account_system.h"
#include "data/tables/game_rule_tables.h"
#include "features/production/windows/result/reward_result.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "packets/packet_pair.h"
#include "ui/window/popup_ui.h"

#include "bootstrap/services/log_collect_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/social/community/community_system.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/scene/node_object.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "packets/clean_packets.h"
#include "platform/core/screen.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

namespace {

// A tick is 100 nanoseconds, so a minute is 600,000,000 ticks. The 64-bit type matters: five
// minutes are already 3,000,000,000, more than a 32-bit int holds.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;

// Each stack is written as the item's new count and not added to the old one, so the reply has to
// carry totals. The parameter is generic because several reply types pass their own item lists.
void SetStoredCounts(const auto& items) {
    const auto accounts = UserAccountSys();
    for (const auto& item : items) {
        if (accounts) {
            accounts->SetStoredItemCount(item.itemid(), item.stack());
        } else {
            UserHouse()->Set_Storage_Item_Count(item.itemid(), item.stack());
        }
    }
}

// The area clean value without its animation.
void SetAreaClean(int value) {
    if (const auto accounts = UserAccountSys()) {
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdateAreaClean, value, false);
    } else {
        UserAccount()->SetAreaClean(value);
    }
}

// The halves are taken as integers before the cast, so a width of 1125 gives 562 and not 562.5.
Vector2 ScreenCentre() {
    return {static_cast<float>(Screen::Width() / 2), static_cast<float>(Screen::Height() / 2)};
}

// The common reward result, which also applies the totals.
void ShowReward(const auto& reply, eResultOpenType openType, const Action<>& onHide, bool atCentre) {
    const std::vector<Protocol::Item2> items = ToVector(reply.updateditems());
    if (const auto accounts = UserAccountSys()) {
        Action<Handle<PopupUI>> hide;
        // Only a callback that is set gets wrapped. Wrapping an empty one would make the hide
        // action look set and then call nothing valid when the popup closes.
        if (onHide) hide = {accounts.Get(), [onHide](Handle<PopupUI>) { onHide(); }};
        accounts->ShowResultPopup(reply.life(), reply.nerovacash(), reply.ao(), reply.coral(), reply.seaweed(), &items,
                                  nullptr, openType, hide, atCentre ? ScreenPos(ScreenCentre()) : std::nullopt);
        return;
    }
    // Without the account system there is no popup. The totals go straight into the models and the
    // hide callback runs at once, so that what waits for the closing still happens.
    const auto account = UserAccount();
    account->SetUserLife(reply.life());
    account->SetUserCash(reply.nerovacash());
    account->SetUserAO(reply.ao());
    account->SetUserCoral(reply.coral());
    account->SetUserSeaweed(reply.seaweed());
    SetStoredCounts(reply.updateditems());
    if (onHide) onHide();
}

constexpr auto kGiftBoxRewardOpen = eResultOpenType::GiftBox_Reward;
constexpr auto kPollutionRewardOpen = eResultOpenType::Pollution_Reward;

}  // namespace

Handle<PollutionSystem> PollutionSystem::Get() {
    return Framework::GetGameSystem<PollutionSystem>();
}

void PollutionSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    gameNetSystem = GameNetworkSystem::Get();
    userAccountSystem = UserAccountSys();
    uiEventInteractiveSystem = Framework::GetGameSystem<UIEventInteractiveSystem>();
    constantTable = Framework::GetTable<GameRule_ConstantTable>();
    _AddEventListener();
    // The intervals and the gift box limit are read once here, while Update reads its charge
    // constants on every call. The 64-bit tick factor widens each product before it can overflow.
    GiftBoxCreateIntervalTick = Constant(eConstantType::Pollutant_RegenerationStone_Time_Interval) * kTicksPerMinute;
    GiftBoxMaxCount = Constant(eConstantType::Pollutant_RegenerationStone_Count_Max);
    CleanRandomCreateIntervalTick = Constant(eConstantType::Pollutant_RegenerationArea_Time_Interval) * kTicksPerMinute;
}

// The loaded table comes first; as long as there is none, the value is taken from GameConstant.
int PollutionSystem::Constant(eConstantType type) const {
    return constantTable ? constantTable->GetConstantData(type)->val : GameConstant(type);
}

// Nothing is queued when no packet can be made.
template <class T, class... Args>
void PollutionSystem::Send(Args&&... arguments) {
    // Without a network system the request is dropped, and the caller gets no sign of it. Code
    // that waits for a callback must not count on every request being sent.
    if (!gameNetSystem) return;
    if (const Ref<T> packet = MakePacket<T>(std::forward<Args>(arguments)...)) gameNetSystem->AddPacket(packet);
}

// A new reply type has to be entered both here and in OnEventNet_Result; one that is listened for
// but not dispatched there would be ignored without notice.
void PollutionSystem::_OnAddEventListener() {
    m_Replies.Listen<CleanInfoRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanHelpCountAddWithCashRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanHelpCountAddWithADRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanRandomCreateRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanAreaStartRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanRandomStartRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanFixRewardRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanAreaRewardRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanRandomRewardRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
    m_Replies.Listen<CleanSubTimeRecvPacket>(this, &PollutionSystem::OnEventNet_Result);
}

// All listeners share this entry, so the packet's type is found by trying the casts in turn. A
// packet that matches none of them changes nothing.
void PollutionSystem::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    if (const auto reply = packet.As<CleanInfoRecvPacket>()) return OnCleanInfo(reply);
    if (const auto reply = packet.As<CleanHelpCountAddWithCashRecvPacket>()) return OnCleanHelpCountAddWithCash(reply);
    if (const auto reply = packet.As<CleanHelpCountAddWithADRecvPacket>()) return OnCleanHelpCountAddWithAD(reply);
    if (const auto reply = packet.As<CleanRandomCreateRecvPacket>()) return OnCleanRandomCreate(reply);
    if (const auto reply = packet.As<CleanAreaStartRecvPacket>()) return OnCleanAreaStart(reply);
    if (const auto reply = packet.As<CleanRandomStartRecvPacket>()) return OnCleanRandomStart(reply);
    if (const auto reply = packet.As<CleanFixRewardRecvPacket>()) return OnCleanFixReward(reply);
    if (const auto reply = packet.As<CleanAreaRewardRecvPacket>()) return OnCleanAreaReward(reply);
    if (const auto reply = packet.As<CleanRandomRewardRecvPacket>()) return OnCleanRandomReward(reply);
    if (const auto reply = packet.As<CleanSubTimeRecvPacket>()) return OnCleanSubTime(reply);
}

void PollutionSystem::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

// This setter and the two below it change the local copy only and send nothing to the server.
// Before the info reply has arrived they have no effect.
void PollutionSystem::SetCleanHelpCount(int count) {
    if (netCleanInfo) netCleanInfo->set_cleanhelpcount(count);
}

void PollutionSystem::SetCleanHelpPoint(int points) {
    if (netCleanInfo) netCleanInfo->set_cleanpoint(points);
}

void PollutionSystem::SetCleanHelpCountLastUpdateTick(int64_t tick) {
    if (netCleanInfo) netCleanInfo->set_cleanhelpcountlastupdatetick(tick);
}

// Help charges grow on whatever field the player is looking at; new pollutants are requested only
// while it is the player's own.
void PollutionSystem::Update() {
    if (!netCleanInfo) return;
    const int64_t now = ServerNow();
    const int helpMax = Constant(eConstantType::Purification_Charge_Max);
    const int64_t chargeTime = Constant(eConstantType::Purification_Charge_Time) * kTicksPerSecond;
    // One call adds at most one charge, and the wait for the next starts from now. With a charge
    // time of 300 seconds and a last update at second 1000, the count rises on the first call
    // after second 1300.
    if (netCleanInfo->cleanhelpcount() < helpMax && netCleanInfo->cleanhelpcountlastupdatetick() + chargeTime < now) {
        netCleanInfo->set_cleanhelpcountlastupdatetick(now);
        netCleanInfo->set_cleanhelpcount(netCleanInfo->cleanhelpcount() + 1);
    }

    const Handle<CommunitySystem> community = CommunitySystem::Get();
    if (!community || !community->IsMyField()) return;
    if (now < netCleanInfo->lastupdatetimetics() + CleanRandomCreateIntervalTick) return;
    // A cleaned pollutant still counts here until its disappearing has ended, because
    // RemovePollution takes its entry out only then.
    if (netCleanInfo->randomnodes_size() >= CleanRandomMaxCount()) return;
    NetSend_CleanRandomCreate(EmptyPollutionNodes(), {});
    // No second request while the first is under way; the reply sets the server's time.
    netCleanInfo->set_lastupdatetimetics(now + CleanRandomCreateIntervalTick);
}

std::vector<int16_t> PollutionSystem::EmptyPollutionNodes() const {
    std::vector<int16_t> nodes;
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    if (!map) return nodes;
    const int openArea = UserAccount()->openArea;
    // Nodes that already carry a pollutant are listed too; the server keeps those as they are.
    for (const auto& [id, node] : map->cachingNodeObjDic()) {
        // Terrain that is not open yet, nodes of other types and nodes under a building cannot
        // take a pollutant and are left out.
        if (!node || node->TerrainID() > openArea || node->type != NodeType::Pollution || node->OverlapBuilding()) {
            continue;
        }
        // The packets carry node ids in 16 bits, so a structID has to stay within 32767.
        nodes.push_back(static_cast<int16_t>(node->structID));
    }
    return nodes;
}

// Sends the request without the checks in Update: the field shown, the interval and the limit are
// not looked at, and the time of the last update is not moved.
void PollutionSystem::EditorSendRandomClean() {
    NetSend_CleanRandomCreate(EmptyPollutionNodes(), {});
}

// The limit is the sum over the areas the player has opened. With limits of 4, 5 and 6 for areas 1
// to 3, a last area of 3 and area 2 open, it is 4 + 5 = 9.
int PollutionSystem::CleanRandomMaxCount() const {
    const auto areas = Framework::RequireTable<World_Area_Table>();
    const int lastArea = Constant(eConstantType::Contents_Open_Area);
    const int openArea = UserAccount()->openArea;
    int limit = 0;
    for (int index = 0;; ++index) {
        const auto area = areas->GetDataByIndex(index);
        // A missing row or the first area past the last released one ends the loop, so the table
        // must be sorted by ascending ID; a lower area after that row would not be counted.
        if (!area || area->ID > lastArea) break;
        if (area->ID <= openArea) limit += area->Pollutant_limit_Count;
    }
    return limit;
}

// The result points into netCleanInfo. Use it at once and do not keep it: a create reply replaces
// the list, and RemovePollution erases from it. Null means no entry or no data yet.
const PollutionSystem::CleanRandom* PollutionSystem::GetMyRandomClean(int nodeID) const {
    if (!netCleanInfo) return nullptr;
    for (const auto& random : netCleanInfo->randomnodes()) {
        if (random.nodeid() == nodeID) return &random;
    }
    return nullptr;
}

const PollutionSystem::FriendInfo* PollutionSystem::GetMyFriendHelpInfo(uint32_t friendUID) const {
    if (!netCleanInfo) return nullptr;
    for (const auto& info : netCleanInfo->friends()) {
        if (info.uid() == friendUID) return &info;
    }
    return nullptr;
}

// The caller can write through this pointer into the friend's data, although the method is const;
// that const covers the handle and not the message behind it. Null when the node has no entry.
PollutionSystem::FriendClean* PollutionSystem::GetFriendCleanData(int nodeID) const {
    if (!netFriendCleanInfo) return nullptr;
    for (auto& clean : *netFriendCleanInfo->mutable_randomnodes()) {
        if (clean.nodeid() == nodeID) return &clean;
    }
    return nullptr;
}

const PollutionSystem::FriendInfo* PollutionSystem::GetFriendHelpInfo(uint32_t friendUID) const {
    if (!netFriendCleanInfo) return nullptr;
    for (const auto& info : netFriendCleanInfo->friends()) {
        if (info.uid() == friendUID) return &info;
    }
    return nullptr;
}

// Looks at the player's own data alone, both the random pollutants and those of the areas. A node
// stays true while its pollutant is still disappearing.
bool PollutionSystem::HasPollution(int nodeID) const {
    if (!netCleanInfo) return false;
    return GetMyRandomClean(nodeID) ||
           std::ranges::find(netCleanInfo->areanodes(), nodeID) != netCleanInfo->areanodes().end();
}

// The box is looked up by its uid on each call, so no handle can outlive the entity. An unset uid
// or a missing entity system gives an empty handle.
Handle<GiftBoxEntity> PollutionSystem::FindGiftboxEntity() const {
    if (giftboxUID == kEmptyEntityUID) return {};
    const Handle<GameEntitySystem> entities = Framework::GetGameSystem<GameEntitySystem>();
    if (!entities) return {};
    return entities->entityGroupList.GetEntityGroup(eEntityType::GiftBox).Find(giftboxUID).As<GiftBoxEntity>();
}

// The disappearing state calls this at the end of its animation. It takes the pollutant out of the
// entity system, then the mode's model, then the clean data, and a uid that is no pollutant leaves
// all three untouched.
void PollutionSystem::RemovePollution(EntityUID uid) {
    const Handle<GameEntitySystem> entities = Framework::GetGameSystem<GameEntitySystem>();
    if (!entities) return;
    const Handle<PollutionEntity> entity = entities->FindEntity(uid).As<PollutionEntity>();
    if (!entity) return;
    // Model and node id are fetched before RemoveEntity, as the steps after it still need them and
    // should not reach through the removed entity.
    const Ref<PollutionModel> model = entity->pollutionModel();
    const int nodeID = model ? model->NodeID() : 0;
    entities->RemoveEntity(uid);
    if (const auto core = FieldCore()) {
        if (const auto world = core->GetCurrModeModel(); world && model) world->RemovePollutin(model);
    }
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    // The pollutant on the fixed node leaves the field, but the clean data is not touched for it.
    if (map && map->FixedPollutionNode() && map->FixedPollutionNode()->structID == nodeID) return;
    if (!netCleanInfo) return;
    auto& areas = *netCleanInfo->mutable_areanodes();
    if (const auto found = std::ranges::find(areas, nodeID); found != areas.end()) areas.erase(found);
    // The node's entry is that of a pollutant which grew there while this one disappeared.
    if (map && map->PollutionEntityOn(nodeID)) return;
    auto& randoms = *netCleanInfo->mutable_randomnodes();
    // Going backwards keeps the indices still to be visited valid: erasing entry 2 of 4 moves
    // entry 3 down, while 1 and 0 stay in place.
    for (int index = randoms.size() - 1; index >= 0; --index) {
        if (randoms.Get(index).nodeid() != nodeID) continue;
        randoms.erase(randoms.begin() + index);
        // The wait for the next random pollutant starts anew here. With an interval of 10 minutes,
        // a removal at minute 30 lets Update ask again from minute 40. Removing an area pollutant
        // does not move this time.
        netCleanInfo->set_lastupdatetimetics(ServerNow());
    }
}

void PollutionSystem::NetSend_CleanInfo() {
    Send<CleanInfoSendPacket>();
}

void PollutionSystem::NetSend_CleanFixReward(const Action<>& callback, bool isTicket) {
    Send<CleanFixRewardSendPacket>(callback, isTicket);
}

void PollutionSystem::NetSend_CleanAreaStart(int nodeID, const Action<>& callback) {
    Send<CleanAreaStartSendPacket>(static_cast<int16_t>(nodeID), callback);
}

// The entity is handed over along with the node, since OnCleanReward needs one from the reply to
// play the disappearing. The random reward below works the same way.
void PollutionSystem::NetSend_CleanAreaReward(int nodeID, const Handle<PollutionEntity>& entity) {
    Send<CleanAreaRewardSendPacket>(static_cast<int16_t>(nodeID), entity);
}

void PollutionSystem::NetSend_CleanRandomStart(int nodeID, int pollutantID, const Action<>& callback) {
    Send<CleanRandomStartSendPacket>(static_cast<int16_t>(nodeID), static_cast<int16_t>(pollutantID), callback);
}

void PollutionSystem::NetSend_CleanRandomReward(int nodeID, int pollutantID, const Handle<PollutionEntity>& entity) {
    Send<CleanRandomRewardSendPacket>(static_cast<int16_t>(nodeID), static_cast<int16_t>(pollutantID), entity);
}

void PollutionSystem::NetSend_CleanRandomCreate(const std::vector<int16_t>& emptyNodes, const Action<>& callback) {
    Send<CleanRandomCreateSendPacket>(emptyNodes, callback);
}

void PollutionSystem::NetSend_CleanSubTime(int16_t nodeID, int16_t pollutantID, const Action<>& callback,
                                           bool isTicket) {
    Send<CleanSubTimeSendPacket>(nodeID, pollutantID, callback, isTicket);
}

void PollutionSystem::NetSend_CleanHelpCountAddWithCash(const Action<>& callback) {
    Send<CleanHelpCountAddWithCashSendPacket>(callback);
}

void PollutionSystem::NetSend_CleanHelpCountAddWithAD(const Action<>& callback, bool isTicket) {
    Send<CleanHelpCountAddWithADSendPacket>(callback, isTicket);
}

// Does nothing while the root page or its counter window is not there. The handlers call it after
// they have written netCleanInfo, so that the icon is checked against the new state.
void PollutionSystem::RefreshCleanAlertIcon() {
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto counters = page->GetUserDataWindow()) counters->CheckCleanAlertIcon();
    }
}

void PollutionSystem::OnCleanInfo(const Ref<CleanInfoRecvPacket>& info) {
    // An empty message takes the place of a missing one. From here on netCleanInfo is set, and the
    // code that tests it begins to work.
    netCleanInfo = info->netResponse ? info->netResponse : MakeRef<Clean_Info_Response>();
    if (const Handle<MapExpandManager> map = MapExpandManager::Get()) {
        map->GeneratePollution();
        const auto tutorial = UserDB()->m_cTutorialDataModel;
        // The gift box is created locked until the tutorial's effect step is marked as done;
        // without a tutorial model it counts as not done.
        const bool effectDone = tutorial && tutorial->m_dicTriggerTutoInfos.Get(eTutoTriggerType::TutoDecoEffect);
        map->GenerateFixedPollution(
            static_cast<int>(effectDone ? Actor::eState::GiftBox_Idle : Actor::eState::GiftBox_Lock));
    }
    RefreshCleanAlertIcon();
}

void PollutionSystem::OnCleanHelpCountAddWithCash(const Ref<CleanHelpCountAddWithCashRecvPacket>& cash) {
    const auto account = UserAccount();
    if (!cash->netResponse || !netCleanInfo) return;
    // Count and tick are taken together, so that Update measures the next charge from the time
    // that belongs to this count.
    netCleanInfo->set_cleanhelpcount(cash->netResponse->cleanhelpcount());
    netCleanInfo->set_cleanhelpcountlastupdatetick(cash->netResponse->cleanhelpcountlastupdatetick());
    if (userAccountSystem) {
        userAccountSystem->SetUserCash(cash->netResponse->nerovacash());
    } else {
        account->SetUserCash(cash->netResponse->nerovacash());
    }
    LogCollectSystem::UseCash(LogCollectSystem::Cash_ChargeCleanPoint);
}

void PollutionSystem::OnCleanHelpCountAddWithAD(const Ref<CleanHelpCountAddWithADRecvPacket>& advert) {
    const auto account = UserAccount();
    if (!advert->netResponse || !netCleanInfo) return;
    const auto& reply = *advert->netResponse;
    netCleanInfo->set_cleanhelpcount(reply.cleanhelpcount());
    netCleanInfo->set_cleanhelpcountlastupdatetick(reply.cleanhelpcountlastupdatetick());
    account->SetAdCount(reply.adcount());
    account->SetAdLastUpdateTime(reply.adlastupdatetime());
    SetStoredCounts(reply.updateditems());
    LogCollectSystem::AdSHow(LogCollectSystem::AdShowType::ChargeCleanPoint);
}

// The order matters. The differences are taken against the old list, the map adds and removes
// pollutants by them, and only then does the reply's list replace the old one; replaced earlier,
// the lists would be equal and nothing would look new or gone.
void PollutionSystem::OnCleanRandomCreate(const Ref<CleanRandomCreateRecvPacket>& create) {
    if (!create->netResponse || !netCleanInfo) return;
    const auto& reply = *create->netResponse;
    netCleanInfo->set_lastupdatetimetics(reply.lastupdatetimetics());
    netCleanInfo->clear_friends();
    netCleanInfo->clear_visitors();
    *netCleanInfo->mutable_visitors() = reply.visitors();
    *netCleanInfo->mutable_friends() = reply.friends();
    const auto hasNode = [](const auto& list, int nodeID) {
        return std::ranges::any_of(list, [&](const CleanRandom& random) { return random.nodeid() == nodeID; });
    };
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    // The old list keeps a cleaned pollutant's node until its disappearing ends, but the server let the node go with
    // the reward: a pollutant that the reply lists there has grown anew.
    const auto isNew = [&](int nodeID) {
        return !hasNode(netCleanInfo->randomnodes(), nodeID) || (map && map->IsPollutionDisappearingOn(nodeID));
    };
    // For example, old nodes 3, 5 and 8 against reply nodes 5, 8 and 9 give 9 as added and 3 as
    // removed. If the pollutant on 8 is still disappearing, 8 is added too.
    std::vector<std::pair<int, int>> added;
    std::vector<int> removed;
    for (const auto& random : reply.randomnodes()) {
        if (isNew(random.nodeid())) added.emplace_back(random.nodeid(), random.pollutantid());
    }
    for (const auto& random : netCleanInfo->randomnodes()) {
        if (!hasNode(reply.randomnodes(), random.nodeid())) removed.push_back(random.nodeid());
    }
    if (map) map->RefreshPollution(added, removed);
    *netCleanInfo->mutable_randomnodes() = reply.randomnodes();
    if (map) map->RefreshPollutionData();
    SetAreaClean(reply.areaclean());
    RefreshCleanAlertIcon();
    // The callback comes last, so it already finds the new list and the new area value.
    if (create->callBackAction) create->callBackAction();
}

void PollutionSystem::OnCleanAreaStart(const Ref<CleanAreaStartRecvPacket>& area) {
    if (!area->netResponse || !netCleanInfo) return;
    // Area and random cleanings share this one pair of end time and node, so a single running
    // cleaning is recorded at a time and a later start overwrites it.
    netCleanInfo->set_cleanendtime(area->netResponse->cleanendtimeticks());
    netCleanInfo->set_cleannodeid(area->NodeID);
    if (area->callBackAction) area->callBackAction();
    RefreshCleanAlertIcon();
}

void PollutionSystem::OnCleanRandomStart(const Ref<CleanRandomStartRecvPacket>& random) {
    if (!random->netResponse || !netCleanInfo) return;
    netCleanInfo->set_cleanendtime(random->netResponse->cleanendtimeticks());
    netCleanInfo->set_cleannodeid(random->NodeID);
    if (random->callBackAction) random->callBackAction();
    RefreshCleanAlertIcon();
}

void PollutionSystem::OnCleanFixReward(const Ref<CleanFixRewardRecvPacket>& fix) {
    const auto account = UserAccount();
    if (!fix->netResponse) return;
    const auto& reply = *fix->netResponse;
    // The reward is shown even when no clean data has been loaded; only the counters of the fixed
    // node are skipped then.
    if (netCleanInfo) {
        netCleanInfo->set_fixlastupdateticks(reply.fixlastupdateticks());
        netCleanInfo->set_fixcount(reply.fixcount());
    }
    account->SetAdCount(reply.adcount());
    account->SetAdLastUpdateTime(reply.adlastupdatetime());
    // No hide action is given here. The packet's own callback follows this call directly and does
    // not depend on the popup being closed.
    ShowReward(reply, kGiftBoxRewardOpen, {}, false);
    if (fix->callBackAction) fix->callBackAction();
}

void PollutionSystem::OnCleanAreaReward(const Ref<CleanAreaRewardRecvPacket>& areaReward) {
    if (!areaReward->netResponse || !netCleanInfo) return;
    netCleanInfo->set_cleannodeid(0);
    // The reply holds the new total, so the gain has to be worked out before the old total is
    // overwritten: 120 points before and 125 in the reply make 5.
    const int gained = areaReward->netResponse->cleanpoint() - netCleanInfo->cleanpoint();
    netCleanInfo->set_cleanpoint(areaReward->netResponse->cleanpoint());
    OnCleanReward(areaReward, gained, true);
}

void PollutionSystem::OnCleanRandomReward(const Ref<CleanRandomRewardRecvPacket>& randomReward) {
    if (!randomReward->netResponse || !netCleanInfo) return;
    // The recorded node is cleared only if the reward belongs to it, so a reward for one node does
    // not end the cleaning that is running on another.
    if (netCleanInfo->cleannodeid() == randomReward->nodeID) netCleanInfo->set_cleannodeid(0);
    const int gained = randomReward->netResponse->cleanpoint() - netCleanInfo->cleanpoint();
    netCleanInfo->set_cleanpoint(randomReward->netResponse->cleanpoint());
    OnCleanReward(randomReward, gained, false);
}

void PollutionSystem::OnCleanSubTime(const Ref<CleanSubTimeRecvPacket>& subTime) {
    const auto account = UserAccount();
    if (!subTime->netResponse) return;
    const auto& reply = *subTime->netResponse;
    // Only the end time moves; the node stays recorded, as its cleaning goes on until the reward.
    // The advert counters and item totals below apply even without clean data.
    if (netCleanInfo) netCleanInfo->set_cleanendtime(reply.cleanendtimeticks());
    account->SetAdCount(reply.adcount());
    account->SetAdLastUpdateTime(reply.adlastupdatetime());
    SetStoredCounts(reply.updateditems());
    if (subTime->callBackAction) subTime->callBackAction();
}

template <class Reward>
void PollutionSystem::OnCleanReward(const Ref<Reward>& packet, int gained, bool isArea) {
    const Handle<PollutionEntity> entity = packet->pollutionEntity;
    const Handle<UIEventInteractiveSystem> bus = uiEventInteractiveSystem;
    // Runs when the reward result is hidden, so the points fly after it has closed. A gain below 1
    // sends no event.
    const auto flyPoints = [bus, gained] {
        if (gained < 1 || !bus) return;
        const Vector3 centre(Screen::Width() / 2, Screen::Height() / 2, 0);
        bus->Send_ItemGetEvent(false, eLocalCategory::CleanPoint, true, centre, 1, gained, {}, 0, {});
    };
    // The packet is captured so that its reply is still alive when the disappearing state calls
    // this. The area value is set before the result opens, and only an area reward opens at the
    // screen's centre.
    const auto complete = [packet, isArea, flyPoints, this] {
        SetAreaClean(packet->netResponse->areaclean());
        ShowReward(*packet->netResponse, kPollutionRewardOpen, {this, flyPoints}, isArea);
    };
    if (!entity) {
        // The pollutant is gone already, so nothing will play its disappearing: reward at once.
        complete();
        return;
    }
    const auto data = MakeRef<Entity::PollutionStateData>();
    // The state calls this once it is entered and not at its end, so the result opens while the
    // animation still plays and RemovePollution follows later.
    data->callBack = {this, complete};
    entity->SetActiveBehaviourState(Actor::eState::Pollution_Disappear, data);
}

}  // namespace Game
