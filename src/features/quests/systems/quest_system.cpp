/*
 * Counts progress in the main chapter, the daily set and both challenge lists of the event pass.
 * QuestCheck is the main path: for each entry, CheckHaveCount reads the kinds that measure a
 * state, then CountReply lets the counter registered for the packet's protocol id add what the
 * reply brings, and the reward hint comes after the loop. The remaining methods count events that
 * are told by an id or an amount. All of them write straight into the model's shared entries; an
 * entry's type selects the rule, and its row's Object_Type_ID names the target.
 */
#include "features/quests/systems/quest_system.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include "features/environment/pollution/pollution_entity.h"
#include "field/map/tables/world_pollutant_tables.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/models/fish_records.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/models/building_level_data.h"
#include "features/production/tables/building_skin_table.h"
#include "features/production/tables/building_table.h"
#include "features/quests/tables/quest_tables.h"
#include "features/social/models/community_data_model.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"
#include "packets/building_packets.h"
#include "packets/clean_packets.h"
#include "packets/event_packets.h"
#include "packets/expedition_packets.h"
#include "packets/fish_packets.h"
#include "packets/friend_packets.h"
#include "packets/landmark_packets.h"
#include "packets/production_packets.h"
#include "packets/quest_packets.h"
#include "packets/shop_packets.h"
#include "protocol/messages/Quest.pb.h"

namespace Game {

namespace {

using K = eQuestType;

// Returns null without a log when the row is missing, so each caller decides whether to report it
// or just pass over the quest.
Ref<Quest_Data> QuestRow(int questID) {
    const auto table = Framework::RequireTable<Quest_Table>();
    return table->GetData(questID);
}

Ref<Building_BaseData> BaseBuilding(int tid) {
    const auto table = Framework::RequireTable<Building_Table>();
    return table->GetBaseBuildingData(tid);
}

// The buildings of the player's map whose base data has the type, in the world or in storage.
std::vector<Ref<BuildingLevelData>> BuildingsOfType(eBuildingType type) {
    std::vector<Ref<BuildingLevelData>> found;
    const auto map = UserMap();
    // Without a map the list is empty, so the kinds that count buildings read 0 instead of
    // failing.
    if (!map) return found;
    for (const auto& [uid, building] : map->buildings_Dic) {
        const auto base = BaseBuilding(building->tid);
        if (!base) {
            Logger::Error("cant find data in Building_Table TABLE : ID - {0}", building->tid);
            // A building that the table lacks is logged and passed over, and the others are still
            // counted.
            continue;
        }
        if (base->buildingType == type) found.push_back(building);
    }
    return found;
}

int OwnedFishCount(int fishID) {
    int count = 0;
    // The comparison adds 1 or 0: among fish with the TIDs 7, 7 and 9, asking for 7 gives 2.
    for (const auto& fish : UserHouse()->user_FishDataList) count += fish->TID == fishID;
    return count;
}

// Kinds that set one rather than add.
void SetOne(QuestInfo& info) {
    info.m_nGetCount = 1;
}

// The condition lets a counter state its rule in one call; when it is false the count stays as it
// was.
void AddOne(QuestInfo& info, bool when = true) {
    if (when) ++info.m_nGetCount;
}

bool IsAnyOf(K kind, std::initializer_list<K> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// What a reply counts for one quest, whose row names the target.
using ReplyCounter = std::function<void(const NN::NetRecvPacket& packet, QuestInfo& info, int target)>;

// The packet type is deduced from the counting function's first parameter. It supplies both the
// key and the cast, so a function can't be registered under another packet's id.
template <class Packet>
std::pair<const eProtocolID, ReplyCounter> Counts(void (*count)(const Packet&, QuestInfo&, int target)) {
    return {Packet::ID, [count](const NN::NetRecvPacket& packet, QuestInfo& info, int target) {
                // The map is searched by protocol id, and the cast then confirms the type; a
                // packet of another type counts nothing.
                if (const auto* reply = dynamic_cast<const Packet*>(&packet)) count(*reply, info, target);
            }};
}

// One for each quest of those kinds.
template <class Packet>
std::pair<const eProtocolID, ReplyCounter> CountsOneFor(std::initializer_list<K> kinds) {
    // The kinds are copied into a vector because an initializer list's array ends with the calling
    // expression, while the lambda lives on in the static map.
    const std::vector<K> counted(kinds);
    return {Packet::ID, [counted](const NN::NetRecvPacket& packet, QuestInfo& info, int) {
                if (dynamic_cast<const Packet*>(&packet))
                    AddOne(info, std::ranges::find(counted, info.m_eQuestType) != counted.end());
            }};
}

// Kinds that name a fish count only when the delivered fish is the target; the All kinds count any
// fish. A quest of another kind is left alone.
void CountSummons(const FishOpenDeliveryRecvPacket& reply, QuestInfo& info, int target) {
    const K kind = info.m_eQuestType;
    if (IsAnyOf(kind, {K::Summon, K::Summon_Once, K::Summon_Calling, K::Summon_Calling_Once})) {
        AddOne(info, reply.addedFish.fishid() == target);
    } else if (IsAnyOf(kind, {K::Summon_All, K::Summon_Calling_All})) {
        AddOne(info);
    }
}

void CountClamPrizes(const LandmarkGiantCalmRecvPacket& reply, QuestInfo& info, int) {
    if (info.m_eQuestType == K::Local_Giantclam && reply.netResponse) {
        // One reply may show several prizes, and each counts: with three items in it, the quest
        // gains 3.
        info.m_nGetCount += reply.netResponse->viewitems_size();
    }
}

void CountSkinTheme(const BuildingSetSkinRecvPacket& reply, QuestInfo& info, int target) {
    if (info.m_eQuestType != K::Build_Skin_Theme) return;
    const auto skins = Framework::RequireTable<Building_Skin_Table>();
    const auto skinRow = skins->GetData(reply.skinID);
    // The reply names only the skin, so its theme has to come from the table. If the row is
    // missing, this is logged and the quest keeps its count.
    if (!skinRow) {
        Logger::Error("cant find data in Building_Skin_Table TABLE : ID - {0}", reply.skinID);
    } else if (skinRow->Skin_Theme_ID == target) {
        // The count is set, not added, so applying skins of the same theme again leaves it at 1.
        SetOne(info);
    }
}

void CountPicture(const QuestTakePictureRecvPacket& reply, QuestInfo& info, int target) {
    // A picture of the target fish advances the quests for that fish, and any picture advances the
    // general ones. An entry has one kind, so at most one of the two lines applies to it.
    if (info.m_eQuestType == K::Take_Picture_Fish) AddOne(info, reply.m_nFishID == target);
    if (info.m_eQuestType == K::Take_Picture) AddOne(info);
}

void CountUpgrade(const BuildingUpgradeRecvPacket& reply, QuestInfo& info, int target) {
    const K kind = info.m_eQuestType;
    const auto map = UserMap();
    if (!map) return;
    if (kind == K::Stone_Upgrade_Once || kind == K::Factory_Upgrade_Once) {
        // The reply names the building by uid while the quest names a TID. Searching the target's
        // buildings for that uid tells whether the upgraded one is of the wanted sort.
        for (const auto& building : map->GetBuildingListbyTID(target)) {
            if (building->uid == reply.Building_uid) {
                SetOne(info);
                break;
            }
        }
    } else if (kind == K::Coralgroup_Upgrade_Once || kind == K::Coralgroup_Upgrade_All) {
        // These kinds have no particular target: an upgrade of any building of type Nature adds
        // one. A uid that the map doesn't hold counts nothing.
        const auto building = map->buildings_Dic.Get(reply.Building_uid);
        if (!building) return;
        const auto base = BaseBuilding(building->tid);
        if (!base) {
            Logger::Error("cant find data in Building_Table TABLE : ID - {0}", building->tid);
        } else if (base->buildingType == eBuildingType::Nature) {
            AddOne(info);
        }
    }
}

void CountBuilt(const BuildingCreateRecvpacket& reply, QuestInfo& info, int target) {
    // Both groups of kinds need the target building. Build then counts each one, while Build_Once
    // and Build_Open stay at 1 however many are built.
    if (reply.buildingTID != target) return;
    if (info.m_eQuestType == K::Build) AddOne(info);
    if (info.m_eQuestType == K::Build_Once || info.m_eQuestType == K::Build_Open) SetOne(info);
}

void CountCleaned(const Handle<PollutionEntity>& entity, QuestInfo& info, int target) {
    // This kind is counted before the entity is looked at, so it advances even when the reply
    // carries no entity.
    if (info.m_eQuestType == K::Clean_Pollutant_All) AddOne(info);
    if (info.m_eQuestType != K::Clean_Pollutant) return;
    // The entity, its model and its data may each be empty. Every step is tested before the id is
    // read, and a gap means no count for the target.
    const auto model = entity ? entity->pollutionModel() : nullptr;
    AddOne(info, model && model->pollutionData && model->pollutionData->tableData.ID == target);
}

// The two cleaning replies are different packet types, and Counts needs a function for each, so
// both hand their entity to the same rule.
void CountAreaCleaned(const CleanAreaRewardRecvPacket& reply, QuestInfo& info, int target) {
    CountCleaned(reply.pollutionEntity, info, target);
}

void CountRandomCleaned(const CleanRandomRewardRecvPacket& reply, QuestInfo& info, int target) {
    CountCleaned(reply.pollutionEntity, info, target);
}

// Works for any reply with a shopID, which lets the bought box and the one gained by an advert
// share a rule.
template <class Reply>
void CountBox(const Reply& reply, QuestInfo& info, int target) {
    if (info.m_eQuestType == K::Gacha_Box) AddOne(info, reply.shopID == target);
    if (info.m_eQuestType == K::Gacha_Box_All) AddOne(info);
}

void CountHarvest(const ReqAcquireFarmlandProductionRecvPacket& reply, QuestInfo& info, int) {
    // The reply's isCoral picks the one kind that can count, so a coral harvest never advances a
    // seaweed quest or the reverse.
    AddOne(info, info.m_eQuestType == (reply.isCoral ? K::Use_Coral_Factory_All : K::Use_Seaweed_Factory_All));
}

void CountDailyTotal(const QuestRewardTotalRecvPacket& reply, QuestInfo& info, int) {
    // The same packet also reports other quest types, so its Type has to be daily before it
    // counts.
    AddOne(info, info.m_eQuestType == K::Complete_Daily_Quest && reply.Type == CommonLib::Protocol::QUEST_DAILY);
}

// The replies that count for quests by themselves, beside the totals that CheckHaveCount reads.
const std::map<eProtocolID, ReplyCounter>& ReplyCounters() {
    // Built once, on the first call. A map keeps only the first entry for a key, so a reply that
    // serves several kinds needs them all in one counter, as the gift box reply does with
    // Open_GiftBox and Watch_AD; a second line for the same packet would be ignored.
    static const std::map<eProtocolID, ReplyCounter> counters = {
        Counts(CountSummons),
        CountsOneFor<FishLevelUpRecvPacket>({K::Fish_Levelup}),
        CountsOneFor<FishGrowthTouchRecvPacket>({K::Product_Fish_Exp}),
        CountsOneFor<RequestLandmarkCoralRecvPacket>({K::Local_CoralTree}),
        CountsOneFor<LandmarkRewardIceCrystalRecvPacket>({K::Local_Icecrystal}),
        CountsOneFor<RequestLandmarkLightHouseRecvPacket>({K::Local_Lighthouse}),
        // The replies that spend an advert or its ticket.
        CountsOneFor<AttendanceUpdateContinueRecvPacket>({K::Watch_AD}),
        CountsOneFor<AttendanceRewardYesterdayRecvPacket>({K::Watch_AD}),
        CountsOneFor<ExpeditionSubTimeRecvPacket>({K::Watch_AD}),
        CountsOneFor<FishDeliverySubTimeRecvPacket>({K::Watch_AD}),
        CountsOneFor<ReqProductionFarmlandSubTimeRecvPacket>({K::Watch_AD}),
        CountsOneFor<QuestSharePictureRecvPacket>({K::Share_Picture}),
        Counts(CountClamPrizes),
        CountsOneFor<VisitFriendRecvPacket>({K::Visit_Friend_Nerova}),
        Counts(CountSkinTheme),
        Counts(CountPicture),
        Counts(CountUpgrade),
        Counts(CountBuilt),
        Counts(CountAreaCleaned),
        Counts(CountRandomCleaned),
        CountsOneFor<CleanFixRewardRecvPacket>({K::Open_GiftBox, K::Watch_AD}),
        Counts(CountBox<EtcBuyRecvPacket>),
        Counts(CountBox<EtcADBuyRecvPacket>),
        CountsOneFor<FriendCleanRecvPacket>({K::Clean_Friend_Pollutant_All}),
        Counts(CountHarvest),
        Counts(CountDailyTotal),
    };
    return counters;
}

}  // namespace

// The result is a new list holding references to the model's own entries. Raising a count through
// it changes the quest itself, while adding to or clearing the result doesn't touch the model's
// lists.
QuestInfos QuestSystem::AllEntries() const {
    QuestInfos entries;
    const auto& model = *Framework::RequireGameDatabase<UserDatabase>()->questModel;
    for (const QuestInfos* list : std::initializer_list<const QuestInfos*>{
             &model.m_cMainQuestInfo->m_lstSubQuestInfos, &model.m_cDailyQuestInfo->m_lstSubQuestInfos,
             &model.dailyEventPassInfo(), &model.mainEventPassInfo()}) {
        entries.insert(entries.end(), list->begin(), list->end());
    }
    return entries;
}

void QuestSystem::QuestCheck(const Ref<NN::NetRecvPacket>& packet) {
    // A login reply leaves the counts untouched. A null packet is let through: it refreshes the
    // kinds that measure a state and the hint, without counting a reply.
    if (packet && IsLoginReply(*packet)) return;
    for (const auto& info : AllEntries()) {
        const auto row = QuestRow(info->m_nID);
        if (!row) {
            Logger::Error("cant find data in Quest TABLE : ID - {0}", info->m_nID);
            continue;
        }
        // This assigns the count of kinds that measure a state, and CountReply adds to others. The
        // two sets must stay apart: a kind handled by both would have its additions overwritten at
        // the next check.
        CheckHaveCount(info, row);
        if (packet) CountReply(*packet, *info, *row);
    }
    // This follows the loop so that the hint is judged by the new counts. After a reply that
    // grants a quest reward it is left for the next check.
    if (!packet || (!Is<QuestRewardRecvPacket>(*packet) && !Is<QuestRewardTotalRecvPacket>(*packet))) {
        const auto& model = *Framework::RequireGameDatabase<UserDatabase>()->questModel;
        if (const auto current = model.GetCurQuestInfo(Define_UI::eQuestChapterType::Main)) current->CheckRewardable();
    }
    if (packet) {
        // Growth to level 3 is handled apart from the counter map, since it needs the fish's uid
        // to find out which fish it was.
        if (const auto levelUp = packet.As<FishLevelUpRecvPacket>()) {
            CheckFishLevel3Up(levelUp->GrowthLevel, levelUp->FishUID);
        }
    }
}

void QuestSystem::CountReply(const NN::NetRecvPacket& packet, QuestInfo& info, const Quest_Data& row) const {
    const auto& counters = ReplyCounters();
    // Most replies concern no quest and aren't in the map; they end here without effect.
    if (const auto counter = counters.find(packet.protocolID); counter != counters.end()) {
        counter->second(packet, info, row.Object_Type_ID);
    }
}

// Sets the count of a quest that measures a state from the player's data, so calling it repeatedly
// does no harm. Kinds without a case keep the count that replies and events have built up.
void QuestSystem::CheckHaveCount(const Ref<QuestInfo>& info, const Ref<Quest_Data>& row) const {
    const auto db = Framework::RequireGameDatabase<UserDatabase>();
    if (!info || !row) return;
    const auto& account = *db->account;
    const auto& house = *db->userHouseModel;
    const int target = row->Object_Type_ID;
    // A reference, so each assignment below writes straight into the quest.
    int& count = info->m_nGetCount;
    // Adds up levels, not buildings: three buildings at levels 2, 3 and 5 give 10.
    const auto levels = [](const std::vector<Ref<BuildingLevelData>>& buildings) {
        int sum = 0;
        for (const auto& building : buildings) sum += building->level;
        return sum;
    };
    switch (info->m_eQuestType) {
        case K::User_Level_Check:
            count = account.userLv;
            break;
        case K::Stone_Level_Check:
            count = account.stoneLevel;
            break;
        case K::Build_Coralgroup_Check:
            count = CheckBuildingInstall(eBuildingType::Nature);
            break;
        case K::Deco_Count_Check:
            count = CheckBuildingInstall(eBuildingType::Deco);
            break;
        case K::Etc_Count_Check:
            // Bots have a building type of their own but count towards the same quest.
            count = CheckBuildingInstall(eBuildingType::ETC) + CheckBuildingInstall(eBuildingType::Bot);
            break;
        case K::DecoPoint_Check:
            count = account.userDecoPoint;
            break;
        case K::Product_Check:
            count = house.GetStoredProductCount(target);
            break;
        case K::Product_Life_Check:
            count = account.userLife;
            break;
        case K::Product_AO_Check:
            count = account.userNerovaOrganic;
            break;
        case K::Product_Coral_Check:
            count = account.userCoral;
            break;
        case K::Product_Seaweed_Check:
            count = account.userSeaweeds;
            break;
        case K::Coralgroup_Level_Check:
            for (const auto& building : BuildingsOfType(eBuildingType::Nature))
                count = std::max(count, building->level);
            break;
        case K::Coralgroup_Upgrade_All_Check:
            count = levels(BuildingsOfType(eBuildingType::Nature));
            break;
        case K::Coralgroup_Max_Upgrade_All_Check: {
            int full = 0;
            for (const auto& building : BuildingsOfType(eBuildingType::Nature)) {
                const auto base = BaseBuilding(building->tid);
                // Each building at or above its own row's Max_Level adds 1, so buildings with
                // different limits can be counted together.
                full += base && building->level >= base->Max_Level;
            }
            count = full;
            break;
        }
        case K::Factory_Level_Check:
            for (const auto& building : BuildingsOfType(eBuildingType::Farmland)) {
                // Unlike the coral group's level, this looks only at buildings whose tid is the
                // target. The stored count is again the lower bound.
                if (building->tid == target) count = std::max(count, building->level);
            }
            break;
        case K::Factory_Upgrade_All_Check:
            count = levels(BuildingsOfType(eBuildingType::Farmland));
            break;
        case K::Summon_Check:
            count = OwnedFishCount(target);
            break;
        case K::Summon_All_Check:
            count = static_cast<int>(house.user_FishDataList.size());
            break;
        case K::Summon_Tier_Check: {
            const auto fishTable = Framework::RequireTable<FishTable>();
            // The sum is kept in a local and assigned after the loop, so the old count is not
            // added to.
            int tier = 0;
            for (const auto& fish : house.user_FishDataList) {
                const auto fishRow = fishTable->GetData(fish->TID);
                if (!fishRow) {
                    Logger::Error("cant find data in Fish TABLE : ID - {0}", fish->TID);
                    continue;
                }
                // Here the target is a rank, not a fish id, so the rank has to be read from each
                // fish's row. A fish without a row is logged and left out.
                tier += fishRow->rank == target;
            }
            count = tier;
            break;
        }
        case K::Fish_Levelup_Level3_All_Check: {
            int grown = 0;
            for (const auto& fish : house.user_FishDataList) grown += fish->GrowthLevel == 3;
            count = grown;
            break;
        }
        case K::Get_Recipe_Check:
            for (const auto& recipe : house.user_FishRecipeList) {
                // The first recipe with the target id decides. If the player's list has none, the
                // count stays as it was.
                if (recipe->recipeID == target) {
                    count = recipe->recipeCount;
                    break;
                }
            }
            break;
        case K::Recipe_Get_Check: {
            int open = 0;
            for (const auto& recipe : house.user_FishRecipeList) open += recipe->isOpen;
            count = open;
            break;
        }
        case K::Use_Air_Check:
            count = account.fishAir;
            break;
        case K::Air_Check:
            count = account.userEnableAirCount();
            break;
        case K::Clean_Check:
            count = account.userClean();
            break;
        case K::Expedition_Complete_Check: {
            int done = 0;
            // An expedition counts as complete from 3 stars on; CheckExpeditionComplete uses the
            // same limit.
            for (const auto& [id, map] : account.expeditionMapDic) done += map->QuestStar > 2;
            count = done;
            break;
        }
        case K::Local_Expand:
            // The count is a plain yes, not the area reached: with target 5, open area 4 leaves it
            // alone and 5 or more sets it to 1.
            if (account.openArea >= target) count = 1;
            break;
        case K::Friend_Check:
            // The community data may not be there yet, which reads as no friends.
            count = db->communityDataModel ? static_cast<int>(db->communityDataModel->FriendList().size()) : 0;
            break;
        case K::Deco_Build_Check: {
            int placed = 0;
            for (const auto& building : BuildingsOfType(eBuildingType::Deco)) {
                placed +=
                    building->eStatus == BuildingLevelData::Status::Building2_eStatus_WORLD && building->tid == target;
            }
            count = placed;
            break;
        }
        case K::Complete_Collection_Check:
            count = static_cast<int>(house.user_RewardFamilyIDs.size());
            break;
        default:
            break;
    }
}

// Counts stored buildings as well as placed ones, since BuildingsOfType doesn't look at the
// status.
int QuestSystem::CheckBuildingInstall(eBuildingType type) {
    return static_cast<int>(BuildingsOfType(type).size());
}

// Called by QuestCheck after its loop, with the level and uid from the reply. The All kind counts
// any fish that has reached level 3, while the other needs the fish's TID to match the quest's
// target.
void QuestSystem::CheckFishLevel3Up(int fishLevel, int fishUID) {
    if (fishLevel < 3) return;
    for (const auto& info : AllEntries()) {
        if (info->m_eQuestType == K::Fish_Levelup_Level3_All) {
            // The row is only tested for existence here, as this kind has no target to compare.
            if (QuestRow(info->m_nID)) ++info->m_nGetCount;
        } else if (info->m_eQuestType == K::Fish_Levelup_Level3) {
            const auto row = QuestRow(info->m_nID);
            if (!row) continue;
            Ref<NetFishData> fish;
            // The reply gives a uid but the quest names a TID, so the fish is looked up among the
            // player's own. The fish must therefore be in that list by the time the reply is
            // checked.
            for (const auto& owned : UserHouse()->user_FishDataList) {
                if (owned->fishUID == fishUID) fish = owned;
            }
            if (!fish) {
                Logger::Error("cant find fish in user_FishDataList : ID - {0}", fishUID);
            } else if (fish->TID == row->Object_Type_ID) {
                ++info->m_nGetCount;
            }
        }
    }
}

QuestInfos QuestSystem::GetCurQuestInfos(eQuestType kind) const {
    QuestInfos found;
    for (const auto& info : AllEntries()) {
        // Relies on the type that was copied from the quest table when the entry was made, so no
        // row is read here.
        if (info->m_eQuestType == kind) found.push_back(info);
    }
    return found;
}

// Applies to every quest of the kind, whatever its target. Kinds that must match an id need one of
// the methods below.
void QuestSystem::GainQuest(eQuestType kind, int amount) {
    for (const auto& info : GetCurQuestInfos(kind)) info->m_nGetCount += amount;
}

// Takes a change in an item's stock, negative when items are used up. Only the main and daily
// quests are searched, so the event pass's challenges don't count these changes.
void QuestSystem::QuestCheck_ItemAdd(int itemID, int change) {
    const auto& model = *Framework::RequireGameDatabase<UserDatabase>()->questModel;
    for (const QuestInfos* list : std::initializer_list<const QuestInfos*>{
             &model.m_cMainQuestInfo->m_lstSubQuestInfos, &model.m_cDailyQuestInfo->m_lstSubQuestInfos}) {
        for (const auto& info : *list) {
            const auto row = QuestRow(info->m_nID);
            if (!row) {
                Logger::Error("cant find data in Quest TABLE : ID - {0}", info->m_nID);
                continue;
            }
            // The item is compared before the kind is known. For kinds whose target is something
            // other than an item, an equal number does no harm, because the switch passes over
            // them.
            if (row->Object_Type_ID != itemID) continue;
            switch (info->m_eQuestType) {
                case K::Product:
                case K::Product_Once:
                case K::Get_Piece:
                case K::Get_Piece_Once:
                    info->m_nGetCount += change;
                    break;
                case K::Use_Item:
                    // Only spending counts: a change of -3 adds 3, and a gain adds nothing.
                    if (change < 0) info->m_nGetCount += std::abs(change);
                    break;
                default:
                    break;
            }
        }
    }
}

void QuestSystem::CheckUseRecipe() {
    const auto delivery = UserHouse()->user_FishDeliveryData;
    // The recipe is read from the delivery data, so that must already be filled in when this is
    // called. A recipeID of 0 counts as no recipe.
    if (!delivery || delivery->recipeID == 0) return;
    for (const auto& info : GetCurQuestInfos(K::Use_Recipe)) {
        const auto row = QuestRow(info->m_nID);
        if (row && row->Object_Type_ID == delivery->recipeID) ++info->m_nGetCount;
    }
}

void QuestSystem::CheckExpedition(int expeditionID) {
    // This comes before the zone lookup because the kind needs no target, so it counts even if the
    // table lacks the zone.
    for (const auto& info : GetCurQuestInfos(K::Expedition_All)) ++info->m_nGetCount;
    const auto zones = Framework::RequireTable<ExpeditionZoneTable>();
    const auto zone = zones->GetData(expeditionID);
    if (!zone) {
        Logger::Error("cant find data in ExpeditionZone TABLE : ID - {0}", expeditionID);
        return;
    }
    for (const auto& info : GetCurQuestInfos(K::Expedition_Target_Clear)) {
        const auto row = QuestRow(info->m_nID);
        if (row && row->Object_Type_ID == zone->tableData.ID) ++info->m_nGetCount;
    }
}

void QuestSystem::CheckExpeditionComplete(int expeditionID) {
    const auto zones = Framework::RequireTable<ExpeditionZoneTable>();
    const auto zone = zones->GetData(expeditionID);
    if (!zone) {
        Logger::Error("cant find data in ExpeditionZone TABLE : ID - {0}", expeditionID);
        return;
    }
    const auto map = UserAccount()->expeditionMapDic.Get(expeditionID);
    // Fewer than 3 stars, or no record of the expedition, counts nothing. The account's record has
    // to be updated before this call, as the stars are read from there.
    if (!map || map->QuestStar <= 2) return;
    for (const auto& info : GetCurQuestInfos(K::Expedition_Tier_Complete)) {
        const auto row = QuestRow(info->m_nID);
        // For this kind the target is the zone's grade, so any zone of that grade counts; the loop
        // below wants the expedition itself. One completed expedition can advance quests of both
        // kinds.
        if (row && row->Object_Type_ID == zone->tableData.Expedition_Zone_Grade) ++info->m_nGetCount;
    }
    for (const auto& info : GetCurQuestInfos(K::Expedition_Target_Complete)) {
        const auto row = QuestRow(info->m_nID);
        if (row && row->Object_Type_ID == expeditionID) ++info->m_nGetCount;
    }
}

void QuestSystem::QuestCheckExpeditionSellFish(int familyID) {
    for (const auto& info : GetCurQuestInfos(K::Expedition_Sell_Fish_Once)) {
        const auto row = QuestRow(info->m_nID);
        // The target is the family of the fish, so any fish sold from that family advances the
        // quest, by one for each call.
        if (row && row->Object_Type_ID == familyID) ++info->m_nGetCount;
    }
}

}  // namespace Game
