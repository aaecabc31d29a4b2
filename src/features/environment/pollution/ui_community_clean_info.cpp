/*
 * Shows the clean helps that the player has left, as a count, a gauge and a countdown, together
 * with the clean points. The values come from PollutionSystem, whose own getters give 0 until its
 * clean information exists. OnEnable reads the two limits and draws once; after that Update
 * redraws the lot with each call, so no event is needed when a count changes.
 */
#include "features/environment/pollution/ui_community_clean_info.h"

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/pollution/pollution_system.h"
#include "field/entities/models/environment_model.h"
#include "framework/util/date_time_util.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {

NEROVA_DESCRIBE(UICommunityCleanInfo, FIELDS(cleanPoint, CleanHelpCount, CleanHelpChargeTimer, CleanHelpCountGauage));
NEROVA_COMPONENT(UICommunityCleanInfo);

void UICommunityCleanInfo::OnEnable() {
    // INT_MIN marks a limit as not read yet, so showing the panel again keeps the first value.
    if (CleanHelpCountMax == INT_MIN) CleanHelpCountMax = GameConstant(eConstantType::Purification_Charge_Max);
    if (CleanHelpChargingPerSecond == INT_MIN) {
        CleanHelpChargingPerSecond = GameConstant(eConstantType::Purification_Charge_Time);
    }
    if (!pollutionSystem) pollutionSystem = PollutionSystem::Get();
    if (!userAccountSystem) userAccountSystem = UserAccountSys();
    UpdateUI();
}

void UICommunityCleanInfo::UpdateUI() {
    if (!pollutionSystem) return;
    const int count = pollutionSystem->CleanHelpCount();
    if (CleanHelpCount) CleanHelpCount->SetText(LocalString::Get("UiCommonADCount02", count, CleanHelpCountMax));
    if (CleanHelpCountGauage) {
        // The cast keeps the fraction: 3 of 5 fills 0.6, where whole numbers would give 0. A
        // maximum of zero or less gives an empty gauge instead of a division by zero.
        const float fill = CleanHelpCountMax > 0 ? static_cast<float>(count) / CleanHelpCountMax : 0;
        // A count above the maximum, such as 7 of 5, would give 1.4 and is held at a full gauge.
        CleanHelpCountGauage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
    if (cleanPoint) {
        cleanPoint->SetText(
            LocalString::Get("UIPopupCommunityPurificationPointDesc", pollutionSystem->CleanHelpPoint()));
    }
}

void UICommunityCleanInfo::Update() {
    // OnEnable may have run before the system could be found, so the search is repeated here until
    // it succeeds.
    if (!pollutionSystem) pollutionSystem = PollutionSystem::Get();
    if (!pollutionSystem) return;
    // Widening to 64 bits before multiplying keeps the tick product from overflowing an int. With
    // a charge time of 600 seconds and a last update 200 seconds ago, 400 seconds remain.
    const int64_t next =
        pollutionSystem->CleanHelpCountLastUpdateTick() + int64_t{CleanHelpChargingPerSecond} * kTicksPerSecond;
    const double remaining = static_cast<double>(next - ServerNow()) / kTicksPerSecond;
    if (CleanHelpChargeTimer) {
        // At the maximum nothing is charging, so the timer is blanked instead of counting on.
        const bool charging = pollutionSystem->CleanHelpCount() < CleanHelpCountMax;
        CleanHelpChargeTimer->SetText(charging ? LocalString::Get("UIPopupCommunityAddTimeDesc",
                                                                  DateTimeUtil::ConvertSecToRemainingTime(remaining))
                                               : "");
    }
    UpdateUI();
}

}  // namespace Game
