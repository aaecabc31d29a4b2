/*
 * Opens one sample dialog made of kit pieces in English and Korean, at two screen sizes each, and
 * looks for texts that are cut off. Each round sets the language and the size, opens the dialog,
 * fills its list and countdown from code, checks it and closes it with its own button. All four
 * rounds share one fixture, so each must leave the dialog closed for the next.
 */
#include <gmock/gmock.h>

#include "data/player/user_database.h"
#include "field/entities/models/environment_model.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/core/screen.h"
#include "platform/text/date_time.h"
#include "tests/support/window_fixture.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_time_text.h"

namespace Game {
namespace {

using testing::IsEmpty;

// One of every piece of the kit, with the game's own texts.
constexpr const char* kSample = R"(
<use template="Kit/Dialog" name="UIKitSample" title="UiPopupStorageTitle" width="1200">
  <PopupUI/>
  <use template="Kit/Tabs">
    <use template="Kit/Tab" label="UiPopupStorageTabAll" index="0" isOn="true"/>
    <use template="Kit/Tab" label="UiPopupStorageTabGoods" index="1"><use template="Kit/Badge" text="3"/></use>
  </use>
  <row spacing="20">
    <use template="Kit/ItemCell" icon="🪸" count="12" size="120"/>
    <use template="Kit/Material" icon="🐚" count="2/5" size="120"/>
    <use template="Kit/MoneyBar" type="Cash"/>
    <use template="Kit/Counter" menu="Life" icon="Icon_Life"/>
    <use template="Kit/Switch" isOn="true"/>
    <use template="Kit/Spinner"/>
  </row>
  <row spacing="24">
    <use template="Kit/Gauge" name="Progress" flex="1" amount="0.4" text="40%"/>
    <use template="Kit/Timer" name="Remain"/>
  </row>
  <use template="Kit/List" name="Items" height="200" lanes="2">
    <row name="Cell" look="card" padding="12"><text key="UiCommonClean"/></row>
  </use>
  <row spacing="24">
    <use template="Kit/Button" label="UiCommonCancel" onClick="OnClickBtnClose"/>
    <use template="Kit/Button" look="buttonGold" label="UiCommonBuy">
      <use template="Kit/Price" icon="Icon_Cash" count="1,250"/>
    </use>
    <use template="Kit/IconButton" text="+" label="UiCommonAir"/>
  </row>
</use>)";

class Kit : public WindowFixture {
protected:
    // What the sample's list and countdown show comes from code, as in every window.
    void Fill() {
        const auto list = screen.Get<RecycledList>("UIKitSample/Items");
        // The count is set before the cells are refilled. Six items over the two lanes of the
        // sample make three rows.
        list->SetTotalCount(6);
        list->RefillCells();
        // The end is in ticks, and three hours ahead keeps the countdown running while the texts
        // are measured.
        const int64_t end = UserDB()->environmentModel->Get_CurrTick() + 3 * kTicksPerHour;
        screen.Get<NRVWTimeText>("UIKitSample/Remain")->SetServerEndTime(end);
    }
};

TEST_F(Kit, EveryPieceFitsItsTextsInBothLanguagesAndSizes) {
    // The template is provided once and serves every round. The last part of its path has to be
    // the name that ShowWindow is given.
    Provide("Window/Popup2/UIKitSample", kSample);
    // 1280 by 720 has a ratio of about 1.78 and 2340 by 1080 one of about 2.17, so each language
    // is tried on a normal and on a very wide screen.
    for (const auto& [language, width, height] : {std::tuple("en", 1280, 720), std::tuple("ko", 1280, 720),
                                                  std::tuple("en", 2340, 1080), std::tuple("ko", 2340, 1080)}) {
        // The language and the size are set before the window opens, so that it is built for them.
        ASSERT_TRUE(LocalString::SetLanguage(language));
        Screen::SetSize(width, height);
        const auto sample = ShowWindow("UIKitSample");
        ASSERT_TRUE(sample);
        Fill();
        screen.Wait(1s);
        // The language and width are added to the message, since a failure would otherwise not
        // tell which round it came from.
        EXPECT_TRUE(screen.IsShown("UIKitSample/Panel")) << language << " " << width;
        EXPECT_THAT(screen.CutTexts(), IsEmpty()) << language << " " << width;
        // The title is looked up in the language of the round, so this also fails if the dialog
        // shows another language.
        EXPECT_TRUE(screen.Sees(LocalString::Get("UiPopupStorageTitle")));
        screen.Tap("UIKitSample/Close");
        screen.Wait(1s);
        EXPECT_FALSE(screen.IsShown("UIKitSample/Panel"));
    }
}

}  // namespace
}  // namespace Game
