#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "features/quests/models/quest_data_model.h"
#include "field/map/area/ui_area_expand_window.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

using State = UIAreaExpandWindow::eState;

class AreaExpandWindow : public WindowFixture {
protected:
    Handle<UIAreaExpandWindow> Open(int chapter, int life, int coral) {
        const auto account = UserDB()->account;
        account->SetOpenArea(1);
        account->SetUserLife(life);
        account->SetUserCoral(coral);
        UserDB()->questModel->m_cMainQuestInfo->m_cChapterInfo->m_nID = chapter;
        const auto window = ShowWindow<UIAreaExpandWindow>({12, nullptr});
        screen.Step(20);
        return window;
    }
};

// The second area costs 20 coral and 300 life and has no quest gate.
TEST_F(AreaExpandWindow, TheNextAreasCostDecidesWhetherItOpens) {
    const std::tuple<int, int, State, std::string> cases[] = {
        {20, 300, State::EnableExpandArea, "<#00fcff>20</color>"},
        {19, 300, State::NotEnoughIngredient, "<#ff99bc>20</color>"},
        {20, 299, State::NotEnoughIngredient, "<#00fcff>20</color>"},
    };
    for (const auto& [coral, life, state, coralText] : cases) {
        const auto window = Open(1, life, coral);
        EXPECT_EQ(window->State(), state) << coral << " " << life;
        EXPECT_EQ(window->m_arrIngredientCnts.at(0)->GetText(), coralText);
        // Life is the currency, in the slot after the items; the others stay hidden.
        EXPECT_TRUE(window->m_arrIngredients.at(1)->IsActiveSelf());
        EXPECT_FALSE(window->m_arrIngredients.at(2)->IsActiveSelf());
        EXPECT_EQ(window->Disable_cover->IsActiveSelf(), state != State::EnableExpandArea);
        EXPECT_EQ(window->Title->GetText(), "Area 2: Coral Grove");
        window->Hide();
        screen.Step(20);
    }
}

TEST_F(AreaExpandWindow, TheWaterChangesShowAsGainsAndLosses) {
    const auto window = Open(1, 300, 20);
    // Air goes from 20 to 10; cleanliness from 100 to 8, less the area's one-time pollutants.
    EXPECT_EQ(window->m_txtUserAir->GetText(), "<#ff99bc>-10</color>");
    EXPECT_THAT(window->m_txtUserClean->GetText(), testing::StartsWith("<#ff99bc>-"));
    // The second area waits for no chapter, so no condition shows.
    EXPECT_FALSE(screen.Sees("main story"));
    screen.Screenshot("window");
}

}  // namespace
}  // namespace Game
