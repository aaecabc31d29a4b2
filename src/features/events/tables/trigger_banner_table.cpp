/*
 * Ties limited-time shop offers to milestones, each a condition type with a value. When a
 * milestone is reached, its offer is looked up, its end is written to the preferences, the account
 * system is called on to set its banner data, and the main page's icon is updated. Whether an
 * offer is active is judged from the account's data, not from the preferences directly.
 */
#include "features/events/tables/trigger_banner_table.h"

#include <optional>
#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"

#include "data/player/account_model.h"
#include "data/rows/event_rows.h"
#include "data/tables/table_building.h"
#include "features/shop/tables/shop_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/device/preferences.h"

namespace Game {
namespace {

using namespace SQLite::Data;

TriggerBannerData MakeTriggerBannerData(const Limit_Banner& row) {
    TriggerBannerData data;
    data.ID = row.ID;
    data.ProductID = row.Product_ID;
    data.eShowConditionType = row.eShowConditionType;
    data.ShowConditionParam = row.Show_Condition_Parameter;
    data.MaintenanceTime = row.Maintenance_Time;
    return data;
}

// The end of the offer on record, if that is the offer of this milestone.
std::optional<int64_t> RecordedEnd(eShowConditionType type, int value) {
    const auto recorded = UserAccount()->currTriggerBannerData;
    if (!recorded || recorded->triggerConditionType != type || recorded->triggerValue != value) return std::nullopt;
    return recorded->triggerBannerTick;
}

// The player's id is part of each key, so accounts on one device keep separate offers. There is
// one set of keys per player, so a new milestone replaces the offer recorded before.
void Record(const TriggerBannerData& offer) {
    const std::string player = std::to_string(SocialHandler::CurrentGameUID());
    // MaintenanceTime counts minutes: 90 puts the end 90 * kTicksPerMinute ticks after now on the
    // server's clock.
    const int64_t end = ServerNow() + offer.MaintenanceTime * kTicksPerMinute;
    Preferences::SetInt("ActiveTriggerType" + player, ToInt(offer.eShowConditionType));
    Preferences::SetInt("ActiveTriggerValue" + player, offer.ShowConditionParam);
    // Kept as text because a tick count is too large for a 32-bit integer.
    Preferences::SetString("ActiveTriggerEndTime" + player, std::to_string(end));
}

}  // namespace

void TriggerBannerTable::Build() {
    dataContainer = BuildRecords(DataManager::GetLimit_Banners(), &Limit_Banner::ID, MakeTriggerBannerData);
}

Ref<TriggerBannerData> TriggerBannerTable::GetBannerTriggerType(eShowConditionType type, int value) const {
    return FirstRecord(dataContainer, [&](const auto& offer) {
        return offer.eShowConditionType == type && offer.ShowConditionParam == value;
    });
}

bool TriggerBannerTable::IsTriggerBannerActive(eShowConditionType type, int value) const {
    const auto end = RecordedEnd(type, value);
    return end && ServerNow() < *end;
}

void TriggerBannerTable::SetTriggerBannerIcon(eShowConditionType type, int value) const {
    const auto offer = GetBannerTriggerType(type, value);
    if (!offer) return;
    // A milestone already on record keeps its end, even one that has passed, so reaching it again
    // neither extends nor restarts the offer.
    if (!RecordedEnd(type, value)) Record(*offer);
    // Has to come before the icon is updated, since IsTriggerBannerActive reads the account's data
    // and Record writes only the preferences.
    if (const auto accounts = UserAccountSys()) accounts->SetActiveTriggerBannerData();
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        const auto shop = Framework::RequireTable<Shop_Table>();
        const auto package = shop->GetShopPackageData(offer->ProductID);
        page->SetActiveTriggerBannerIcon(IsTriggerBannerActive(type, value), package ? package->resourceIcon : 0);
    }
}

}  // namespace Game
