#include "features/quests/models/tutorial_data_model.h"

namespace Game {

void TutorialDataModel::SetTriggerTuto(int bits) {
    for (int kind = 0; kind < ToInt(eTutoTriggerType::MaxCount); ++kind) {
        SetTriggerTuto(static_cast<eTutoTriggerType>(kind), (bits >> kind & 1) != 0);
    }
}

}  // namespace Game
