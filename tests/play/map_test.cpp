#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/fx_table.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/shop/windows/object/ui_object_shop_window.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/field_scene.h"
#include "field/map/appreciation/appreciation_mode_system.h"
#include "field/map/appreciation/nrvw_finger_events.h"
#include "field/map/appreciation/orbit_camera.h"
#include "field/map/camera/camera_boundary.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/input/touch_input_controller.h"
#include "framework/entity/entity_body_mesh.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/paths.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/device/permissions.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/field_steps.h"
#include "tests/support/player.h"
#include "ui/bus/ui_event.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using Game::CustomCamera;
using Game::FieldCamera;
using Platform::Screen;
using Platform::Vector3;

// Below the stone and its widget, on open sea floor.
Vector2 Middle() {
    return {Screen::Width() / 2.0f, Screen::Height() * 0.3f};
}

// Into the field and on into the photo mode by its main-screen button.
void OpenThePhotoMode(Player& player) {
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Watch");
    player.WaitFor("UIWatchModeWindow", 10s);
}

// The camera button's save mode, which holds the game still.
void TakeAPictureThatHoldsTheGameStill(Player& player) {
    player.Tap("UIWatchModeWindow/Camera");
    player.WaitUntil("the game standing still", [] { return Platform::Time::TimeScale() == 0; });
}

void WaitForTheMainScreen(Player& player) {
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Storage"); });
}

TEST(PlayMap, AfterLoginEverythingStandsAsSavedAndTheCleanInformationBringsPollutantsAndTheGiftBox) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 4, 0, -3));
    player.EnterTheField();
    const auto entities = Game::FieldEntities();
    std::set<Game::eBuildingType> kinds;
    Vector3 decoration{0};
    for (const auto& structure : entities->EntitiesOf<Game::StructureEntity>(Game::eEntityType::Building)) {
        const auto model = structure->GetModel<Game::BuildingModel>();
        if (!model || !model->buildingData) continue;
        kinds.insert(model->BuildingType());
        if (model->buildingData->typeID == 5001) decoration = model->pos;
    }
    EXPECT_TRUE(kinds.contains(Game::eBuildingType::Farmland));
    EXPECT_TRUE(kinds.contains(Game::eBuildingType::Nature));
    EXPECT_TRUE(kinds.contains(Game::eBuildingType::Deco));
    EXPECT_TRUE(entities->FindEntityByType(Game::eEntityType::Stone));
    EXPECT_TRUE(entities->GetLandMarkEntity(8002));
    // The decoration stands where the server keeps it.
    EXPECT_NEAR(decoration.x, 4, 0.01f);
    EXPECT_NEAR(decoration.z, -3, 0.01f);

    EXPECT_EQ(std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Clean_Info), 1);
    player.WaitUntil("the gift box", [] { return bool(Game::PollutionSystem::Get()->FindGiftboxEntity()); }, 20s);
    EXPECT_FALSE(entities->EntitiesOf<Game::PollutionEntity>(Game::eEntityType::Pollution).empty());
}

TEST(PlayMap, TheCameraPansPinchesTwistsAndTiltsWithinTheOpenArea) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    player.Screenshot("field");
    const Handle<CustomCamera> camera = FieldCamera();
    ASSERT_TRUE(camera);

    const float distance = camera->destDistance;
    player.Pinch(Middle(), 0.6f);
    player.Step(30);
    EXPECT_GT(camera->destDistance, distance);

    const float yaw = camera->destRotate.y;
    player.Twist(Middle(), 40);
    player.Step(30);
    EXPECT_NE(camera->destRotate.y, yaw);

    const float pitch = camera->destRotate.x;
    player.Tilt(Middle(), 200);
    player.Step(30);
    EXPECT_NE(camera->destRotate.x, pitch);
    EXPECT_GE(camera->destRotate.x, camera->TiltMin);

    // However far the finger goes, the pivot comes back inside the first area.
    for (int drag = 0; drag < 4; ++drag) {
        player.DragBetween(Middle() + Vector2(700, 0), Middle() - Vector2(700, 0));
    }
    player.Step(90);
    EXPECT_LE(std::abs(camera->currentMovePos.x), 22.5f);
    EXPECT_LE(std::abs(camera->currentMovePos.z), 18.5f);
    EXPECT_NE(camera->currentMovePos, Vector3(0));
    player.Screenshot("moved");
}

// Where a node of the field shows on the screen.
Vector2 OnScreen(const Handle<Platform::Node>& node) {
    return Vector2(Platform::Camera::Main()->WorldToScreenPoint(node->Position()));
}

// The first building or decoration of that kind on the field.
Handle<Game::StructureEntity> FindStructure(int typeID) {
    for (const auto& structure :
         Game::FieldEntities()->EntitiesOf<Game::StructureEntity>(Game::eEntityType::Building)) {
        const auto model = structure->GetModel<Game::BuildingModel>();
        if (model && model->buildingData && model->buildingData->typeID == typeID) return structure;
    }
    return nullptr;
}

// Picks the decoration on the field and takes it into the edit panel by its bar's move button.
void OpenTheEditPanel(Player& player, const Handle<Game::StructureEntity>& deco) {
    player.TapAt(OnScreen(deco->GetNode()));
    player.WaitFor("UIStoneHudWindow/Slot_Editor", 10s);
    player.Tap("UIStoneHudWindow/Slot_Editor");
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
}

TEST(PlayMap, TappingACoralGroupFliesTheCameraThereAndOpensItsWindow) {
    Player player(Account().Level(5).TutorialsDone().Building(3001));
    player.EnterTheField();
    const Handle<Game::StructureEntity> coral = FindStructure(3001);
    ASSERT_TRUE(coral);
    player.TapAt(OnScreen(coral->GetNode()) + Vector2(0, -25));
    player.WaitFor("UIStoneHudWindow", 10s);
    const Handle<CustomCamera> camera = FieldCamera();
    // The pivot has come to the coral group's middle.
    const Vector3 gap = camera->destMovePos - coral->GetNode()->Position();
    EXPECT_LT(glm::length(Vector2(gap.x, gap.z)), 1.5f);
    EXPECT_TRUE(Game::InputHub()->IsInteractableUI());
}

// The saved record of the only building of that kind.
CommonLib::Protocol::Building2 SavedBuilding(Player& player, int typeID) {
    const auto save = player.server().Read(player.uid());
    for (const auto& building : save.buildings()) {
        if (building.buildingid() == typeID) return building;
    }
    return {};
}

TEST(PlayMap, DecorationsAreStoredAndMovedInEditModeAndStaySoAfterARestart) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 4, 0, -3).Decoration(5002, -3, 0, -4));
    player.EnterTheField();

    // Stored from the panel, a decoration leaves the field at once and the server keeps it in storage.
    Handle<Game::StructureEntity> stored = FindStructure(5002);
    ASSERT_TRUE(stored);
    OpenTheEditPanel(player, stored);
    player.Tap("UIEditPanelWindow/Storage/One");
    player.Step(30);
    EXPECT_FALSE(FindStructure(5002));
    EXPECT_EQ(SavedBuilding(player, 5002).status(), CommonLib::Protocol::Building2::STORAGE);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.Step(30);

    Handle<Game::StructureEntity> deco = FindStructure(5001);
    ASSERT_TRUE(deco);
    const Vector3 before = deco->GetNode()->Position();
    OpenTheEditPanel(player, deco);
    player.Screenshot("edit");
    // The handle over the held decoration carries it across the floor; the object rides above the finger.
    player.Drag("UIEditPanelWindow/MovePoint/Badge", Vector2(-80, -220), 0.6s);
    player.Step(20);
    const Vector3 moved = deco->GetNode()->Position();
    EXPECT_GT(glm::length(moved - before), 0.5f);
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);
    EXPECT_TRUE(player.Sees("The decoration has moved."));
    // Nothing is sent until the panel closes, and then all moves go in one request.
    EXPECT_EQ(SavedBuilding(player, 5001).posx(), 4000);
    player.Tap("UIEditPanelWindow/Close");
    player.WaitUntilGone("UIEditPanelWindow", 10s);
    player.Step(30);
    const auto saved = SavedBuilding(player, 5001);
    EXPECT_EQ(saved.status(), CommonLib::Protocol::Building2::WORLD);
    EXPECT_NEAR(saved.posx() / 1000.0f, moved.x, 0.01f);
    EXPECT_NEAR(saved.posz() / 1000.0f, moved.z, 0.01f);
    // The client keeps the place as it went out, rounded as the server keeps it, and not only after the restart.
    player.ExpectInStep();

    player.Restart();
    player.EnterTheField();
    deco = FindStructure(5001);
    ASSERT_TRUE(deco);
    EXPECT_NEAR(deco->GetNode()->Position().x, moved.x, 0.01f);
    EXPECT_NEAR(deco->GetNode()->Position().z, moved.z, 0.01f);
    EXPECT_FALSE(FindStructure(5002));
}

TEST(PlayMap, TheDialTurnsTheHeldDecorationAndNothingOnceTheLastOneHasGoneToStorage) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 4, 0, -3).Decoration(5002, -3, 0, -4));
    player.EnterTheField();
    const Handle<Game::StructureEntity> stored = FindStructure(5002);
    ASSERT_TRUE(stored);
    OpenTheEditPanel(player, stored);
    player.Tap("UIEditPanelWindow/Storage/One");
    player.Step(30);
    ASSERT_FALSE(FindStructure(5002));
    ASSERT_TRUE(player.IsShown("UIEditPanelWindow/Dial"));
    // The dial still knows the bodies of the stored decoration, which have gone.
    player.Drag("UIEditPanelWindow/Dial", Vector2(0, 200), 0.5s);
    player.Step(10);

    const Handle<Game::StructureEntity> held = FindStructure(5001);
    ASSERT_TRUE(held);
    player.TapAt(OnScreen(held->GetNode()));
    player.Step(30);
    const float before = held->GetModel<Game::BuildingModel>()->rotY;
    player.Drag("UIEditPanelWindow/Dial", Vector2(0, 200), 0.5s);
    player.Step(10);
    EXPECT_NE(held->GetModel<Game::BuildingModel>()->rotY, before);
    player.Tap("UIEditPanelWindow/Close");
    player.WaitUntilGone("UIEditPanelWindow", 10s);
}

// How many of that kind the server holds.
int SavedCount(Player& player, int typeID) {
    const auto save = player.server().Read(player.uid());
    return static_cast<int>(std::ranges::count(save.buildings(), typeID, &CommonLib::Protocol::Building2::buildingid));
}

// Drags a Sea Grass out of the shop onto the field, where it waits under the edit panel to be bought.
void HoldASeaGrassFromTheShop(Player& player) {
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/BottomRightBtns/Btn_Shop");
    player.WaitFor("UIObjectShopWindow/Tap_ObjLive");
    DragOutOfTheShop(player, ShopCellNamed(player, "Sea Grass"));
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Step(10);
}

TEST(PlayMap, ADecorationFromTheShopIsBoughtAtEachConfirmAtARisingPriceUpToItsPermit) {
    constexpr int kSeaGrass = 5001;
    Player player(Account().Level(5).TutorialsDone().Life(500));
    HoldASeaGrassFromTheShop(player);
    // The preview stands on open floor, so the confirm button is green.
    const auto confirm = player.Find("UIEditPanelWindow/Confirm")->GetComponent<Platform::Image>();
    EXPECT_GT(confirm->GetColor().g, 0.9f);
    EXPECT_LT(confirm->GetColor().r, 0.1f);
    player.Screenshot("buying");
    // Each confirm buys one, and the next costs more, until the area's permit of three is reached.
    std::vector<int> paid;
    for (int bought = 1; bought <= 3; ++bought) {
        const int life = player.server().Read(player.uid()).items().at(1);
        player.Tap("UIEditPanelWindow/Confirm");
        player.WaitUntil("the purchase", [&] { return SavedCount(player, kSeaGrass) == bought; }, 10s);
        paid.push_back(life - player.server().Read(player.uid()).items().at(1));
        player.Step(20);
    }
    EXPECT_EQ(paid.front(), 48);
    EXPECT_LT(paid[0], paid[1]);
    EXPECT_LT(paid[1], paid[2]);
    if (player.IsShown("UIEditPanelWindow/Confirm")) {
        player.Tap("UIEditPanelWindow/Confirm");
        player.Step(30);
    }
    EXPECT_EQ(SavedCount(player, kSeaGrass), 3);
    EXPECT_EQ(std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Building_Create), 3);
    // The bought ones stand on the field, and the life shown is the server's.
    int standing = 0;
    for (const auto& structure :
         Game::FieldEntities()->EntitiesOf<Game::StructureEntity>(Game::eEntityType::Building)) {
        const auto model = structure->GetModel<Game::BuildingModel>();
        if (model && model->buildingData && model->buildingData->typeID == kSeaGrass && model->net_Uid > 0) ++standing;
    }
    EXPECT_EQ(standing, 3);
    EXPECT_EQ(Game::UserDB()->account->userLife, player.server().Read(player.uid()).items().at(1));
}

// The player has moved the camera to the far edge of the first area, so that above the shop's cells the screen shows
// only the locked area beyond it. The decoration dragged out there starts on the open floor in sight, not where the
// holder was, inside the stone, and it is bought where it is seen.
TEST(PlayMap, ADecorationDraggedOutOverALockedAreaStartsOnTheOpenFloorInSight) {
    constexpr int kKelp = 5006;
    Player player(Account().Level(5).TutorialsDone().Life(500));
    player.EnterTheField();
    for (int drag = 0; drag < 3; ++drag) player.DragBetween(Middle(), Middle() - Vector2(0, 400));
    player.Step(60);
    player.Tap("UIFieldRootPageWindow/BottomRightBtns/Btn_Shop");
    player.WaitFor("UIObjectShopWindow/Tap_ObjLive");
    const Vector2 cell = Platform::Canvas::ScreenBounds(ShopCellNamed(player, "Kelp")).Center();
    player.PressAt(cell);
    player.MoveTo(Vector2(cell.x, Screen::Height() * 0.9f), 0.8s);
    player.Release();
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Step(10);

    const Handle<Game::ActorEntity> held = Game::Snapping()->currentGrabEntity;
    ASSERT_TRUE(held);
    const Vector3 preview = held->GetNode()->Position();
    const Vector2 seen = OnScreen(held->GetNode());
    EXPECT_TRUE(seen.x > 0 && seen.x < Screen::Width() && seen.y > 0 && seen.y < Screen::Height())
        << seen.x << ", " << seen.y;
    const Vector3 stone = Game::FieldEntities()->FindEntityByType(Game::eEntityType::Stone)->GetNode()->Position();
    EXPECT_NEAR(preview.y, stone.y, 0.5f);
    EXPECT_GT(glm::distance(preview, stone), 4.0f);
    player.Screenshot("in sight");

    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the purchase", [&] { return SavedCount(player, kKelp) == 1; }, 10s);
    // The server keeps the position on the field's own floor, where the preview stood.
    const auto saved = SavedBuilding(player, kKelp);
    EXPECT_NEAR(saved.posy() / 1000.0f, 0, 0.5f);
    EXPECT_NEAR(saved.posz() / 1000.0f, preview.z, 0.1f);
}

// The yaw of the structure as the player sees it, that of its body, from 0 up to 360.
float ShownYaw(const Handle<Game::StructureEntity>& structure) {
    const auto bodies = structure->GetNode()->GetComponentsInChildren<Game::EntitySkinnedBodyMeshPart>(true);
    EXPECT_FALSE(bodies.empty());
    if (bodies.empty() || !bodies.front()->bodyGO) return -1;
    const float yaw = std::fmod(bodies.front()->bodyGO->EulerAngles().y, 360.0f);
    return yaw < -0.01f ? yaw + 360 : std::max(yaw, 0.0f);
}

// The bought ones of that kind, in the order the server numbered them.
std::vector<Handle<Game::StructureEntity>> Bought(int typeID) {
    std::vector<Handle<Game::StructureEntity>> bought;
    for (const auto& structure :
         Game::FieldEntities()->EntitiesOf<Game::StructureEntity>(Game::eEntityType::Building)) {
        const auto model = structure->GetModel<Game::BuildingModel>();
        if (model && model->buildingData && model->buildingData->typeID == typeID && model->net_Uid > 0) {
            bought.push_back(structure);
        }
    }
    std::ranges::sort(bought, {},
                      [](const auto& one) { return one->template GetModel<Game::BuildingModel>()->net_Uid; });
    return bought;
}

// The saved turn of each of that kind, in the order the server numbered them.
std::vector<int> SavedTurns(Player& player, int typeID) {
    std::vector<std::pair<int, int>> saved;
    const auto save = player.server().Read(player.uid());
    for (const auto& building : save.buildings()) {
        if (building.buildingid() == typeID) saved.emplace_back(building.buildinguid(), building.rot());
    }
    std::ranges::sort(saved);
    std::vector<int> turns;
    for (const auto& [uid, rot] : saved) turns.push_back(rot);
    return turns;
}

TEST(PlayMap, ADecorationTurnedByTheRotateButtonIsBoughtAndKeptAsItIsSeen) {
    constexpr int kSeaGrass = 5001;
    Player player(Account().Level(5).TutorialsDone().Life(500));
    HoldASeaGrassFromTheShop(player);
    const Handle<Game::StructureEntity> preview = Game::Snapping()->currentGrabEntity.As<Game::StructureEntity>();
    ASSERT_TRUE(preview);

    // One turn, bought; then the preview beside it turns on from there and the second is bought a half turn round.
    player.Tap("UIEditPanelWindow/Rotate");
    player.Step(5);
    EXPECT_NEAR(ShownYaw(preview), 90, 0.01f);
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the first purchase", [&] { return SavedTurns(player, kSeaGrass).size() == 1; }, 10s);
    player.Step(20);
    player.Tap("UIEditPanelWindow/Rotate");
    player.Step(5);
    EXPECT_NEAR(ShownYaw(preview), 180, 0.01f);
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the second purchase", [&] { return SavedTurns(player, kSeaGrass).size() == 2; }, 10s);
    player.Step(20);
    player.Screenshot("turned and bought");
    EXPECT_THAT(SavedTurns(player, kSeaGrass), testing::ElementsAre(90, 180));
    auto bought = Bought(kSeaGrass);
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_NEAR(ShownYaw(bought[0]), 90, 0.01f);
    EXPECT_NEAR(ShownYaw(bought[1]), 180, 0.01f);
    LeaveTheShop(player);

    player.Restart();
    player.EnterTheField();
    bought = Bought(kSeaGrass);
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_NEAR(ShownYaw(bought[0]), 90, 0.01f);
    EXPECT_NEAR(ShownYaw(bought[1]), 180, 0.01f);
}

TEST(PlayMap, PlacedDecorationsTurnedByTheRotateButtonMoveSoAndACancelledTurnIsUndone) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 4, 0, -3).Decoration(5002, -3, 0, -4));
    player.EnterTheField();

    // Turned twice and cancelled, the coral stands as it stood, and nothing of the turn is sent.
    Handle<Game::StructureEntity> coral = FindStructure(5002);
    ASSERT_TRUE(coral);
    const Vector3 coralAt = coral->GetNode()->Position();
    OpenTheEditPanel(player, coral);
    player.Tap("UIEditPanelWindow/Rotate");
    player.Tap("UIEditPanelWindow/Rotate");
    player.Step(5);
    EXPECT_NEAR(ShownYaw(coral), 180, 0.01f);
    player.Tap("UIEditPanelWindow/Cancel");
    player.Step(10);
    EXPECT_NEAR(ShownYaw(coral), 0, 0.01f);
    EXPECT_NEAR(glm::distance(coral->GetNode()->Position(), coralAt), 0, 0.001f);
    EXPECT_EQ(coral->GetModel<Game::BuildingModel>()->rotY, 0);
    // Picked again, turned once and confirmed, it moves a quarter turn round where it stands.
    player.TapAt(OnScreen(coral->GetNode()));
    player.Step(30);
    ASSERT_EQ(Game::Snapping()->currentGrabEntity, coral);
    player.Tap("UIEditPanelWindow/Rotate");
    player.Step(5);
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);

    // The grass turned by the button, then a little further by the dial, is moved as it is seen.
    Handle<Game::StructureEntity> grass = FindStructure(5001);
    ASSERT_TRUE(grass);
    player.TapAt(OnScreen(grass->GetNode()));
    player.Step(30);
    ASSERT_EQ(Game::Snapping()->currentGrabEntity, grass);
    player.Tap("UIEditPanelWindow/Rotate");
    player.Step(5);
    EXPECT_NEAR(ShownYaw(grass), 90, 0.01f);
    player.Drag("UIEditPanelWindow/Dial", Vector2(0, 60), 0.5s);
    player.Step(5);
    const float shown = ShownYaw(grass);
    // The dial goes on from the button's turn, not from where the grass stood before it.
    EXPECT_NE(shown, 90.0f);
    EXPECT_NEAR(shown, 90, 45);
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);
    player.Tap("UIEditPanelWindow/Close");
    player.WaitUntilGone("UIEditPanelWindow", 10s);
    player.Step(30);
    const auto grassSaved = SavedBuilding(player, 5001);
    EXPECT_EQ(grassSaved.rot(), static_cast<int>(shown));
    EXPECT_EQ(grassSaved.posx(), 4000);
    EXPECT_EQ(grassSaved.posz(), -3000);
    const auto coralSaved = SavedBuilding(player, 5002);
    EXPECT_EQ(coralSaved.rot(), 90);
    EXPECT_EQ(coralSaved.posx(), -3000);
    EXPECT_EQ(coralSaved.posz(), -4000);

    player.Restart();
    player.EnterTheField();
    EXPECT_NEAR(ShownYaw(FindStructure(5001)), static_cast<float>(static_cast<int>(shown)), 0.01f);
    EXPECT_NEAR(ShownYaw(FindStructure(5002)), 90, 0.01f);
}

int AreaCleanOnTheServer(Player& player) {
    int clean = 0;
    player.server().WithUser(player.uid(), [&](Server::User& user) { clean = user.AreaClean(); });
    return clean;
}

// Opens the second area from its landmark and plays through its opening; `meanwhile` runs as soon as the opening's
// reply is in. Tells whether the opening's result window showed.
bool OpenTheSecondArea(Player& player, void (*meanwhile)(Player&) = nullptr) {
    constexpr int kSecondLandmark = 8002;
    const auto landmark = Game::FieldEntities()->landMarkList.Get(kSecondLandmark);
    EXPECT_TRUE(landmark);
    if (!landmark) return false;
    player.TapInTheField(landmark->GetNode());
    player.WaitFor("UIAreaExpandWindow/Open/Button", 10s);
    player.Screenshot("expand");
    player.Tap("UIAreaExpandWindow/Open/Button");
    bool sawResult = false;
    player.WaitUntil("the opening's reply", [&] {
        if (player.CanTap("UIPollutionPopup/OK")) player.Tap("UIPollutionPopup/OK");
        sawResult = sawResult || player.IsShown("UIExpandResultWindow");
        return Game::UserDB()->account->openArea == 2;
    });
    if (meanwhile) meanwhile(player);

    // The opening plays under its result window, then the rewarded recipes follow.
    bool sawRecipes = false;
    player.WaitUntil(
        "the opening's windows",
        [&] {
            sawResult = sawResult || player.IsShown("UIExpandResultWindow");
            if (player.IsShown("UIItemresultWindow")) sawRecipes = true;
            if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
            if (player.CanTap("UIGettingRecipeWindow/Ok")) player.Tap("UIGettingRecipeWindow/Ok");
            // The area's limited offer comes last.
            if (player.CanTap("UITrigerBannerPopup/Close")) player.Tap("UITrigerBannerPopup/Close");
            return sawRecipes && !player.IsShown("UIItemresultWindow") &&
                   player.CanTap("UIFieldRootPageWindow/Btn_Touchlock");
        },
        60s);
    return sawResult;
}

TEST(PlayMap, TheNextLandmarkOpensItsAreaWithACutSceneTheRecipesAndWiderCameraBounds) {
    Player player(Account().Level(5).TutorialsDone().Coral(500).Life(1000).Cash(200));
    player.EnterTheField();
    const auto boundary = FieldCamera()->cameraBoundary;
    const float widthBefore = boundary->SizeX;
    EXPECT_TRUE(OpenTheSecondArea(player));
    EXPECT_EQ(Game::UserDB()->account->openArea, 2);
    EXPECT_EQ(player.server().Read(player.uid()).open_area(), 2);
    EXPECT_GT(boundary->SizeX, widthBefore);
    EXPECT_TRUE(Game::InputHub()->IsInteractableUI());
}

// The stone is glad of the new area: as the area opens it bounces, beyond the breath of its idle.
TEST(PlayMap, TheStoneBouncesForJoyAsAnAreaOpens) {
    Player player(Account().Level(5).TutorialsDone().Coral(500).Life(1000).Cash(200));
    player.EnterTheField();
    OpenTheSecondArea(player, [](Player& player) {
        const Handle<Platform::Node> body =
            Game::FieldEntities()->FindEntityByType(Game::eEntityType::Stone)->GetNode()->FindDescendant("Model");
        ASSERT_TRUE(body);
        float squash = 0;
        for (int frame = 0; frame < 45; ++frame) {
            player.Step(1);
            squash = std::max(squash, std::abs(body->LocalScale().y - 1));
        }
        EXPECT_GT(squash, 0.05f);
    });
    player.ExpectInStep();
}

// The twinkles playing at a field object that call for it to be activated.
int TwinklesAt(const Handle<Game::StructureEntity>& field) {
    constexpr int kNotActivatedEffect = 10050;
    int count = 0;
    for (const auto& effect : Game::Effects()->GetNode()->GetComponentsInChildren<Game::ParticleController>(true)) {
        const auto data = effect->userExtraData.TryGet<Platform::Ref<Game::EffectData>>();
        if (!data || !*data || (*data)->id != kNotActivatedEffect) continue;
        if (effect->state != Game::ParticleController::eState::Playing || !effect->GetNode()->IsActiveInHierarchy()) {
            continue;
        }
        if (Platform::Distance(effect->GetNode()->Position(), field->GetNode()->Position()) < 3) ++count;
    }
    return count;
}

// A crop field not yet activated twinkles once, however many areas open, and stops once it is activated; the field of
// the newly opened area starts its own twinkle.
TEST(PlayMap, ACropFieldNotYetActivatedTwinklesOnceThroughAnAreaOpeningAndNotAfterItsActivation) {
    constexpr int kCoralField = 1001;    // area 1, not yet activated
    constexpr int kSeaweedField = 1002;  // area 2
    Player player(Account().Level(5).TutorialsDone().Coral(500).Life(1000).Cash(200).AO(5000));
    player.EnterTheField();
    const Handle<Game::StructureEntity> coral = FindStructure(kCoralField);
    const Handle<Game::StructureEntity> seaweed = FindStructure(kSeaweedField);
    ASSERT_TRUE(coral);
    ASSERT_TRUE(seaweed);
    ASSERT_EQ(coral->GetModel<Game::BuildingModel>()->BuildingLevel(), 0);
    EXPECT_EQ(TwinklesAt(coral), 1);
    EXPECT_EQ(TwinklesAt(seaweed), 0);

    ASSERT_TRUE(OpenTheSecondArea(player));
    EXPECT_EQ(TwinklesAt(coral), 1);
    EXPECT_EQ(TwinklesAt(seaweed), 1);

    // The area's limited offer comes up over the field last of all.
    player.WaitFor("UITrigerBannerPopup/Close", 10s);
    player.Tap("UITrigerBannerPopup/Close");
    player.WaitUntilGone("UITrigerBannerPopup", 10s);
    // The flat field lies under its sign: the tap goes to the middle of its body.
    player.TapInTheField(coral->GetNode(), Vector2(0, 0));
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the activation", [&] {
        if (player.CanTap("UIPollutionPopup/OK")) player.Tap("UIPollutionPopup/OK");
        return coral->GetModel<Game::BuildingModel>()->BuildingLevel() == 1;
    });
    player.Wait(3s);
    EXPECT_EQ(coral->ActiveState(), Game::Actor::eState::FarmLandIdle);
    EXPECT_EQ(TwinklesAt(coral), 0);
    EXPECT_EQ(TwinklesAt(seaweed), 1);
    player.ExpectInStep();
}

// The opening gives each of its recipes one piece more than the player held, as the server counts it.
TEST(PlayMap, AnAreasRecipeAddsAPieceToThoseAlreadyHeld) {
    constexpr int kSecondAreasRecipe = 3;
    Player player(Account().Level(5).TutorialsDone().Coral(500).Life(1000).Cash(200).With(
        [](Server::User& user) { user.AddRecipePieces(kSecondAreasRecipe, 1); }));
    player.EnterTheField();
    ASSERT_EQ(Game::UserHouse()->getRecipeCount(kSecondAreasRecipe), 1);
    OpenTheSecondArea(player);
    EXPECT_EQ(Game::UserHouse()->getRecipeCount(kSecondAreasRecipe), 2);
}

// The opening's totals are paid when its sequence ends. What changes them meanwhile stays: a gain that a fish bot
// gathers, and a newer total that another reply brings (coral, the area's clean), which already holds the opening's.
TEST(PlayMap, AnAreaOpeningPaysItsTotalsOnTopOfWhatOtherRepliesBroughtDuringItsSequence) {
    const struct {
        const char* name;
        void (*meanwhile)(Player& player);
    } cases[] = {
        {"a fish bot gathers AO",
         [](Player& player) {
             player.server().WithUser(player.uid(), [](Server::User& user) { user.Give(Server::kAO, 15); });
             Game::UserAccountSys()->AddToBalance(Game::eBalance::AO, 15);
         }},
        {"a reply brings the server's coral",
         [](Player& player) {
             player.server().WithUser(player.uid(), [](Server::User& user) { user.Give(Server::kCoral, 7); });
             Game::UserAccountSys()->SetUserCoral(player.server().Read(player.uid()).items().at(Server::kCoral));
         }},
        {"a cleaning reply brings the server's area clean",
         [](Player& player) {
             player.server().WithUser(player.uid(), [](Server::User& user) {
                 user.save.mutable_cleaning()->mutable_area_nodes()->RemoveLast();
             });
             Game::UserAccountSys()->SetEnvironmentData(Game::Define_UI::eMenu::UpdateAreaClean,
                                                        AreaCleanOnTheServer(player), false);
         }},
    };
    for (const auto& meanwhile : cases) {
        SCOPED_TRACE(meanwhile.name);
        Player player(Account().Level(5).TutorialsDone().Coral(500).Life(1000).Cash(200));
        player.EnterTheField();
        OpenTheSecondArea(player, meanwhile.meanwhile);
        EXPECT_EQ(Game::UserDB()->account->areaClean, AreaCleanOnTheServer(player));
        // What the test changed on the server behind the client's back, beyond the totals, reaches the client with
        // the next login, before both are compared.
        player.Restart();
        player.EnterTheField();
    }
}

// The details of a thing that opening the next area asks for, or gives, tell how many of it that is, and say so.
TEST(PlayMap, TheDetailsOfWhatAnAreaTakesOrGivesTellItsAmount) {
    constexpr int kShell = 201;
    const struct {
        const char* name;
        int openAreas;
        int landmark;
        const char* control;
        const char* amount;
    } cases[] = {
        {"the second reward of the second area", 1, 8002, "UIAreaExpandWindow/Reward1", "3"},
        {"the shells that the third area takes", 2, 8003, "UIAreaExpandWindow/Slot1/Action", "2"},
    };
    for (const auto& tap : cases) {
        SCOPED_TRACE(tap.name);
        Player player(Account().Level(8).TutorialsDone().Areas(tap.openAreas).Item(kShell, 7));
        player.EnterTheField();
        TapTheFieldObject(player, Game::FieldEntities()->landMarkList.Get(tap.landmark)->GetNode());
        player.WaitFor("UIAreaExpandWindow/Open/Button", 10s);
        player.Tap(tap.control);
        player.WaitFor("UIInfoPopupWindow/CountRoot/Count", 10s);
        player.Screenshot("detail");
        EXPECT_EQ(player.Text("UIInfoPopupWindow/CountRoot/Count"), tap.amount);
        EXPECT_TRUE(player.Sees("Amount"));
        EXPECT_FALSE(player.Sees("Owned"));
        player.Tap("UIInfoPopupWindow/Close");
        player.WaitUntilGone("UIInfoPopupWindow", 10s);
        player.Tap("UIAreaExpandWindow/Close");
        player.WaitUntilGone("UIAreaExpandWindow", 10s);
        player.ExpectInStep();
    }
}

// The decorations that come with a new area are marked on the shop's button until the shop has been opened.
TEST(PlayMap, ANewAreasDecorationsAreMarkedOnTheShopsButtonUntilTheShopHasBeenSeen) {
    constexpr const char* kShopButton = "UIFieldRootPageWindow/BottomRightBtns/Btn_Shop";
    constexpr const char* kDecoMark = "UIFieldRootPageWindow/BottomRightBtns/Btn_Shop/DecoNew";
    Player player(Account().Level(5).TutorialsDone().Coral(500).Life(1000).Cash(200));
    player.EnterTheField();
    EXPECT_FALSE(player.IsShown(kDecoMark));
    OpenTheSecondArea(player);
    player.WaitUntil("the mark", [&] { return player.IsShown(kDecoMark); }, 10s);
    player.Screenshot("shop marked");
    // The area's limited offer comes up over the field last of all.
    player.WaitFor("UITrigerBannerPopup/Close", 10s);
    player.Tap("UITrigerBannerPopup/Close");
    player.WaitUntil("the shop's button", [&] { return player.CanTap(kShopButton); }, 10s);
    player.Tap(kShopButton);
    player.WaitFor("UIObjectShopWindow/Close", 10s);
    player.Tap("UIObjectShopWindow/Close");
    player.WaitUntil("the main screen", [&] { return player.CanTap(kShopButton); }, 10s);
    EXPECT_FALSE(player.IsShown(kDecoMark));
    player.ExpectInStep();
}

// Opens My reef's decorations, which tell how many are stored, and sets up the kind whose card counts as given, so that
// the edit panel holds it.
void SetUpAStoredDecorationFromMyReef(Player& player, std::string_view stored, std::string_view count) {
    player.Tap("UIFieldRootPageWindow/Btn_Storage");
    player.WaitFor("UIObjectManageWindow/FishList");
    player.Tap("UIObjectManageWindow/Tap_Deco");
    player.Step(10);
    EXPECT_TRUE(player.Sees(std::string(stored)));
    Handle<Platform::Node> card;
    for (const auto& text : player.Find("UIObjectManageWindow/DecoList")->GetComponentsInChildren<Platform::Text>()) {
        if (text->GetText() == count) card = text->GetNode()->Parent()->Parent();
    }
    ASSERT_TRUE(card);
    player.Tap(card);
    player.WaitFor("UIInfoPopupWindow/Setup", 10s);
    player.Tap("UIInfoPopupWindow/Setup");
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Step(10);
}

TEST(PlayMap, AStoredDecorationIsPlacedAgainFromMyReefAndStaysAfterARestart) {
    constexpr int kStaghorn = 5002;
    Player player(Account().Level(5).TutorialsDone().Decoration(kStaghorn, -3, 0, -4));
    player.EnterTheField();
    const Handle<Game::StructureEntity> deco = FindStructure(kStaghorn);
    ASSERT_TRUE(deco);
    OpenTheEditPanel(player, deco);
    player.Tap("UIEditPanelWindow/Storage/One");
    player.Step(30);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.Step(30);
    ASSERT_EQ(SavedBuilding(player, kStaghorn).status(), CommonLib::Protocol::Building2::STORAGE);

    // My reef lists it as stored; its card places it again in the middle of the screen.
    SetUpAStoredDecorationFromMyReef(player, "1 stored of 1", "0 / 1");
    player.Screenshot("placing again");
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);
    // The placements from storage go out together when the panel closes.
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.WaitUntil("the deploy", [&] {
        return SavedBuilding(player, kStaghorn).status() == CommonLib::Protocol::Building2::WORLD;
    });
    EXPECT_EQ(std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Building_Depoly), 2);
    const Handle<Game::StructureEntity> placed = FindStructure(kStaghorn);
    ASSERT_TRUE(placed);
    const Vector3 at = placed->GetNode()->Position();

    player.Restart();
    player.EnterTheField();
    const Handle<Game::StructureEntity> again = FindStructure(kStaghorn);
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->GetNode()->Position().x, at.x, 0.01f);
    EXPECT_NEAR(again->GetNode()->Position().z, at.z, 0.01f);
}

// Turned three times by the button, a stored decoration is placed again three quarters round, as the server keeps it.
TEST(PlayMap, AStoredDecorationTurnedByTheRotateButtonIsPlacedAgainAsItIsSeen) {
    constexpr int kStaghorn = 5002;
    Player player(Account().Level(5).TutorialsDone().Decoration(kStaghorn, -3, 0, -4));
    player.EnterTheField();
    OpenTheEditPanel(player, FindStructure(kStaghorn));
    player.Tap("UIEditPanelWindow/Storage/One");
    player.Step(30);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.Step(30);

    SetUpAStoredDecorationFromMyReef(player, "1 stored of 1", "0 / 1");
    for (int turn = 0; turn < 3; ++turn) player.Tap("UIEditPanelWindow/Rotate");
    player.Step(5);
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.WaitUntil("the deploy", [&] {
        return SavedBuilding(player, kStaghorn).status() == CommonLib::Protocol::Building2::WORLD;
    });
    player.Step(10);
    EXPECT_EQ(SavedBuilding(player, kStaghorn).rot(), -90);
    EXPECT_NEAR(ShownYaw(FindStructure(kStaghorn)), 270, 0.01f);

    player.Restart();
    player.EnterTheField();
    EXPECT_NEAR(ShownYaw(FindStructure(kStaghorn)), 270, 0.01f);
}

// Two stored decorations of a kind are placed one after the other; the panel holds the first until the last is placed,
// and then both go out together.
TEST(PlayMap, TwoStoredDecorationsOfAKindArePlacedAgainTogether) {
    constexpr int kStaghorn = 5002;
    Player player(Account().Level(5).TutorialsDone().Decoration(kStaghorn, -3, 0, -4).Decoration(kStaghorn, 3, 0, -4));
    player.EnterTheField();
    const Handle<Game::StructureEntity> deco = FindStructure(kStaghorn);
    ASSERT_TRUE(deco);
    OpenTheEditPanel(player, deco);
    player.Tap("UIEditPanelWindow/Storage/All");
    player.WaitFor("UIConfirmWindow/Confirm");
    player.Tap("UIConfirmWindow/Confirm");
    player.Step(30);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.Step(30);
    const auto placed = [&] {
        const auto buildings = player.server().Read(player.uid()).buildings();
        return std::ranges::count(buildings, CommonLib::Protocol::Building2::WORLD,
                                  &CommonLib::Protocol::Building2::status) -
               std::ranges::count_if(buildings, [&](const auto& b) { return b.buildingid() != kStaghorn; });
    };
    ASSERT_EQ(placed(), 0);

    SetUpAStoredDecorationFromMyReef(player, "2 stored of 2", "0 / 2");
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);
    // The first waits with the panel while the second is being placed.
    EXPECT_EQ(placed(), 0);
    player.ExpectInStep();
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.WaitUntil("the deploy", [&] { return placed() == 2; });
}

TEST(PlayMap, AnUndoneMoveTakesTheDecorationBackAndSendsNothing) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 4, 0, -3));
    player.EnterTheField();
    const Handle<Game::StructureEntity> deco = FindStructure(5001);
    ASSERT_TRUE(deco);
    const Vector3 before = deco->GetNode()->Position();
    OpenTheEditPanel(player, deco);
    player.Drag("UIEditPanelWindow/MovePoint/Badge", Vector2(-80, -220), 0.6s);
    player.Step(20);
    EXPECT_GT(glm::length(deco->GetNode()->Position() - before), 0.5f);
    // The dial turns the held decoration, and its yaw is what a move would carry.
    const float yaw = deco->GetModel<Game::BuildingModel>()->rotY;
    player.Drag("UIEditPanelWindow/Dial", Vector2(0, 120), 0.6s);
    player.Step(10);
    EXPECT_NE(deco->GetModel<Game::BuildingModel>()->rotY, yaw);

    player.Tap("UIEditPanelWindow/Cancel");
    player.Step(20);
    EXPECT_LT(glm::length(deco->GetNode()->Position() - before), 0.01f);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.WaitUntilGone("UIEditPanelWindow", 10s);
    player.Step(30);
    EXPECT_EQ(std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Building_Multi_Move),
              0);
    EXPECT_EQ(SavedBuilding(player, 5001).posx(), 4000);
}

// A building grabbed in edit mode hands the recogniser a finger that is already down, so the frame after the grab may
// count a tap at the last touch. Both ways into a grab are taps on a window, which the recogniser does not count: the
// held building stays held, nothing opens twice and the field takes no tap.
TEST(PlayMap, ABuildingGrabbedInEditModeStaysHeldAndTheFieldTakesNoTap) {
    constexpr int kStaghorn = 5002;
    Player player(Account().Level(5).TutorialsDone().Decoration(kStaghorn, -3, 0, -4).Decoration(5001, 4, 0, -3));
    player.EnterTheField();
    const Handle<Game::SnappingTarget> snapping = Game::Snapping();
    ASSERT_TRUE(snapping);
    int fieldTaps = 0;
    player.Get<Game::TouchInputController>("GameCamera/Pivot")
        ->OnInputClick.Add(Game::kUnowned, [&](Vector3, bool, bool, Game::eControlState state) {
            if (state == Game::eControlState::Edit) ++fieldTaps;
        });
    const auto settles = [&](const Handle<Game::ActorEntity>& held) {
        const int opened = Game::GlobalPopupManager::Inst()->GetOpnedCount();
        for (int frame = 0; frame < 60; ++frame) {
            player.Step(1);
            ASSERT_EQ(snapping->currentGrabEntity, held) << "frame " << frame;
        }
        EXPECT_EQ(fieldTaps, 0);
        EXPECT_EQ(Game::GlobalPopupManager::Inst()->GetOpnedCount(), opened);
        EXPECT_TRUE(player.IsShown("UIEditPanelWindow"));
        EXPECT_FALSE(player.IsShown("UIStoneHudWindow"));
    };

    // From the building's own window.
    const Handle<Game::StructureEntity> deco = FindStructure(kStaghorn);
    ASSERT_TRUE(deco);
    OpenTheEditPanel(player, deco);
    settles(deco);

    // From storage, placed again out of my reef.
    player.Tap("UIEditPanelWindow/Storage/One");
    player.Step(30);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.Step(30);
    player.Tap("UIFieldRootPageWindow/Btn_Storage");
    player.WaitFor("UIObjectManageWindow/FishList");
    player.Tap("UIObjectManageWindow/Tap_Deco");
    player.Step(10);
    Handle<Platform::Node> card;
    for (const auto& text : player.Find("UIObjectManageWindow/DecoList")->GetComponentsInChildren<Platform::Text>()) {
        if (text->GetText() == "0 / 1") card = text->GetNode()->Parent()->Parent();
    }
    ASSERT_TRUE(card);
    player.Tap(card);
    player.WaitFor("UIInfoPopupWindow/Setup", 10s);
    player.Tap("UIInfoPopupWindow/Setup");
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    const Handle<Game::ActorEntity> placed = snapping->currentGrabEntity;
    ASSERT_TRUE(placed);
    settles(placed);
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);
    if (player.IsShown("UIEditPanelWindow")) player.Tap("UIEditPanelWindow/Close");
    player.WaitUntil("the deploy", [&] {
        return SavedBuilding(player, kStaghorn).status() == CommonLib::Protocol::Building2::WORLD;
    });
}

// How the field draws an object: the strongest flash among its bodies, and the tint of each.
struct Drawn {
    float flash = 0;
    std::vector<Platform::Vector4> tints;
};

Drawn HowTheFieldDraws(const Handle<Game::StructureEntity>& structure) {
    const Platform::View view = Platform::View::Of(*Platform::Camera::Main());
    Drawn drawn;
    for (const auto& body : structure->GetNode()->GetComponentsInChildren<Platform::MeshRenderer>()) {
        Platform::RenderQueue queue;
        queue.Collect(view, *body);
        for (const Platform::MeshInstance& instance : queue.Instances()) {
            drawn.flash = std::max(drawn.flash, instance.effects.x);
            drawn.tints.push_back(instance.tint);
        }
    }
    return drawn;
}

// The object is looked at while each frame is drawn, not between frames: what changes it after the drawing, as the
// placement check does, shows only in the next frame, and only if nothing else has changed it first.
struct Watch {
    Handle<Game::StructureEntity> structure;
    std::vector<Drawn> frames;
};

Watch& Watched() {
    static Watch watch;
    return watch;
}

void LookAtTheWatchedObject() {
    if (Watched().structure) Watched().frames.push_back(HowTheFieldDraws(Watched().structure));
}

const Platform::Engine::Hook kLookAtTheWatchedObject(Platform::Engine::Phase::Draw, LookAtTheWatchedObject);

// How the field draws the object in each of the next frames.
std::vector<Drawn> DrawnFrames(Player& player, const Handle<Game::StructureEntity>& structure, int count = 15) {
    Watched() = {structure, {}};
    player.Step(count);
    std::vector<Drawn> frames = std::move(Watched().frames);
    Watched() = {};
    return frames;
}

// A picked decoration pulses under its bar. Taken up in edit mode, by the bar's move button or by a tap while the
// panel is open, it stops pulsing and shows only, in green or red, whether it may stand where it is; placed or put
// back, it shows neither.
TEST(PlayMap, AHeldDecorationStopsPulsingAndShowsWhetherItMayStand) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5002, -3, 0, -4).Decoration(5001, 4, 0, -3));
    player.EnterTheField();
    const Handle<Game::StructureEntity> staghorn = FindStructure(5002);
    const Handle<Game::StructureEntity> grass = FindStructure(5001);
    ASSERT_TRUE(staghorn && grass);
    const auto pulses = [&](const Handle<Game::StructureEntity>& structure) {
        return std::ranges::any_of(DrawnFrames(player, structure), [](const Drawn& drawn) { return drawn.flash > 0; });
    };
    const auto showsOnlyWhetherItMayStand = [&](const Handle<Game::StructureEntity>& held) {
        const std::vector<Drawn> frames = DrawnFrames(player, held);
        ASSERT_FALSE(frames.empty());
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            ASSERT_EQ(frames[frame].flash, 0) << "frame " << frame;
            ASSERT_FALSE(frames[frame].tints.empty());
            for (const Platform::Vector4& tint : frames[frame].tints) {
                const bool green = tint.r == 0 && tint.b == 0;
                const bool red = tint.g == 0 && tint.b == 0;
                ASSERT_TRUE(green || red) << "frame " << frame << ": " << tint.r << " " << tint.g << " " << tint.b;
            }
        }
    };

    player.TapAt(OnScreen(staghorn->GetNode()));
    player.WaitFor("UIStoneHudWindow/Slot_Editor", 10s);
    EXPECT_TRUE(pulses(staghorn));
    player.Tap("UIStoneHudWindow/Slot_Editor");
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    showsOnlyWhetherItMayStand(staghorn);

    // Undone, the staghorn is let go, and a tap on the grass takes that up.
    player.Tap("UIEditPanelWindow/Cancel");
    player.Step(30);
    player.TapAt(OnScreen(grass->GetNode()));
    player.WaitUntil("the grass held",
                     [&] { return Game::Snapping()->currentGrabEntity == Handle<Game::ActorEntity>(grass); });
    showsOnlyWhetherItMayStand(grass);

    // The grass is placed where it stands, the staghorn is back in its place, and neither shows anything more.
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(10);
    player.Tap("UIEditPanelWindow/Close");
    player.WaitUntilGone("UIEditPanelWindow", 10s);
    for (const auto& structure : {staghorn, grass}) {
        for (const Drawn& drawn : DrawnFrames(player, structure)) {
            EXPECT_EQ(drawn.flash, 0);
            for (const Platform::Vector4& tint : drawn.tints) EXPECT_GT(tint.r * tint.g, 0);
        }
    }
    player.ExpectInStep();
}

// While a decoration is held the camera stays put and a tap on the field only carries the held one there; once the
// held one is confirmed or undone, a tap on another of the kind takes that one up.
TEST(PlayMap, AnotherDecorationOfTheKindIsTakenUpOnceTheHeldOneIsConfirmedOrUndone) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5002, -3, 0, -4).Decoration(5001, 4, 0, -3));
    player.EnterTheField();
    const Handle<Game::SnappingTarget> snapping = Game::Snapping();
    ASSERT_TRUE(snapping);
    const Handle<Game::StructureEntity> staghorn = FindStructure(5002);
    const Handle<Game::StructureEntity> grass = FindStructure(5001);
    ASSERT_TRUE(staghorn && grass);
    const Vector3 staghornAt = staghorn->GetNode()->Position();
    const auto holds = [&](const Handle<Game::StructureEntity>& held) {
        return snapping->currentGrabEntity == Handle<Game::ActorEntity>(held);
    };
    OpenTheEditPanel(player, staghorn);
    player.Step(30);
    ASSERT_TRUE(holds(staghorn));

    player.TapAt(OnScreen(grass->GetNode()));
    player.Step(60);
    EXPECT_TRUE(holds(staghorn));
    EXPECT_GT(glm::length(staghorn->GetNode()->Position() - staghornAt), 0.5f);

    player.Tap("UIEditPanelWindow/Cancel");
    player.Step(30);
    EXPECT_LT(glm::length(staghorn->GetNode()->Position() - staghornAt), 0.01f);
    EXPECT_FALSE(snapping->currentGrabEntity);
    player.TapAt(OnScreen(grass->GetNode()));
    player.Step(60);
    EXPECT_TRUE(holds(grass));

    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(30);
    EXPECT_FALSE(snapping->currentGrabEntity);
    player.TapAt(OnScreen(staghorn->GetNode()));
    player.Step(60);
    EXPECT_TRUE(holds(staghorn));
    EXPECT_TRUE(player.IsShown("UIEditPanelWindow/MovePoint"));
    player.Tap("UIEditPanelWindow/Close");
    player.WaitUntilGone("UIEditPanelWindow", 10s);
}

TEST(PlayMap, StoringAnAreaTakesEveryDecorationOfItInOneRequest) {
    Player player(Account()
                      .Level(5)
                      .TutorialsDone()
                      .Decoration(5001, 4, 0, -3)
                      .Decoration(5001, -4, 0, 3)
                      .Decoration(5002, -3, 0, -4));
    player.EnterTheField();
    const Handle<Game::StructureEntity> deco = FindStructure(5002);
    ASSERT_TRUE(deco);
    OpenTheEditPanel(player, deco);
    const auto deploys = [&] {
        return std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Building_Depoly);
    };
    player.Tap("UIEditPanelWindow/Storage/Area");
    player.WaitFor("UIConfirmWindow/Confirm", 10s);
    player.Tap("UIConfirmWindow/Confirm");
    player.WaitUntil("the storing", [&] { return deploys() == 1; });
    player.Step(30);
    const auto save = player.server().Read(player.uid());
    int stored = 0;
    for (const auto& building : save.buildings()) {
        if (building.buildingid() != 5001 && building.buildingid() != 5002) continue;
        EXPECT_EQ(building.status(), CommonLib::Protocol::Building2::STORAGE);
        ++stored;
    }
    EXPECT_EQ(stored, 3);
    EXPECT_FALSE(FindStructure(5001));
    EXPECT_FALSE(FindStructure(5002));
}

// A pearl rides on the rock below it: moving the rock moves the pearl too. The area's storage leaves special
// decorations out, so when the rock then goes to storage the pearl stays, and the panel's close still sends its move.
TEST(PlayMap, ADecorationCarriedByAMovedOneKeepsItsNewPlaceWhenTheCarrierGoesToStorage) {
    constexpr int kBoulder = 5003;
    constexpr int kPearl = 5023;
    Player player(Account().Level(5).TutorialsDone().Decoration(kBoulder, 4, 0, -3).Decoration(kPearl, 4, 2, -3));
    player.EnterTheField();
    const Handle<Game::StructureEntity> rock = FindStructure(kBoulder);
    const Handle<Game::StructureEntity> pearl = FindStructure(kPearl);
    ASSERT_TRUE(rock);
    ASSERT_TRUE(pearl);
    ASSERT_TRUE(pearl->GetNode()->IsChildOf(rock->GetNode()));

    OpenTheEditPanel(player, rock);
    const Vector3 before = pearl->GetNode()->Position();
    player.Drag("UIEditPanelWindow/MovePoint/Badge", Vector2(-80, -220), 0.6s);
    player.Step(20);
    player.Tap("UIEditPanelWindow/Confirm");
    player.Step(30);
    const Vector3 moved = pearl->GetNode()->Position();
    ASSERT_GT(glm::length(moved - before), 0.5f);

    player.TapAt(OnScreen(rock->GetNode()));
    player.Step(30);
    player.Tap("UIEditPanelWindow/Storage/Area");
    player.WaitFor("UIConfirmWindow/Confirm", 10s);
    player.Tap("UIConfirmWindow/Confirm");
    player.Step(30);
    EXPECT_EQ(SavedBuilding(player, kBoulder).status(), CommonLib::Protocol::Building2::STORAGE);
    player.Tap("UIEditPanelWindow/Close");
    player.WaitUntilGone("UIEditPanelWindow", 10s);
    player.Step(30);
    const auto saved = SavedBuilding(player, kPearl);
    EXPECT_EQ(saved.status(), CommonLib::Protocol::Building2::WORLD);
    EXPECT_NEAR(saved.posx() / 1000.0f, moved.x, 0.01f);
    EXPECT_NEAR(saved.posz() / 1000.0f, moved.z, 0.01f);

    // The Pearl stays on the field where its record puts it, no longer under the stored Boulder, and answers a tap.
    EXPECT_FALSE(FindStructure(kBoulder));
    ASSERT_TRUE(pearl);
    EXPECT_EQ(FindStructure(kPearl), pearl);
    EXPECT_TRUE(pearl->GetNode()->IsActiveInHierarchy());
    EXPECT_TRUE(pearl->GetNode()->IsChildOf(Game::FieldEntities()->buildingEntityAttachNode));
    const auto record = Game::UserMap()->buildings_Dic.Get(pearl->GetBuildingModel()->net_Uid);
    ASSERT_TRUE(record);
    const Vector3 shown = Game::FieldScene::Get()->entityRoot->InverseTransformPoint(pearl->GetNode()->Position());
    EXPECT_NEAR(shown.x, record->pos.x, 0.01f);
    EXPECT_NEAR(shown.z, record->pos.z, 0.01f);
    player.TapAt(OnScreen(pearl->GetNode()));
    player.WaitFor("UIStoneHudWindow", 10s);
    player.ExpectInStep();

    player.Restart();
    player.EnterTheField();
    const Handle<Game::StructureEntity> back = FindStructure(kPearl);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->GetNode()->Position().x, moved.x, 0.01f);
    EXPECT_NEAR(back->GetNode()->Position().z, moved.z, 0.01f);
}

// A decoration confirmed in place or put back is let go, and the panel stays open: its storage buttons then ask for
// a decoration to be picked up, and neither the let-go one nor its kind goes to storage.
TEST(PlayMap, TheStorageButtonsAskForAPickOnceTheHeldDecorationIsLetGo) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 4, 0, -3).Decoration(5002, -3, 0, -4));
    player.EnterTheField();
    const auto deploys = [&] {
        return std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Building_Depoly);
    };
    for (const std::string letGo : {"Confirm", "Cancel"}) {
        SCOPED_TRACE(letGo);
        ASSERT_TRUE(FindStructure(5002));
        OpenTheEditPanel(player, FindStructure(5002));
        player.Tap("UIEditPanelWindow/" + letGo);
        player.Step(30);
        ASSERT_FALSE(player.IsShown("UIEditPanelWindow/MovePoint"));
        player.Tap("UIEditPanelWindow/Storage/One");
        player.Step(5);
        EXPECT_TRUE(player.Sees("Pick up a decoration to store first."));
        player.Wait(4s);
        player.Tap("UIEditPanelWindow/Storage/Area");
        player.Step(5);
        EXPECT_TRUE(player.Sees("Pick up a decoration to store first."));
        EXPECT_FALSE(player.IsShown("UIConfirmWindow"));
        player.Step(30);
        EXPECT_TRUE(FindStructure(5002));
        player.Tap("UIEditPanelWindow/Close");
        player.WaitUntilGone("UIEditPanelWindow", 10s);
        player.Step(30);
    }
    EXPECT_EQ(deploys(), 0);
    EXPECT_TRUE(FindStructure(5001) && FindStructure(5002));
    EXPECT_EQ(SavedBuilding(player, 5001).status(), CommonLib::Protocol::Building2::WORLD);
    EXPECT_EQ(SavedBuilding(player, 5002).status(), CommonLib::Protocol::Building2::WORLD);
    player.ExpectInStep();
}

TEST(PlayMap, TappingAFishFliesTheCameraToItAndOpensItsWindow) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3));
    player.EnterTheField();
    const auto fish = Game::FieldEntities()->EntitiesOf<Game::FishEntity>(Game::eEntityType::Fish);
    ASSERT_EQ(fish.size(), 1u);
    // The icon over a small fish hides its body, and a tap on the icon takes its AO; then the body is free.
    const auto hud = [&] { return fish[0]->HudPart().As<Game::FishHudPart>(); };
    player.WaitUntil(
        "the fish's icon", [&] { return hud()->currState == Game::FishHudPart::eFishHudState::AcquireAO; }, 60s);
    player.Tap(hud()->GetHudPGUI()->IconBtn->GetNode());
    player.WaitUntil("the AO", [&] { return hud()->currState == Game::FishHudPart::eFishHudState::None; });
    // The body, not the icon that floats above it.
    const Handle<Platform::Node> centre = fish[0]->AttachPoint(Game::ePosition::Center);
    const Handle<Platform::Node> body = centre ? centre : fish[0]->GetNode();
    // It swims: wait until nothing of the screen lies over it.
    Vector2 point{0};
    player.WaitUntil(
        "the fish in open water",
        [&] {
            point = OnScreen(body);
            const bool inside = point.x > Screen::Width() * 0.2f && point.x < Screen::Width() * 0.8f &&
                                point.y > Screen::Height() * 0.2f && point.y < Screen::Height() * 0.8f;
            return inside && !Platform::EventSystem::HitTest(point);
        },
        60s);
    player.TapAt(point);
    player.WaitFor("UIStoneHudWindow", 10s);
    player.Screenshot("fish");
    const Handle<CustomCamera> camera = FieldCamera();
    EXPECT_EQ(camera->FollowTarget(), body);
    EXPECT_TRUE(Game::InputHub()->IsInteractableUI());
}

TEST(PlayMap, TheWatchModeStepsThroughItsViewsAndGivesTheFieldBack) {
    Player player(Account().Level(5).TutorialsDone());
    OpenThePhotoMode(player);
    EXPECT_TRUE(Game::UserDB()->account->IsViewingMode);
    EXPECT_TRUE(player.Sees("Free view"));
    const Handle<CustomCamera> camera = FieldCamera();
    player.Tap("UIWatchModeWindow/Preset/IconButton");
    EXPECT_TRUE(player.Sees("View 1"));
    player.Step(60);
    EXPECT_EQ(camera->camState(), CustomCamera::CameraState::PresetMode);
    // The first stored view of one open area looks at the stone from its south.
    EXPECT_NEAR(camera->destMovePos.z, 2, 0.5f);

    // The frame hides the controls until the background is tapped.
    player.Tap("UIWatchModeWindow/TapModes/Tap_Frame");
    player.Step(15);
    EXPECT_TRUE(player.IsShown("UIWatchModeWindow/Frame"));
    // The frame tells the time and the day.
    EXPECT_THAT(player.Text("UIWatchModeWindow/Frame/Land/Time"), testing::MatchesRegex("[0-9]+:[0-9]+:[0-9]+"));
    EXPECT_THAT(player.Text("UIWatchModeWindow/Frame/Land/Day"), testing::EndsWith("day"));
    player.Tap("UIWatchModeWindow/Background");
    player.Step(15);
    player.Tap("UIWatchModeWindow/TapModes/Tap_Picture");

    player.Tap("UIWatchModeWindow/Top/Close");
    player.Step(90);
    EXPECT_FALSE(Game::UserDB()->account->IsViewingMode);
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow"));
    EXPECT_EQ(camera->camState(), CustomCamera::CameraState::Normal);
    EXPECT_FALSE(camera->IsFxMode());
}

TEST(PlayMap, TheWatchModeTakesAndSharesAPictureAndGivesTheControlsBack) {
    Player player(Account().Level(5).TutorialsDone());
    OpenThePhotoMode(player);
    const auto count = [&](CommonLib::Protocol::ProtocolType operation) {
        return std::ranges::count(player.server().Requests(), operation);
    };

    // The shutter counts a picture taken and shows the bar of what to do with it.
    player.Tap("UIWatchModeWindow/Camera");
    player.WaitFor("UIWatchModeWindow/SaveBar/Share", 10s);
    player.Screenshot("save mode");
    player.WaitUntil("the picture counted",
                     [&] { return count(CommonLib::Protocol::ProtocolType::Quest_Take_Picture) == 1; });

    // Saving says where the picture went, and gives the controls back.
    player.Tap("UIWatchModeWindow/SaveBar/Save");
    player.WaitUntil("the saved picture", [&] { return player.Sees("The picture is saved in"); });
    player.WaitFor("UIWatchModeWindow/Main");
    const auto gallery = Platform::Paths::PersistentData() / "Gallery";
    EXPECT_TRUE(player.Sees(gallery.string()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(gallery), {}), 1);
    player.Screenshot("saved");

    // A picture that went out counts as shared, and the controls come back.
    player.Tap("UIWatchModeWindow/SaveBar/Share");
    player.Step(60);
    player.WaitUntil("the share counted",
                     [&] { return count(CommonLib::Protocol::ProtocolType::Quest_Share_Picture) == 1; });
    EXPECT_TRUE(player.Sees("The picture to share is in"));
    EXPECT_TRUE(player.IsShown("UIWatchModeWindow/Main"));
    player.Tap("UIWatchModeWindow/SaveBar/Close");
}

// The save mode's bar takes the place of the controls before the game stands still, and every way of sharing is on it.
TEST(PlayMap, TheSaveModeBarReplacesTheControlsAndSharesThroughTheStoryApp) {
    Player player(Account().Level(5).TutorialsDone());
    OpenThePhotoMode(player);
    TakeAPictureThatHoldsTheGameStill(player);
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow/Top"));
    EXPECT_TRUE(player.IsShown("UIWatchModeWindow/SharingGroup/Social"));
    player.Screenshot("save mode bar");

    player.Tap("UIWatchModeWindow/SharingGroup/Story");
    player.WaitUntil("the share counted", [&] {
        return std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Quest_Share_Picture) ==
               1;
    });
    EXPECT_TRUE(player.IsShown("UIWatchModeWindow/Main"));
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow/SharingGroup"));
    player.Back();
    player.WaitUntil("the game going on", [] { return Platform::Time::TimeScale() == 1; });
    player.Back();
    player.Wait(2s);
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow"));
    WaitForTheMainScreen(player);
}

// The save mode holds the game still, while the money bar's shop button can still be tapped.
TEST(PlayMap, AWindowOpenedWhileTheSaveModeHoldsTheGameStillOpensAndTheBackKeyLeadsHome) {
    Player player(Account().Level(5).TutorialsDone());
    OpenThePhotoMode(player);
    TakeAPictureThatHoldsTheGameStill(player);

    // The photo mode hides the main screen's buttons, the cash shop's too; a window that the game opens meanwhile
    // still fades in on the real clock.
    EXPECT_FALSE(player.CanTap("UIUserDataWindow/Btn_Shop"));
    Game::ShowWindow("UICashShopWindow", {0});
    player.WaitFor("UICashShopWindow/Tap_Cash", 10s);
    EXPECT_TRUE(player.CanTap("UICashShopWindow/Tap_Cash"));
    EXPECT_EQ(Platform::Time::TimeScale(), 0);
    // The back key first ends the save mode; then it closes the watch mode and the shop.
    player.Back();
    player.WaitUntil("the game going on", [] { return Platform::Time::TimeScale() == 1; });
    for (int press = 0; press < 2; ++press) {
        player.Back();
        player.Wait(1s);
    }
    EXPECT_FALSE(player.IsShown("UICashShopWindow"));
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow"));
    WaitForTheMainScreen(player);
}

// The picture's request meets an expired session while the save mode holds the game still: the game restarts, and
// the restarted game runs.
TEST(PlayMap, ARestartFromTheSaveModeLetsTheGameGoOnAgain) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    player.server().Fail(CommonLib::Protocol::ProtocolType::Quest_Take_Picture,
                         CommonLib::Protocol::eNetworkResult::TOKEN_INCORRECT);
    player.Tap("UIFieldRootPageWindow/Btn_Watch");
    player.WaitFor("UIWatchModeWindow", 10s);
    player.Tap("UIWatchModeWindow/Camera");
    player.WaitUntil("the game standing still and the notice", [&] {
        return Platform::Time::TimeScale() == 0 && player.Sees("Your connection has expired. The game will restart.");
    });
    player.TapText("OK");
    player.WaitUntil("the reboot", [&] { return static_cast<bool>(player.TryFind("Reboot")); });
    player.WaitFor("MakerLogo", 20s);
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    player.EnterTheGame();
    WaitForTheMainScreen(player);
}

// After a shared picture the back key ends the save mode, and the camera button asks for it again; a second back key,
// while that save mode still waits for its animation, leaves the photo mode.
TEST(PlayMap, TheGameGoesOnWhenThePhotoModeIsLeftWhileASecondSaveModeWaits) {
    Player player(Account().Level(5).TutorialsDone());
    OpenThePhotoMode(player);
    TakeAPictureThatHoldsTheGameStill(player);
    player.Tap("UIWatchModeWindow/SaveBar/Share");
    player.Wait(1s);
    player.Back();
    player.Step(4);
    ASSERT_EQ(Platform::Time::TimeScale(), 1);
    ASSERT_TRUE(player.IsShown("UIWatchModeWindow"));
    player.Tap("UIWatchModeWindow/Camera");
    player.Step(4);
    ASSERT_EQ(Platform::Time::TimeScale(), 1);
    player.Back();
    player.Wait(3s);
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow"));
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    WaitForTheMainScreen(player);
}

// The controls come back from the frame mode with an animation, and the camera button's save mode waits for it to end;
// the photo mode is closed a few frames later, before the game stands still.
TEST(PlayMap, ThePhotoModeClosedWhileItsSaveModeWaitsForTheControlsLeavesTheGameRunning) {
    for (const int frames : {2, 3}) {
        Player player(Account().Level(5).TutorialsDone());
        player.EnterTheField();
        player.Tap("UIFieldRootPageWindow/Btn_Watch");
        player.WaitFor("UIWatchModeWindow/Camera", 10s);
        player.Wait(2s);
        player.Tap("UIWatchModeWindow/Tap_Frame");
        player.Wait(1s);
        player.Tap("UIWatchModeWindow/Background");
        player.Tap("UIWatchModeWindow/Camera");
        player.Step(frames);
        ASSERT_EQ(Platform::Time::TimeScale(), 1);
        player.Tap("UIWatchModeWindow/Close");
        player.Wait(3s);
        EXPECT_FALSE(player.IsShown("UIWatchModeWindow")) << frames;
        EXPECT_EQ(Platform::Time::TimeScale(), 1) << frames;
        WaitForTheMainScreen(player);
    }
}

TEST(PlayMap, TheWatchModeTurnsToPortraitAndARefusedShareGivesTheControlsBackUncounted) {
    Player player(Account().Level(5).TutorialsDone());
    OpenThePhotoMode(player);
    const Handle<CustomCamera> camera = FieldCamera();

    // Portrait rolls the field camera and moves the clock frame to its portrait corner.
    player.Tap("UIWatchModeWindow/Rotate");
    player.Step(15);
    EXPECT_TRUE(camera->IsPotrait);
    player.Screenshot("portrait controls");
    player.Tap("UIWatchModeWindow/TapModes/Tap_Frame");
    player.Step(15);
    EXPECT_TRUE(player.IsShown("UIWatchModeWindow/Frame/Port"));
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow/Frame/Land"));
    const Vector3 up = Platform::Camera::Main()->GetNode()->Up();
    EXPECT_GT(std::abs(up.x), 0.5f);
    player.Screenshot("portrait frame");
    player.Tap("UIWatchModeWindow/Background");
    player.Step(15);
    player.Tap("UIWatchModeWindow/TapModes/Tap_Picture");

    // The player refuses the storage permission: the picture is not shared, and the controls come back.
    player.Tap("UIWatchModeWindow/Camera");
    player.WaitFor("UIWatchModeWindow/SaveBar/Share", 10s);
    Platform::Permissions::SetAnswer(Platform::Permissions::Answer::Denied);
    player.Tap("UIWatchModeWindow/SaveBar/Share");
    player.Step(60);
    EXPECT_TRUE(player.IsShown("UIWatchModeWindow/Main"));
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow/Logo"));
    EXPECT_EQ(std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Quest_Share_Picture),
              0);

    // Leaving gives the field camera its landscape back.
    player.Tap("UIWatchModeWindow/SaveBar/Close");
    player.Step(5);
    player.Tap("UIWatchModeWindow/Top/Close");
    player.Step(90);
    EXPECT_FALSE(player.IsShown("UIWatchModeWindow"));
    EXPECT_FALSE(camera->IsPotrait);
}

TEST(PlayMap, TheViewWindowOrbitsAFishAndGivesTheFieldCameraBack) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3).Fish(102, 3));
    player.EnterTheField();
    const auto modes = Game::Framework::GetGameSystem<Game::AppreciationModeSystem>();
    ASSERT_TRUE(modes);

    // The picture of the field fades out into the appreciation view.
    player.Tap("UIFieldRootPageWindow/Btn_Watch/Btn_Capture");
    player.WaitFor("UIViewWindow/Close", 10s);
    player.Step(30);
    EXPECT_EQ(modes->appreciationMode, Game::AppreciationModeSystem::eAppreciationState::MODE_ON);
    EXPECT_EQ(modes->current_ViewState, Game::AppreciationModeSystem::eViewState::FreeView);
    const Handle<Platform::Node> target = modes->orbitCamera->Target();
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->GetComponentInParent<Game::FishEntity>(true));
    EXPECT_TRUE(modes->myModeCamera->GetNode()->IsActiveInHierarchy());
    // The camera circles the fish, at its distance from the pivot.
    player.Step(120);
    const Vector3 offset = modes->myModeCamera->GetNode()->Position() - target->Position();
    EXPECT_LT(glm::length(offset), modes->orbitCamera->maxDistance + 2);
    player.Screenshot("view");

    std::vector<std::string> cutScenes;
    const Game::Action<Game::Ref<Game::UIEvent::UIplayCutSceneEventData>> heard{
        modes, [&](const Game::Ref<Game::UIEvent::UIplayCutSceneEventData>& data) {
            cutScenes.push_back(data->playCutSceneName);
        }};
    Game::UIEvents()->Event_UIPlayCutSceneEvent.Add(heard);
    player.Tap("UIViewWindow/Close");
    player.Step(30);
    Game::UIEvents()->Event_UIPlayCutSceneEvent.Remove(heard);
    EXPECT_THAT(cutScenes, testing::ElementsAre("CutScene_4"));
    EXPECT_FALSE(player.IsShown("UIViewWindow"));
    EXPECT_EQ(modes->appreciationMode, Game::AppreciationModeSystem::eAppreciationState::MODE_OFF);
    EXPECT_FALSE(modes->myModeCamera->GetNode()->IsActiveInHierarchy());
    EXPECT_TRUE(FieldCamera()->mainCamera->GetNode()->IsActiveInHierarchy());
    EXPECT_TRUE(player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"));

    // The back key leaves the view the same way.
    player.Tap("UIFieldRootPageWindow/Btn_Watch/Btn_Capture");
    player.WaitFor("UIViewWindow/Close", 10s);
    player.Step(30);
    player.Back();
    player.Step(30);
    EXPECT_FALSE(player.IsShown("UIViewWindow"));
    EXPECT_EQ(modes->appreciationMode, Game::AppreciationModeSystem::eAppreciationState::MODE_OFF);
    EXPECT_TRUE(player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"));
}

// The view's decoy waits over the view's effect canvas, stopped until something plays it, and is off after the view.
TEST(PlayMap, TheViewsDecoyWaitsStoppedOverTheViewAndStaysOffAfterIt) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3));
    player.EnterTheField();
    const auto modes = Game::Framework::GetGameSystem<Game::AppreciationModeSystem>();
    ASSERT_TRUE(modes);
    const auto expectWaiting = [&] {
        const Handle<Game::ParticleController> decoy = modes->uiDecoyParticle;
        ASSERT_TRUE(decoy);
        EXPECT_EQ(decoy->GetNode()->Parent(), modes->uifxRoot->GetChild(0));
        EXPECT_EQ(decoy->GetNode()->LocalScale(), Vector3(1.5f));
        EXPECT_EQ(decoy->state, Game::ParticleController::eState::Stopped);
        // Nothing of it is drawn over the view.
        for (const auto& system : decoy->GetNode()->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
            EXPECT_FALSE(system->IsPlaying());
        }
    };

    player.Tap("UIFieldRootPageWindow/Btn_Watch/Btn_Capture");
    player.WaitFor("UIViewWindow/Close", 10s);
    player.Step(30);
    expectWaiting();
    player.Tap("UIViewWindow/Close");
    player.Step(30);
    expectWaiting();
    EXPECT_FALSE(modes->uiDecoyParticle->GetNode()->IsActiveSelf());
}

TEST(PlayMap, TheViewWindowsTipShowsAtItsButtonAndGoesAtTheNextTap) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3));
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Watch/Btn_Capture");
    player.WaitFor("UIViewWindow/Close", 10s);
    player.Step(30);
    const std::string tip = "Tap a fish or a building";
    EXPECT_FALSE(player.Sees(tip));

    player.Tap("UIViewWindow/Tip");
    player.Wait(1s);
    EXPECT_TRUE(player.Sees(tip));
    player.Screenshot("view-tip");

    player.Tap("UIViewWindow/Tip");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees(tip));

    // Shown when the view closes, it is gone when the view opens again.
    player.Tap("UIViewWindow/Tip");
    player.Wait(1s);
    player.Tap("UIViewWindow/Close");
    player.Step(30);
    player.Tap("UIFieldRootPageWindow/Btn_Watch/Btn_Capture");
    player.WaitFor("UIViewWindow/Close", 10s);
    player.Step(30);
    EXPECT_FALSE(player.Sees(tip));
    player.Tap("UIViewWindow/Tip");
    player.Wait(1s);
    EXPECT_TRUE(player.Sees(tip));
    player.Tap("UIViewWindow/Close");
    player.Step(30);
}

TEST(PlayMap, TheViewWindowsSlidersSetTheGesturesAndShowTheirValuesWhole) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3));
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Watch/Btn_Capture");
    player.WaitFor("UIViewWindow/Close", 10s);
    player.Step(30);
    const auto modes = Game::Framework::GetGameSystem<Game::AppreciationModeSystem>();
    ASSERT_TRUE(modes);
    const auto gestures = modes->orbitCamera->GetNode()->GetComponentInParent<Game::NRVW_FingerEvents>(true);
    ASSERT_TRUE(gestures);

    for (const std::string row : {"TouchTime", "Pinch", "TouchDistance"}) {
        player.Drag("UIViewWindow/" + row + "/Slider", Vector2(37, 0));
        player.Step(5);
    }
    EXPECT_NE(gestures->minimumAge, 1.0f);
    EXPECT_NE(gestures->maximumMovement, 0.08f);
    EXPECT_NE(gestures->maximumDistance, 0.1f);
    // Each value reads in a few figures, as its box is drawn for.
    for (const std::string row : {"TouchTime", "Pinch", "TouchDistance"}) {
        EXPECT_THAT(player.Text("UIViewWindow/" + row + "/Value"), testing::MatchesRegex("[0-9]\\.[0-9][0-9]")) << row;
    }
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    player.Screenshot("view-sliders");
    player.Tap("UIViewWindow/Close");
    player.Step(30);
}

TEST(PlayMap, TheMainButtonsComeBackWhenAWindowClosingEverythingTakesTheViewAlong) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3));
    player.EnterTheField();
    const auto modes = Game::Framework::GetGameSystem<Game::AppreciationModeSystem>();
    ASSERT_TRUE(modes);

    // The view opens a second after the picture, over the shop opened meanwhile.
    player.Tap("UIFieldRootPageWindow/Btn_Watch/Btn_Capture");
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Close", 10s);
    player.WaitFor("UIViewWindow/Close", 10s);
    EXPECT_FALSE(player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"));

    // Closing the shop lets the field camera close every window, the view among them: the mode ends with it.
    player.Tap("UICashShopWindow/Close");
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIViewWindow"));
    EXPECT_FALSE(player.IsShown("UICashShopWindow"));
    EXPECT_EQ(modes->appreciationMode, Game::AppreciationModeSystem::eAppreciationState::MODE_OFF);
    EXPECT_TRUE(FieldCamera()->mainCamera->GetNode()->IsActiveInHierarchy());
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); });
}

}  // namespace
}  // namespace Testing
