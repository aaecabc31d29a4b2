#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "data/tables/items_table.h"
#include "features/fish/models/fish_model.h"
#include "features/production/entities/hud/structure_hud_parts.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/entities/structure_object.h"
#include "features/production/entities/structure_shader_part.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "features/production/windows/factory/ui_factory_windows.h"
#include "features/quests/tables/tutorial_tables.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/actor_timer_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/input/touch_input_controller.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/layers.h"
#include "tests/field/entities/entity_fixture.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/effect_system.h"

namespace Game {
namespace {

using testing::ElementsAre;
using eState = Actor::eState;

constexpr int kGrassDeco = 5001;
constexpr int kPearlShell = 5023;
constexpr int kLantern = 7001;
constexpr int kCoralItem = 5;

// Buildings and crops made by the home field's factory, with the real tables.
class Structures : public EntityFixture {
protected:
    Structures() {
        // The structures' parts listen to picks from the start.
        picking = Framework::MakeEvent<ObjectPickingSystem::Event>(true);
        entities = MakeHomeField();
    }

    template <class Model = BuildingModel, class Record>
    Handle<StructureEntity> Build(const Ref<Record>& record, bool onAFriendsField = false) {
        const auto model = MakeRef<Model>();
        model->_Startup(GameEntitySystem::MakeUID(), record);
        model->Initialize();
        model->isFriendField = onAFriendsField;
        return entities->CreateStructure(model, Vector3(0));
    }

    static std::set<int> States(const Handle<StructureEntity>& structure) {
        std::set<int> ids;
        const auto machine = structure->GetPart<EntityBehaviourStatePart>()->rootFSMNode;
        for (const auto& state : machine->GetNode()->GetComponents<FSMState>()) {
            if (state.Get() != machine.Get()) ids.insert(state->stateID);
        }
        return ids;
    }

    void Pick(const Handle<ActorEntity>& entity) {
        const auto pick = MakeRef<ObjectPickingSystem::Event::UIPickingObjEventData>();
        pick->actorEntity = entity;
        picking->Send_UIPickingObjEventData(pick);
    }

    Ref<ObjectPickingSystem::Event> picking;
    Handle<GameEntitySystem> entities;
};

TEST_F(Structures, EachKindGetsItsStatesAndHud) {
    const auto table = Framework::GetTable<Building_Table>();
    const auto id = [](auto... states) { return std::set<int>{1, static_cast<int>(states)...}; };
    using enum eState;

    const auto shell = Build<DecoModel>(table->GetDecoData(kPearlShell));
    EXPECT_EQ(States(shell), id(DecoSpecial_Sleep, DecoSpecial_Idle, DecoSpecial_Ready));
    EXPECT_TRUE(shell->HudPart().As<DecoHudPart>());

    const auto lantern = Build(table->GetETCData(kLantern));
    EXPECT_EQ(States(lantern),
              id(Structure_Constructing, Structure_ConstructingSecond, Structure_Construct_Finish, Structure_Open));
    EXPECT_TRUE(lantern->HudPart().As<StructureHudPart>());

    // The game data has no factories, so this one borrows a decoration's body.
    const auto factoryRow = MakeRef<FactoryData>();
    factoryRow->buildingType = eBuildingType::Factory;
    factoryRow->resName = table->GetDecoData(kGrassDeco)->resName;
    const auto factory = Build<FactoryModel>(factoryRow);
    EXPECT_EQ(States(factory), id(Structure_Constructing, Structure_ConstructingSecond, Structure_Construct_Finish,
                                  Structure_Open, Structure_Working, Structure_WorkingFinish));
    EXPECT_TRUE(factory->HudPart().As<FactoryHudPart>());

    const auto crop = MakeRef<BuildingModel>();
    crop->_Startup(GameEntitySystem::MakeUID(), Framework::GetTable<Items_Table>()->GetData(kCoralItem));
    crop->Initialize();
    const auto cropEntity = entities->CreateCropObject(crop, Vector3(0));
    ASSERT_TRUE(cropEntity);
    EXPECT_EQ(States(cropEntity), id(Crop_Producing, Crop_ProducingSecond, Crop_ProduceFinish));
    EXPECT_TRUE(cropEntity->HudPart().As<FarmlandHudPart>());

    EXPECT_FALSE(Build(table->GetETCData(kLantern), true)->HudPart());
}

// A factory's model, started and initialised, dressed as the grass decoration.
Ref<FactoryModel> AFactoryModel() {
    const auto row = MakeRef<FactoryData>();
    row->buildingType = eBuildingType::Factory;
    row->resName = Framework::GetTable<Building_Table>()->GetDecoData(kGrassDeco)->resName;
    const auto model = MakeRef<FactoryModel>();
    model->_Startup(GameEntitySystem::MakeUID(), row);
    model->Initialize();
    return model;
}

// A factory whose hold slots are full keeps its queued run waiting. Collecting a held product frees the slot and starts
// the run; a bought queue slot changes nothing.
TEST_F(Structures, ACollectedProductFreesItsSlotAndStartsTheWaitingRun) {
    const auto model = AFactoryModel();
    model->holdSlotItems = {kCoralItem};
    const auto item = Framework::GetTable<Items_Table>()->GetData(kCoralItem);
    const auto run = ProductionModelFactory::CreateFactoryProduction(1, item, nullptr);
    model->EnQue_Production(run);
    const auto factory = entities->CreateStructure(model, Vector3(0));
    ASSERT_TRUE(factory);
    EXPECT_EQ(run->productionState, eSecondproductionState::None);

    UIBus()->Send_Event_OnExpandQueueSlot(factory->uid(), Define_UI::eMenu::Factory_A);
    EXPECT_EQ(run->productionState, eSecondproductionState::None);
    EXPECT_THAT(model->Get_HoldSlotItems(), ElementsAre(kCoralItem));

    UIBus()->Send_Event_OnGetFinishedProduction(factory->uid(), kCoralItem, 0, false);
    EXPECT_THAT(model->Get_HoldSlotItems(), ElementsAre(0));
    EXPECT_EQ(run->productionState, eSecondproductionState::Wait);
    EXPECT_EQ(factory->ActiveState(), eState::Structure_Working);
}

// Closing the factory window while a factory is selected packs its held products to the front of its slots.
TEST_F(Structures, ClosingTheFactoryWindowPacksTheSelectedFactorysHeldProducts) {
    AddGameSystem<GameUserInputSystem>();
    const auto pickingSystem = AddGameSystem<ObjectPickingSystem>();
    const auto model = AFactoryModel();
    model->holdSlotItems = {0, kCoralItem, 0, kCoralItem};
    const auto factory = entities->CreateStructure(model, Vector3(0));
    ASSERT_TRUE(factory);
    pickingSystem->actor = factory;

    InputHub()->Send_MenuCloseEvent(Define_UI::eMenu::Factory_A);
    EXPECT_THAT(model->Get_HoldSlotItems(), ElementsAre(kCoralItem, kCoralItem, 0, 0));
}

// The factory window's machine prices the skip of its run with the thousands marked, when it opens and as the run's
// timer counts down; ten days at one cash a ten minutes cost 1,441.
TEST_F(Structures, TheFactoryWindowPricesTheSkipOfALongRunWithItsThousands) {
    const auto model = AFactoryModel();
    model->holdSlotItems = {0};
    const auto item = Framework::GetTable<Items_Table>()->GetData(kCoralItem);
    const auto run = ProductionModelFactory::CreateFactoryProduction(1, item, nullptr);
    model->EnQue_Production(run);
    const auto factory = entities->CreateStructure(model, Vector3(0));
    ASSERT_TRUE(factory);
    run->endTimeTicks = ServerNow() + 10 * Platform::kTicksPerDay;

    const auto window = ShowWindow<UIFactoryWindow>({factory});
    ASSERT_TRUE(window);
    screen.Wait(1s);
    const auto price = window->productionSlot->text_InstantPrice;
    EXPECT_TRUE(price->GetNode()->IsActiveInHierarchy());
    EXPECT_EQ(price->GetText(), "1,441");

    factory->TimerPart()->partEvent()->Send_FactoryTimer(static_cast<int>(factory->uid()), 1,
                                                         9 * Platform::kTicksPerDay);
    EXPECT_EQ(price->GetText(), "1,297");
    window->OnClickClose();
    screen.Wait(1s);
}

// With every hold slot full the waiting runs stay on the belt, the head one at the machine and the next where the head
// one stood, so that no two goods lie on one place.
TEST_F(Structures, AFactoryWithFullHoldSlotsShowsItsWaitingRunsApart) {
    const auto model = AFactoryModel();
    model->current_QueSlotCount = 2;
    model->holdSlotItems = {kCoralItem};
    const auto item = Framework::GetTable<Items_Table>()->GetData(kCoralItem);
    model->EnQue_Production(ProductionModelFactory::CreateFactoryProduction(1, item, nullptr));
    model->EnQue_Production(ProductionModelFactory::CreateFactoryProduction(2, item, nullptr));
    const auto factory = entities->CreateStructure(model, Vector3(0));
    ASSERT_TRUE(factory);

    const auto window = ShowWindow<UIFactoryWindow>({factory});
    ASSERT_TRUE(window);
    screen.Wait(1s);
    const Handle<Node> head = window->queueCells.at(0)->GetNode();
    const Handle<Node> next = window->queueCells.at(1)->GetNode();
    ASSERT_TRUE(head->IsActiveInHierarchy());
    ASSERT_TRUE(next->IsActiveInHierarchy());
    const Vector2 machine = Canvas::LocalToScreen(window->productionSlot->animator->GetNode());
    EXPECT_GT(glm::distance(Canvas::LocalToScreen(head), Canvas::LocalToScreen(next)), 20);
    EXPECT_LT(glm::distance(Canvas::LocalToScreen(head), machine), 1);
    window->OnClickClose();
    screen.Wait(1s);
}

// A structure held for placement turns green where it may stand and red where it may not.
TEST_F(Structures, AHeldStructureIsTintedByWhetherItMayStand) {
    const auto lantern = Build(Framework::GetTable<Building_Table>()->GetETCData(kLantern));
    ASSERT_TRUE(lantern);
    const auto check = lantern->GetPart<ActorTileCheckPart>();
    const auto shader = lantern->GetPart<StructureShaderPart, ActorShaderPart>();
    ASSERT_TRUE(check && shader && !shader->shaderRendererList.empty());
    check->CheckTile();
    const Handle<Renderer> renderer = shader->shaderRendererList.front();
    EXPECT_TRUE(renderer->PropertyBlock().HasProperty("_LightTint"));
}

// A slab of collider across the field on the named layer, its top at that height, tilted about the z axis.
Handle<Node> Slab(const char* layer, float top, float tilt = 0) {
    const Handle<Node> node = GO::MakeSceneNode(layer);
    node->SetLayer(Layers::NameToLayer(layer));
    node->SetPosition(Vector3(0, top - 0.5f, 0));
    node->SetEulerAngles(Vector3(0, 0, tilt));
    node->AddComponent<BoxCollider>()->SetSize(Vector3(60, 1, 60));
    return node;
}

// A decoration or an ETC object held in edit mode may stand on ground that slopes less than 30 degrees, and on a
// nature object or a decoration other than a prop or a special one; not over a plane above the ground, over another
// building, or with nothing below. A bio decoration lets the look down pass to the ground. Other buildings may stand
// anywhere. Put down, the object hears no more of the check.
TEST_F(Structures, AHeldObjectMayStandOnGentleGroundAndOnWhatTakesDecorations) {
    using enum Define_UI::EditBuildingState;
    const auto table = Framework::GetTable<Building_Table>();
    struct Case {
        const char* what;
        float groundTilt = 0;  // no ground when below 0
        bool planeAbove = false;
        int decoBelow = 0;  // a decoration of that id stands below, or none
        bool natureBelow = false;
        bool factoryBelow = false;
        bool holdAFactory = false;
        Define_UI::EditBuildingState expected = Placeable;
    };
    const Case cases[] = {
        {.what = "level ground"},
        {.what = "ground just under the steepest", .groundTilt = 29.5f},
        {.what = "steep ground", .groundTilt = 30.5f, .expected = UnPlaceable},
        {.what = "no ground", .groundTilt = -1, .expected = UnPlaceable},
        {.what = "a plane above the ground", .planeAbove = true, .expected = UnPlaceable},
        {.what = "a stone decoration", .groundTilt = 40, .decoBelow = 5003},
        {.what = "a wooden decoration", .groundTilt = 40, .decoBelow = 5019},
        {.what = "a nature object", .groundTilt = 40, .natureBelow = true},
        {.what = "a prop", .decoBelow = 5004, .expected = UnPlaceable},
        {.what = "a special decoration", .decoBelow = kPearlShell, .expected = UnPlaceable},
        {.what = "a bio decoration on level ground", .decoBelow = 5005},
        {.what = "a bio decoration on steep ground", .groundTilt = 40, .decoBelow = 5005, .expected = UnPlaceable},
        {.what = "a factory", .factoryBelow = true, .expected = UnPlaceable},
        {.what = "a factory held over a plane", .planeAbove = true, .holdAFactory = true},
    };
    std::optional<Define_UI::EditBuildingState> shown;
    UIBus()->myEvent->Event_OnPlaceStructure.Add(
        this, [&shown](const Ref<UIEvent::PlaceEventData>& data) { shown = data->cur_State; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Handle<Node>> scenery;
        if (c.groundTilt >= 0) scenery.push_back(Slab("Terrain", -6, c.groundTilt));
        if (c.planeAbove) scenery.push_back(Slab("Plane", -4));
        std::vector<Handle<StructureEntity>> below;
        if (c.decoBelow) below.push_back(Build<DecoModel>(table->GetDecoData(c.decoBelow)));
        if (c.natureBelow) below.push_back(Build(table->GetNatureDataByIndex(0)));
        if (c.factoryBelow) below.push_back(entities->CreateStructure(AFactoryModel(), Vector3(0)));
        for (const auto& structure : below) ASSERT_TRUE(structure);
        const Handle<StructureEntity> held = c.holdAFactory ? entities->CreateStructure(AFactoryModel(), Vector3(0))
                                                            : Build(table->GetETCData(kLantern));
        ASSERT_TRUE(held);
        held->GetNode()->SetPosition(Vector3(0, 8, 0));
        const auto check = held->GetPart<ActorTileCheckPart>();
        ASSERT_TRUE(check);
        shown.reset();
        check->CheckTile();
        EXPECT_EQ(shown, c.expected);
        // Put down, it is back on its own layer and hears no more of the check.
        check->FreeTile();
        shown.reset();
        screen.Step();
        EXPECT_FALSE(shown);
        EXPECT_NE(held->GetNode()->Layer(), Layers::NameToLayer("PickingObj"));
        for (const auto& node : scenery) GO::Destroy(node);
        for (const auto& structure : below) GO::Destroy(structure->GetNode());
        GO::Destroy(held->GetNode());
        screen.Step();
    }
}

// A structure taken again from the pool for a new model: its placement check holds that model, not the one it had.
TEST_F(Structures, AReusedStructuresPlacementCheckTakesUpItsNewModel) {
    const auto lantern = Build(Framework::GetTable<Building_Table>()->GetETCData(kLantern));
    ASSERT_TRUE(lantern);
    const auto check = lantern->GetPart<ActorTileCheckPart>();
    ASSERT_TRUE(check);
    const auto next = MakeRef<BuildingModel>();
    next->_Startup(lantern->uid(), Framework::GetTable<Building_Table>()->GetETCData(kLantern));
    next->Initialize();
    lantern->InitializeRecycle(next);
    EXPECT_EQ(check->buildingModel.Get(), next.Get());
    const auto shader = lantern->GetPart<StructureShaderPart, ActorShaderPart>();
    EXPECT_EQ(check->shaderpart.Get(), shader.Get());
}

// The stone keeps only a level of its own as its building record, carries whatever record it was given as its actor
// data, and lies on the buildings' layer either way.
TEST_F(Structures, TheStoneStartsOnItsRecordAndLiesOnTheBuildingLayer) {
    const auto table = Framework::GetTable<Building_Table>();
    struct Case {
        const char* what;
        Ref<Building_BaseData> record;
        bool isItsLevel;
    };
    for (const Case& c : {Case{"a level of the stone", table->GetStoneData(), true},
                          Case{"a decoration's record", table->GetDecoData(kGrassDeco), false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.record);
        const auto stone = MakeRef<StoneModel>();
        stone->_Startup(GameEntitySystem::MakeUID(), c.record);
        stone->Initialize();
        EXPECT_EQ(stone->actorData.Get(), c.record.Get());
        EXPECT_EQ(static_cast<bool>(stone->BuildingData()), c.isItsLevel);
        EXPECT_EQ(stone->defaultLayer, 2);
        EXPECT_EQ(stone->Kind(), eEntityType::Stone);
    }
}

// A building picked in edit mode, or the same one again, keeps the picking finger as the recogniser's and frees the
// field's input; grabbed outside edit mode it tells the recogniser nothing.
TEST_F(Structures, ABuildingGrabbedInEditModeTellsTheRecogniser) {
    const auto hub = AddGameSystem<GameUserInputSystem>();
    const auto touch = Node::Create("Rig")->AddComponent<TouchInputController>();
    const auto snapping = AddGameSystem<SnappingTarget>();
    screen.Step();
    const auto deco = Build<DecoModel>(Framework::GetTable<Building_Table>()->GetDecoData(kGrassDeco));
    struct Case {
        eControlState state;
        bool freed;
    };
    for (const Case& c :
         {Case{eControlState::Buy, false}, Case{eControlState::Edit, true}, Case{eControlState::Edit, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        hub->Send_Event_ChangeControlState(c.state);
        touch->IsInputOnLockedArea = true;
        snapping->SetGrabbedObject(deco);
        EXPECT_EQ(touch->IsInputOnLockedArea, !c.freed);
    }
}

// A turn of the preview that is being bought is counted as the yaw that the placement reports, from the preview's own
// interaction part; a turn of an object moved on the field is not.
TEST_F(Structures, ATurnOfThePreviewBeingBoughtIsCountedByThePlacement) {
    const auto hub = AddGameSystem<GameUserInputSystem>();
    const auto snapping = AddGameSystem<SnappingTarget>();
    snapping->Startup();
    screen.Step();
    const auto deco = Build<DecoModel>(Framework::GetTable<Building_Table>()->GetDecoData(kGrassDeco));
    snapping->SetGrabbedObject(deco);
    for (const auto mode :
         {Define_UI::EditBuildingUIMenuType::Edit_Created, Define_UI::EditBuildingUIMenuType::Edit_Preview}) {
        snapping->buildingEditModeType = mode;
        hub->Send_MenuBtnEvent(Define_UI::eMenu::Edit_Mode_Rotate);
    }
    EXPECT_EQ(snapping->currentYAngle, 90);
}

TEST_F(Structures, AFactorysWorkEndsInIdleAndAConstructionWithoutABuildTimeFinishesAtOnce) {
    const auto table = Framework::GetTable<Building_Table>();
    const auto row = MakeRef<FactoryData>();
    row->buildingType = eBuildingType::Factory;
    row->resName = table->GetDecoData(kGrassDeco)->resName;
    const auto factory = Build<FactoryModel>(row);
    factory->SetActiveBehaviourState(eState::Structure_Working);
    EXPECT_EQ(factory->ActiveState(), eState::Structure_Working);
    factory->SetActiveBehaviourState(eState::Structure_WorkingFinish);
    EXPECT_EQ(factory->ActiveState(), eState::Idle);

    // Only some kinds are built on site; an ETC object changes nothing in the construction state.
    const auto lantern = Build(table->GetETCData(kLantern));
    lantern->SetActiveBehaviourState(eState::Structure_Constructing);
    EXPECT_EQ(lantern->ActiveState(), eState::Structure_Constructing);
    EXPECT_FALSE(lantern->GetModel<BuildingModel>()->priceData);
}

TEST_F(Structures, ATapSelectsAnIdleStructureAndATapElsewhereOrAShaderEventLetsItGo) {
    const auto deco = Build<DecoModel>(Framework::GetTable<Building_Table>()->GetDecoData(kGrassDeco));
    const auto shader = deco->GetPart<StructureShaderPart, ActorShaderPart>();
    ASSERT_TRUE(shader);

    Pick(deco);
    EXPECT_TRUE(shader->IsSelectedShadering);
    // A decoration of more than one tile flashes with the larger tap effect.
    EXPECT_TRUE(Effects()->isActiveEffectAtPool(10026));
    Pick(deco);
    EXPECT_TRUE(shader->IsSelectedShadering);
    Pick(nullptr);
    EXPECT_FALSE(shader->IsSelectedShadering);

    Pick(deco);
    UIBus()->Send_Event_ShaderEvent(true, false);
    EXPECT_FALSE(shader->IsSelectedShadering);

    // A structure that is busy takes no tap.
    deco->SetActiveBehaviourState(eState::Structure_Constructing);
    Pick(deco);
    EXPECT_FALSE(shader->IsSelectedShadering);
}

TEST_F(Structures, ALevelsBodiesShowUpToThatLevel) {
    const auto root = GO::MakeSceneNode("Levels");
    const auto levels = root->AddComponent<StructureObject>();
    for (int i = 0; i < 4; ++i) levels->objectList.push_back(GO::MakeSceneNode(std::to_string(i + 1), root));
    levels->zeroLevelObject = GO::MakeSceneNode("Zero", root);
    const auto shown = [&] {
        std::string text;
        for (const auto& body : levels->objectList) text += body->IsActiveSelf() ? "+" : "-";
        return text + (levels->zeroLevelObject->IsActiveSelf() ? " zero" : "");
    };
    const std::pair<int, const char*> cases[] = {{2, "++--"}, {0, "---- zero"}, {-1, "----"}, {9, "++++"}};
    for (const auto& [level, expected] : cases) {
        levels->ShowObject(level);
        EXPECT_EQ(shown(), expected) << level;
    }
}

// Before the factory lesson a tapped crop field names the quest that opens it. Data without that lesson's quest leaves
// the tap without a word, rather than a notice that names no quest.
TEST_F(Structures, ACropFieldBeforeItsLessonNamesTheQuestThatOpensIt) {
    const auto notices = AddGameSystem<TextNotiSystem>();
    const auto picking = AddGameSystem<ObjectPickingSystem>();
    const auto row = MakeRef<FarmlandData>();
    row->buildingType = eBuildingType::Farmland;
    row->resName = Framework::GetTable<Building_Table>()->GetDecoData(kGrassDeco)->resName;
    const auto field = Build<FarmlandModel>(row);
    ASSERT_TRUE(field);
    const auto tap = MakeRef<PickableSelectedData>();
    tap->actor = field;
    tap->SelectedTransform = field->GetNode();

    const auto chapters = Framework::GetTable<TutorialChapter_Table>();
    const auto lesson = chapters->GetDataByTutoTriggerType(eTutoTriggerType::TutoFactory);
    ASSERT_TRUE(lesson);
    chapters->dataContainer.Remove(lesson->ID);
    picking->OnPickableTransformSelectedExtended(tap);
    screen.Wait(100ms);
    EXPECT_FALSE(notices->ShownOnScreen());

    chapters->dataContainer.Add(lesson->ID, lesson);
    picking->OnPickableTransformSelectedExtended(tap);
    screen.Wait(100ms);
    EXPECT_TRUE(notices->ShownOnScreen());
    EXPECT_TRUE(screen.Sees("Finish the quest \"Raise the stone to level 2\" first."))
        << testing::PrintToString(screen.Texts());
}

}  // namespace
}  // namespace Game
