#include "ui/window/advert_offer.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "ui/text/local_string.h"

namespace Game::AdvertOffer {

std::string CountText(const std::string& key) {
    return LocalString::Get(key, UserDB()->account->adCount, GameConstant(eConstantType::AD_Max_Count));
}

bool HasSkipTicket() {
    // TODO(data): whether the UserAccountSystem exists and HasAdSkipTicket().
    return false;
}

}  // namespace Game::AdvertOffer
