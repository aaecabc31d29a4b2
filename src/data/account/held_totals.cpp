#include "data/account/held_totals.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "platform/core/per_run.h"

namespace Game {

struct HeldTotals::Held {
    struct Change {
        int key;  // an eBalance, or an item id
        int change;
        uint32_t totalsTaken;
    };
    // A held total: it stands unless a newer total, from the server or from another hold, has been taken.
    struct Total {
        int total;
        uint32_t totalsTaken;
        uint64_t order;  // when it was held, among all holds
    };
    struct Level {
        int level;
        Total exp;
    };
    struct Environment {
        Define_UI::eMenu value;
        bool animated;
        Total total;
    };
    struct Contents {
        std::vector<Change> currencies;
        std::vector<Change> items;
        std::optional<Level> level;
        std::vector<Environment> environment;

        bool IsEmpty() const { return currencies.empty() && items.empty() && !level && environment.empty(); }
    };

    Held() { ms_Alive->insert(this); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { ms_Alive->erase(this); }

    // What the other holds will still add: the changes whose balance has taken no total from the server since they
    // were held. The server's newest total holds these changes already.
    static int StillHeld(std::vector<Change> Contents::* list, int key, uint32_t totalsTaken) {
        int sum = 0;
        for (const Held* held : *ms_Alive) {
            for (const Change& change : held->contents.*list) {
                if (change.key == key && change.totalsTaken == totalsTaken) sum += change.change;
            }
        }
        return sum;
    }

    Contents contents;

    static inline Platform::PerRun<std::set<Held*>> ms_Alive;
    static inline Platform::PerRun<uint64_t> ms_HoldsMade;
};

namespace {

int Balance(eBalance balance) {
    const Ref<AccountModel> account = UserAccount();
    switch (balance) {
        case eBalance::Life:
            return account->userLife;
        case eBalance::Cash:
            return account->userCash;
        case eBalance::AO:
            return account->userNerovaOrganic;
        case eBalance::Coral:
            return account->userCoral;
        case eBalance::Seaweed:
            return account->userSeaweeds;
        case eBalance::Exp:
            return account->userExp;
    }
    return 0;
}

uint32_t TotalsTaken(eBalance balance) {
    return UserAccount()->TotalsTaken(balance);
}

uint32_t EnvironmentTotalsTaken(Define_UI::eMenu value) {
    const auto accounts = UserAccountSys();
    return accounts ? accounts->EnvironmentTotalsTaken(value) : 0;
}

}  // namespace

HeldTotals::Held& HeldTotals::Mine() {
    if (!held) held = MakeRef<Held>();
    return *held;
}

bool HeldTotals::IsHolding() const {
    return held && !held->contents.IsEmpty();
}

bool HeldTotals::IsAnyHolding() {
    return std::ranges::any_of(*Held::ms_Alive, [](const Held* one) { return !one->contents.IsEmpty(); });
}

void HeldTotals::Hold(int life, int cash, int ao, int coral, int seaweed) {
    auto& currencies = Mine().contents.currencies;
    currencies.clear();
    const std::pair<eBalance, int> totals[] = {{eBalance::Life, life},
                                               {eBalance::Cash, cash},
                                               {eBalance::AO, ao},
                                               {eBalance::Coral, coral},
                                               {eBalance::Seaweed, seaweed}};
    for (const auto& [balance, total] : totals) {
        const int key = static_cast<int>(balance);
        const uint32_t taken = TotalsTaken(balance);
        const int change = total - Balance(balance) - Held::StillHeld(&Held::Contents::currencies, key, taken);
        currencies.push_back({key, change, taken});
    }
}

void HeldTotals::HoldItem(int itemID, int total) {
    const Ref<User_HouseModel> house = UserHouse();
    const uint32_t taken = house->StorageTotalsTaken(itemID);
    const int change =
        total - house->GetStoredProductCount(itemID) - Held::StillHeld(&Held::Contents::items, itemID, taken);
    Mine().contents.items.push_back({itemID, change, taken});
}

void HeldTotals::HoldLevel(int newLevel, int exp) {
    Mine().contents.level = Held::Level{newLevel, {exp, TotalsTaken(eBalance::Exp), ++*Held::ms_HoldsMade}};
}

void HeldTotals::HoldEnvironment(Define_UI::eMenu value, int total, bool animated) {
    Mine().contents.environment.push_back(
        {value, animated, {total, EnvironmentTotalsTaken(value), ++*Held::ms_HoldsMade}});
}

void HeldTotals::Pay(ScreenPos expFrom, bool expSendsPacket) {
    if (!held) return;
    const Held::Contents paid = std::exchange(held->contents, {});
    held = nullptr;
    const auto accounts = UserAccountSys();
    if (!accounts) return;
    // A balance that has taken a total from the server since the hold has this reply's change in it already.
    for (const Held::Change& currency : paid.currencies) {
        const auto balance = static_cast<eBalance>(currency.key);
        if (TotalsTaken(balance) == currency.totalsTaken) {
            accounts->AddToBalance(balance, currency.change);
        }
    }
    const Ref<User_HouseModel> house = UserHouse();
    for (const Held::Change& item : paid.items) {
        if (house->StorageTotalsTaken(item.key) == item.totalsTaken) {
            accounts->SetStoredItemCount(item.key, house->GetStoredProductCount(item.key) + item.change, false);
        }
    }
    // A total stands over the holds made before it, which would only take the balance back.
    for (const Held::Environment& value : paid.environment) {
        if (EnvironmentTotalsTaken(value.value) != value.total.totalsTaken) continue;
        accounts->SetEnvironmentData(value.value, value.total.total, value.animated, false);
        for (Held* other : *Held::ms_Alive) {
            std::erase_if(other->contents.environment, [&](const Held::Environment& older) {
                return older.value == value.value && older.total.order < value.total.order;
            });
        }
    }
    // Only the newest level and experience stand: a total that the server sent after this hold was made is newer,
    // and paying the held one over it would take the account's level or experience back.
    if (paid.level && TotalsTaken(eBalance::Exp) == paid.level->exp.totalsTaken) {
        // The experience is stored before the level-up runs, which SetExp does while one is pending, so that what
        // the level-up refreshes, such as the gauge under the player's picture, shows the new level's experience.
        accounts->CheckLevelupPacket(paid.level->level);
        accounts->SetExp(expSendsPacket, true, expFrom, paid.level->exp.total, false);
        for (Held* other : *Held::ms_Alive) {
            auto& level = other->contents.level;
            if (level && level->exp.order < paid.level->exp.order) level.reset();
        }
    }
}

}  // namespace Game
