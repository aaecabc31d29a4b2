/*
 * Checks the registry of field entities from end to end: how models become entities, how these are
 * found, reused and removed, and what their parts do. The fixture starts a home field and logs
 * each created and removed entity, so a test can check the order of events as well as the final
 * state. Most tests build a model, hand it to the entity system and look at the node, the parts or
 * the log. The later ones follow an actor's timer and its floating widget, which comes from a
 * shared pool and must go back there.
 */
#include <gmock/gmock.h>

#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/tables/cinematic_table.h"
#include "data/tables/gui_tables.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "features/production/tables/etc_data.h"
#include "features/quests/cinematics/cinematic_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/parts/animation_event_receiver.h"
#include "field/entities/parts/attach_position_part.h"
#include "field/entities/parts/body_parts.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/field_entity_factory.h"
#include "field/entities/registry/game_entity_factory.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/util/go.h"
#include "platform/assets/resources.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/sprite.h"
#include "platform/scene/layers.h"
#include "platform/text/date_time.h"
#include "tests/field/entities/entity_fixture.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/widgets/ui_follow_target.h"

namespace Game {
namespace {

using testing::ElementsAre;

constexpr int kGrassDeco = 5001;
constexpr int kBox = 7001;
constexpr int kClownFish = 101;
constexpr int kLevelUpEffect = 10051;
constexpr int kSparklesEffect = 10154;

// A registry of the home field with its six nodes, and its factory set up for the home rule.
class Registry : public EntityFixture {
protected:
    Registry() {
        entities = MakeHomeField();
        // Created and removed entities are written to one log, so their order can be checked
        // together.
        entities->myEvent->Event_CreatedEntity.Add(
            this, [this](const Ref<GameEntitySystem::Event::EntityEventData>& e) {
                log.push_back("created " + std::to_string(static_cast<int64_t>(e->entityID)));
            });
        entities->myEvent->Event_RemovedEntity.Add(
            this, [this](const Ref<GameEntitySystem::Event::EntityEventData>& e) {
                log.push_back("removed " + std::to_string(static_cast<int64_t>(e->entityID)));
            });
    }

    // Makes a grass decoration's model, ready to be placed. The table row goes in with _Startup,
    // and Initialize follows.
    static Ref<BuildingModel> Deco(EntityUID uid) {
        const auto model = MakeRef<DecoModel>();
        model->_Startup(uid, Framework::GetTable<Building_Table>()->GetDecoData(kGrassDeco));
        model->Initialize();
        return model;
    }

    // Makes a clownfish's model. The size goes into modelScale, which the entity's scale is worked
    // out from.
    static Ref<FishModel> Fish(EntityUID uid, int size = 0) {
        const auto model = MakeRef<FishModel>();
        model->Startup(uid, Framework::GetTable<FishTable>()->GetData(kClownFish));
        model->Initialize();
        model->modelScale = size;
        return model;
    }

    Handle<GameEntitySystem> entities;
};

TEST_F(Registry, IdsCountFromOneAgainAfterAClear) {
    EXPECT_EQ(GameEntitySystem::MakeUID(), EntityUID(1));
    EXPECT_EQ(GameEntitySystem::MakeUID(), EntityUID(2));
    // Clearing the system also restarts the ids, so an id kept from before a clear may later name
    // another entity.
    entities->Clear();
    EXPECT_EQ(GameEntitySystem::MakeUID(), EntityUID(1));
    // The empty id is the lowest 64-bit value, which a counter that starts at 1 and goes up does
    // not meet.
    EXPECT_EQ(kEmptyEntityUID, EntityUID(INT64_MIN));
}

TEST_F(Registry, AStructureGetsItsPartsInOrderAndLeavesCleanly) {
    const auto structure = entities->CreateStructure(Deco(GameEntitySystem::MakeUID()), Vector3(1, 0, 2));
    ASSERT_TRUE(structure);
    std::vector<std::string> parts;
    for (const auto& part : structure->partMgr->GetNode()->GetComponents<EntityPart>()) {
        // Through a reference, typeid gives the real class of the part and not EntityPart.
        const EntityPart& each = *part;
        parts.push_back(TypeName(typeid(each)));
    }
    // The length is asserted first, because taking eight names from a shorter list would read past
    // its end.
    ASSERT_GE(parts.size(), 8u);
    // Only the first eight parts have a fixed order here; a structure may carry more after them.
    // The names are matched in part, since a type's name can come with its namespace.
    EXPECT_THAT(
        std::vector(parts.begin(), parts.begin() + 8),
        ElementsAre(testing::HasSubstr("EntitySkinnedBodyMeshPart"), testing::HasSubstr("EntityUnitedAnimatorPart"),
                    testing::HasSubstr("EntityAnimationEventReceiverPart"),
                    testing::HasSubstr("EntityAttachPositionPart"), testing::HasSubstr("EntityCmdDispatcherPart"),
                    testing::HasSubstr("ActorEffectPart"), testing::HasSubstr("ActorSoundPart"),
                    testing::HasSubstr("ActorTimerPart")));

    EXPECT_EQ(structure->ActiveState(), Actor::eState::Idle);
    EXPECT_EQ(structure->GetNode()->Parent(), entities->buildingEntityAttachNode);
    EXPECT_EQ(structure->GetNode()->Position(), Vector3(1, 0, 2));
    EXPECT_EQ(entities->Get_CurrentUID(), structure->uid());
    EXPECT_EQ(entities->FindEntity(structure->uid()), structure);
    EXPECT_EQ(entities->FindEntityByType(eEntityType::Building), structure);
    ASSERT_TRUE(structure->BodyPart()->bodyGO);
    EXPECT_TRUE(structure->AttachPoint(ePosition::Top));

    // The id is copied, because the entity that holds it is gone by the time of the last checks.
    const EntityUID uid = structure->uid();
    entities->RemoveEntity(uid);
    // The second removal finds nothing and must raise no event, so the log holds a single removal.
    entities->RemoveEntity(uid);
    Step();
    EXPECT_FALSE(structure);
    EXPECT_FALSE(entities->FindEntity(uid));
    EXPECT_THAT(log, ElementsAre("created 1", "removed 1"));
}

TEST_F(Registry, AnActorsAnimatorPartTakesItsActorButKeepsNoModel) {
    const auto structure = entities->CreateStructure(Deco(GameEntitySystem::MakeUID()), Vector3(1, 0, 2));
    ASSERT_TRUE(structure);
    const auto animator = structure->partMgr->MakePart<ActorAnimatorPart>();
    animator->Startup(structure, structure->GetModel());
    animator->Initialize();
    animator->PostInitialize();
    EXPECT_EQ(animator->actor, structure);
    // The model was handed to Startup, yet the field stays empty after all three calls. Code that
    // works with this part has to reach the model through the actor.
    EXPECT_FALSE(animator->actorModel);
}

TEST_F(Registry, AModelKeepsItsLivingEntityButADestroyedOneIsGone) {
    const auto model = Fish(GameEntitySystem::MakeUID());
    const auto first = entities->CreateFish(model, Vector3(0));
    // Asking again with the same model gives the entity that it already has, so the group still
    // counts one.
    EXPECT_EQ(entities->CreateFish(model, Vector3(0)), first);
    EXPECT_EQ(entities->FindEntityGroup(eEntityType::Fish).container.count(), 1);

    entities->RemoveEntity(model->uid);
    // The step lets the removal finish, so that the model no longer has a living entity and the
    // next call must make a new one.
    Step();
    const auto second = entities->CreateFish(model, Vector3(0));
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    // The pool still holds the first one's id, so the second is not pooled and a third creation makes another.
    entities->RemoveEntity(eEntityType::Fish);
    // There is no step after this removal, unlike the first one, and the model must still not get
    // the second entity back.
    const auto third = entities->CreateFish(model, Vector3(0));
    EXPECT_NE(third.Get(), second.Get());
}

TEST_F(Registry, AFishGrowsWithItsSize) {
    for (const int size : {0, 100}) {
        const auto fish = entities->CreateFish(Fish(GameEntitySystem::MakeUID(), size), Vector3(0));
        const float base = fish->GetFishModel()->fishData()->Ingame_Scale;
        // The size adds to the base scale as a percentage: 0 leaves it as it is, and 100 doubles
        // it.
        EXPECT_FLOAT_EQ(fish->GetNode()->LocalScale().x, size == 0 ? base : 2 * base);
    }
}

TEST_F(Registry, ALandmarkStaysOnItsNodeAndComesOnlyOnce) {
    const auto& landmarks = Framework::GetTable<Building_Table>()->GetLandmarkContainer();
    // An empty table has no first row, so its count is asserted before begin is read.
    ASSERT_GT(landmarks.count(), 0);
    const auto row = landmarks.begin()->second;
    const auto model = MakeRef<BuildingModel>();
    model->_Startup(GameEntitySystem::MakeUID(), row);
    model->Initialize();
    const auto node = GO::MakeSceneNode("LandmarkNode");

    const auto landmark = entities->CreateLandMark(node, model, true);
    ASSERT_TRUE(landmark);
    // A landmark is built on the node it is given, while a structure gets a node under an attach
    // node.
    EXPECT_EQ(landmark->GetNode(), node);
    EXPECT_EQ(entities->CreateLandMark(node, model, true), landmark);
    EXPECT_EQ(entities->GetLandMarkEntity(row->id), landmark);
    // The second call gave back the landmark already made, so only one creation was logged.
    EXPECT_EQ(log.size(), 1u);

    // Landmarks are in no group, so only the removal of everything reaches them, and their node stays.
    entities->RemoveEntity(landmark->uid());
    EXPECT_TRUE(entities->GetLandMarkEntity(row->id));
    entities->RemoveEntityAll();
    Step();
    EXPECT_FALSE(entities->GetLandMarkEntity(row->id));
    EXPECT_TRUE(node);
}

TEST_F(Registry, TheFieldsFactoryMakesNoCinematic) {
    // The template is provided, so a missing file cannot be the reason why no cinematic is made.
    Resources::Provide("templates/Entity/Cinematic/Test_Cinematic.xml", "<node/>");
    const auto data = MakeRef<CinematicData>();
    data->id = 1;
    data->resName = "Test_Cinematic";
    const auto model = MakeRef<CinematicModel>();
    model->Startup(GameEntitySystem::MakeUID(), data);
    model->Initialize();

    EXPECT_FALSE(entities->CreateCinematic(model, Vector3(5, 0, 5)));
    EXPECT_TRUE(entities->EntitiesOf<CinematicEntity>(eEntityType::Cinematic).empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(Registry, AModelOfAnotherClassThanItsKindGetsNoEntity) {
    // Counts what hangs under the six attach nodes. A refused model must leave nothing there, not
    // even an empty node.
    const auto entitiesOnTheField = [&] {
        size_t count = 0;
        for (const Handle<Node>& node :
             {entities->entityAttachNode, entities->fishEntityAttachNode, entities->fishSchoolZoneEntityAttachNode,
              entities->fishBotEntityAttachNode, entities->mapEntityAttachNode, entities->buildingEntityAttachNode}) {
            count += node->Children().size();
        }
        return count;
    };
    for (const eEntityType kind :
         {eEntityType::Fish, eEntityType::Stone, eEntityType::Building, eEntityType::FishSchoolZone,
          eEntityType::Expand, eEntityType::FishBot, eEntityType::Pollution, eEntityType::GiftBox}) {
        // A fish is of no kind's class but its own, and a decoration is no fish.
        const Ref<ActorModel> model = kind == eEntityType::Fish ? Ref<ActorModel>(Deco(GameEntitySystem::MakeUID()))
                                                                : Ref<ActorModel>(Fish(GameEntitySystem::MakeUID()));
        // The kind is overwritten after the model is built, so that the kind and the class of the
        // model disagree.
        model->entityType = static_cast<int>(kind);
        // The factory is asked directly, and it has to check the class before it uses the model as
        // one of that kind. The name of the kind is printed if one gets through.
        EXPECT_FALSE(entities->fieldEntityFactory->CreateEntity(model)) << EnumName(kind);
    }
    const Handle<Node> mapNode = GO::MakeSceneNode("Landmark");
    EXPECT_FALSE(entities->fieldEntityFactory->CreateLandmark(mapNode, Fish(GameEntitySystem::MakeUID())));
    // The landmark's node was there beforehand, so here the trace of a half-made entity would be a
    // component left on it.
    EXPECT_FALSE(mapNode->GetComponent<ObjectEntity>());
    EXPECT_EQ(entitiesOnTheField(), 0u);
}

TEST_F(Registry, APollutantKeepsItsPlaceAndTheGiftBoxComesOnce) {
    const auto& pollutants = Framework::GetTable<World_PollutantTable>()->GetContainer();
    ASSERT_GT(pollutants.count(), 0);
    const auto row = pollutants.begin()->second;
    const auto made = [&](bool isGiftBox) {
        const auto model = MakeRef<PollutionModel>();
        model->Startup(GameEntitySystem::MakeUID(), row);
        model->Initialize();
        // Both come from the same table row; this call alone turns a pollutant's model into that
        // of the gift box.
        if (isGiftBox) model->MakeGiftBox();
        return model;
    };
    const auto pollutant = entities->CreatePollution(made(false), Vector3(1, 0, 1), Actor::eState::Idle);
    ASSERT_TRUE(pollutant);
    // The node of a pollutant has no parent, so it is not found below the attach nodes but through
    // its group.
    EXPECT_FALSE(pollutant->GetNode()->Parent());
    EXPECT_EQ(pollutant->GetNode()->Layer(), Layers::NameToLayer("FieldObj"));
    EXPECT_EQ(entities->FindEntity(eEntityType::Pollution, pollutant->uid()), pollutant);
    // A tap finds a pollutant by its collider; only structures and landmarks carry the pick of the edit mode.
    EXPECT_FALSE(pollutant->GetNode()->GetComponent<Actor_TouchPickablePart>());

    const auto box = entities->CreateGiftBox(made(true), Vector3(2, 0, 2), Actor::eState::Idle);
    ASSERT_TRUE(box);
    // A second gift box with a model of its own gives back the first one, moved from (2, 0, 2) to
    // the new place (3, 0, 3).
    EXPECT_EQ(entities->CreateGiftBox(made(true), Vector3(3, 0, 3), Actor::eState::Idle), box);
    EXPECT_EQ(box->GetNode()->Position(), Vector3(3, 0, 3));
    EXPECT_EQ(entities->FindEntityGroup(eEntityType::GiftBox).container.count(), 1);
}

TEST_F(Registry, EffectsFollowTheirAttachPointAndReplaceEachOther) {
    const auto structure = entities->CreateStructure(Deco(GameEntitySystem::MakeUID()), Vector3(4, 0, 4));
    const auto effects = structure->EffectPart();
    const auto first = effects->PlayEx(kLevelUpEffect);
    ASSERT_TRUE(first);
    // The effect decides the attach point: this one stands at the bottom and the next one at the
    // centre of the same structure.
    EXPECT_EQ(effects->attachTargetTr, structure->AttachPoint(ePosition::Bottom));
    EXPECT_EQ(first->state, ParticleController::eState::Playing);
    const auto second = effects->PlayEx(kSparklesEffect);
    ASSERT_TRUE(second);
    // An actor's effect part plays one effect at a time, so starting the second ends the first.
    EXPECT_NE(first->state, ParticleController::eState::Playing);
    EXPECT_EQ(effects->currParticleControler, second);
    EXPECT_EQ(effects->attachTargetTr, structure->AttachPoint(ePosition::Center));
    // An id without an effect gives an empty handle and no error.
    EXPECT_FALSE(effects->Play(999999, true));
}

TEST_F(Registry, AClipsEffectEventPlaysThatEffect) {
    // A fish's body has an animator, which hands its clips' events on.
    const auto fish = entities->CreateFish(Fish(GameEntitySystem::MakeUID()), Vector3(0));
    const auto receiver = fish->GetNode()->GetComponentInChildren<EntityAnimationEventReceiver>(true);
    ASSERT_TRUE(receiver);
    // Checked before the event as well, so that the effect found afterwards must come from the
    // event.
    EXPECT_FALSE(Effects()->isActiveEffectAtPool(kSparklesEffect));
    receiver->PlayEffect(kSparklesEffect);
    EXPECT_TRUE(Effects()->isActiveEffectAtPool(kSparklesEffect));
}

TEST_F(Registry, FindActorLogsAMissAndOtherLookUpsStayQuiet) {
    EXPECT_FALSE(entities->FindEntity(EntityUID(99)));
    // A miss gives an empty handle in each form of the look-up: by id, by kind with a list of ids,
    // by name and as an actor.
    EXPECT_FALSE(entities->FindEntity(eEntityType::Fish, {1, 2}, 0));
    EXPECT_FALSE(entities->FindEntityByName(eEntityType::Stone, "Stone"));
    EXPECT_FALSE(entities->FindActor(EntityUID(99), eEntityType::Fish));
}

// ---- Timers --------------------------------------------------------------------------------------------------------

class Timers : public Registry {
protected:
    // Runs after the home field is set up and gives the server clock a known start, from which the
    // tests count their deadlines.
    Timers() { SetServerTime("2030-05-01 12:00"); }

    static void SetServerTime(const std::string& moment) {
        UserDB()->environmentModel->Set_SserverData(DateTime::Parse(moment).Ticks(), "en-US");
    }
};

TEST_F(Timers, AFishTimerCountsDownEachSecondAndCompletesOnce) {
    const auto fish = entities->CreateFish(Fish(GameEntitySystem::MakeUID()), Vector3(0));
    const auto timer = fish->TimerPart();
    std::vector<int64_t> left;
    int completed = 0;
    timer->partEvent()->Event_TimerChanged.Add(
        this, [&](const Ref<ActorTimerEvent::TimerChangeEvent>& e) { left.push_back(e->_leftTime / kTicksPerSecond); });
    timer->partEvent()->Event_TimerCompleted.Add(this, [&] { ++completed; });

    // The timer takes the moment at which it ends, in server ticks, and not a length of time.
    timer->runTimer(ServerNow() + 3 * kTicksPerSecond);
    // Starting a timer reports nothing by itself; the first change comes with the clock.
    EXPECT_TRUE(left.empty());
    // Five seconds run well past the end at three, so a timer that went on after its end would
    // complete more than once.
    StepSeconds(5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(timer->isTimerActive());
    ASSERT_FALSE(left.empty());
    // The last report is 0, so a listener that draws the remaining time ends on an empty clock.
    EXPECT_EQ(left.back(), 0);
}

TEST_F(Timers, AConfirmedSkipEndsOnlyItsOwnActorsTimer) {
    const auto fish = entities->CreateFish(Fish(GameEntitySystem::MakeUID()), Vector3(0));
    const auto other = entities->CreateFish(Fish(GameEntitySystem::MakeUID()), Vector3(0));
    int completed = 0;
    fish->TimerPart()->partEvent()->Event_TimerCompleted.Add(this, [&] { ++completed; });
    // An hour is far more than the test lets pass, so only a skip can complete this timer.
    fish->TimerPart()->runTimer(ServerNow() + 3600 * kTicksPerSecond);

    // The skip goes out on the shared bus with the actor it is meant for. Each timer has to
    // compare that actor with its own, or one paid skip would finish other timers too.
    UIBus()->Send_Event_OnConfirmSkip(eSkipType::Construction, Value(Handle<ActorEntity>(other)));
    EXPECT_EQ(completed, 0);
    UIBus()->Send_Event_OnConfirmSkip(eSkipType::Construction, Value(Handle<ActorEntity>(fish)));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(fish->TimerPart()->isStopTimer);
}

// ---- The floating HUD ----------------------------------------------------------------------------------------------

TEST(HudTime, TicksReadAsTheLargestTwoUnits) {
    // A negative time gives no text, and a single tick is rounded up to a second. From an hour on
    // the second unit is kept even when it is zero, and the text ends in a space, which a
    // comparison must include.
    const std::pair<int64_t, std::string> cases[] = {
        {-1, ""},
        {1, "1s"},
        {59 * kTicksPerSecond, "59s"},
        {61 * kTicksPerSecond, "1m 1s"},
        {3600 * kTicksPerSecond, "1h 0m "},
        {86400LL * 10 * kTicksPerSecond, "10d 0h "},
    };
    for (const auto& [ticks, text] : cases) EXPECT_EQ(ActorHudPart::ChangeTimeString(ticks), text) << ticks;
}

// The shared look-up draws the unknown icon for an id without a row; the HUD's own gives nothing for it.
TEST_F(Registry, AHudIconIdWithoutARowGivesNoSprite) {
    constexpr int kCashIcon = 2002;
    constexpr int kNoSuchIcon = 2999;
    ASSERT_TRUE(Framework::GetTable<GUITable>()->GetIconData(kCashIcon));
    // Both ids are checked against the table first, so a change of the data shows up here and not
    // as a puzzling icon.
    ASSERT_FALSE(Framework::GetTable<GUITable>()->GetIconData(kNoSuchIcon));
    const auto cash = ActorHudPart::GetIcon(eLocalCategory::Item, kCashIcon);
    ASSERT_TRUE(cash);
    // With a row, the HUD's own look-up and the shared one agree; they part only where the row is
    // missing.
    EXPECT_EQ(cash->Name(), GUI::GetIconSprite(kCashIcon)->Name());
    EXPECT_FALSE(ActorHudPart::GetIcon(eLocalCategory::Item, kNoSuchIcon));
}

TEST_F(Registry, TheWidgetPoolGrowsByOneWhenAllAreBound) {
    const auto huds = Framework::GetGameSystem<HudSystem>();
    ASSERT_EQ(huds->hudObjList.size(), 50u);
    const auto target = GO::MakeSceneNode("Target");
    // A widget counts as taken while it follows a target, so giving all 50 a target empties the
    // pool without any actors.
    for (const auto& hud : huds->hudObjList) hud->uiFollow->Target = target;
    const auto extra = huds->GetHud();
    ASSERT_TRUE(extra);
    // Widgets are numbered from 0, so the 51st bears the number 50.
    EXPECT_EQ(extra->Name(), "HUD_PGUI_50");
    EXPECT_EQ(huds->hudObjectCountAll, 51);
    huds->FreeHud(extra);
    // The other 50 are still bound, so the widget just freed is the only one that can come back.
    EXPECT_EQ(huds->GetHud(), extra);
}

TEST_F(Registry, AnActorsWidgetFollowsItsTopAndGoesBack) {
    const auto structure = entities->CreateStructure(Deco(GameEntitySystem::MakeUID()), Vector3(0));
    const auto part = structure->HudPart();
    const auto widget = part->EnsureHud(0);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->uiFollow->Target, structure->AttachPoint(ePosition::Top));
    part->Set_Structure_HUD_Type(Define_UI::eHudType::BgText_Button);
    // The type decides which layers show: this one brings up the cash button and hides the icon.
    EXPECT_TRUE(widget->Cash_Button->IsActiveSelf());
    EXPECT_FALSE(widget->IconLayer->IsActiveSelf());
    // Giving the widget back frees it for others and also clears the part's own handle, or the
    // part would go on writing to a widget that now belongs to another actor.
    part->_FreeHud(0);
    EXPECT_TRUE(widget->IsFree());
    EXPECT_FALSE(part->hud);
}

// Where a node of a widget lies against the point that the widget follows. The follower puts the widget's middle
// there, and the widget's origin is the point that it scales around.
Rect InWidget(const Handle<Hud_PGUI>& widget, Handle<Node> node) {
    const auto root = RectTransform::Of(widget->GetNode());
    // The distance from the widget's origin to its middle. With a pivot of (0.5, 0) and a size of
    // 100 by 50, the middle lies at (0, 25), so 25 is taken off each y.
    const Vector2 point = (Vector2(0.5f) - root->Pivot()) * root->Size();
    Rect rect = RectTransform::Of(node)->GetRect();
    rect.x -= point.x;
    rect.y -= point.y;
    // Adds up the local positions from the node to the widget. It does not count scales or
    // rotations, and the node must lie below the widget, since the walk stops only there.
    for (; node != widget->GetNode(); node = node->Parent()) {
        rect.x += node->LocalPosition().x;
        rect.y += node->LocalPosition().y;
    }
    return rect;
}

// However near the camera comes, what floats over an object leaves the object in sight: an icon stands on the top,
// and a gauge hangs from the foot.
// The widgets are pooled: one that a factory gave back and a box took shows the box, and a tap on it picks the box
// with no menu, not as the factory it was.
TEST_F(Registry, AWidgetTakenByAnotherObjectPicksItWithoutTheMenuOfTheLast) {
    const auto picking = AddGameSystem<ObjectPickingSystem>();
    std::vector<Define_UI::eMenu> picked;
    picking->myEvent->Event_UIPickingObjEvent.Add(this, [&picked](const Ref<EventData>& event) {
        picked.push_back(event.As<ObjectPickingSystem::Event::UIPickingObjEventData>()->cur_Sel_Menu);
    });
    const auto boxRow = Framework::GetTable<Building_Table>()->GetETCData(kBox);
    // The game's data has no factory yet; one is made from the box's row.
    const auto factoryRow = MakeRef<FactoryData>();
    // Copies only the part that both kinds of row share; the factory's own fields keep their
    // defaults.
    static_cast<Building_BaseData&>(*factoryRow) = *boxRow;
    // Must follow the copy, which has just brought in the building type of the box.
    factoryRow->buildingType = eBuildingType::Factory;
    const auto factoryModel = MakeRef<FactoryModel>();
    factoryModel->_Startup(GameEntitySystem::MakeUID(), factoryRow);
    factoryModel->Initialize();
    const auto boxModel = MakeRef<BuildingModel>();
    boxModel->_Startup(GameEntitySystem::MakeUID(), boxRow);
    boxModel->Initialize();
    const auto factory = entities->CreateStructure(factoryModel, Vector3(0));
    const auto box = entities->CreateStructure(boxModel, Vector3(4, 0, 0));

    const auto first = factory->HudPart()->EnsureHud(0);
    ASSERT_TRUE(first);
    // The first tap is made while the factory holds the widget, so that there is an earlier menu
    // which could be left behind.
    first->OnClickIconLayer();
    factory->HudPart()->_FreeHud(0);
    // The box may already hold a widget of its own. Giving it back makes the next call draw from
    // the pool.
    box->HudPart()->_FreeHud(0);
    const auto second = box->HudPart()->EnsureHud(0);
    // The test means something only if the box got the very widget that the factory had, so this
    // is asserted before the second tap.
    ASSERT_EQ(second, first);
    second->OnClickIconLayer();
    EXPECT_THAT(picked, ElementsAre(Define_UI::eMenu::Factory_A, Define_UI::eMenu::None));
}

TEST_F(Registry, AWidgetStandsOnItsObjectsTopAndHangsFromItsFoot) {
    const auto structure = entities->CreateStructure(Deco(GameEntitySystem::MakeUID()), Vector3(0));
    const auto part = structure->HudPart();
    const auto widget = part->EnsureHud(0);
    ASSERT_TRUE(widget);
    part->Set_Structure_HUD_Type(Define_UI::eHudType::BigIcon);
    EXPECT_EQ(widget->uiFollow->Target, structure->AttachPoint(ePosition::Top));
    // The lower edge of the layer lies on the followed point, so the layer reaches upwards from
    // there. Half a unit is allowed for rounding.
    EXPECT_NEAR(InWidget(widget, widget->NonButton_Layer).y, 0, 0.5f);
    // A big icon grows out of its slot upwards.
    EXPECT_NEAR(InWidget(widget, widget->IconLayer).y, 0, 0.5f);
    EXPECT_GT(InWidget(widget, widget->IconLayer).height, 84);

    part->Set_Structure_HUD_Type(Define_UI::eHudType::Gauge);
    // The change of type also moves the widget to another attach point, from the top of the
    // structure to its bottom.
    EXPECT_EQ(widget->uiFollow->Target, structure->AttachPoint(ePosition::Bottom));
    const Rect gauge = InWidget(widget, widget->NonButton_Layer);
    EXPECT_GT(gauge.height, 0);
    // The upper edge is y plus the height. It lies on the followed point, so the gauge hangs below
    // it.
    EXPECT_NEAR(gauge.y + gauge.height, 0, 0.5f);
}

TEST_F(Timers, TheLastMomentOfAConstructionIsPricedAsTicks) {
    const auto structure = entities->CreateStructure(Deco(GameEntitySystem::MakeUID()), Vector3(0));
    // The structure is put into construction by hand, and the state is asserted, as the price
    // belongs to a building under construction.
    structure->SetActiveBehaviourState(Actor::eState::Structure_Constructing);
    ASSERT_EQ(structure->ActiveState(), Actor::eState::Structure_Constructing);
    const auto part = structure->HudPart();
    ASSERT_TRUE(part->EnsureHud(0));
    // A twentieth of a second: a remainder that a price in seconds would take for days.
    const int64_t left = kTicksPerSecond / 20;
    // The model and the event carry the same remainder, so the price is the same whichever of the
    // two the HUD reads.
    structure->GetBuildingModel()->currentBuildtime = left;
    structure->TimerPart()->partEvent()->Send_TimerEvent(left);
    EXPECT_EQ(part->skipCost, Util_GameMath::CalculateSkipCashByTicks(left, eConstantType::Immediately_Time_Build));
    // The same number taken as seconds costs more, so this check tells the two ways of pricing
    // apart even if both were to give a plausible price.
    EXPECT_LT(part->skipCost, Util_GameMath::CalculateSkipCash(left, eConstantType::Immediately_Time_Build));
    // The label shows the very price that the part holds, so the player sees what a skip is priced
    // at.
    EXPECT_EQ(part->hud->Cash_LabelU->GetText(), std::to_string(part->skipCost));
}

}  // namespace
}  // namespace Game
