// The totals of a reply that a window pays out only after a delay: the clam's reels, an area's opening sequence, the
// OK of a result popup, a new fish's opening. Meanwhile other replies change the same balances, and other windows may
// hold replies of their own.
//
// A currency or a stored item is held as the reply's change. A gain that comes as a change (a fish bot's gathering)
// stays, so the change is paid on top of the balance as it then stands; a total that the server sent later already
// holds the change, and then the held reply leaves the balance alone. The change is worked out against the balance
// together with what the other holds will still add to it, since the server's total holds their changes too.
//
// The level with the experience, and an environment value, are held as totals: the newest of them stands, whether it
// came straight from the server or was held. An older one that is paid later changes nothing.
//
// Paying a held reply is not a total from the server: another reply that is still held keeps its claim. A copy is the
// same hold, so that a hold can travel to the window that pays it; paying any copy pays it once.
//
//     held.Hold(reply.life(), reply.nerovacash(), reply.ao(), reply.coral(), reply.seaweed());  // as it arrives
//     held.HoldItems(reply.updateditems());
//     ...                                                                                       // the reels spin
//     held.Pay();                                                                               // once they land
#pragma once

#include "data/account/user_account_system.h"

namespace Game {

class HeldTotals {
public:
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

    // Pays what is held and forgets it, in this and every copy. The experience's gain flies from expFrom.
    void Pay(ScreenPos expFrom = {}, bool expSendsPacket = false);
    bool IsHolding() const;
    // Whether any reply's totals are held anywhere: until they are paid, the account shows less than the server's.
    static bool IsAnyHolding();

private:
    struct Held;
    Held& Mine();

    // Shared by the copies; empty until something is held.
    Ref<Held> held;
};

}  // namespace Game
