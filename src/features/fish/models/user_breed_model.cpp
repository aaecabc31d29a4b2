/*
 * Empties the breeding slots, the breeder and the shared slot id together.
 */
#include "features/fish/models/user_breed_model.h"

namespace Game {

void UserBreedModel::Reset() {
    net_SocialBreedSlotDic.Clear();
    breederInfo.reset();
    shareSlotID = 0;
}

}  // namespace Game
