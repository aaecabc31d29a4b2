/*
 * Keeps the zone records and picks the zone an expedition of a given grade should go to. Build
 * copies the rows and has each record fill its reward lists; the lookups then walk those records.
 * Since a zone works out its status when asked, the choice follows the player's state at the
 * moment of the call.
 */
#include "features/environment/tables/expedition_zone_tables.h"

#include <algorithm>

#include "data/tables/table_building.h"

namespace Game {
namespace {

using namespace SQLite::Data;

void DropZones(std::vector<Ref<ExpeditionZoneData>>& zones, eExpeditionZoneStatus status) {
    std::erase_if(zones, [&](const auto& zone) { return zone->GetStatus() == status; });
}

}  // namespace

void ExpeditionZoneTable::Build() {
    const auto items = DataManager::GetExpedition_Reward_Items();
    const auto maps = DataManager::GetExpedition_Reward_Maps();
    const auto recipes = DataManager::GetExpedition_Reward_Recipes();
    dataContainer =
        BuildRecords(DataManager::GetExpedition_Zones(), &Expedition_Zone::ID, [&](const Expedition_Zone& row) {
            // The braces fill tableData only because it is the struct's first data member, so no
            // field may be put before it.
            ExpeditionZoneData data{row};
            data.InitTable(items, maps, recipes);
            return data;
        });
}

int ExpeditionZoneTable::GetZoneIDbySkinTheme(int themeID) const {
    for (const auto& [id, zone] : dataContainer) {
        if (zone->tableData.Reward_Unlocked_Skin_Theme_ID == themeID) return id;
    }
    return 0;
}

std::vector<Ref<ExpeditionZoneData>> ExpeditionZoneTable::GetZoneDataByGrade(int grade) const {
    return AllRecords(dataContainer, [&](const auto& zone) { return zone.tableData.Expedition_Zone_Grade == grade; });
}

int ExpeditionZoneTable::FindSuitableExpedition(int grade) const {
    auto zones = GetZoneDataByGrade(grade);
    DropZones(zones, eExpeditionZoneStatus::Lock);
    DropZones(zones, eExpeditionZoneStatus::HalfLock);
    if (zones.empty()) return kNoOpenZone;
    DropZones(zones, eExpeditionZoneStatus::Reward);
    if (zones.empty()) return kOnlyRewardsWaiting;
    DropZones(zones, eExpeditionZoneStatus::Tour);
    if (zones.empty()) return kNoFreeZone;

    std::ranges::sort(zones, {}, [](const auto& zone) { return zone->tableData.ID; });
    // The first pass tries every zone without the map-wide ticket. If zone 3 needs that ticket and
    // zone 5 has its own, zone 5 is returned despite its higher id.
    for (const bool withMapWideTicket : {false, true}) {
        for (const auto& zone : zones) {
            if (zone->IsEnoughTicket(withMapWideTicket)) return zone->tableData.ID;
        }
    }
    return kNotEnoughTickets;
}

}  // namespace Game
