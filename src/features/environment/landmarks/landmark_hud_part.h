// The widgets over a landmark: the activation point while it stands in the next area to open, the ready notice once
// its cool time is over, and the gauge timer while it runs. Rebuilt on every state change, area opening and window
// close.
#pragma once

#include "features/production/entities/hud/structure_hud_parts.h"

namespace Game {

class GameRule_ConstantTable;
class World_Area_Table;

class LandmarkHudPart : public StructureHudPart {
public:
    void Initialize() override;
    void InitializeRecycle() override;
    void PostInitialize() override;
    void SetHudData() override;
    void ShowHud() { SetHudData(); }
    void FreeOnlyTimerPart() { _FreeHud(1); }
    // The world position of the main widget's image, which it takes first when there is none.
    Vector3 GetScreenPos();
    void UpdateIceLandmarkHud();
    void SetHudDataFromBehivior(bool onlyHudOpen);

    Ref<World_Area_Table> world_area_table;
    Ref<GameRule_ConstantTable> constantTable;
    bool isInit = false;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void EndTimeEvent() override;

private:
    // The area of the landmark's node, or 0 without one.
    int AreaOf() const;
    void ShowReady(const std::string& textKey, int iconID);
    void ShowGauge(int64_t endTick);
    void ShowIceCrystal();
    void OpenAreaEvent(const Ref<EventData>& event);
    void ExpendHudOn(int uid);
    void OnUIEvent(const Ref<EventData>& event);
};

}  // namespace Game
