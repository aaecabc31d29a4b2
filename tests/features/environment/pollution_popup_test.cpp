/*
 * Opens the pollution popup as a guide and as a warning and follows what its buttons do. Open
 * passes the popup type as the second window parameter, attaches an action that sets a flag, and
 * returns once the OK button is there. The flag then tells whether OK went on with the action or
 * merely closed the popup.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "features/environment/pollution/ui_pollution_system_popup.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

using Popup = UIPollutionSystemPopup::ePopupType;

class PollutionPopupWindow : public WindowFixture {
protected:
    Handle<UIPollutionSystemPopup> Open(Popup type, bool& confirmed) {
        const auto popup = ShowWindow("UIPollutionPopup", {0, static_cast<int>(type)}).As<UIPollutionSystemPopup>();
        // The action holds a reference to the flag, so the caller's variable has to outlive the
        // popup.
        popup->SetOnClickOKAction({popup.Get(), [&confirmed] { confirmed = true; }});
        screen.WaitFor("UIPollutionPopup/OK");
        return popup;
    }
};

TEST_F(PollutionPopupWindow, AGuideOnlyClosesWhileAWarningGoesOnWithTheAction) {
    bool confirmed = false;
    Open(Popup::PollutionUpGuide, confirmed);
    EXPECT_EQ(screen.Text("UIPollutionPopup/Title"), "Make the water cleaner");
    EXPECT_TRUE(screen.IsShown("UIPollutionPopup/UpGuide/EtcBuy"));
    EXPECT_FALSE(screen.IsShown("UIPollutionPopup/Cancel"));
    screen.Tap("UIPollutionPopup/OK");
    screen.WaitUntilGone("UIPollutionPopup/OK");
    // The same flag goes to the warning next, so it must still be false here for its later true to
    // mean anything.
    EXPECT_FALSE(confirmed);

    UserAccount()->openArea = 1;
    Open(Popup::AreaOpenPollutionDownWarning, confirmed);
    EXPECT_EQ(screen.Text("UIPollutionPopup/Title"), "The water will get dirtier");
    EXPECT_TRUE(screen.IsShown("UIPollutionPopup/Cancel"));
    EXPECT_THAT(screen.Text("UIPollutionPopup/AreaWarning/AreaDrop"), testing::HasSubstr("-"));
    screen.Tap("UIPollutionPopup/OK");
    screen.WaitUntilGone("UIPollutionPopup/OK");
    EXPECT_TRUE(confirmed);
}

TEST_F(PollutionPopupWindow, TheBuyButtonOfTheGuideLeadsToTheHelpersShop) {
    bool confirmed = false;
    Open(Popup::PollutionUpGuide, confirmed);
    screen.Tap("UIPollutionPopup/UpGuide/EtcBuy");
    screen.WaitUntilGone("UIPollutionPopup/OK");
    screen.WaitFor("UIETCManageWindow");
    EXPECT_FALSE(confirmed);
}

}  // namespace
}  // namespace Game
