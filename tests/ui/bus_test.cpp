/*
 * Checks what is left of an earlier send after a later one. Camera events go through the bus to a
 * callback that keeps its payload, and text notices are judged by the texts and positions on
 * screen after timed waits.
 */
#include "framework/util/go.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

using UIEventBus = WindowFixture;

TEST_F(UIEventBus, AKeptPayloadShowsLaterSends) {
    Ref<UIEvent::Event_CamEventData> kept;
    UIEvents()->Event_FollowCamEvent.Add(this, [&](const Ref<UIEvent::Event_CamEventData>& data) { kept = data; });
    UIBus()->Send_FollowCamEvent(nullptr, 7, 20, Logs("arrived"), true);
    UIBus()->Send_FocusCamEvent(nullptr, 35);
    // The later send writes into the object that was kept: distance becomes its 35, while uID
    // still holds the 7 of the first send. A listener that needs the values of one send has to
    // copy them.
    EXPECT_EQ(kept->distance, 35);
    EXPECT_EQ(kept->uID, 7);
    EXPECT_TRUE(kept->followEndCallback);
}

TEST_F(UIEventBus, ANoticeRisesFromTheMiddleAndReplacesTheLast) {
    const auto notices = AddGameSystem<TextNotiSystem>();
    // The layer's first child carries a bare image, which draws nothing and takes no taps.
    const Handle<Node> layer = GO::FindSceneNodeByName(notices->GetNode(), "Notices");
    ASSERT_TRUE(layer);
    const Handle<Image> blocking = layer->GetComponent<Image>();
    ASSERT_TRUE(blocking);
    EXPECT_FALSE(blocking->TakesPointer());
    ShowTextNotice("The tide is out.");
    screen.Wait(2s);
    ShowTextNotice("Your storage is full.");
    const Vector2 middle = Vector2(Screen::Width(), Screen::Height()) / 2.0f;
    EXPECT_LT(Distance(screen.PositionOf("TextNotiUIObj"), middle), 1);

    // The new notice starts again from the middle. After 2.5 seconds it still shows, more than 40
    // higher, and by 3.5 seconds it is gone.
    screen.Wait(2.5s);
    screen.Screenshot("notice");
    EXPECT_EQ(screen.Texts(), std::vector<std::string>{"Your storage is full."});
    EXPECT_GT(screen.PositionOf("TextNotiUIObj").y, middle.y + 40);
    screen.Wait(1s);
    EXPECT_TRUE(screen.Texts().empty());
}

}  // namespace
}  // namespace Game
