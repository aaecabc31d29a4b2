#include "data/account/held_totals.h"

#include <algorithm>
#include <set>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "platform/core/per_run.h"

namespace Game {
namespace {

Platform::PerRun<std::set<const HeldTotals*>> ms_Alive;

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

}  // namespace

HeldTotals::HeldTotals() {
    ms_Alive->insert(this);
}

HeldTotals::HeldTotals(const HeldTotals& other)
    : currencies(other.currencies), items(other.items), level(other.level), environment(other.environment) {
    ms_Alive->insert(this);
}

HeldTotals::HeldTotals(HeldTotals&& other) noexcept
    : currencies(std::move(other.currencies)),
      items(std::move(other.items)),
      level(std::move(other.level)),
      environment(std::move(other.environment)) {
    ms_Alive->insert(this);
}

HeldTotals::~HeldTotals() {
    ms_Alive->erase(this);
}

bool HeldTotals::IsAnyHolding() {
    return std::ranges::any_of(*ms_Alive, [](const HeldTotals* held) { return held->IsHolding(); });
}

void HeldTotals::Hold(int life, int cash, int ao, int coral, int seaweed) {
    currencies.clear();
    const std::pair<eBalance, int> totals[] = {{eBalance::Life, life},
                                               {eBalance::Cash, cash},
                                               {eBalance::AO, ao},
                                               {eBalance::Coral, coral},
                                               {eBalance::Seaweed, seaweed}};
    for (const auto& [balance, total] : totals) {
        currencies.push_back({static_cast<int>(balance), total - Balance(balance), TotalsTaken(balance)});
    }
}

void HeldTotals::HoldItem(int itemID, int total) {
    const Ref<User_HouseModel> house = UserHouse();
    items.push_back({itemID, total - house->GetStoredProductCount(itemID), house->StorageTotalsTaken(itemID)});
}

void HeldTotals::HoldLevel(int newLevel, int exp) {
    level =
        Level{newLevel, {static_cast<int>(eBalance::Exp), exp - Balance(eBalance::Exp), TotalsTaken(eBalance::Exp)}};
}

void HeldTotals::HoldEnvironment(Define_UI::eMenu value, int total, bool animated) {
    const auto accounts = UserAccountSys();
    environment.push_back({value, total, animated, accounts ? accounts->EnvironmentTotalsTaken(value) : 0});
}

void HeldTotals::Pay(ScreenPos expFrom, bool expSendsPacket) {
    const auto held = std::move(*this);
    *this = {};
    const auto accounts = UserAccountSys();
    if (!accounts) return;
    // A balance that has taken a total from the server since the hold has this reply's change in it already.
    for (const Change& currency : held.currencies) {
        const auto balance = static_cast<eBalance>(currency.key);
        if (TotalsTaken(balance) == currency.totalsTaken) {
            accounts->AddToBalance(balance, currency.change);
        }
    }
    const Ref<User_HouseModel> house = UserHouse();
    for (const Change& item : held.items) {
        if (house->StorageTotalsTaken(item.key) == item.totalsTaken) {
            accounts->SetStoredItemCount(item.key, house->GetStoredProductCount(item.key) + item.change);
        }
    }
    for (const Environment& value : held.environment) {
        if (accounts->EnvironmentTotalsTaken(value.value) == value.totalsTaken) {
            accounts->SetEnvironmentData(value.value, value.total, value.animated);
        }
    }
    if (held.level && TotalsTaken(eBalance::Exp) == held.level->exp.totalsTaken) {
        accounts->CheckLevelupPacket(held.level->level);
        accounts->LevelUp();
        accounts->SetExp(expSendsPacket, true, expFrom, Balance(eBalance::Exp) + held.level->exp.change);
    }
}

}  // namespace Game
