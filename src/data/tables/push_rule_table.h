// Which local notifications are switched on until the player decides otherwise.
#pragma once

#include <utility>

#include "data/tables/keyed_table.h"

namespace Game {

struct PushRuleData {
    int index = 0;
    ePushType pushType = ePushType::None;
    int pushParam = 0;
    bool isPushOn = false;
};

class PushRuleTable : public KeyedTable<PushRuleData> {
public:
    using Rules = std::vector<std::pair<int, Ref<PushRuleData>>>;

    void Build() override;

    // A parameter of 0 takes the first rule of the type. Without a rule, the notification is off.
    bool GetNotiDefualtOption(ePushType type, int parameter = 0) const;
    Rules GetNotiDefualtOption_ToList(ePushType type) const;
    Rules GetContainerList() const { return Rules(dataContainer.begin(), dataContainer.end()); }
};

}  // namespace Game
