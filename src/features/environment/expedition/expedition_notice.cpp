/*
 * Sends floating texts over a UI event bus; the forms without a bus argument pass the game's own
 * to the others, and an empty bus drops the text.
 */
#include "features/environment/expedition/expedition_notice.h"

#include <algorithm>

#include "data/player/account_model.h"
#include "data/tables/game_rule_tables.h"
#include "field/entities/models/environment_model.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

constexpr Vector3 kNoticePos = {0, 10, 0};
constexpr float kNoticeSize = 50;
constexpr Vector3 kAdNoticePos = {0, 1, 0};
constexpr float kAdNoticeSize = 30;
constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace

void ExpeditionNotice(const Handle<UIEventInteractiveSystem>& bus, const std::string& text) {
    if (bus) bus->Send_Event_TextNoti(nullptr, kNoticePos, text, kNoticeSize);
}

void ExpeditionNotice(const std::string& text) {
    ExpeditionNotice(UIBus(), text);
}

void ExpeditionAdChargingNotice() {
    ExpeditionAdChargingNotice(UIBus());
}

void ExpeditionAdChargingNotice(const Handle<UIEventInteractiveSystem>& bus) {
    const auto account = UserAccount();
    // The charge time is in seconds and the clock in ticks, hence the factor. With 600 seconds to
    // charge and the last update 125 seconds ago, 475 remain, shown as 7 and 55. An overdue time
    // counts as 0.
    const int64_t next =
        account->adLastUpdateTime + GameConstant(eConstantType::AD_Count_Charge_Time) * kTicksPerSecond - ServerNow();
    const int64_t seconds = std::max<int64_t>(0, next / kTicksPerSecond);
    if (bus) {
        bus->Send_Event_TextNoti(nullptr, kAdNoticePos,
                                 LocalString::Get("SystemMessageAdCharging", (seconds / 60) % 60, seconds % 60),
                                 kAdNoticeSize);
    }
}

}  // namespace Game
