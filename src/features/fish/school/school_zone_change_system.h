// Keeps, for every species on the field, which of its zones are open and which one it swims in now. After a number of
// waypoint arrivals in that zone the species draws again, and when the draw differs all its fish move together.
#pragma once

#include <functional>
#include <vector>

#include "framework/core/map_container.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class GameEntitySystem;
class NRVW_SchoolChild;
class NRVW_SchoolZone;
struct Fish_Data;

class SchoolZoneChangeSystem : public GameSystemMonoBase {
public:
    class FishSchoolZoneInfo : public Object {
    public:
        void SetTableData(const Ref<Fish_Data>& data);
        // Recomputed only when the opened area has changed since the last time.
        void CalcOpenAvailableIndexList();
        void RandomZoneIndex();
        Handle<NRVW_SchoolZone> GetCurrentZone();
        void AddChildList(const Handle<NRVW_SchoolChild>& child);
        void RemoveChildList(const Handle<NRVW_SchoolChild>& child);
        void OnWaypointArrived(const Handle<NRVW_SchoolChild>& child);
        void IncreaseCheckCount();
        bool IsChangeSchoolZone() const { return currentCheckCount >= maxCheckCount; }
        // The home zone while no zone is open.
        int currentZoneTableID() const;

        Handle<GameEntitySystem> currentEntitySystem;
        // The friend's field replaces the player's opened area by the friend's.
        std::function<int()> openAreaOfField;
        Ref<Fish_Data> tableData;
        std::vector<int> openAvailableIndexList;
        int openArea = -1;
        int currentCheckCount = 0;
        int maxCheckCount = 0;
        int currentIndex = -1;
        int prevIndex = -1;
        int impossibleIndex = 0;
        Handle<NRVW_SchoolZone> currentZone;
        int currentZoneindex = -1;
        std::vector<Handle<NRVW_SchoolChild>> childList;
    };

    void Initialize() override;

    void AddSchoolZone(int fishID);
    void AddFishInfo(const Handle<NRVW_SchoolChild>& child);
    void AddFish(const Handle<NRVW_SchoolChild>& child);
    void RemoveFish(const Handle<NRVW_SchoolChild>& child);
    // Refreshes the species' record first, which draws its zone again.
    Handle<NRVW_SchoolZone> GetSchoolZone(const Handle<NRVW_SchoolChild>& child);
    Handle<NRVW_SchoolZone> GetSchoolZone(int fishID);
    int GetSchoolZoneTableID(const Handle<NRVW_SchoolChild>& child);
    // -1 for a species without a record.
    int GetSchoolZoneTableID(int fishID) const;

    const Handle<GameEntitySystem>& GetCurrentEntitySystem() const { return currentEntitySystem; }
    void SetCurrentEntitySystem(const Handle<GameEntitySystem>& system) { currentEntitySystem = system; }

    MapContainer<int, Ref<FishSchoolZoneInfo>> fishIndexInfoTable;

protected:
    // The opened-area level of the field shown: the player's own here.
    virtual int OpenAreaOfField() const;

    Handle<GameEntitySystem> currentEntitySystem;

private:
    Ref<FishSchoolZoneInfo> MakeInfo(int fishID);
};

}  // namespace Game
