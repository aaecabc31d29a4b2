#include "ui/window/advert_offer.h"

#include "data/tables/game_rule_tables.h"
#include "ui/text/local_string.h"

namespace Game::AdvertOffer {

std::string CountText(const std::string& key) {
    // TODO(data): the advert count of UserDB()'s account in place of 0.
    return LocalString::Get(key, 0, GameConstant(eConstantType::AD_Max_Count));
}

bool HasSkipTicket() {
    // TODO(data): whether the UserAccountSystem exists and HasAdSkipTicket().
    return false;
}

}  // namespace Game::AdvertOffer
