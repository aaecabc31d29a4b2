/*
 * Drives the box cut-scene against a playing music source and watches the music's volume. The
 * fixture starts the sound system and plays a track before it starts the timeline system. The test
 * then starts, restarts, hides and ends the cut-scene, waiting a second where the volume needs
 * time to settle.
 */
#include <gmock/gmock.h>

#include "features/shop/tables/shop_data.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/type.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/timeline/timeline_system.h"

namespace Game {
namespace {

constexpr int kFieldMusic = 20001;

class BoxTimeline : public WindowFixture {
protected:
    BoxTimeline() {
        const auto sound = Framework::MakeMonoSystem<GameSoundSystem, SoundSystem>();
        sound->Startup("Sound/SoundSystemResource");
        sound->Initialize();
        sound->player->PlayOneShotBGM(kFieldMusic);
        // Read only after the track has been started, so that the handle refers to the source that
        // plays it.
        music = sound->player->oneShotBGMSource;
        timelines = Framework::MakeMonoGameSystem<TimelineSystem>(true);
        timelines->Startup();
        timelines->Initialize();
        box->timelineObjName = "EtcBox_Normal";
    }

    Handle<SoundSource> music;
    Handle<TimelineSystem> timelines;
    Ref<ShopBoxData> box = MakeRef<ShopBoxData>();
};

TEST_F(BoxTimeline, LowersTheMusicUntilItEnds) {
    const float full = music->volume;
    ASSERT_GT(full, 0);
    // Ending before anything has started must create no cut-scene.
    timelines->EndEtcBoxtimeline();
    EXPECT_FALSE(timelines->etcTimelineObject);

    timelines->StartEtcBoxTimeline(box, nullptr);
    screen.Wait(1s);
    EXPECT_TRUE(timelines->isBoxTimeLine);
    ASSERT_TRUE(timelines->etcTimelineObject);
    EXPECT_TRUE(timelines->etcTimelineObject->IsActiveInHierarchy());
    EXPECT_NEAR(music->volume, full / 2, 0.01f);

    // A second box reuses the cut-scene.
    const Handle<Node> first = timelines->etcTimelineObject;
    timelines->StartEtcBoxTimeline(box, nullptr);
    EXPECT_EQ(timelines->etcTimelineObject, first);

    timelines->HideAllTimeline();
    screen.Wait(1s);
    EXPECT_FALSE(timelines->isBoxTimeLine);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_NEAR(music->volume, full, 0.01f);
    // An end after the hide finds the volume already restored and must leave it there.
    timelines->EndEtcBoxtimeline();
    EXPECT_NEAR(music->volume, full, 0.01f);
}

}  // namespace
}  // namespace Game
