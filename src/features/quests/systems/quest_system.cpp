#include "features/quests/systems/quest_system.h"

#include <cstdlib>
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

Ref<Quest_Data> QuestRow(int questID) {
    const auto table = Framework::GetTable<Quest_Table>();
    return table ? table->GetData(questID) : nullptr;
}

Ref<Building_BaseData> BaseBuilding(int tid) {
    const auto table = Framework::GetTable<Building_Table>();
    return table ? table->GetBaseBuildingData(tid) : nullptr;
}

// The buildings of the player's map whose base data has the type, in the world or in storage.
std::vector<Ref<BuildingLevelData>> BuildingsOfType(eBuildingType type) {
    std::vector<Ref<BuildingLevelData>> found;
    const auto map = UserMap();
    if (!map) return found;
    for (const auto& [uid, building] : map->buildings_Dic) {
        const auto base = BaseBuilding(building->tid);
        if (!base) {
            Logger::Error("cant find data in Building_Table TABLE : ID - {0}", building->tid);
            continue;
        }
        if (base->buildingType == type) found.push_back(building);
    }
    return found;
}

int OwnedFishCount(int fishID) {
    int count = 0;
    for (const auto& fish : UserHouse()->user_FishDataList) count += fish->TID == fishID;
    return count;
}

// Kinds that set one rather than add.
void SetOne(QuestInfo& info) {
    info.m_nGetCount = 1;
}

}  // namespace

QuestInfos QuestSystem::AllEntries() const {
    QuestInfos entries;
    const auto db = UserDB();
    if (!db || !db->questModel) return entries;
    const auto& model = *db->questModel;
    for (const QuestInfos* list : std::initializer_list<const QuestInfos*>{
             &model.m_cMainQuestInfo->m_lstSubQuestInfos, &model.m_cDailyQuestInfo->m_lstSubQuestInfos,
             &model.dailyEventPassInfo, &model.mainEventPassInfo}) {
        entries.insert(entries.end(), list->begin(), list->end());
    }
    return entries;
}

void QuestSystem::QuestCheck(const Ref<NN::NetRecvPacket>& packet) {
    if (packet && IsLoginReply(*packet)) return;
    for (const auto& info : AllEntries()) {
        const auto row = QuestRow(info->m_nID);
        if (!row) {
            Logger::Error("cant find data in Quest TABLE : ID - {0}", info->m_nID);
            continue;
        }
        CheckHaveCount(info, row);
        if (packet) CountReply(*packet, *info, *row);
    }
    if (!packet || (!Is<QuestRewardRecvPacket>(*packet) && !Is<QuestRewardTotalRecvPacket>(*packet))) {
        if (const auto db = UserDB(); db && db->questModel) {
            if (const auto current = db->questModel->GetCurQuestInfo(Define_UI::eQuestChapterType::Main)) {
                current->CheckRewardable();
            }
        }
    }
    if (packet) {
        if (const auto levelUp = packet.As<FishLevelUpRecvPacket>()) {
            CheckFishLevel3Up(levelUp->GrowthLevel, levelUp->FishUID);
        }
    }
}

void QuestSystem::CountReply(const NN::NetRecvPacket& packet, QuestInfo& info, const Quest_Data& row) const {
    const K kind = info.m_eQuestType;
    const int target = row.Object_Type_ID;
    const auto add = [&](bool when = true) {
        if (when) ++info.m_nGetCount;
    };

    if (const auto* opened = dynamic_cast<const FishOpenDeliveryRecvPacket*>(&packet)) {
        const bool same = opened->addedFish.fishid() == target;
        if (kind == K::Summon || kind == K::Summon_Once || kind == K::Summon_Calling ||
            kind == K::Summon_Calling_Once) {
            add(same);
        } else if (kind == K::Summon_All || kind == K::Summon_Calling_All) {
            add();
        }
    } else if (Is<FishLevelUpRecvPacket>(packet)) {
        add(kind == K::Fish_Levelup);
    } else if (Is<FishGrowthTouchRecvPacket>(packet)) {
        add(kind == K::Product_Fish_Exp);
    } else if (Is<RequestLandmarkCoralRecvPacket>(packet)) {
        add(kind == K::Local_CoralTree);
    } else if (Is<LandmarkRewardIceCrystalRecvPacket>(packet)) {
        add(kind == K::Local_Icecrystal);
    } else if (Is<RequestLandmarkLightHouseRecvPacket>(packet)) {
        add(kind == K::Local_Lighthouse);
    } else if (Is<AttendanceUpdateContinueRecvPacket>(packet) || Is<AttendanceRewardYesterdayRecvPacket>(packet) ||
               Is<ExpeditionSubTimeRecvPacket>(packet) || Is<FishDeliverySubTimeRecvPacket>(packet) ||
               Is<ReqProductionFarmlandSubTimeRecvPacket>(packet)) {
        add(kind == K::Watch_AD);
    } else if (Is<QuestSharePictureRecvPacket>(packet)) {
        add(kind == K::Share_Picture);
    } else if (const auto* clam = dynamic_cast<const LandmarkGiantCalmRecvPacket*>(&packet)) {
        if (kind == K::Local_Giantclam && clam->netResponse) info.m_nGetCount += clam->netResponse->viewitems_size();
    } else if (Is<VisitFriendRecvPacket>(packet)) {
        add(kind == K::Visit_Friend_Nerova);
    } else if (const auto* skin = dynamic_cast<const BuildingSetSkinRecvPacket*>(&packet)) {
        if (kind != K::Build_Skin_Theme) return;
        const auto skins = Framework::GetTable<Building_Skin_Table>();
        const auto skinRow = skins ? skins->GetData(skin->skinID) : nullptr;
        if (!skinRow) {
            Logger::Error("cant find data in Building_Skin_Table TABLE : ID - {0}", skin->skinID);
        } else if (skinRow->Skin_Theme_ID == target) {
            SetOne(info);
        }
    } else if (const auto* picture = dynamic_cast<const QuestTakePictureRecvPacket*>(&packet)) {
        if (kind == K::Take_Picture_Fish) add(picture->m_nFishID == target);
        if (kind == K::Take_Picture) add();
    } else if (const auto* upgrade = dynamic_cast<const BuildingUpgradeRecvPacket*>(&packet)) {
        const auto map = UserMap();
        if (!map) return;
        if (kind == K::Stone_Upgrade_Once || kind == K::Factory_Upgrade_Once) {
            for (const auto& building : map->GetBuildingListbyTID(target)) {
                if (building->uid == upgrade->Building_uid) {
                    SetOne(info);
                    break;
                }
            }
        } else if (kind == K::Coralgroup_Upgrade_Once || kind == K::Coralgroup_Upgrade_All) {
            const auto building = map->buildings_Dic.Get(upgrade->Building_uid);
            if (!building) return;
            const auto base = BaseBuilding(building->tid);
            if (!base) {
                Logger::Error("cant find data in Building_Table TABLE : ID - {0}", building->tid);
            } else if (base->buildingType == eBuildingType::Nature) {
                add();
            }
        }
    } else if (const auto* created = dynamic_cast<const BuildingCreateRecvpacket*>(&packet)) {
        if (created->buildingTID != target) return;
        if (kind == K::Build) add();
        if (kind == K::Build_Once || kind == K::Build_Open) SetOne(info);
    } else if (Is<CleanAreaRewardRecvPacket>(packet) || Is<CleanRandomRewardRecvPacket>(packet)) {
        if (kind == K::Clean_Pollutant_All) add();
        if (kind != K::Clean_Pollutant) return;
        Handle<PollutionEntity> entity;
        if (const auto* area = dynamic_cast<const CleanAreaRewardRecvPacket*>(&packet)) entity = area->pollutionEntity;
        if (const auto* random = dynamic_cast<const CleanRandomRewardRecvPacket*>(&packet)) {
            entity = random->pollutionEntity;
        }
        const auto model = entity ? entity->pollutionModel() : nullptr;
        add(model && model->pollutionData && model->pollutionData->tableData.ID == target);
    } else if (Is<CleanFixRewardRecvPacket>(packet)) {
        add(kind == K::Open_GiftBox || kind == K::Watch_AD);
    } else if (const auto* etc = dynamic_cast<const EtcBuyRecvPacket*>(&packet)) {
        if (kind == K::Gacha_Box) add(etc->shopID == target);
        if (kind == K::Gacha_Box_All) add();
    } else if (const auto* etcAD = dynamic_cast<const EtcADBuyRecvPacket*>(&packet)) {
        if (kind == K::Gacha_Box) add(etcAD->shopID == target);
        if (kind == K::Gacha_Box_All) add();
    } else if (Is<FriendCleanRecvPacket>(packet)) {
        add(kind == K::Clean_Friend_Pollutant_All);
    } else if (const auto* crops = dynamic_cast<const ReqAcquireFarmlandProductionRecvPacket*>(&packet)) {
        add(kind == (crops->isCoral ? K::Use_Coral_Factory_All : K::Use_Seaweed_Factory_All));
    } else if (const auto* total = dynamic_cast<const QuestRewardTotalRecvPacket*>(&packet)) {
        add(kind == K::Complete_Daily_Quest && total->Type == CommonLib::Protocol::QUEST_DAILY);
    }
}

void QuestSystem::CheckHaveCount(const Ref<QuestInfo>& info, const Ref<Quest_Data>& row) const {
    const auto db = UserDB();
    if (!db || !info || !row) return;
    const auto& account = *db->account;
    const auto& house = *db->userHouseModel;
    const int target = row->Object_Type_ID;
    int& count = info->m_nGetCount;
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
                full += base && building->level >= base->Max_Level;
            }
            count = full;
            break;
        }
        case K::Factory_Level_Check:
            for (const auto& building : BuildingsOfType(eBuildingType::Farmland)) {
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
            const auto fishTable = Framework::GetTable<FishTable>();
            int tier = 0;
            for (const auto& fish : house.user_FishDataList) {
                const auto fishRow = fishTable ? fishTable->GetData(fish->TID) : nullptr;
                if (!fishRow) {
                    Logger::Error("cant find data in Fish TABLE : ID - {0}", fish->TID);
                    continue;
                }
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
            for (const auto& [id, map] : account.expeditionMapDic) done += map->QuestStar > 2;
            count = done;
            break;
        }
        case K::Local_Expand:
            if (account.openArea >= target) count = 1;
            break;
        case K::Friend_Check:
            count = db->communityDataModel ? static_cast<int>(db->communityDataModel->FriendList.size()) : 0;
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

int QuestSystem::CheckBuildingInstall(eBuildingType type) {
    return static_cast<int>(BuildingsOfType(type).size());
}

void QuestSystem::CheckFishLevel3Up(int fishLevel, int fishUID) {
    if (fishLevel < 3) return;
    for (const auto& info : AllEntries()) {
        if (info->m_eQuestType == K::Fish_Levelup_Level3_All) {
            if (QuestRow(info->m_nID)) ++info->m_nGetCount;
        } else if (info->m_eQuestType == K::Fish_Levelup_Level3) {
            const auto row = QuestRow(info->m_nID);
            if (!row) continue;
            Ref<NetFishData> fish;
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
        if (info->m_eQuestType == kind) found.push_back(info);
    }
    return found;
}

void QuestSystem::GainQuest(eQuestType kind, int amount) {
    for (const auto& info : GetCurQuestInfos(kind)) info->m_nGetCount += amount;
}

void QuestSystem::QuestCheck_ItemAdd(int itemID, int change) {
    const auto db = UserDB();
    if (!db || !db->questModel) return;
    const auto& model = *db->questModel;
    for (const QuestInfos* list : std::initializer_list<const QuestInfos*>{
             &model.m_cMainQuestInfo->m_lstSubQuestInfos, &model.m_cDailyQuestInfo->m_lstSubQuestInfos}) {
        for (const auto& info : *list) {
            const auto row = QuestRow(info->m_nID);
            if (!row) {
                Logger::Error("cant find data in Quest TABLE : ID - {0}", info->m_nID);
                continue;
            }
            if (row->Object_Type_ID != itemID) continue;
            switch (info->m_eQuestType) {
                case K::Product:
                case K::Product_Once:
                case K::Get_Piece:
                case K::Get_Piece_Once:
                    info->m_nGetCount += change;
                    break;
                case K::Use_Item:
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
    if (!delivery || delivery->recipeID == 0) return;
    for (const auto& info : GetCurQuestInfos(K::Use_Recipe)) {
        const auto row = QuestRow(info->m_nID);
        if (row && row->Object_Type_ID == delivery->recipeID) ++info->m_nGetCount;
    }
}

void QuestSystem::CheckExpedition(int expeditionID) {
    for (const auto& info : GetCurQuestInfos(K::Expedition_All)) ++info->m_nGetCount;
    const auto zones = Framework::GetTable<ExpeditionZoneTable>();
    const auto zone = zones ? zones->GetData(expeditionID) : nullptr;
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
    const auto zones = Framework::GetTable<ExpeditionZoneTable>();
    const auto zone = zones ? zones->GetData(expeditionID) : nullptr;
    if (!zone) {
        Logger::Error("cant find data in ExpeditionZone TABLE : ID - {0}", expeditionID);
        return;
    }
    const auto map = UserAccount()->expeditionMapDic.Get(expeditionID);
    if (!map || map->QuestStar <= 2) return;
    for (const auto& info : GetCurQuestInfos(K::Expedition_Tier_Complete)) {
        const auto row = QuestRow(info->m_nID);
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
        if (row && row->Object_Type_ID == familyID) ++info->m_nGetCount;
    }
}

}  // namespace Game
