/*
 * Opens the info popup for several categories and reads back what it displays: the page of the
 * category, the header's name, lock and icon, and the count row. The fixture's Open passes the
 * category and the id as window values and then lets a second go by, so the checks run on a popup
 * that has settled. Some tests close the popup and open it for another object, because a grey icon
 * or a handed count must not carry over from one opening to the next.
 */
#include <gmock/gmock.h>

#include "mainscreen/info/ui_info_popup_window.h"
#include "platform/canvas/image.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

class InfoPopup : public WindowFixture {
protected:
    InfoPopup() {
        AddGameSystem<UIEventInteractiveSystem>();
        AddGameSystem<TextNotiSystem>();
    }

    void Open(InfoPopupCategory category, int id) {
        ShowWindow<UIInfoPopupWindow>({static_cast<int>(category), id});
        screen.Wait(1s);
    }
};

TEST_F(InfoPopup, EachKindShowsItsOwnPage) {
    struct Case {
        InfoPopupCategory category;
        int id;
        std::string page, name;
    };
    // An empty name means that the text itself is not compared; the header must then merely differ
    // from the placeholder "-".
    for (const Case& c : {Case{InfoPopupCategory::Info_Fish, 101, "FishPage", ""},
                          Case{InfoPopupCategory::Info_Deco, 5002, "DecoPage", "Coral decoration"},
                          Case{InfoPopupCategory::Info_Etc, 7001, "EtcPage", ""},
                          Case{InfoPopupCategory::Info_Recipe, 1, "RecipePage", ""}}) {
        Open(c.category, c.id);
        EXPECT_TRUE(screen.IsShown("UIInfoPopupWindow/" + c.page)) << c.page;
        EXPECT_NE(screen.Text("UIInfoPopupWindow/Header/Name"), "-") << c.page;
        if (!c.name.empty()) EXPECT_TRUE(screen.Sees(c.name));
        // The popup is closed between cases, so each page is looked for after an opening of its
        // own.
        FindWindow("UIInfoPopupWindow")->OnClickBtnClose();
        screen.Wait(1s);
    }
}

TEST_F(InfoPopup, ACurrencyShowsOnlyItsDescription) {
    Open(InfoPopupCategory::Info_Item, 2);
    EXPECT_FALSE(screen.IsShown("UIInfoPopupWindow/ItemPage"));
    EXPECT_TRUE(screen.IsShown("UIInfoPopupWindow/Money"));
    EXPECT_FALSE(screen.IsShown("UIInfoPopupWindow/CountRoot"));
}

TEST_F(InfoPopup, ADecorationNobodyStoredCannotBePlaced) {
    Open(InfoPopupCategory::Info_Deco, 5002);
    EXPECT_TRUE(screen.IsShown("UIInfoPopupWindow/Setup/Mask"));
}

TEST_F(InfoPopup, ALockedRecipeShowsItsPieces) {
    Open(InfoPopupCategory::Info_Recipe, 1);
    EXPECT_TRUE(screen.IsShown("UIInfoPopupWindow/Header/Lock"));
    EXPECT_THAT(screen.Text("UIInfoPopupWindow/RecipePage/Pieces/Count"), testing::StartsWith("0/"));
    EXPECT_EQ(screen.Get<Image>("UIInfoPopupWindow/Header/Icon")->Grey(), 1);
    // The next object's icon is drawn in full colour again.
    FindWindow("UIInfoPopupWindow")->OnClickBtnClose();
    screen.Wait(1s);
    Open(InfoPopupCategory::Info_Fish, 101);
    EXPECT_EQ(screen.Get<Image>("UIInfoPopupWindow/Header/Icon")->Grey(), 0);
}

// An opener that hands the popup a count, such as what a reward gives, has the count row say so; the next opening tells
// how many the player holds again.
TEST_F(InfoPopup, AHandedCountIsShownAsTheAmountUntilTheNextOpening) {
    constexpr int kShell = 201;
    Open(InfoPopupCategory::Info_Item, kShell);
    // The count is set after opening, since a new opening goes back to the number owned. 1234 is
    // shown with a thousands separator, as "1,234".
    FindWindow<UIInfoPopupWindow>()->SetItemCount(1234);
    screen.Step();
    EXPECT_EQ(screen.Texts("UIInfoPopupWindow/CountRoot"), (std::vector<std::string>{"Amount", "1,234"}));
    FindWindow("UIInfoPopupWindow")->OnClickBtnClose();
    screen.Wait(1s);
    Open(InfoPopupCategory::Info_Item, kShell);
    // The player was given no shells in this test, so the row reads 0; a count left over from
    // before would read 1,234.
    EXPECT_EQ(screen.Texts("UIInfoPopupWindow/CountRoot"), (std::vector<std::string>{"Owned", "0"}));
}

}  // namespace
}  // namespace Game
