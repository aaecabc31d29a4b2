#pragma once

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"

namespace Game {

// The account's amount of a currency, by its item id; 0 for any other id.
inline int CurrencyAmount(int itemID) {
    const Ref<AccountModel> account = UserDB()->account;
    switch (itemID) {
        case ItemId::kLife:
            return account->userLife;
        case ItemId::kNerovaCash:
            return account->userCash;
        case ItemId::kExp:
            return account->userExp;
        case ItemId::kAO:
            return account->userNerovaOrganic;
        case ItemId::kCoral:
            return account->userCoral;
        case ItemId::kSeaweed:
            return account->userSeaweeds;
        default:
            return 0;
    }
}

// How much of an item the player holds: the account's amount for a currency, else the count in storage.
inline int HeldAmount(int itemID) {
    if (itemID >= ItemId::kLife && itemID <= ItemId::kSeaweed) return CurrencyAmount(itemID);
    return UserDB()->userHouseModel->Get_Storage_Item_TIDCount(itemID);
}

}  // namespace Game
