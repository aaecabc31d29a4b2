#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_price_table.h"
#include "field/map/edit/ui_edit_panel_window.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

Building_Price_Data Price(int item, int count, float priceWeight, float productWeight, std::vector<float> local) {
    Building_Price_Data price;
    price.input_ItemIDs = {item};
    price.input_Counts = {count};
    price.price_Weight = priceWeight;
    price.product_Weight = productWeight;
    price.local_Weight = std::move(local);
    return price;
}

TEST(EditPanel, ADecorationsPriceRisesWithEachPieceAndByItsArea) {
    DecoData deco;
    deco.AreaPermitCounts = {3, 6};
    deco.OpenAreas = {1, 2};
    const Building_Price_Data scales = Price(1000, 10, 1.1f, 1.2f, {1.0f, 1.5f});
    const std::tuple<int, int> cases[] = {
        // Pieces 1 to 3 count the first area's weight, 4 to 6 the second's, and later ones none.
        {1, 13}, {2, 17}, {3, 23}, {4, 46}, {6, 79}, {7, 70},
    };
    for (const auto& [piece, price] : cases)
        EXPECT_EQ(UIEditPanelWindow::DecoPrice(scales, &deco, piece), price) << piece;
    // Cash costs the same for every piece.
    EXPECT_EQ(UIEditPanelWindow::DecoPrice(Price(2, 50, 2, 2, {9}), &deco, 5), 50);
}

TEST(EditPanel, TheOpenAreasAllowMorePieces) {
    DecoData deco;
    deco.AreaPermitCounts = {3, 6};
    deco.OpenAreas = {2, 4};
    const std::tuple<int, int> cases[] = {{1, 0}, {2, 3}, {3, 3}, {4, 6}, {6, 6}};
    for (const auto& [area, allowed] : cases) EXPECT_EQ(UIEditPanelWindow::AllowedCount(deco, area), allowed) << area;
}

class EditPanelWindow : public WindowFixture {
protected:
    EditPanelWindow() {
        AddGameSystem<UIEventInteractiveSystem>();
        AddGameSystem<TextNotiSystem>();
        AddGameSystem<UserAccountSystem>();
    }
};

// Building again tests each input by its item's kind: the AO that the player holds covers its input, and the coral
// that is short is named.
TEST_F(EditPanelWindow, BuildingAgainNamesTheInputThatIsShort) {
    constexpr int kCoralGroup = 101;
    UserAccount()->userNerovaOrganic = 100;
    UserAccount()->userCoral = 5;
    const auto panel = ShowWindow<UIEditPanelWindow>();
    panel->SetBuildingData(UIEditPanelWindow::MenuType::Edit_Created, kCoralGroup, 2, Define_UI::eShopSubMenu::NONE);
    panel->OnClickBuildContinue();
    screen.Step(5);
    EXPECT_TRUE(screen.Sees("You do not have enough Coral."));
    EXPECT_FALSE(screen.Sees("Not enough AO."));
}

}  // namespace
}  // namespace Game
