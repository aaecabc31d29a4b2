// The registry's landmarks, and the refresh that gives the field's objects their states back from the player's data.
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/util/building_layer.h"
#include "features/environment/landmarks/landmark_entity.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "features/quests/cinematics/cinematic_entity.h"
#include "field/entities/actor/actor_idle_state.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/field_entity_factory.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/area/area_entity.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/tables/world_area_table.h"
#include "framework/core/framework.h"
#include "platform/scene/layers.h"
#include "ui/text/local_string.h"

#include "features/environment/pollution/pollution_system.h"
namespace Game {
namespace {

constexpr int kActivationSound = 10001;
constexpr int kActivationIcon = 2008;
constexpr int kCoralItem = 5;
constexpr int kIceCrystalArea = 6;

// A landmark of an area that is open and that shows its landmark.
bool LandmarkIsUp(const BuildingModel& model, int openArea) {
    // The open area counts as open itself: with `openArea` 3, terrain 3 goes on to the table and
    // terrain 4 stops here.
    if (model.terrainID > openArea) return false;
    const auto area = Framework::GetTable<World_Area_Table>()->GetData(model.terrainID);
    // An area without a row counts as not showing its landmark.
    return area && area->Building_Landmark_On == 1;
}

// A crop field that has not been woken yet shows its activation point.
void ShowActivationPoint(const Handle<ActorEntity>& field, const BuildingModel& model) {
    const auto hud = field->HudPart();
    const auto widget = hud->EnsureHud(0);
    // Set ahead of the widget test, so the HUD type and sound are applied even when there is no
    // widget to fill with text and icon.
    hud->Set_Structure_HUD_Type(Define_UI::eHudType::ActivatePoint, 0, kActivationSound);
    if (!widget) return;
    const auto sleeping = Framework::GetTable<Building_Table>()->GetFarmlandData(model.BuildingData()->typeID, 0);
    // A missing row falls back to the seaweed text.
    const bool coral = sleeping && sleeping->output_item_ID == kCoralItem;
    if (widget->ActiveTextU) {
        widget->ActiveTextU->SetText(LocalString::Get(coral ? "UiPopupBuildingManagerCoralActivation"
                                                            : "UiPopupBuildingManagerSeaweedActivation"));
    }
    widget->SetMainIconImage(kActivationIcon);
}

}  // namespace

// Landmarks are keyed by building id, so a second call for the same building returns the first
// entity untouched: its node and state stay, `isReconnect` is ignored and no event is raised. On
// failure nothing is recorded, and a later call can try again.
Handle<StructureEntity> GameEntitySystem::CreateLandMark(const Handle<Node>& node, const Ref<BuildingModel>& model,
                                                         bool isReconnect) {
    const int tableID = model->BuildingData()->id;
    if (const auto present = landMarkList.Get(tableID)) return present;
    const Handle<StructureEntity> landmark = fieldEntityFactory->CreateLandmark(node, model).As<StructureEntity>();
    if (!landmark) return nullptr;
    landmark->SetActiveBehaviourState(Actor::eState::Idle, ActorIdleState::MakeStateData(isReconnect));
    if (model->BuildingData()) landmark->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(landmark);
    // Kept apart from the entity groups, so a lookup by uid through the groups does not find it.
    // It is stored before the event goes out, so that the list already holds the landmark when the
    // event is raised.
    landMarkList.Set(tableID, landmark);
    // A registry started through StartupField has no event object and makes its landmarks
    // silently.
    if (myEvent) myEvent->Send_CreatedEntity(landmark);
    currentEntityUID = landmark->uid();
    GO::SetBuildingLayer(landmark->GetNode(), model->BuildingData());
    return landmark;
}

Handle<AreaEntity> GameEntitySystem::CreateArea(const Ref<AreaModel>& model, const Vector3& pos, float rotY) {
    // A locked cell: it lies on the locked terrain's layer until its opening ends, and says nothing when made.
    const Handle<AreaEntity> area = fieldEntityFactory->CreateEntity(model).As<AreaEntity>();
    if (!area) return nullptr;
    area->SetPositionForce(pos);
    GO::SetLayer(area->GetNode(), Layers::NameToLayer("LockTerrain"), true);
    // Added straight to the group instead of through Register, which is what keeps the created
    // event from being raised. `currentEntityUID` also keeps its earlier value.
    entityGroupList.AddEntity(eEntityType::Expand, area);
    return area;
}

Handle<PollutionEntity> GameEntitySystem::CreatePollution(const Ref<PollutionModel>& model, const Vector3& pos,
                                                          Actor::eState state) {
    const Handle<PollutionEntity> pollutant = fieldEntityFactory->CreateEntity(model).As<PollutionEntity>();
    if (!pollutant) return nullptr;
    pollutant->SetPositionForce(pos);
    // The position is set before this because Register raises the created event. The layer and the
    // state follow it, so neither is settled yet when that event is raised.
    Register(eEntityType::Pollution, pollutant);
    currentEntityUID = pollutant->uid();
    GO::SetLayer(pollutant->GetNode(), Layers::NameToLayer("FieldObj"), true);
    pollutant->SetActiveBehaviourState(state);
    return pollutant;
}

// The model is used only when a box has to be made. For a box that exists, just the position,
// layer, touch part and state are applied again, and the box keeps its uid.
Handle<GiftBoxEntity> GameEntitySystem::CreateGiftBox(const Ref<PollutionModel>& model, const Vector3& pos,
                                                      Actor::eState state) {
    // The field has one gift box at most; a second call moves the one there is.
    const Handle<PollutionSystem> pollution = PollutionSystem::Get();
    Handle<GiftBoxEntity> box;
    // When there is a pollution system its answer is final: the group is searched only without
    // one.
    if (pollution) {
        box = pollution->FindGiftboxEntity();
    } else if (!EntitiesOf<GiftBoxEntity>(eEntityType::GiftBox).empty()) {
        box = EntitiesOf<GiftBoxEntity>(eEntityType::GiftBox).front();
    }
    if (!box) {
        box = fieldEntityFactory->CreateEntity(model).As<GiftBoxEntity>();
        if (!box) return nullptr;
        entityGroupList.AddEntity(eEntityType::GiftBox, box);
        // The pollution system is asked first on the next call, so it is given the new box's id
        // here.
        if (pollution) pollution->giftboxUID = box->uid();
    }
    box->SetPositionForce(pos);
    // Raised for a moved box as well as a new one, so a listener can hear of the same uid more
    // than once.
    myEvent->Send_CreatedEntity(box);
    currentEntityUID = box->uid();
    GO::SetLayer(box->GetNode(), Layers::NameToLayer("FieldObj"), true);
    // A repeated call finds the part already on the node and starts it again instead of adding a
    // second one.
    box->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(box);
    box->SetActiveBehaviourState(state);
    return box;
}

Handle<CinematicEntity> GameEntitySystem::CreateCinematic(const Ref<CinematicModel>& model, const Vector3& pos) {
    const Handle<CinematicEntity> cinematic = fieldEntityFactory->CreateEntity(model).As<CinematicEntity>();
    if (!cinematic) return nullptr;
    cinematic->SetPositionForce(pos);
    cinematic->SetActiveBehaviourState(Actor::eState::Idle);
    // Registered last, so position and state are already set when the created event is raised,
    // unlike in CreatePollution.
    Register(eEntityType::Cinematic, cinematic);
    return cinematic;
}

// Walks each entity group and sets states from the models and the account. Whatever no branch
// covers keeps the state it has.
void GameEntitySystem::RefreshEntityAll() {
    const int openArea = UserDB()->account->openArea;
    if (const auto map = MapExpandManager::Get()) map->UpdateExpandMap(openArea);
    for (int kind = 0; kind < static_cast<int>(eEntityType::MaxCount); ++kind) {
        // EntitiesOf gives a snapshot, so a state change that adds or removes entities does not
        // disturb this loop.
        for (const auto& actor : EntitiesOf<ActorEntity>(static_cast<eEntityType>(kind))) {
            // Fish are handled first because the model lookup below is for structures only and
            // would skip them.
            if (actor.As<FishEntity>()) {
                actor->SetActiveBehaviourState(Actor::eState::Idle);
                continue;
            }
            // Actors that are not structures, such as pollutants, areas and gift boxes, get no
            // model here and are passed over.
            const auto model = actor.As<StructureEntity>() ? actor->GetModel<BuildingModel>() : nullptr;
            if (!model || !model->BuildingData()) continue;
            switch (model->BuildingType()) {
                case eBuildingType::Stone:
                    actor->SetActiveBehaviourState(Actor::eState::Idle);
                    break;
                case eBuildingType::Landmark:
                    if (!LandmarkIsUp(*model, openArea)) break;
                    // In this one area the account's status picks the state: Ready gives
                    // LandmarkFinish, Reward gives LandmarkOpen and anything else LandmarkIdle.
                    // Without an account system it is treated like the other areas below.
                    if (const auto accounts = UserAccountSys(); accounts && model->terrainID == kIceCrystalArea) {
                        const eIceLandmarkStatus status = accounts->GetIceLandmarkStatus();
                        actor->SetActiveBehaviourState(
                            status == eIceLandmarkStatus::Ready    ? Actor::eState::LandmarkFinish
                            : status == eIceLandmarkStatus::Reward ? Actor::eState::LandmarkOpen
                                                                   : Actor::eState::LandmarkIdle);
                        break;
                    }
                    actor->SetActiveBehaviourState(Actor::eState::LandmarkIdle);
                    break;
                case eBuildingType::Farmland: {
                    // A field beyond the open area, or one without a HUD part, is left alone. The
                    // HUD test also protects ShowActivationPoint.
                    if (model->terrainID > openArea || !actor->HudPart()) break;
                    // Level 0 is settled before the product is looked at. For example, level 0
                    // shows the activation point, level 2 with a product gives FarmLandContruct,
                    // and level 2 without one gives FarmLandIdle.
                    if (model->BuildingLevel() == 0) {
                        actor->SetActiveBehaviourState(Actor::eState::FarmLandNotopen);
                        ShowActivationPoint(actor, *model);
                        break;
                    }
                    const auto field = model.As<FarmlandModel>();
                    // A model that is not a FarmlandModel counts as having no product, and its
                    // field goes idle.
                    const bool grows = field && field->HasProduct();
                    actor->SetActiveBehaviourState(grows ? Actor::eState::FarmLandContruct
                                                         : Actor::eState::FarmLandIdle);
                    break;
                }
                default:
                    break;
            }
        }
    }
}

}  // namespace Game
