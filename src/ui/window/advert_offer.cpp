/*
 * Fills advert texts from the account's count and the constant table, and asks the account system
 * about the skip ticket.
 */
#include "ui/window/advert_offer.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/game_rule_tables.h"
#include "ui/text/local_string.h"

namespace Game::AdvertOffer {

std::string CountText(const std::string& key) {
    return LocalString::Get(key, UserDB()->account->adCount, GameConstant(eConstantType::AD_Max_Count));
}

// Without an account system the answer is false, as with no ticket.
bool HasSkipTicket() {
    const auto accounts = UserAccountSys();
    return accounts && accounts->HasAdSkipTicket();
}

}  // namespace Game::AdvertOffer
