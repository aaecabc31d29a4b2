// The hint over a nature building that it can be upgraded, kept up to date as the player's money changes.
#pragma once

#include "features/production/entities/hud/structure_hud_parts.h"
#include "ui/bus/ui_event_payloads.h"

namespace Game {

struct NatureBuilding_Data;

class NatureHudPart : public StructureHudPart {
public:
    static constexpr int kUpgradeHintIcon = 2014;
    static constexpr int kHudSound = 10001;

    void Initialize() override;
    void OpenUpgradeHud();
    // 0 asks every nature building, except the one under the camera.
    void OnUpgradeHud(int uid);
    bool CheckUpgradeCondition() const;
    void OnTarget(const Ref<UIEventPayloads::Event_CamEventData>& data);

    bool isTarget = false;
    Ref<BuildingModel> buildingModel;
    Ref<NatureBuilding_Data> natureData;
    Ref<Building_Price_Table> buildingPriceTable;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
};

}  // namespace Game
