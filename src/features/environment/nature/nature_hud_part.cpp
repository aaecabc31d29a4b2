/*
 * Raises an icon over a nature building while its model says the upgrade condition is met, and
 * sets the HUD type to None when it is not. Initialize takes the model, its current row and the
 * price table, then draws the first state. Later, upgrade events on the UI bus fetch the row again
 * and redraw. Camera events set isTarget, which decides whether a broadcast is obeyed.
 */
#include "features/environment/nature/nature_hud_part.h"

#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_price_table.h"
#include "field/entities/hud/hud_pgui.h"
#include "framework/core/framework.h"
#include "ui/bus/ui_event.h"

namespace Game {

void NatureHudPart::Initialize() {
    StructureHudPart::Initialize();
    buildingModel = owner->GetModel<BuildingModel>();
    natureData = buildingModel ? buildingModel->buildingData.As<NatureBuilding_Data>() : nullptr;
    buildingPriceTable = Framework::GetTable<Building_Price_Table>();
    isTarget = false;
    // Must come last, since it reads the row and price table taken above.
    OpenUpgradeHud();
}

void NatureHudPart::_OnAddEventListener() {
    StructureHudPart::_OnAddEventListener();
    if (const auto events = UIEvents()) {
        events->Event_UpgradeHud.Add(this, &NatureHudPart::OnUpgradeHud);
        events->Event_FollowCamEvent.Add(this, &NatureHudPart::OnTarget);
    }
}

void NatureHudPart::_OnRemoveEventListener() {
    if (const auto events = UIEvents()) {
        events->Event_UpgradeHud.Remove(this, &NatureHudPart::OnUpgradeHud);
        events->Event_FollowCamEvent.Remove(this, &NatureHudPart::OnTarget);
    }
    StructureHudPart::_OnRemoveEventListener();
}

void NatureHudPart::OpenUpgradeHud() {
    if (!natureData || natureData->building_level == 0) return;
    if (!buildingPriceTable || !buildingPriceTable->GetData(natureData->GetNextPriceID())) return;
    EnsureHud(0);
    Set_Structure_HUD_Type(CheckUpgradeCondition() ? Define_UI::eHudType::BigIcon : Define_UI::eHudType::None, 0,
                           kHudSound);
    if (CheckUpgradeCondition() && hud) hud->SetEventIconImage(kUpgradeHintIcon);
}

void NatureHudPart::OnUpgradeHud(int uid) {
    // With uid 0 the building under the camera returns here and the others go on. Any other uid
    // must match: owner 7 ignores 8, but obeys 7 even while it is the target.
    if (uid == 0 ? isTarget : uid != static_cast<int>(owner->uid())) return;
    // The row kept since the last call may carry an old level and price ID, so it is taken from
    // the model again.
    natureData = buildingModel ? buildingModel->buildingData.As<NatureBuilding_Data>() : nullptr;
    OpenUpgradeHud();
}

bool NatureHudPart::CheckUpgradeCondition() const {
    return buildingModel && buildingModel->CheckUpgradeCondition();
}

void NatureHudPart::OnTarget(const Ref<UIEventPayloads::Event_CamEventData>& data) {
    if (!data || !data->target) {
        isTarget = false;
    } else if (data->uID == static_cast<int>(owner->uid())) {
        isTarget = true;
    }
}

}  // namespace Game
