#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "features/environment/expedition/fish_info/ui_expedition_fish_info_window.h"
#include "features/environment/expedition/popups/ui_expedition_popup_window.h"
#include "features/environment/models/expedition_data.h"
#include "features/fish/tables/fish_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kFirstZone = 102;
constexpr int kClownfish = 101;
constexpr int kFishUID = 7;
constexpr int64_t kMinute = 60 * 10'000'000LL;

// The dispatch windows that nothing in the game opens yet, as a caller would use them.
class ExpeditionPopups : public WindowFixture {
protected:
    Ref<ExpeditionData> Voyage(int64_t endTick) {
        UserAccount()->ExpeditionMapLevel = 1;
        UserHouse()->AddFish(kClownfish, kFishUID, Protocol::Fish::EXPEDITION, 0, 3, 0, 0, false, 1, false);
        const auto record = MakeRef<ExpeditionData>();
        record->expedition.set_expeditionid(kFirstZone);
        record->expedition.set_fishuid(kFishUID);
        record->expedition.set_endtimetick(endTick);
        UserAccount()->expeditionDic.Set(kFirstZone, record);
        return record;
    }

    UIItemTourFish::UIFishSelectData Entry(const Ref<ExpeditionData>& record) {
        return {.fishData = Framework::GetTable<FishTable>()->GetData(kClownfish), .expeditionData = record};
    }
};

TEST_F(ExpeditionPopups, TheDispatchWindowOfAZoneUnderWayListsNoFishAndRefusesToSend) {
    Voyage(ServerNow() + 10 * kMinute);
    const auto window = ShowWindow<UIExpeditionPopupWindow>();
    window->SetData(kFirstZone, {}, {});
    screen.WaitFor("UIExpeditionPopupWindow/Send/Go");
    EXPECT_EQ(screen.Text("UIExpeditionPopupWindow/Send/Empty"), "Send one fish of grade 1 (needs 1).");
    screen.Tap("UIExpeditionPopupWindow/Send/Go");
    screen.WaitFor("UISystemPopup");
    EXPECT_TRUE(screen.Sees("A voyage is already under way here."));
}

TEST_F(ExpeditionPopups, TheFishInfoPopupOffersTheEarlyFinishUnderWayAndTheRewardOnceBack) {
    const auto window = ShowWindow<ExpeditionFishInfoPopup>();
    window->SetData(Entry(Voyage(ServerNow() + 10 * kMinute)));
    screen.WaitFor("ExpeditionFishInfoPopup/Complete");
    EXPECT_FALSE(screen.IsShown("ExpeditionFishInfoPopup/Collect"));
    EXPECT_EQ(screen.Text("ExpeditionFishInfoPopup/Head/Fish"), "Clownfish");

    window->SetData(Entry(Voyage(ServerNow() - 1)));
    screen.WaitFor("ExpeditionFishInfoPopup/Collect");
    EXPECT_FALSE(screen.IsShown("ExpeditionFishInfoPopup/Complete"));
}

}  // namespace
}  // namespace Game
