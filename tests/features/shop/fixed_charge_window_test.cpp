#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "features/shop/windows/fixed/ui_fixed_charge_shop_window.h"
#include "framework/core/framework.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

constexpr int kMonth = 3301;
constexpr int kWeek = 3302;
constexpr int kItemKind = 2;
constexpr int kBronzeScales = 1000;

class FixedChargeWindow : public WindowFixture {
protected:
    FixedChargeWindow() { Framework::MakeMonoGameSystem<UserAccountSystem>(true)->Initialize(); }

    void Open() {
        ShowWindow<UIFixedChargeShopWindow>({std::vector<int>{kMonth, kWeek}, 0});
        screen.WaitFor("UIFixedChargeShopWindow/Packages");
    }

    // The purchase's outcome as the purchase of goods reports it to the open window, and the tap on OK.
    void Bought(const Ref<UIEventPayloads::ItemResults>& gain) {
        bus->Send_Event_OnBuyCashShopItem(true, gain);
        screen.WaitUntil("the success message", [&] { return screen.Sees("Your purchase has arrived"); });
        screen.TapText("OK");
        screen.Wait(1s);
    }

    Handle<UIEventInteractiveSystem> bus = AddGameSystem<UIEventInteractiveSystem>();
};

TEST_F(FixedChargeWindow, APurchaseWithNoGainToShowOpensNoResultWindowAndTheShopStillSells) {
    // A package paid in the currency that it gives leaves an empty result.
    Open();
    Bought(MakeRef<UIEventPayloads::ItemResults>());
    EXPECT_FALSE(screen.IsShown("UIItemresultWindow"));
    EXPECT_FALSE(screen.IsShown("UIFixedChargeShopWindow"));

    // The shop opens again, and a purchase that gives something shows it.
    Open();
    const auto gain = MakeRef<UIEventPayloads::ItemResults>();
    (*gain)[kItemKind][kBronzeScales] = 10;
    Bought(gain);
    EXPECT_FALSE(screen.IsShown("UIFixedChargeShopWindow"));
    EXPECT_TRUE(screen.Sees("Subscription gift"));
}

}  // namespace
}  // namespace Game
