// The limited offers that a milestone starts. The one that runs is kept in the preferences of the player.
#pragma once

#include "data/tables/keyed_table.h"

namespace Game {

struct TriggerBannerData {
    int ID = 0;
    int ProductID = 0;
    Game::eShowConditionType eShowConditionType = Game::eShowConditionType::None;
    int ShowConditionParam = 0;
    // In minutes.
    int MaintenanceTime = 0;
};

class TriggerBannerTable : public KeyedTable<TriggerBannerData> {
public:
    void Build() override;

    Ref<TriggerBannerData> GetBannerTriggerType(eShowConditionType type, int value) const;
    bool IsTriggerBannerActive(eShowConditionType type, int value) const;
    // Starts the offer of the milestone, unless it is the one on record, and refreshes the main screen's button.
    void SetTriggerBannerIcon(eShowConditionType type, int value) const;
};

}  // namespace Game
