#include "features/environment/expedition/timelines/expedition_timelines.h"

#include <gmock/gmock.h>

#include "platform/animation/timeline.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace Testing {
namespace {

using namespace Platform;

// Every step of the start cut-scene can be called from its timeline, the camera place it keeps included.
TEST(ExpeditionTimelines, TheStartCutSceneAnswersEachOfItsSignals) {
    Engine engine;
    Resources::Provide("templates/Test.xml", R"xml(<node><ExpeditionStartTimeline/>
        <Timeline duration="1" playOnEnable="true"><signals>
          <signal time="0.1" call="SetData"/><signal time="0.2" call="SetDepthOnlyCamera"/>
          <signal time="0.3" call="SetSkyBoxCamera"/>
        </signals></Timeline></node>)xml");
    Instantiate(Resources::LoadTemplate("Test"));
    for (int frame = 0; frame < 10; ++frame) engine.Step(0.1f);
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
