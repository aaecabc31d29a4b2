/*
 * Builds the default switches of the local notifications, then lets LocalPush set itself up, and
 * answers queries for the defaults of a type.
 */
#include "data/tables/push_rule_table.h"

#include "data/rows/event_rows.h"
#include "data/tables/table_building.h"
#include "features/events/push/local_push.h"

namespace Game {
namespace {

PushRuleData MakePushRuleData(const SQLite::Data::LocalPush& row) {
    PushRuleData data;
    data.index = row.ID;
    data.pushType = row.PushType;
    data.pushParam = row.parameter;
    data.isPushOn = row.Onbool != 0;
    return data;
}

}  // namespace

void PushRuleTable::Build() {
    dataContainer = BuildRecords(DataManager::GetLocalPushs(), &SQLite::Data::LocalPush::ID, MakePushRuleData);
    // Comes after the map is filled, so the set-up can already read the defaults. Without a
    // LocalPush instance it is skipped.
    if (const auto push = LocalPush::Get()) push->InitLocalPushSetting();
}

bool PushRuleTable::GetNotiDefualtOption(ePushType type, int parameter) const {
    const auto found = FirstRecord(dataContainer, [&](const auto& rule) {
        // With the rules 5 off and 7 on for one type, parameter 7 gives true, 0 takes the first
        // rule and gives false, and 9 matches nothing and gives false.
        return rule.pushType == type && (parameter == 0 || rule.pushParam == parameter);
    });
    return found && found->isPushOn;
}

PushRuleTable::Rules PushRuleTable::GetNotiDefualtOption_ToList(ePushType type) const {
    // A copy of the pairs, so the erasing below leaves the table whole.
    Rules rules = GetContainerList();
    std::erase_if(rules, [&](const auto& rule) { return rule.second->pushType != type; });
    return rules;
}

}  // namespace Game
