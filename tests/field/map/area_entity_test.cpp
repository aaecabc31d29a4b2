/*
 * Takes one expandable map cell through its states and checks its layer, timer, HUD and animation
 * along the way. The fixture makes a home field, counts the entity-created events and sets a fixed
 * server time before a test makes its cell. A test then either sets a behaviour state by hand or
 * steps time and lets the cell move on by itself. The end time comes from a record in the user
 * database that carries the cell's x and y.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/player/user_database.h"
#include "data/util/skip_costs.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/area/area_entity.h"
#include "field/map/models/expand_area_model.h"
#include "field/map/tables/expandmap_table.h"
#include "framework/entity/entity_animator.h"
#include "platform/scene/layers.h"
#include "platform/text/date_time.h"
#include "tests/field/entities/entity_fixture.h"

namespace Game {
namespace {

using eState = Actor::eState;

class AreaEntities : public EntityFixture {
protected:
    AreaEntities() {
        entities = MakeHomeField();
        entities->myEvent->Event_CreatedEntity.Add(
            this, [this](const Ref<GameEntitySystem::Event::EntityEventData>&) { ++created; });
        UserDB()->environmentModel->Set_SserverData(DateTime::Parse("2030-05-01 12:00").Ticks(), "en-US");
    }

    Handle<AreaEntity> MakeArea(int x, int y) {
        const auto row = MakeRef<ExpandMapAreaData>();
        // Gives each cell its own id while y stays below 10: cell 2, 3 becomes 723 and cell 5, 2
        // becomes 752.
        row->id = 700 + x * 10 + y;
        row->indexX = x;
        row->indexY = y;
        row->positionDefineId = 2;
        const auto model = MakeRef<AreaModel>();
        // Startup hands the model its uid and table row, and comes before Initialize.
        model->Startup(GameEntitySystem::MakeUID(), row);
        model->Initialize();
        return entities->CreateArea(model, Vector3(12, 0, -6));
    }

    static int LayerOf(const Handle<ActorEntity>& actor) { return actor->GetNode()->Layer(); }

    Handle<GameEntitySystem> entities;
    int created = 0;
};

TEST_F(AreaEntities, ACellLiesLockedOnTheMapUntilItsOpeningEnds) {
    // Read before MakeArea, which draws a uid for the model as well; neither that nor CreateArea
    // may move the current one.
    const EntityUID before = entities->Get_CurrentUID();
    const Handle<AreaEntity> area = MakeArea(2, 3);
    ASSERT_TRUE(area);
    // A cell is made quietly: it is not the object last made that others look up.
    EXPECT_EQ(entities->Get_CurrentUID(), before);
    ASSERT_TRUE(area->areaModel());
    EXPECT_EQ(area->areaModel()->expandMapData->resName, "Area_02");
    EXPECT_EQ(area->Kind(), eEntityType::Expand);
    EXPECT_EQ(area->GetNode()->Parent(), entities->mapEntityAttachNode);
    EXPECT_EQ(area->GetNode()->Position(), Vector3(12, 0, -6));
    EXPECT_EQ(LayerOf(area), Layers::NameToLayer("LockTerrain"));
    EXPECT_EQ(entities->EntitiesOf<AreaEntity>(eEntityType::Expand).size(), 1u);
    // The creation raises no created event either.
    EXPECT_EQ(created, 0);

    // The cell's record on the server clock: two and a half minutes to go.
    const auto record = MakeRef<ExpandAreaData>();
    // The same x and y as the cell made above, which is what ties the record to it.
    record->x = 2;
    record->y = 3;
    record->endTimeTicks = ServerNow() + 150 * kTicksPerSecond;
    UserDB()->expandAreaModel->SetExpandAreaData(record);

    area->SetActiveBehaviourState(eState::ExpandArea_Opening);
    // Two seconds are enough for the opening to pass into the wait without another call.
    StepSeconds(2);
    ASSERT_EQ(area->ActiveState(), eState::ExpandArea_OpenWait);
    const Ref<AreaModel> model = area->areaModel();
    // About 148 seconds should be left after the two stepped; the range leaves room for the exact
    // frame at which the model was last updated.
    EXPECT_GT(model->openTimeLeft, 140 * kTicksPerSecond);
    EXPECT_LE(model->openTimeLeft, 150 * kTicksPerSecond);
    const auto hud = area->HudPart();
    ASSERT_TRUE(hud->hud);
    EXPECT_TRUE(hud->hud->Cash_Button->IsActiveSelf());
    // The price and the time are computed from the model's own remaining time, so the check is
    // that the HUD agrees with the model, not that it shows a fixed number.
    EXPECT_EQ(hud->hud->Cash_LabelU->GetText(), std::to_string(Util_GameMath::CalculateSkipCashByTicks(
                                                    model->openTimeLeft, eConstantType::Immediately_Time_AreaExtend)));
    EXPECT_EQ(hud->hud->Time_LabelU->GetText(), ActorHudPart::ChangeTimeString(model->openTimeLeft));

    // With the two seconds before, 152 have passed, just beyond the record's 150.
    StepSeconds(150);
    EXPECT_EQ(area->ActiveState(), eState::ExpandArea_OpenComplete);
    // The end of the wait does not unlock the ground by itself; the layer changes only with the
    // Open state below, which also takes the HUD away.
    EXPECT_EQ(LayerOf(area), Layers::NameToLayer("LockTerrain"));

    area->SetActiveBehaviourState(eState::ExpandArea_Open);
    EXPECT_FALSE(hud->hud);
    EXPECT_EQ(LayerOf(area), Layers::NameToLayer("Terrain"));
}

TEST_F(AreaEntities, ACellWithoutARecordWaitsWithoutATimer) {
    const Handle<AreaEntity> area = MakeArea(4, 1);
    ASSERT_TRUE(area);
    // Enters the wait directly, with no record stored for cell 4, 1.
    area->SetActiveBehaviourState(eState::ExpandArea_OpenWait);
    StepSeconds(2);
    // A remaining time of 0 without a record is not taken as a finished wait, so the cell does not
    // go on to OpenComplete.
    EXPECT_EQ(area->ActiveState(), eState::ExpandArea_OpenWait);
    EXPECT_FALSE(area->TimerPart()->isTimerActive());
    EXPECT_EQ(area->areaModel()->openTimeLeft, 0);
}

TEST_F(AreaEntities, AFarmlandsOpeningPlaysNoEffectAndVariesTheClipsPace) {
    const Handle<AreaEntity> area = MakeArea(5, 2);
    ASSERT_TRUE(area);
    area->SetActiveBehaviourState(eState::ExpandArea_Opening);
    const auto opening = area->ActiveStateAs<ExpandAreaOpeningBehaviourState>();
    ASSERT_TRUE(opening);
    const auto animator = area->AnimatorPart()->animator;
    ASSERT_TRUE(animator);
    std::set<float> paces;
    for (int time = 0; time < 8; ++time) {
        // Called directly, with no frames stepped between, so each pass reads the speed this very
        // call has set.
        opening->_playEffect(true);
        EXPECT_GE(animator->speed, 0.8f);
        EXPECT_LE(animator->speed, 2.0f);
        paces.insert(animator->speed);
    }
    // The set drops repeated speeds, so two different ones among the eight calls are enough and a
    // chance repeat does no harm.
    EXPECT_GT(paces.size(), 1u);
    EXPECT_FALSE(area->areaModel()->currentParticleController);
}

}  // namespace
}  // namespace Game
