#include <gmock/gmock.h>

#include "platform/core/screen.h"
#include "tests/support/window_fixture.h"
#include "ui/text/local_string.h"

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
    <use template="Kit/Material" size="120"/>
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

using Kit = WindowFixture;

TEST_F(Kit, EveryPieceFitsItsTextsInBothLanguagesAndSizes) {
    Provide("Window/Popup2/UIKitSample", kSample);
    for (const auto& [language, width, height] : {std::tuple("en", 1280, 720), std::tuple("ko", 1280, 720),
                                                  std::tuple("en", 2340, 1080), std::tuple("ko", 2340, 1080)}) {
        ASSERT_TRUE(LocalString::SetLanguage(language));
        Screen::SetSize(width, height);
        const auto sample = ShowWindow("UIKitSample");
        ASSERT_TRUE(sample);
        screen.Wait(1s);
        EXPECT_TRUE(screen.IsShown("UIKitSample/Panel")) << language << " " << width;
        EXPECT_THAT(screen.CutTexts(), IsEmpty()) << language << " " << width;
        EXPECT_TRUE(screen.Sees(LocalString::Get("UiPopupStorageTitle")));
        screen.Tap("UIKitSample/Close");
        screen.Wait(1s);
        EXPECT_FALSE(screen.IsShown("UIKitSample/Panel"));
    }
}

}  // namespace
}  // namespace Game
