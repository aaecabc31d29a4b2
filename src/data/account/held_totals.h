// The totals of a reply that a window pays out only after a delay: the clam's reels, an area's opening sequence, the
// OK of a result popup. Meanwhile other replies change the same balances. A gain that comes as a change (a fish bot's
// gathering) must stay, so the held reply pays its own change on top of the balance as it then stands; a total that
// the server sent later already holds that change, and then the held reply leaves the balance alone.
//
//     held.Hold(reply.life(), reply.nerovacash(), reply.ao(), reply.coral(), reply.seaweed());  // as it arrives
//     held.HoldItems(reply.updateditems());
//     ...                                                                                       // the reels spin
//     held.Pay();                                                                               // once they land
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/account/user_account_system.h"

namespace Game {

class HeldTotals {
public:
    HeldTotals();
    HeldTotals(const HeldTotals& other);
    HeldTotals(HeldTotals&& other) noexcept;
    HeldTotals& operator=(const HeldTotals& other) = default;
    HeldTotals& operator=(HeldTotals&& other) noexcept = default;
    ~HeldTotals();

    // Each takes the reply's new totals and notes the balances as they are now.
    void Hold(int life, int cash, int ao, int coral, int seaweed);
    void HoldItem(int itemID, int total);
    void HoldItems(const auto& items) {
        for (const auto& item : items) HoldItem(item.itemid(), item.stack());
    }
    // The level and the experience, which the server sends together.
    void HoldLevel(int level, int exp);
    // An environment value (air, temperature, clean), which only ever comes as a total.
    void HoldEnvironment(Define_UI::eMenu value, int total, bool animated);

    // Pays what is held and forgets it. The experience's gain flies from expFrom.
    void Pay(ScreenPos expFrom = {}, bool expSendsPacket = false);
    bool IsHolding() const {
        return !currencies.empty() || !items.empty() || level.has_value() || !environment.empty();
    }
    // Whether any reply's totals are held anywhere: until they are paid, the account shows less than the server's.
    static bool IsAnyHolding();

private:
    struct Change {
        int key;  // an eBalance, or an item id
        int change;
        uint32_t totalsTaken;
    };
    struct Level {
        int level;
        Change exp;
    };
    struct Environment {
        Define_UI::eMenu value;
        int total;
        bool animated;
        uint32_t totalsTaken;
    };

    std::vector<Change> currencies;
    std::vector<Change> items;
    std::optional<Level> level;
    std::vector<Environment> environment;
};

}  // namespace Game
