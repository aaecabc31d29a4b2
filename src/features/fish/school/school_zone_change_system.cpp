/*
 * Decides for each fish id which school zone its fish swim in, and moves them to another after
 * enough arrivals. A record per id, made on first use, keeps the zones that the account's open
 * area admits, the index drawn among them and the member fish. A member's arrival callback leads
 * back to its record, which counts arrivals in the current zone. When the count is full it draws
 * again and, if the index differs, calls ChangeZone on its members.
 */
#include "features/fish/school/school_zone_change_system.h"

#include "data/player/account_model.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "features/fish/school/school_controller.h"
#include "features/fish/school/school_zone.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/tables/school_tables.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "platform/core/random.h"

namespace Game {

namespace {

// Gives null when the entity system, the zone's entity or its controller component is absent;
// GetCurrentZone then has no zone to offer.
Handle<NRVW_SchoolController> FindController(const Handle<GameEntitySystem>& entities, int zoneID) {
    if (!entities) return nullptr;
    const Handle<FishSchoolZoneEntity> zone = entities->FindSchoolEntity(zoneID);
    return zone ? zone->GetNode()->GetComponent<NRVW_SchoolController>() : nullptr;
}

}  // namespace

void SchoolZoneChangeSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    fishIndexInfoTable.Clear();
    currentEntitySystem = Framework::GetGameSystem<GameEntitySystem>();
}

int SchoolZoneChangeSystem::OpenAreaOfField() const {
    const Ref<AccountModel> account = UserAccount();
    return account ? account->openArea : 0;
}

Ref<SchoolZoneChangeSystem::FishSchoolZoneInfo> SchoolZoneChangeSystem::MakeInfo(int fishID) {
    const Ref<FishSchoolZoneInfo> info = MakeRef<FishSchoolZoneInfo>();
    info->currentEntitySystem = currentEntitySystem;
    // Must be set before SetTableData, which asks for the level at once and would take it as 0
    // otherwise.
    info->openAreaOfField = [this] { return OpenAreaOfField(); };
    info->SetTableData(Framework::GetTable<FishTable>()->GetData(fishID));
    fishIndexInfoTable.Add(fishID, info);
    return info;
}

void SchoolZoneChangeSystem::AddSchoolZone(int fishID) {
    if (const Ref<FishSchoolZoneInfo> info = fishIndexInfoTable.Get(fishID)) {
        // This also draws a new zone index and zeroes the arrival count, so a repeated call can
        // change the zone of the whole group.
        info->SetTableData(Framework::GetTable<FishTable>()->GetData(fishID));
        return;
    }
    MakeInfo(fishID);
}

void SchoolZoneChangeSystem::AddFishInfo(const Handle<NRVW_SchoolChild>& child) {
    AddSchoolZone(child->FishTableID);
}

void SchoolZoneChangeSystem::AddFish(const Handle<NRVW_SchoolChild>& child) {
    Ref<FishSchoolZoneInfo> info = fishIndexInfoTable.Get(child->FishTableID);
    if (!info) info = MakeInfo(child->FishTableID);
    info->AddChildList(child);
}

void SchoolZoneChangeSystem::RemoveFish(const Handle<NRVW_SchoolChild>& child) {
    if (const Ref<FishSchoolZoneInfo> info = fishIndexInfoTable.Get(child->FishTableID)) info->RemoveChildList(child);
}

// Makes or refreshes the record first, which draws the index anew, so two calls in a row may
// return different zones. The overload by id only looks the record up.
Handle<NRVW_SchoolZone> SchoolZoneChangeSystem::GetSchoolZone(const Handle<NRVW_SchoolChild>& child) {
    AddFishInfo(child);
    return GetSchoolZone(child->FishTableID);
}

Handle<NRVW_SchoolZone> SchoolZoneChangeSystem::GetSchoolZone(int fishID) {
    const Ref<FishSchoolZoneInfo> info = fishIndexInfoTable.Get(fishID);
    return info ? info->GetCurrentZone() : nullptr;
}

int SchoolZoneChangeSystem::GetSchoolZoneTableID(const Handle<NRVW_SchoolChild>& child) {
    Ref<FishSchoolZoneInfo> info = fishIndexInfoTable.Get(child->FishTableID);
    if (!info) info = MakeInfo(child->FishTableID);
    return info->currentZoneTableID();
}

int SchoolZoneChangeSystem::GetSchoolZoneTableID(int fishID) const {
    const Ref<FishSchoolZoneInfo> info = fishIndexInfoTable.Get(fishID);
    // An id without a record gives -1, while the overload for a fish makes the record instead.
    return info ? info->currentZoneTableID() : -1;
}

void SchoolZoneChangeSystem::FishSchoolZoneInfo::SetTableData(const Ref<Fish_Data>& data) {
    tableData = data;
    if (!tableData) return;
    // The first listed zone serves as the fallback while none is open, and 0 when the list is
    // empty.
    impossibleIndex = tableData->FishSchoolBox_ID.empty() ? 0 : tableData->FishSchoolBox_ID.front();
    CalcOpenAvailableIndexList();
    RandomZoneIndex();
    maxCheckCount = tableData->Waypoint_Arrived_Count;
}

void SchoolZoneChangeSystem::FishSchoolZoneInfo::CalcOpenAvailableIndexList() {
    const int level = openAreaOfField ? openAreaOfField() : 0;
    if (level == openArea) return;
    openArea = level;
    openAvailableIndexList.clear();
    const Ref<SchoolZoneTable> zones = Framework::GetTable<SchoolZoneTable>();
    for (const int zoneID : tableData->FishSchoolBox_ID) {
        const Ref<SchoolZoneData> zone = zones->GetData(zoneID);
        // The walk ends at the first zone that is still closed: at level 2, required areas of 1,
        // 2, 3 and 1 leave just the first two zones. The open list is thus always a leading part
        // of FishSchoolBox_ID, which GetCurrentZone relies on. A zone without a row counts as
        // open.
        if (zone && zone->Condition_World_Area > level) break;
        openAvailableIndexList.push_back(zoneID);
    }
}

void SchoolZoneChangeSystem::FishSchoolZoneInfo::RandomZoneIndex() {
    // Kept so that IncreaseCheckCount can tell whether the draw, which may repeat an index, really
    // changed it.
    prevIndex = currentIndex;
    currentIndex = openAvailableIndexList.empty() ? 0 : Random::Range(0, std::ssize(openAvailableIndexList));
    currentCheckCount = 0;
}

int SchoolZoneChangeSystem::FishSchoolZoneInfo::currentZoneTableID() const {
    if (openAvailableIndexList.empty()) return impossibleIndex;
    return openAvailableIndexList.at(currentIndex);
}

Handle<NRVW_SchoolZone> SchoolZoneChangeSystem::FishSchoolZoneInfo::GetCurrentZone() {
    const int zoneID = currentZoneTableID();
    // The cached zone holds as long as its controller still has the drawn id. This spares the
    // lookups and also the SetOwner call below, which would move the school's buffer each time.
    if (currentZone && currentZone->owner() && currentZone->owner()->ZoneTableID == zoneID) return currentZone;
    const Handle<NRVW_SchoolController> controller = FindController(currentEntitySystem, zoneID);
    if (!controller || !tableData) return nullptr;
    const Handle<NRVW_SchoolZone> zone = controller->AddSchoolZone(tableData->FishSchoolGroup_ID);
    zone->SetOwner(controller);
    // Positions in the open list match those in FishSchoolBox_ID, so the same index picks the
    // zone's entry in Schooling_Info_ID. If that list is too short, the zone keeps the row it has.
    const int rowIndex = std::max(currentIndex, 0);
    if (rowIndex < std::ssize(tableData->Schooling_Info_ID)) {
        zone->SetSchoolData(Framework::GetTable<SchoolDataTable>()->GetData(tableData->Schooling_Info_ID.at(rowIndex)));
    }
    currentZone = zone;
    return zone;
}

void SchoolZoneChangeSystem::FishSchoolZoneInfo::AddChildList(const Handle<NRVW_SchoolChild>& child) {
    // A fish already listed keeps its callback, and a zone change reaches it once.
    if (std::ranges::find(childList, child) != childList.end()) return;
    childList.push_back(child);
    child->SetWaypointArrivedCallback({this, &FishSchoolZoneInfo::OnWaypointArrived});
}

void SchoolZoneChangeSystem::FishSchoolZoneInfo::RemoveChildList(const Handle<NRVW_SchoolChild>& child) {
    std::erase(childList, child);
}

void SchoolZoneChangeSystem::FishSchoolZoneInfo::OnWaypointArrived(const Handle<NRVW_SchoolChild>& child) {
    // Arrivals of fish that still swim in another zone do not count toward leaving this one.
    if (child->CurrentZone() == GetCurrentZone()) IncreaseCheckCount();
}

void SchoolZoneChangeSystem::FishSchoolZoneInfo::IncreaseCheckCount() {
    // With a maximum of 3, two arrivals return here and the third draws a zone. A maximum of 0 or
    // 1 draws at each arrival.
    if (++currentCheckCount < maxCheckCount) return;
    CalcOpenAvailableIndexList();
    RandomZoneIndex();
    // The draw has already zeroed the count, so a repeated index simply starts another round in
    // the same zone.
    if (currentIndex == prevIndex) return;
    const Handle<NRVW_SchoolZone> zone = GetCurrentZone();
    if (!zone) return;
    for (const Handle<NRVW_SchoolChild>& child : std::vector(childList)) {
        // A fish on its way to a point of its own (sent on a voyage) stays on course: a waypoint of the new zone would
        // take the place of that point, and reaching it would count as arriving there.
        if (child && !child->isCustomWaypoint) child->ChangeZone(zone);
    }
}

}  // namespace Game
