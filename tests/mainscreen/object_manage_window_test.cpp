/*
 * Covers the object management window: how ids are laid out in rows, how fish families are sorted
 * and numbered, what the tabs show, and how the minimum population is worked out. The layout and
 * the sorting are static functions and are tested without a window. The other tests open one
 * through the fixture's Open and then act by taps or by events on the UI bus. Table rows and map
 * data are changed in place, so it matters whether a change is made before or after the window
 * opens.
 */
#include <gmock/gmock.h>

#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/windows/manage/ui_object_manage_fish_window.h"
#include "features/production/tables/building_price_table.h"
#include "mainscreen/manage/ui_object_manage_window.h"
#include "net/game_network_system.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

using testing::ElementsAre;

// The window hands its list to the fish kind's window and its rows, and takes it back, as one type.
static_assert(std::is_same_v<UIObjectManageFishWindow::ToggleType, UIObjectManageWindow::ToggleType>);
static_assert(std::is_same_v<UIObjectMngFishItem::ToggleType, UIObjectManageWindow::ToggleType>);

constexpr int kCoralField = 1001;
constexpr int kSeaweedField = 1002;

class ObjectManage : public WindowFixture {
protected:
    ObjectManage() {
        AddGameSystem<UIEventInteractiveSystem>();
        AddGameSystem<TextNotiSystem>();
    }

    Handle<UIObjectManageWindow> Open(const Values& values = {}) {
        const auto window = ShowWindow<UIObjectManageWindow>(values);
        screen.Wait(1s);
        return window;
    }

    Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();
};

TEST_F(ObjectManage, ObjectsComeInRowsOfFive) {
    struct Case {
        int count;
        std::vector<size_t> rows;
    };
    // Twelve ids fill two rows and leave two for a third, ten ids end without an empty row after
    // them, and no ids give no rows at all.
    for (const Case& c : {Case{12, {5, 5, 2}}, Case{10, {5, 5}}, Case{0, {}}}) {
        // Every id is the same, so this also shows that duplicates each take a cell of their own
        // and are not merged.
        std::vector<int> ids(c.count, 5001);
        int total = 0;
        int stored = 0;
        std::vector<size_t> rows;
        for (const auto& row :
             UIObjectManageWindow::LayOutRows(ids, UIObjectManageWindow::ToggleType::Deco, total, stored)) {
            rows.push_back(row.afishData.size());
        }
        EXPECT_EQ(rows, c.rows) << c.count;
        // The total that is passed in stays 0 for decorations, however many ids are laid out.
        EXPECT_EQ(total, 0);
    }
}

TEST_F(ObjectManage, FamiliesWithoutACollectionRowSortSafelyToTheEnd) {
    std::vector<int> families = {-5, 1, -7, 2};
    UIObjectManageWindow::SortFamilies(families, UIObjectManageWindow::eFamilyTierSort::Desc);
    EXPECT_THAT(families, ElementsAre(2, 1, -5, -7));
    // This sorts the result of the call before it. The positive families turn round, while -5 and
    // -7 stay at the end in the same order, so the direction applies only to families that have a
    // collection row.
    UIObjectManageWindow::SortFamilies(families, UIObjectManageWindow::eFamilyTierSort::Asc);
    EXPECT_THAT(families, ElementsAre(1, 2, -5, -7));
}

TEST_F(ObjectManage, AFamilysFishNumberTheirPlacesAndTheTableKeepsTheOrderChosen) {
    const auto fishes = Framework::GetTable<FishTable>();
    // Three more fish give the anemone family seven.
    for (const int id : {191, 192, 193}) {
        // The row of fish 101 is copied, so the new fish share its family while the original keeps
        // its id. They are added before the window opens so that its rows include them.
        const auto copy = MakeRef<Fish_Data>(*fishes->GetData(101));
        copy->id = id;
        fishes->dataContainer.Add(id, copy);
    }
    const auto window = Open();
    const auto family = std::ranges::find(window->FishRows(), 1, &UIObjectManageWindow::RowData::m_nFamilyID);
    ASSERT_NE(family, window->FishRows().end());
    std::vector<int> places;
    for (const auto& entry : family->afishData) places.push_back(entry.PosNum);
    // The place is the running number modulo 6: the first five fish get 1 to 5, the sixth gets 0
    // and the seventh starts again at 1.
    EXPECT_THAT(places, ElementsAre(1, 2, 3, 4, 5, 0, 1));

    const auto shownOrder = [&] {
        std::vector<int> shown;
        for (const auto& row : window->FishRows()) shown.push_back(row.m_nFamilyID);
        return shown;
    };
    const auto tableOrder = [&] {
        std::vector<int> listed;
        for (const int id : fishes->GetFamilyIDList()) {
            // The table may list families that the window does not show, so these are left out
            // before the two orders are compared.
            if (std::ranges::count(shownOrder(), id)) listed.push_back(id);
        }
        return listed;
    };
    EXPECT_EQ(tableOrder(), shownOrder());
    screen.Tap("UIObjectManageWindow/Sort");
    screen.Wait(1s);
    // Without this check a tap that changed nothing would still pass the comparison below, because
    // the two orders agreed before it.
    EXPECT_NE(shownOrder().front(), 1) << "the order did not turn";
    EXPECT_EQ(tableOrder(), shownOrder());
}

TEST_F(ObjectManage, TheTabsShowTheirOwnListsAndADecorationOpensItsDetails) {
    const auto window = Open();
    EXPECT_EQ(window->CurrentTab(), UIObjectManageWindow::ToggleType::Fish);
    EXPECT_FALSE(window->FishRows().empty());
    EXPECT_TRUE(screen.IsShown("UIObjectManageWindow/FishList"));
    EXPECT_TRUE(screen.IsShown("UIObjectManageWindow/Sort"));
    screen.Screenshot("Families");

    screen.Tap("UIObjectManageWindow/Tap_Deco");
    EXPECT_EQ(window->CurrentTab(), UIObjectManageWindow::ToggleType::Deco);
    EXPECT_TRUE(screen.IsShown("UIObjectManageWindow/DecoList"));
    EXPECT_FALSE(screen.IsShown("UIObjectManageWindow/Sort"));
    // A touched item announces itself on the UI bus.
    UIBus()->Send_Event_OnOpenFishManagePopup(5001, false);
    screen.Wait(1s);
    EXPECT_TRUE(FindWindow("UIInfoPopupWindow"));
}

TEST_F(ObjectManage, TheMinimumPopulationIsTheHighestAskedByThePlacedCropFields) {
    const auto window = Open();
    const auto prices = Framework::RequireTable<Building_Price_Table>();
    // Two coral fields are placed below, so their price at level 2 counts, and one seaweed field
    // counts at level 1. The highest of 7 and 3 is 7; the 50 for coral at level 1 must be passed
    // over.
    prices->GetPricedataWithLevel(kCoralField, 2)->population = 7;
    prices->GetPricedataWithLevel(kSeaweedField, 1)->population = 3;
    prices->GetPricedataWithLevel(kCoralField, 1)->population = 50;
    for (int uid : {1, 2}) UserMap()->Add_MapData(uid, kCoralField, Vector3(0), 0, true);
    UserMap()->Add_MapData(3, kSeaweedField, Vector3(0), 0, true);
    // The window was already open when the prices and the fields were set, so the minimum has to
    // be worked out again.
    window->InitMinimumPopulation();
    EXPECT_EQ(window->minimunPopulation, 7);
    const auto guide = screen.TryFind("UIObjectManageWindow/Guide");
    ASSERT_TRUE(guide);
    EXPECT_THAT(guide->GetComponent<Platform::Text>()->GetText(), testing::HasSubstr("7"));
}

TEST_F(ObjectManage, ATouchedCellDropsThePanelsAddedListenersButKeepsItsButtons) {
    Open();
    const auto toWorld = screen.Get<Button>("UIObjectManageWindow/LongPress/ToWorld");
    const auto close = screen.Get<Button>("UIObjectManageWindow/LongPress/CloseLongPress");
    // These listeners write to the log, so an entry there after the event would mean that one of
    // them had survived.
    for (const auto& button : {toWorld, close}) button->onClick.Add(this, [this] { log.push_back("added"); });
    UIBus()->Send_Event_OnOpenFishManagePopup(101, true);
    toWorld->onClick();
    close->onClick();
    EXPECT_TRUE(log.empty());
    // The handlers in bound are kept apart from those added at run time, and clearing the latter
    // must leave them in place, or the buttons would do nothing.
    EXPECT_FALSE(toWorld->onClick.bound.empty());
    EXPECT_FALSE(close->onClick.bound.empty());
}

}  // namespace
}  // namespace Game
