/*
 * Plays the production side of the game from the player's seat: crop fields, the stone, nature
 * groups, decorations, objects, the inventory, voyages and boxes. Tests describe a starting
 * account, enter the field, act through taps and drags, and then compare what the client shows
 * with the save that the server holds. The helpers at the top find a structure, open its action
 * bar or its building window and wait until it has settled, so the tests can chain them. Server
 * answers arrive some frames after a tap, which is why results are polled with a time limit before
 * they are compared. Entity handles belong to one run of the game and are looked up again after a
 * restart.
 */
#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/items_table.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/windows/etc/etc_cells.h"
#include "features/production/windows/etc/ui_etc_manage_windows.h"
#include "features/production/windows/result/ui_itemresult_window.h"
#include "features/production/windows/storage/ui_inventory_window.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "protocol/messages/Production.pb.h"
#include "server/local_server.h"
#include "server/model/refusal.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/player.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;
using ProtocolType = CommonLib::Protocol::ProtocolType;

// Building types and item ids are separate number ranges: kStone and kChart are both 101, one
// looked up among the saved buildings, the other put into the account as an item.
constexpr int kStone = 101;
constexpr int kCoralField = 1001;
constexpr int kSeaweedField = 1002;
// The key of AO in the saved item map; an account built with AO(5000) holds 5000 under it.
constexpr int kAOItem = 4;
// The item a coral field yields. The same id stands in the crop's product record while it grows
// and in the saved items after the harvest.
constexpr int kCoralCrop = 5;
constexpr int kChart = 101;

// Searches the field's building entities for the first whose table row has this type, so with
// several of one type the others are not reached. Gives null when there is none, which the tests
// assert on before using the handle. The stone is registered under its own entity type and is
// fetched separately.
Handle<StructureEntity> Structure(int typeID) {
    for (const auto& structure : FieldEntities()->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        // An entity may lack a building model or a table row; both are checked before the type is
        // read, so such an entity is passed over.
        const auto model = structure->GetModel<BuildingModel>();
        if (model && model->buildingData && model->buildingData->typeID == typeID) return structure;
    }
    return nullptr;
}

// Projects the node's position through the main camera as it stands at the moment of the call.
// Work the point out right before the tap, because a point kept from earlier is off once the
// camera has moved.
Vector2 OnScreen(const Handle<Platform::Node>& node) {
    return Vector2(Platform::Camera::Main()->WorldToScreenPoint(node->Position()));
}

// Reads the level from the server's save, not from the client's model, so it proves that a change
// was really stored. A building with no record gives -1, which keeps it apart from one that is
// recorded at level 0.
int SavedLevel(Player& player, int type) {
    const auto saved = player.server().Read(player.uid());
    const auto found = std::ranges::find(saved.buildings(), type, &CommonLib::Protocol::Building2::buildingid);
    return found == saved.buildings().end() ? -1 : found->level();
}

// Taps the object and waits for its action bar.
void OpenHud(Player& player, const Handle<StructureEntity>& structure) {
    // The tap lands 25 pixels off the projected origin of the node on the y axis. Flat fields that
    // are to be hit on their body are tapped without this shift elsewhere.
    player.TapAt(OnScreen(structure->GetNode()) + Vector2(0, -25));
    player.WaitFor("UIStoneHudWindow", 10s);
    // Callers read positions from the bar as soon as this returns, as Plant does with the hand, so
    // the bar gets a further second after it first appears.
    player.Wait(1s);
}

// Opens the field's action bar and drags the crop icon to the centre of the screen.
void Plant(Player& player, const Handle<StructureEntity>& field) {
    OpenHud(player, field);
    // The seed is dropped at the centre of the screen, for example at (640, 360) on 1280 x 720,
    // not at the field's projected point. The helper therefore depends on the opened field being
    // what a drop at the centre reaches. Dividing by 2.0f keeps the half pixel of an odd size.
    player.DragBetween(player.PositionOf("UIStoneHudWindow/Hand"),
                       Vector2(Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f));
    // Waiting on the field's own state makes a drag that missed fail here under a clear name, and
    // not later as a crop that does not ripen.
    player.WaitUntil("the planting", [&] { return field->ActiveState() == Actor::eState::FarmLandContruct; }, 20s);
    // The bar has to be gone before this returns: a following OpenHud waits for the same window,
    // and a bar still closing would satisfy that wait at once.
    player.WaitUntilGone("UIStoneHudWindow", 10s);
    player.Wait(1s);
}

// Taps the object, then its upgrade button, and waits for the building window.
void OpenUpgrade(Player& player, const Handle<Node>& node, Vector2 offset) {
    // The offset depends on the object's shape: callers pass (0, -25) for a crop field and (0, 60)
    // for the stone.
    player.TapInTheField(node, offset);
    // Waits for the upgrade slot and not just for the bar, so an object whose bar has no such slot
    // stops here.
    player.WaitFor("UIStoneHudWindow/Slot_Upgrade", 10s);
    player.Wait(1s);
    player.Tap("UIStoneHudWindow/Slot_Upgrade");
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
}

// From the field, through the profile's settings, to the window of what the world produces.
void OpenProduceWindow(Player& player) {
    // Enters the field itself, so a test calls this straight after making its player.
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the profile", [&] { return player.CanTap("UIAccountProfileWindow/Setting"); }, 10s);
    player.Tap("UIAccountProfileWindow/Setting");
    player.WaitUntil("the settings", [&] { return player.CanTap("UIAccountProfileWindow/Production"); }, 10s);
    player.Tap("UIAccountProfileWindow/Production");
    player.WaitFor("UIProduceWindow/Rows", 10s);
    player.Wait(1s);
}

// Waits until the window is really gone. OpenUpgrade waits for the same window's button, and a
// window still on its way out would let that wait pass with the previous object's contents.
void CloseBuildingWindow(Player& player) {
    player.Tap("UIBuildingWindow/Close");
    player.WaitUntilGone("UIBuildingWindow", 10s);
    player.Wait(1s);
}

// Tapping a ripe crop field itself, not its icon, harvests it and offers the next planting.
TEST(PlayProduction, TappingARipeCropFieldHarvestsItAndOffersTheNextPlanting) {
    // Level 1 makes the field ready for planting, and the AO pays for the seed, since AO is what
    // is sown.
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    Plant(player, field);
    // Two hours is more than this crop needs. The server's clock jumps at once, but the field
    // learns of it in later frames, so the ripe state is polled.
    player.SkipTime(2h);
    player.WaitUntil("the ripe crop", [&] { return field->ActiveState() == Actor::eState::FarmLandHarvest; }, 20s);
    const auto hud = field->HudPart();
    // The part that carries the icon exists before the icon does, so both are tested on each poll.
    player.WaitUntil("the harvest icon", [&] { return hud && hud->hud; }, 20s);
    // Reads a fresh save on each call. An item not yet owned may have no entry in the map, and
    // at() needs one, so a missing entry counts as 0.
    const auto coral = [&] {
        const auto items = player.server().Read(player.uid()).items();
        return items.contains(kCoralCrop) ? items.at(kCoralCrop) : 0;
    };
    // Taken when the crop is ripe but not yet harvested, because the tap inside OpenHud on the
    // next line is what harvests it. Read after that tap, the count could already include the
    // yield.
    const int before = coral();
    OpenHud(player, field);
    player.WaitUntil("the harvest", [&] { return field->ActiveState() == Actor::eState::FarmLandIdle; }, 20s);
    EXPECT_TRUE(player.CanTap("UIStoneHudWindow/Hand"));
    // The hand that the next seed is dragged from can be seen.
    const auto hand = player.Get<Platform::Image>("UIStoneHudWindow/Hand/Finger");
    // The alpha is polled for up to three seconds instead of read once, so an image that is still
    // faint when the bar appears does not fail the test.
    player.WaitUntil("the hand", [&] { return hand->GetColor().a > 0.5f; }, 3s);
    player.ExpectInStep();
    EXPECT_GT(coral(), before);
}

// The upgrade button's mark asks what the field's own hint asks: a next level that needs an area not yet open is out of
// reach, however much the player holds.
TEST(PlayProduction, ACropFieldsUpgradeMarkWaitsForTheAreaItsNextLevelNeeds) {
    // The stone's level and the stocks are set high so that the area, asserted below to be still
    // the first, is what holds the upgrade back.
    Player player(Account().Level(5).TutorialsDone().StoneLevel(3).Building(kSeaweedField, 1).AO(5000).Life(5000));
    player.EnterTheField();
    ASSERT_EQ(UserAccount()->openArea, 1);
    const auto field = Structure(kSeaweedField);
    ASSERT_TRUE(field);
    // Opens the bar directly with the field's uid instead of through a tap, so the check does not
    // depend on where the field lies on the screen.
    ShowWindow("UIStoneHudWindow", {Define_UI::eMenu::Crop, field->uid()});
    player.WaitFor("UIStoneHudWindow/Slot_Upgrade", 10s);
    EXPECT_TRUE(player.IsShown("UIStoneHudWindow/Slot_Upgrade/CannotUpgrade"));
    EXPECT_FALSE(player.IsShown("UIStoneHudWindow/Slot_Upgrade/CanUpgrade"));
}

// Takes one field through a refused upgrade and then an allowed one, with the stone's upgrade
// between them. The same window serves the field, the stone and the field again, so this also
// shows that its text is worked out anew at each opening.
TEST(PlayProduction, ACropFieldsNextLevelWaitsForTheStonesAndThenShowsItself) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000).Coral(5000).Life(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    const auto stone = FieldEntities()->EntitiesOf<StoneEntity>(eEntityType::Stone);
    // One stone exactly, so that front() below is valid and is the stone that the field's
    // condition speaks of.
    ASSERT_EQ(stone.size(), 1u);

    // The field's second level needs the stone's second level, and the window says so before anything is sent.
    OpenUpgrade(player, field->GetNode(), Vector2(0, -25));
    EXPECT_EQ(player.Text("UIBuildingWindow/Condition"), "Stone level 2");
    player.Screenshot("field waits for the stone");
    player.Tap("UIBuildingWindow/Upgrade");
    EXPECT_TRUE(player.Sees("The condition is not met yet."));
    // A second for a request sent by mistake to reach the save; compared at once, the unchanged
    // level would prove little.
    player.Wait(1s);
    EXPECT_EQ(SavedLevel(player, kCoralField), 1);
    CloseBuildingWindow(player);

    OpenUpgrade(player, stone.front()->GetNode(), Vector2(0, 60));
    player.Tap("UIBuildingWindow/Upgrade");
    // The save is polled here because the stone's new level is what the field's condition asks
    // for.
    player.WaitUntil("the stone's level", [&] { return SavedLevel(player, kStone) == 2; }, 20s);
    // Taps are held back for a while after an upgrade, so the window's close would not answer
    // before this wait is over.
    player.WaitUntil("taps again", [&] { return InputHub()->IsInteractableUI(); }, 20s);
    CloseBuildingWindow(player);

    OpenUpgrade(player, field->GetNode(), Vector2(0, -25));
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Coral Field");
    // The met condition must no longer be named. What may stand in its place is left open.
    EXPECT_NE(player.Text("UIBuildingWindow/Condition"), "Stone level 2");
    player.Screenshot("upgrade");
    player.Tap("UIBuildingWindow/Upgrade");
    // The client's level is polled first and the save compared after it, so both sides must have
    // arrived at level 2.
    player.WaitUntil("the upgrade", [&] { return field->GetModel<BuildingModel>()->BuildingLevel() == 2; }, 20s);
    player.WaitUntil("taps again", [&] { return InputHub()->IsInteractableUI(); }, 20s);
    EXPECT_EQ(SavedLevel(player, kCoralField), 2);
    EXPECT_EQ(player.Text("UIBuildingWindow/CurrLevel"), "Lv. 2");
}

// A decoration's window, opened after a crop field's, shows only what a decoration has: the field's condition line
// and lower description are gone.
TEST(PlayProduction, ADecorationsWindowAfterACropFieldsShowsNoConditionOrDescriptionOfTheField) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).Decoration(5001, 4, 0, -3));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    const auto decoration = Structure(5001);
    ASSERT_TRUE(field);
    ASSERT_TRUE(decoration);

    OpenUpgrade(player, field->GetNode(), Vector2(0, -25));
    // These two assertions make the later checks mean something: unless the window has really
    // shown a condition and a description, their absence from the decoration's window would prove
    // nothing.
    ASSERT_EQ(player.Text("UIBuildingWindow/Condition"), "Stone level 2");
    ASSERT_FALSE(player.Text("UIBuildingWindow/Desc").empty());
    CloseBuildingWindow(player);

    // Aims half a world unit above the decoration's origin, so the point stays on its body at
    // whatever scale the camera shows it; an offset in pixels would not follow the scale.
    player.TapAt(Vector2(Platform::Camera::Main()->WorldToScreenPoint(decoration->GetNode()->Position() +
                                                                      Platform::Vector3(0, 0.5f, 0))));
    player.WaitUntil("the info button", [&] { return player.CanTap("UIStoneHudWindow/Slot_Info"); }, 10s);
    player.Tap("UIStoneHudWindow/Slot_Info");
    player.WaitFor("UIBuildingWindow/DecoDesc", 10s);
    player.Wait(1s);
    player.Screenshot("decoration after the field");
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Sea Grass");
    EXPECT_TRUE(player.IsShown("UIBuildingWindow/DecoArea"));
    // Nor the field's stat rows, or an empty box where they stood.
    for (int row = 0; row < 5; ++row) EXPECT_FALSE(player.IsShown(fmt::format("UIBuildingWindow/Row{}", row)));
    // Passes when the line is hidden and also when it is shown without words. It fails just when
    // words are there to be read, and the text is asked for only once the line is known to be
    // shown.
    EXPECT_FALSE(player.IsShown("UIBuildingWindow/Condition") && !player.Text("UIBuildingWindow/Condition").empty());
    EXPECT_FALSE(player.IsShown("UIBuildingWindow/Desc") && !player.Text("UIBuildingWindow/Desc").empty());
    player.ExpectInStep();
}

// A nature object's window shows its air, cleanliness and decoration rows, also after the window of a crop field not
// yet opened, which shows no gap above its rows.
TEST(PlayProduction, ANatureObjectsWindowAfterAnUnopenedFieldsShowsItsAirCleanlinessAndDecoration) {
    constexpr int kAzureThicket = 3001;  // level 0
    Player player(Account().Level(5).TutorialsDone().AO(5000).Coral(5000).Life(5000));
    player.EnterTheField();
    // Neither structure was put into the account: both stand in the field at level 0 without that,
    // so the lookups are expected to succeed.
    const auto field = Structure(kCoralField);
    const auto nature = Structure(kAzureThicket);
    ASSERT_TRUE(field);
    ASSERT_TRUE(nature);
    ASSERT_EQ(field->GetModel<BuildingModel>()->BuildingLevel(), 0);

    // The flat field lies under its sign: the tap goes to the middle of its body.
    player.TapInTheField(field->GetNode(), Vector2(0, 0));
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Coral Field");
    EXPECT_FALSE(player.IsShown("UIBuildingWindow/Under1"));
    player.Screenshot("unopened field");
    CloseBuildingWindow(player);

    player.TapInTheField(nature->GetNode(), Vector2(0, -25));
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    player.Screenshot("nature after the field");
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Azure Thicket");
    EXPECT_TRUE(player.Sees("Air"));
    EXPECT_TRUE(player.Sees("Cleanliness"));
    EXPECT_TRUE(player.Sees("Decoration"));
    // Rows count from 0, so three stats fill Row0 to Row2 and Row3 has to be hidden. A row left
    // over from the window opened before would show up here.
    EXPECT_FALSE(player.IsShown("UIBuildingWindow/Row3"));
    player.ExpectInStep();
}

// An object's window shows the air and cleanliness it brings.
TEST(PlayProduction, AnObjectsWindowShowsTheAirAndCleanlinessItBrings) {
    constexpr int kBoiler = 7001;  // level 1: air 3, cleanliness 1
    // The object is placed by the account itself, so nothing has to be obtained or put down first.
    Player player(Account().Level(5).TutorialsDone().Decoration(kBoiler, 4, 0, -3));
    player.EnterTheField();
    const auto boiler = Structure(kBoiler);
    ASSERT_TRUE(boiler);
    player.TapAt(Vector2(
        Platform::Camera::Main()->WorldToScreenPoint(boiler->GetNode()->Position() + Platform::Vector3(0, 0.5f, 0))));
    player.WaitUntil("the info button", [&] { return player.CanTap("UIStoneHudWindow/Slot_Info"); }, 10s);
    player.Tap("UIStoneHudWindow/Slot_Info");
    player.WaitFor("UIBuildingWindow/Title", 10s);
    player.Wait(1s);
    player.Screenshot("object");
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Bubble Boiler");
    EXPECT_TRUE(player.Sees("Air"));
    EXPECT_TRUE(player.Sees("Cleanliness"));
    // Air and cleanliness take Row0 and Row1, so a visible Row2 would be a stat that this object
    // does not have.
    EXPECT_FALSE(player.IsShown("UIBuildingWindow/Row2"));
    EXPECT_FALSE(player.IsShown("UIBuildingWindow/Upgrade"));
    player.ExpectInStep();
}

// A crop field not yet activated tells in its window what its first level brings, row by row.
TEST(PlayProduction, AnUnopenedCropFieldsWindowShowsWhatItsFirstLevelBrings) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    ASSERT_EQ(field->GetModel<BuildingModel>()->BuildingLevel(), 0);

    player.TapInTheField(field->GetNode(), Vector2(0, 0));
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    player.Screenshot("unopened field rows");
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Coral Field");
    EXPECT_TRUE(player.Sees("Activate the field to grow crops."));
    // The titles are looked for on the whole screen, and the loop after this one checks the rows
    // themselves: five titles, Row0 to Row4. The streamed title names the one that is missing.
    for (const auto* title : {"Time", "Coral per harvest", "AO to plant", "Cleanliness", "Decoration"}) {
        EXPECT_TRUE(player.Sees(title)) << title;
    }
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(player.IsShown(fmt::format("UIBuildingWindow/Row{}", row)));
    EXPECT_TRUE(player.IsShown("UIBuildingWindow/Upgrade"));
    player.ExpectInStep();
}

// Opens the building window directly for a field at level 0 and activates it there. The field must
// end at level 1 and idle, which is the state that a planting starts from.
TEST(PlayProduction, ALevelZeroCropFieldIsActivatedFromTheBuildingWindow) {
    Player player(Account().Level(5).TutorialsDone().AO(5000).Coral(5000).Life(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    ASSERT_EQ(field->GetModel<BuildingModel>()->BuildingLevel(), 0);
    ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Crop, static_cast<int>(field->uid()), true});
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Tap("UIBuildingWindow/Upgrade");
    // The client's own level is polled here; the second after it lets the field's state follow
    // before it is compared.
    player.WaitUntil("the activation", [&] { return field->GetModel<BuildingModel>()->BuildingLevel() == 1; }, 20s);
    player.Wait(1s);
    EXPECT_EQ(field->ActiveState(), Actor::eState::FarmLandIdle);
}

// Follows one crop from the seed to the item in the save, with a restart of the game between
// planting and harvest. The harvest goes through the icon over the field, where the first test
// taps the field itself.
TEST(PlayProduction, ACropIsPlantedByDraggingItsIconAndHarvestedWhenRipe) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    Plant(player, field);
    const auto model = field->GetModel<FarmlandModel>();
    // After the planting the client must hold a record of the crop, not just show the growing
    // state.
    ASSERT_TRUE(model->net_FarmlandProduct);
    // The crop grows on the server's clock, across a restart too.
    player.Restart();
    player.EnterTheField();
    // The restart builds the field anew, so the entity is looked up again; the earlier handle
    // belongs to the run that has ended and is not used below this line.
    const auto again = Structure(kCoralField);
    ASSERT_TRUE(again);
    // Time goes on during the restart, so the crop may be still growing or already ripe when the
    // field is back. Naming one of the two would make the result depend on how long the restart
    // took.
    EXPECT_THAT(again->ActiveState(), testing::AnyOf(Actor::eState::FarmLandContruct, Actor::eState::FarmLandHarvest));
    player.SkipTime(2h);
    player.WaitUntil("the ripe crop", [&] { return again->ActiveState() == Actor::eState::FarmLandHarvest; }, 20s);
    const auto hud = again->HudPart();
    player.WaitUntil("the harvest icon", [&] { return hud && hud->hud; }, 20s);
    player.Tap(hud->hud->IconBtn->GetNode());
    player.WaitUntil("the harvest", [&] { return again->ActiveState() == Actor::eState::FarmLandIdle; }, 20s);
    // Read after the field has turned idle, because at() needs the item's entry to exist.
    EXPECT_GT(player.server().Read(player.uid()).items().at(kCoralCrop), 0);
}

// The action bar of an empty crop field chooses that field for seeding, by the id the field's entity carries.
TEST(PlayProduction, AnEmptyCropFieldsBarChoosesItForSeeding) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    OpenHud(player, field);
    ASSERT_TRUE(player.IsShown("UIStoneHudWindow/InOutputItem"));
    const auto snapping = Snapping();
    ASSERT_TRUE(snapping);
    // Two different numbers are compared here: farmUID is the id of this one entity, Get_farmID
    // the id of its row in the farmland table. Exchanging them would choose the wrong field or
    // none.
    EXPECT_EQ(snapping->farmUID, field->uid());
    EXPECT_EQ(snapping->Get_farmID(), field->GetModel<FarmlandModel>()->FarmlandRow()->id);
}

// The crop icon rides under the finger and leaves the action bar as it was. A drag left behind when the player
// switches to another window ends when the game has the focus again: the icon no longer hangs over the action bar,
// and nothing is planted.
TEST(PlayProduction, TheCropIconFollowsTheFingerAndAnInterruptedDragEndsOnReturn) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    OpenHud(player, field);
    // Remembered before the press: it is the point that the finger's path is measured from and the
    // place where the hand must still be during the drag.
    const Vector2 hand = player.PositionOf("UIStoneHudWindow/Hand");
    player.PressAt(hand);
    // Both targets are counted from the hand and not from one another. With the hand at (600, 500)
    // the finger goes to (600, 560) and then to (300, 600).
    for (const Vector2& finger : {hand + Vector2(0, 60), hand + Vector2(-300, 100)}) {
        player.MoveTo(finger);
        ASSERT_TRUE(player.IsShown("UIStoneHudWindow/CropDragIcon"));
        // The icon may trail the finger by less than 4 pixels, while the hand may not stray even 1
        // pixel from its place.
        EXPECT_LT(Platform::Distance(player.PositionOf("UIStoneHudWindow/CropDragIcon"), finger), 4.0f);
        EXPECT_LT(Platform::Distance(player.PositionOf("UIStoneHudWindow/Hand"), hand), 1.0f);
    }
    // The focus is gone for one frame and two more run after its return, all with the finger still
    // down. The icon is checked before Release, so it is the return of the focus that must have
    // ended the drag.
    Platform::Engine::SetFocused(false);
    player.Step();
    Platform::Engine::SetFocused(true);
    player.Step(2);
    EXPECT_FALSE(player.IsShown("UIStoneHudWindow/CropDragIcon"));
    player.Release();
    // Gives a planting set off by the late release time to show itself before the state and the
    // stock are compared.
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIStoneHudWindow/CropDragIcon"));
    EXPECT_EQ(field->ActiveState(), Actor::eState::FarmLandIdle);
    // The full 5000 on the server shows that no seed was paid for.
    EXPECT_EQ(player.server().Read(player.uid()).items().at(kAOItem), 5000);
}

// Back home from a visit, the field still holds the player's own record of its crop: the harvest empties it, and the
// next return does not bring the crop back.
TEST(PlayProduction, ACropHarvestedAfterAVisitStaysHarvested) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    Plant(player, field);
    // Goes to the first reef of the ranking and back. It waits for the loading window to go before
    // tapping the way home, and ends when the main screen takes taps again, so it can be called
    // twice in a row.
    const auto visitAndComeHome = [&] {
        player.Tap("UIFieldRootPageWindow/Btn_Rank");
        player.WaitUntil("the ranking", [&] { return player.CanTap("UIRankingWindow/Rewards"); });
        player.Tap("UIRankingWindow/DecoList/RankLine[0]/Visit");
        player.WaitFor("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
        player.WaitUntilGone("UIFriendLoadingWindow");
        player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
        player.WaitUntil("home", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); });
    };
    // The first visit falls while the crop grows and the time is skipped after it, so the crop
    // ripens on the field as it was set up by the return home. The handle from before the visit is
    // used on, so the entity has to outlive the visit.
    visitAndComeHome();
    player.SkipTime(2h);
    player.WaitUntil("the ripe crop", [&] { return field->ActiveState() == Actor::eState::FarmLandHarvest; }, 20s);
    const auto hud = field->HudPart();
    player.WaitUntil("the harvest icon", [&] { return hud && hud->hud; }, 20s);
    player.Tap(hud->hud->IconBtn->GetNode());
    player.WaitUntil("the harvest", [&] { return field->ActiveState() == Actor::eState::FarmLandIdle; }, 20s);
    player.ExpectInStep();

    visitAndComeHome();
    // The second return sets the field up once more. A copy of the crop kept from before the
    // harvest would then turn the field back to growing or ripe.
    player.Wait(1s);
    EXPECT_EQ(field->ActiveState(), Actor::eState::FarmLandIdle);
}

// Drags the seed twice from the crop window: first letting go too early, which must change
// nothing, then onto the field, which must plant it and take the AO.
TEST(PlayProduction, ASeedDraggedFromTheCropWindowPlantsTheSelectedField) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    ASSERT_EQ(field->ActiveState(), Actor::eState::FarmLandIdle);
    const int aoBefore = player.server().Read(player.uid()).items().at(kAOItem);
    // The crop action of a field's action bar raises this command.
    InputHub()->Send_MenuBtnEvent(Define_UI::eMenu::Select_Crop, {field->uid()});
    player.WaitFor("UICropWindow/UIProductItem", 10s);
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("Drag a seed onto the field."));
    // The seed is AO, and its cell counts what the player holds of it.
    EXPECT_EQ(player.Text("UICropWindow/UIProductItem/OwnCount"), "5,000");
    EXPECT_TRUE(player.Sees("5,000"));
    player.Screenshot("seeds");
    // A seed that is let go of short of the field comes back to its list.
    const Vector2 seed = player.PositionOf("UICropWindow/UIProductItem");
    // The drag ends 150 pixels from where it began, short of the field, and takes a second so that
    // it moves through several frames.
    player.DragBetween(seed, seed + Vector2(0, 150), 1s);
    player.Wait(1s);
    EXPECT_TRUE(player.IsShown("UICropWindow/UIProductItem"));
    EXPECT_EQ(field->ActiveState(), Actor::eState::FarmLandIdle);
    // The cell's position is asked for again, since the first drag moved it and put it back. This
    // drop aims at the field's projected point, unlike the one in Plant, which goes to the centre
    // of the screen.
    player.DragBetween(player.PositionOf("UICropWindow/UIProductItem"), OnScreen(field->GetNode()), 1s);
    player.WaitUntil("the planting", [&] { return field->ActiveState() == Actor::eState::FarmLandContruct; }, 20s);
    player.WaitUntilGone("UICropWindow/Guide", 10s);
    const auto saved = player.server().Read(player.uid());
    // One record in the save means that the first, short drag planted nothing there either. An
    // item id above 0 shows that the record names a crop.
    ASSERT_EQ(saved.crops_size(), 1);
    EXPECT_GT(saved.crops(0).product().itemid(), 0);
    EXPECT_LT(saved.items().at(kAOItem), aoBefore);
}

// Leaving the crop window without choosing a seed must plant nothing and bring the main screen
// back.
TEST(PlayProduction, ATapOnEmptyGroundClosesTheCropWindow) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    InputHub()->Send_MenuBtnEvent(Define_UI::eMenu::Select_Crop, {field->uid()});
    player.WaitFor("UICropWindow/UIProductItem", 10s);
    player.Wait(1s);
    // A point in proportion to the screen, (192, 576) on 1280 x 720. The test counts on neither an
    // object nor the window lying there.
    player.TapAt(Vector2(Platform::Screen::Width() * 0.15f, Platform::Screen::Height() * 0.8f));
    player.WaitUntilGone("UICropWindow/Guide", 10s);
    EXPECT_EQ(field->ActiveState(), Actor::eState::FarmLandIdle);
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 10s);
}

// From the field, through the object list, to the details of the object `id`; false when the list has no such row.
bool OpenTheObjectsDetails(Player& player, int id) {
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_EtcObj");
    player.WaitFor("UIETCManageWindow/Objects/Cell", 10s);
    player.Wait(1s);
    // The window is asked for its own list because the cells on the screen do not carry the
    // object's id in their path.
    const auto list = FindWindow("UIETCManageWindow").As<UIETCManageWindow>();
    if (!list) return false;
    // The place in the list becomes the number of the cell: a match at the third entry gives
    // Cell[2]. This holds as long as the cells are laid out in the order of itemList.
    const auto row = std::ranges::find(list->itemList, id, [](const auto& each) { return each.etcData->id; });
    // Tested before the tap, since for a missing object the distance would be the length of the
    // list and name a cell that is not there.
    if (row == list->itemList.end()) return false;
    player.Tap("UIETCManageWindow/Objects/Cell[" + std::to_string(row - list->itemList.begin()) + "]");
    player.WaitFor("UIETCManageInfoWindow/Upgrade", 10s);
    player.Wait(1s);
    return true;
}

// Takes an object through its stages: three pieces become one object in storage, and placing it
// moves that same object into the world. The storage window must agree at the end.
TEST(PlayProduction, AnObjectIsObtainedFromItsPiecesAndItsBotSentOut) {
    constexpr int kCollector = 7002;  // a bot; three pieces obtain it
    Player player(Account().Level(5).TutorialsDone().Item(kCollector, 3));
    ASSERT_TRUE(OpenTheObjectsDetails(player, kCollector));
    player.Screenshot("etc details");
    player.Tap("UIETCManageInfoWindow/Upgrade");
    // Tells whether the save holds the object with the given status. The parameter is generic, so
    // the two protocol values can be passed as they are.
    const auto saved = [&](auto status) {
        const auto buildings = player.server().Read(player.uid()).buildings();
        return std::ranges::any_of(buildings,
                                   [&](const auto& b) { return b.buildingid() == kCollector && b.status() == status; });
    };
    player.WaitUntil("the obtained object", [&] { return saved(CommonLib::Protocol::Building2::STORAGE); }, 20s);
    player.Wait(1s);
    // The cover lies over the place button until the object is owned, so it has to be gone before
    // the tap below.
    EXPECT_FALSE(player.IsShown("UIETCManageInfoWindow/Place/Cover"));
    player.Tap("UIETCManageInfoWindow/Place");
    player.WaitUntil("the bot out", [&] { return saved(CommonLib::Protocol::Building2::WORLD); }, 20s);
    // My reef no longer counts it among what waits in storage.
    player.WaitUntil("the bot's window", [&] { return player.IsShown("UIStoneHudWindow"); }, 20s);
    player.Tap("UIStoneHudWindow/CloseButton");
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Storage"); }, 20s);
    player.Tap("UIFieldRootPageWindow/Btn_Storage");
    player.WaitFor("UIObjectManageWindow/Tap_Build");
    player.Tap("UIObjectManageWindow/Tap_Build");
    // One object owned and none of it in storage, because the bot is out in the field.
    EXPECT_TRUE(player.Sees("0 stored of 1"));
}

// An object's model turns under a drag on its stage; a drag over the rest of the details leaves it as it is.
TEST(PlayProduction, AnObjectsModelTurnsOnlyWhenDraggedOnItsStage) {
    constexpr int kCollector = 7002;
    Player player(Account().Level(5).TutorialsDone());
    ASSERT_TRUE(OpenTheObjectsDetails(player, kCollector));
    const auto details = FindWindow("UIETCManageInfoWindow").As<UIETCManageInfoWindow>();
    // The window, its model and the model's visibility are checked together, since the angles read
    // below go through the first two and a hidden model would say nothing of the stage.
    ASSERT_TRUE(details && details->etcModel && details->etcModel->IsActiveInHierarchy());
    // The angle that both drags are compared with. The first drag must leave it as it is, so the
    // second can still be measured from it.
    const float facing = details->etcModel->LocalEulerAngles().y;

    const Vector2 text = player.PositionOf("UIETCManageInfoWindow/Desc");
    // The same 240 pixels to the left as on the stage below, so the place where the drag begins is
    // the one difference between the two.
    player.DragBetween(text, text + Vector2(-240, 0));
    player.Wait(1s);
    EXPECT_FLOAT_EQ(details->etcModel->LocalEulerAngles().y, facing);

    player.Drag("UIETCManageInfoWindow/Stage", Vector2(-240, 0));
    player.Wait(1s);
    // The size of the difference is compared, not its direction. It also holds if the angle wraps
    // round at 360: a turn from 300 to 60 degrees reads as 240.
    EXPECT_GT(std::abs(details->etcModel->LocalEulerAngles().y - facing), 100.0f);
    player.ExpectInStep();
}

// Works through the inventory in one sitting: a tap shows the item's details, a long press leads
// to its sale, and the expand button buys the next storage level for cash.
TEST(PlayProduction, TheInventoryShowsAnItemSellsItAndBuysAStorageLevel) {
    constexpr int kPearl = 205;
    Player player(Account().Level(5).TutorialsDone().Item(kPearl, 3).Cash(500));
    player.EnterTheField();
    // The storage-full notice raises this command.
    InputHub()->Send_MenuBtnEvent(Define_UI::eMenu::Storage);
    player.WaitFor("UIInventoryWindow/Items/Cell", 10s);
    player.Wait(1s);
    player.Screenshot("inventory");
    const auto window = FindWindow("UIInventoryWindow").As<UIInventoryWindow>();
    ASSERT_TRUE(window);
    // Turns a condition on the list's entries into the path of the matching cell: a match at index
    // 2 gives Cell[2]. The condition must match something, because without a match the path names
    // a cell past the last one.
    const auto cellOf = [&](auto matches) {
        const auto found = std::ranges::find_if(window->itemList, matches);
        return "UIInventoryWindow/Items/Cell[" + std::to_string(found - window->itemList.begin()) + "]";
    };
    // An entry may carry no item data, so that is checked before its id. The path is worked out
    // once and used for the tap and the hold, which needs the list to keep its order between them.
    const std::string pearl = cellOf([](const auto& each) { return each.itemData && each.itemData->id == kPearl; });

    player.Tap(pearl);
    player.WaitFor("UIInfoPopupWindow", 10s);
    player.Tap("UIInfoPopupWindow/Close");
    player.WaitUntilGone("UIInfoPopupWindow", 10s);

    // The account is not given AO by name, so at() relies on a new save already having an entry
    // for it.
    const int aoBefore = player.server().Read(player.uid()).items().at(kAOItem);
    // The length of the press decides what happens: the short tap above opened the details, while
    // a hold of a second and a half opens the panel for selling.
    player.Hold(pearl, 1500ms);
    player.WaitFor("UIInventoryWindow/SellPanel", 10s);
    player.Tap("UIInventoryWindow/Sell");
    player.WaitFor("UIConfirmWindow/Confirm", 10s);
    player.Tap("UIConfirmWindow/Confirm");
    // The sale takes one pearl, so three become two.
    player.WaitUntil("the sale", [&] { return player.server().Read(player.uid()).items().at(kPearl) == 2; }, 20s);
    EXPECT_GT(player.server().Read(player.uid()).items().at(kAOItem), aoBefore);

    player.Wait(1s);
    player.Tap("UIInventoryWindow/Expand");
    player.WaitFor("UIConfirmWindow/Cash", 10s);
    player.Tap("UIConfirmWindow/Cash");
    player.WaitUntil("the storage level", [&] { return player.server().Read(player.uid()).storage_level() == 2; }, 20s);
    player.Wait(1s);
    // The second storage level raises the limit to 30. Just the end of the text is compared, so
    // the number stored does not matter.
    EXPECT_THAT(player.Text("UIInventoryWindow/StoredCount"), testing::EndsWith("/ 30"));
}

// Grows two crops on the same field, shortening the first with an advert and finishing the second
// for cash. The first has to be harvested before the second can be planted.
TEST(PlayProduction, AGrowingCropIsCutByAnAdvertOrFinishedForCash) {
    constexpr int kCashItem = 2;
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000).Cash(500));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    // Reads the ready time of the first crop in the save, so it may be called only while a crop is
    // planted.
    const auto endTicks = [&] { return player.server().Read(player.uid()).crops(0).product().endtimeticks(); };

    // The advert cuts more than this short crop has left, so it ripens.
    Plant(player, field);
    const auto planted = endTicks();
    OpenHud(player, field);
    player.Screenshot("growing crop");
    player.Tap("UIStoneHudWindow/Slot_Ad");
    player.WaitUntil("the cut time", [&] { return endTicks() < planted; }, 20s);
    player.WaitUntil("the ripe crop", [&] { return field->ActiveState() == Actor::eState::FarmLandHarvest; }, 20s);
    const auto hud = field->HudPart();
    player.WaitUntil("the harvest icon", [&] { return hud && hud->hud; }, 20s);
    player.Tap(hud->hud->IconBtn->GetNode());
    player.WaitUntil("the harvest", [&] { return field->ActiveState() == Actor::eState::FarmLandIdle; }, 20s);
    player.Wait(1s);

    Plant(player, field);
    // Read after the first crop is done and the second is planted, so a drop below it can only
    // come from finishing this one.
    const int cash = player.server().Read(player.uid()).items().at(kCashItem);
    OpenHud(player, field);
    player.Tap("UIStoneHudWindow/Slot_Immediate");
    player.WaitUntil("the ripe crop", [&] { return field->ActiveState() == Actor::eState::FarmLandHarvest; }, 20s);
    EXPECT_LT(player.server().Read(player.uid()).items().at(kCashItem), cash);
}

// Checks how the client takes in a reply that carries the new ready time and nothing else about
// the crop. The other facts it already holds, such as which crop grows, must stay as they were.
TEST(PlayProduction, ACutByAdvertTakesOnlyTheNewReadyTimeFromItsReply) {
    Player player(Account().Level(5).TutorialsDone().Building(kCoralField, 1).AO(5000));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    Plant(player, field);
    const auto model = field->GetModel<BuildingModel>().As<FarmlandModel>();
    ASSERT_TRUE(model && model->net_FarmlandProduct);

    // A server that names in its reply no more than the new ready time of the crop.
    CommonLib::Protocol::Production_Farmland_Sub_Time_Request request;
    request.set_buildinguid(model->net_Uid);
    CommonLib::Protocol::Production_Farmland_Sub_Time_Response reply;
    // Asks the server what it would answer to this very request, so the prepared reply has a real
    // ready time and the outer parts that the client expects.
    reply.ParseFromString(
        player.server().Peek(player.uid(), ProtocolType::Production_Farmland_SubTime, request.SerializeAsString()));
    const int64_t end = reply.updatedproduct().product().endtimeticks();
    // The new time must be earlier than the one the client holds, or the wait for the cut further
    // down would be met before the tap.
    ASSERT_LT(end, model->net_FarmlandProduct->product().endtimeticks());
    // The time was copied out before this, because Clear empties the product completely. After the
    // next line it holds the end time alone, and its item id would read as 0.
    reply.mutable_updatedproduct()->mutable_product()->Clear();
    reply.mutable_updatedproduct()->mutable_product()->set_endtimeticks(end);
    // The prepared answer stands in for the server's own handling, so the save is given by hand
    // what the request would have changed: the advert watched, the quest counted and the crop's
    // time cut. Without this the client and the server would disagree in the last check.
    player.server().WithUser(player.uid(), [end](Server::User& user) {
        user.WatchAd(0, Server::Result::PRODUCTION_FARMLAND_COMPLETE_NOT_ENOUGH_ADCOUNT);
        user.Record(eQuestType::Watch_AD);
        user.save.mutable_crops(0)->mutable_product()->set_endtimeticks(end);
    });
    // Set before the tap, so that it is waiting when the client's request comes in.
    player.server().AnswerWith(ProtocolType::Production_Farmland_SubTime, {.body = reply.SerializeAsString()});

    OpenHud(player, field);
    player.Tap("UIStoneHudWindow/Slot_Ad");
    player.WaitUntil("the cut", [&] { return model->net_FarmlandProduct->product().endtimeticks() == end; }, 20s);
    // Had the reply's product replaced the client's whole record, the item id would be 0 here
    // instead of the coral's.
    EXPECT_EQ(model->net_FarmlandProduct->product().itemid(), kCoralCrop) << "the crop is forgotten";
    player.ExpectInStep();
}

// Upgrades the stone from level 1 to 2, which is allowed, and then tries for level 3, which is
// refused with a notice and leaves the save at 2.
TEST(PlayProduction, TheStoneIsUpgradedAndAnUnmetConditionOnlyGivesANotice) {
    Player player(Account().Level(5).TutorialsDone().AO(5000).Coral(5000).Life(5000));
    player.EnterTheField();
    const auto stone = FieldEntities()->EntitiesOf<StoneEntity>(eEntityType::Stone);
    ASSERT_EQ(stone.size(), 1u);
    const auto model = stone.front()->GetModel<BuildingModel>();
    ASSERT_EQ(model->BuildingLevel(), 1);
    const auto openUpgrade = [&] { OpenUpgrade(player, stone.front()->GetNode(), Vector2(0, 60)); };
    openUpgrade();
    player.Screenshot("stone upgrade");
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the stone's level", [&] { return model->BuildingLevel() == 2; }, 20s);
    EXPECT_EQ(SavedLevel(player, kStone), 2);
    // Taps wait while the experience flies, and until then the window offers nothing to tap.
    EXPECT_FALSE(InputHub()->IsInteractableUI());
    EXPECT_FALSE(player.IsShown("UIBuildingWindow/Upgrade"));
    // The window has to offer its button again by itself once taps are allowed, without being
    // closed and reopened.
    player.WaitUntil("taps again", [&] { return InputHub()->IsInteractableUI(); }, 20s);
    EXPECT_TRUE(player.IsShown("UIBuildingWindow/Upgrade"));
    CloseBuildingWindow(player);

    // The third level stands in an area that is not open yet.
    openUpgrade();
    player.Tap("UIBuildingWindow/Upgrade");
    EXPECT_TRUE(player.Sees("The condition is not met yet."));
    player.Wait(1s);
    EXPECT_EQ(SavedLevel(player, kStone), 2);
}

// With a coral field and no seaweed field, the coral line must show a production and the seaweed
// line a plain 0, so the two lines cannot be reading the same source.
TEST(PlayProduction, TheProfileLeadsToWhatTheWorldProducesPerMinute) {
    Player player(Account().Level(5).TutorialsDone().Fish(101).Building(kCoralField, 1));
    OpenProduceWindow(player);
    player.Screenshot("produce");
    for (const char* row : {"Life", "AO", "Coral", "Seaweed"}) {
        // The row's name is part of the path: Life gives UIProduceWindow/LifeTitle. The streamed
        // name tells which row had no title.
        EXPECT_THAT(player.Text("UIProduceWindow/" + std::string(row) + "Title"), testing::Not(testing::IsEmpty()))
            << row;
    }
    EXPECT_NE(player.Text("UIProduceWindow/CoralCount"), "0");
    EXPECT_EQ(player.Text("UIProduceWindow/SeaweedCount"), "0");
    EXPECT_NE(player.Text("UIProduceWindow/AOCount"), "0");
}

// A coral decoration boosts the fields, and the coral line says by how much and by what share.
TEST(PlayProduction, TheProduceWindowTellsTheCoralBoostAndItsShare) {
    Player player(Account()
                      .Level(5)
                      .TutorialsDone()
                      .Building(kCoralField, 1)
                      .Decoration(5002, -3, 0, -4)
                      .Decoration(5007, 3, 0, -5));
    OpenProduceWindow(player);
    player.Screenshot("boosted");
    // The expected share comes from the account and is written with one decimal, as in the window:
    // 12.5 would be looked for as (12.5%). So a change to the decorations' values does not break
    // the test.
    const std::string percent = STD::Format("{0:F1}", UserAccount()->GetFarmlandProductBuffPercent(eItemType::Coral));
    // Without a real boost the line could match on a share of 0.0 and prove nothing.
    ASSERT_NE(percent, "0.0");
    const std::string line = player.Text("UIProduceWindow/CoralDesc");
    EXPECT_THAT(line, testing::HasSubstr("Boosts add "));
    EXPECT_THAT(line, testing::HasSubstr("(" + percent + "%)."));
}

// Opens the same window in two ways, from the field's body and from its sign, and activates the
// field the second time.
TEST(PlayProduction, ASleepingFieldOfTheSecondAreaOpensItsBuildingWindowFromItsBodyAndFromItsSign) {
    // The second area is opened directly in the save before the game starts, because the seaweed
    // field lies in it and the area of a new account does not reach that far.
    Player player(Account().Level(5).TutorialsDone().AO(5000).Coral(5000).Life(5000).With(
        [](Server::User& user) { user.save.set_open_area(2); }));
    player.EnterTheField();
    const auto field = Structure(kSeaweedField);
    ASSERT_TRUE(field);
    // The area is open but the field itself has not been activated yet, and its state says so.
    ASSERT_EQ(field->ActiveState(), Actor::eState::FarmLandNotopen);
    // The flat field lies under its sign: the tap goes to the middle of its body.
    player.TapInTheField(field->GetNode(), Vector2(0, 0));
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    EXPECT_EQ(player.Text("UIBuildingWindow/Title"), "Seaweed Field");
    player.Wait(1s);
    CloseBuildingWindow(player);

    // The sign's button is tapped where it is drawn, so the field has to be in view first.
    player.BringIntoView(field->GetNode());
    player.Tap(field->HudPart()->hud->IconActivatePointBtn->GetNode());
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the activation", [&] { return SavedLevel(player, kSeaweedField) == 1; }, 20s);
}

TEST(PlayProduction, ActivatingAFieldThatWouldCloudTheWaterAsksFirst) {
    // The litter and the grown seaweed field leave the water one step above its warning grade.
    Player player(Account().Level(5).TutorialsDone().Building(1002, 7).AO(5000).Coral(5000).Life(5000).With(
        [](Server::User& user) {
            auto& litter = *user.save.mutable_cleaning()->add_random_nodes();
            litter.set_nodeid(9103);
            litter.set_pollutantid(5);
        }));
    player.EnterTheField();
    const auto field = Structure(kCoralField);
    ASSERT_TRUE(field);
    // The exact value is pinned because the warning depends on it. If the balance of the water
    // changes, the test stops here and not at a popup that does not come.
    ASSERT_EQ(UserAccount()->userClean(), 71);
    player.TapAt(OnScreen(field->GetNode()) + Vector2(0, -25));
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitFor("UIPollutionPopup/OK", 10s);
    player.Screenshot("pollution warning");
    // While the question is open nothing has been applied: the level changes only after the player
    // agrees.
    EXPECT_EQ(field->GetModel<BuildingModel>()->BuildingLevel(), 0);
    player.Tap("UIPollutionPopup/OK");
    player.WaitUntil("the activation", [&] { return field->GetModel<BuildingModel>()->BuildingLevel() == 1; }, 20s);
    EXPECT_EQ(SavedLevel(player, kCoralField), 1);
}

// The kelp forest's trips bring finds (its two, a chart and the festival's lanterns), a piece of its recipe and its
// look, so their result holds three kinds.
TEST(PlayProduction, AVoyagesMixedRewardIsPagedThroughAndACompletedRecipeShowsItselfOnTheWay) {
    constexpr int kKelpRecipe = 6;
    // Two pieces of the recipe are already held, so the single piece that the trip brings
    // completes it.
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kChart, 1).With(
        [](Server::User& user) { user.AddRecipePieces(kKelpRecipe, 2); }));
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Expedition");
    player.WaitUntil("the map", [&] { return player.CanTap("UIWorldMapWindow/Zone101/Picture"); }, 20s);
    player.Tap("UIWorldMapWindow/Zone101/Picture");
    player.WaitUntil("the zone", [&] { return player.CanTap("UIExpeditionHudWindow/Buttons/Send"); });
    player.Tap("UIExpeditionHudWindow/Buttons/Send");
    player.Tap("UIExpeditionHudWindow/Fish/List/Cell");
    player.Tap("UIExpeditionSystemWindow/SendButton");
    // The trip must be on the server before the clock is moved, or the skipped time would pass
    // before it began.
    player.WaitUntil("the start", [&] { return player.server().Read(player.uid()).expeditions_size() == 1; });
    player.SkipTime(31min);
    player.WaitFor("UIWorldMapWindow/Markers/Marker101/Collect", 20s);
    player.Tap("UIWorldMapWindow/Zone101/Picture");

    player.WaitFor("UIItemresultWindow/Next", 20s);
    const auto window = FindWindow<UIItemresultWindow>();
    // The number of pages is read once, while the window is on its first page, and bounds the loop
    // below.
    const int pages = window->InstantiateCount;
    std::vector<eItemResult> kinds;
    // The first reward's icon tells more about it.
    player.Wait(1s);
    player.Tap("UIItemresultWindow/ItemIcon");
    player.WaitFor("UIInfoPopupWindow/Close", 10s);
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("Sends a fish on an expedition"));
    player.Screenshot("reward info");
    // The details lie over the result window, so they are closed before the pages are turned.
    player.Tap("UIInfoPopupWindow/Close");
    player.WaitUntilGone("UIInfoPopupWindow", 10s);
    // Each pass checks the page's number, notes its kind and turns it. With the six rewards listed
    // below, pages 0 to 3 are items, page 4 is the recipe piece and page 5 the look; the tap on
    // page 5 closes the window.
    for (int page = 0; page < pages; ++page) {
        player.Wait(1s);
        EXPECT_EQ(window->currNaviIndex, page);
        kinds.push_back(window->currItemResult);
        // Kept before the tap on Next, because that tap moves the window on and changes the
        // current reward.
        const bool isPiece = window->currItemResult == eItemResult::RecipePiece;
        if (isPiece) {
            // The last piece fills the gauge, and the recipe shows itself before the pages go on.
            EXPECT_EQ(player.Text("UIItemresultWindow/Count"), "Max");
            player.Screenshot("recipe piece");
        }
        player.Tap("UIItemresultWindow/Next");
        if (!isPiece) continue;
        // After the piece, Next leads to the recipe's own window. It has to be confirmed before
        // the result window goes on to the following page.
        player.WaitFor("UIGettingRecipeWindow/Ok", 10s);
        player.Wait(1s);
        player.Tap("UIGettingRecipeWindow/Ok");
        player.WaitFor("UIItemresultWindow/Next", 10s);
    }
    player.WaitUntilGone("UIItemresultWindow", 10s);
    // The order counts here too: four items first, then the piece, then the look.
    EXPECT_THAT(kinds, testing::ElementsAre(eItemResult::Item, eItemResult::Item, eItemResult::Item, eItemResult::Item,
                                            eItemResult::RecipePiece, eItemResult::Skin));
    // Collecting must take the trip out of the save, or the same reward could be fetched again.
    EXPECT_TRUE(player.server().Read(player.uid()).expeditions().empty());
    EXPECT_TRUE(UserAccountSys()->hasRecipe(kKelpRecipe));
}

// Takes a coral group from level 0 to 2: the first step from the window that opens at a tap, the
// second from the hint over the group. It follows the Life paid and the air gained on the way.
TEST(PlayProduction, ACoralGroupIsActivatedAndThenUpgradedFromItsHint) {
    constexpr int kAzureGroup = 3001;
    constexpr int kLife = 1;
    Player player(Account().Level(5).TutorialsDone().Life(1000));
    player.EnterTheField();
    const auto group = Structure(kAzureGroup);
    ASSERT_TRUE(group);
    const auto level = [&] { return group->GetModel<BuildingModel>()->BuildingLevel(); };
    ASSERT_EQ(level(), 0);
    const auto life = [&] { return player.server().Read(player.uid()).items().at(kLife); };

    const std::string reefsAir = "UIUserDataWindow/Btn_Air/UsableCount";
    // Remembered before the activation, so that the counter can be shown to have changed and not
    // just to agree with the account.
    const std::string airBefore = player.Text(reefsAir);
    // A coral group that is not yet awake opens its window at once.
    player.TapAt(OnScreen(group->GetNode()) + Vector2(0, -25));
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    player.Screenshot("coral group activation");
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the activation", [&] { return level() == 1; }, 20s);
    EXPECT_EQ(SavedLevel(player, kAzureGroup), 1);
    // The first level costs 30 Life, so 970 must be left of the 1000.
    EXPECT_EQ(life(), 1000 - 30);
    // The window offers the next level once the experience has flown.
    player.WaitUntil("the next level's button", [&] { return player.CanTap("UIBuildingWindow/Upgrade"); }, 20s);
    player.Tap("UIBuildingWindow/Close");
    player.WaitUntilGone("UIBuildingWindow", 10s);
    // The air that it gives has flown to the money bar, whose air counter shows the reef's air beside the fish's.
    player.WaitUntil(
        "the reef's air",
        [&] { return player.Text(reefsAir) == std::to_string(Game::UserDB()->account->userEnableAirCount()); }, 10s);
    EXPECT_NE(player.Text(reefsAir), airBefore);

    // Awake, it shows the hint that its next level can be paid for; the hint leads through its action bar.
    const auto hud = group->HudPart();
    // The button can exist while it is hidden, so its visibility is asked for as well.
    player.WaitUntil(
        "the upgrade hint", [&] { return hud && hud->hud && hud->hud->IconBtn->GetNode()->IsActiveInHierarchy(); },
        10s);
    player.Screenshot("coral group hint");
    player.Tap(hud->hud->IconBtn->GetNode());
    player.WaitFor("UIStoneHudWindow/Slot_Upgrade", 10s);
    player.Wait(1s);
    player.Tap("UIStoneHudWindow/Slot_Upgrade");
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    player.Screenshot("coral group upgrade");
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the upgrade", [&] { return level() == 2; }, 20s);
    EXPECT_EQ(SavedLevel(player, kAzureGroup), 2);
    // The second level costs 120 more, which leaves 850.
    EXPECT_EQ(life(), 1000 - 30 - 120);
    // The group now gives the air and cleanliness of its new level.
    const auto row = group->GetModel<BuildingModel>()->buildingData.As<NatureBuilding_Data>();
    ASSERT_TRUE(row);
    EXPECT_EQ(std::tuple(row->enviroment_Air, row->enviroment_Clean), std::tuple(8, 4));
}

// A month of the pearl shell's subscription, bought earlier; today's gift is still to take.
void SubscribedToThePearlShell(Server::User& user) {
    auto& purchase = *user.save.mutable_shop()->add_purchases();
    purchase.set_shopid(3301);
    purchase.set_purchasecount(1);
    // The subscription runs until the start of the day 30 days from today: bought on day 100, it
    // ends as day 130 begins. The time of the next gift is left unset, so the first one is due at
    // once.
    purchase.set_resettime(user.data.StartOfDay(user.Today() + 30));
}

// Follows the shell over two days: the gift is taken, the wait for the next one survives a
// restart, and the icon returns when the day has passed.
TEST(PlayProduction, AWakePearlShellGivesItsGiftFromItsIconAndCountsDownToTheNext) {
    constexpr int kPearlShell = 5023;
    constexpr int kBronzeScales = 1000;
    Player player(Account().Level(5).TutorialsDone().Decoration(kPearlShell, 3, 0, -5).With(SubscribedToThePearlShell));
    player.EnterTheField();
    // Not const, because the shell is looked up again after the restart below.
    Handle<StructureEntity> shell = Structure(kPearlShell);
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->ActiveState(), Actor::eState::DecoSpecial_Ready);
    // Gives the node of the gift icon while it can be seen, otherwise null. It captures the shell
    // by reference, so after the restart it follows the newly assigned handle.
    const auto giftIcon = [&] {
        const auto hud = shell ? shell->HudPart() : nullptr;
        return hud && hud->hud && hud->hud->FCIconBtn->GetNode()->IsActiveInHierarchy() ? hud->hud->FCIconBtn->GetNode()
                                                                                        : nullptr;
    };
    player.WaitUntil("the gift icon", [&] { return bool(giftIcon()); }, 10s);
    player.Screenshot("pearl shell gift");
    const auto bronze = [&] {
        const auto items = player.server().Read(player.uid()).items();
        return items.contains(kBronzeScales) ? items.at(kBronzeScales) : 0;
    };
    const int before = bronze();

    player.Tap(giftIcon());
    player.WaitUntil("the day's gift", [&] { return player.Sees("Today's subscription gift"); }, 10s);
    EXPECT_GT(bronze(), before);
    // The shell rests and counts down to tomorrow's gift, which the server has set.
    EXPECT_EQ(shell->ActiveState(), Actor::eState::DecoSpecial_Idle);
    // The server's time for the next gift is the measure: the client must hold the same value, and
    // it must lie in the future.
    const int64_t next = player.server().Read(player.uid()).shop().subscription_time();
    EXPECT_EQ(UserAccount()->deruvRewardTime, next);
    EXPECT_GT(next, ServerNow());
    EXPECT_TRUE(shell->TimerPart()->isTimerActive());
    // Turns the pages of the result until the window is gone. At most five taps are made: if it is
    // still open on the sixth pass, the test stops instead of looping for good.
    for (int gifts = 0; player.IsShown("UIItemresultWindow"); ++gifts) {
        ASSERT_LT(gifts, 5) << "the result window does not close";
        player.Tap("UIItemresultWindow/Next");
        player.Wait(1s);
    }
    EXPECT_FALSE(giftIcon());

    // After a restart the shell wakes, finds its gift not yet due and goes on counting down.
    player.Restart();
    player.EnterTheField();
    // Assigned to the same variable, so that giftIcon looks at the new entity as well.
    shell = Structure(kPearlShell);
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->ActiveState(), Actor::eState::DecoSpecial_Idle);
    EXPECT_TRUE(shell->TimerPart()->isTimerActive());
    // Its action bar shows the time left under it.
    player.TapAt(OnScreen(shell->GetNode()));
    player.WaitFor("UIStoneHudWindow", 10s);
    player.Wait(1s);
    // The second display over the shell exists while its action bar is open; further down it has
    // to be gone once the bar is closed.
    const auto countdown = shell->HudPart()->sechud;
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(countdown->GaugeTimer->IsActiveInHierarchy());
    player.Screenshot("pearl shell countdown");
    player.Tap("UIStoneHudWindow/Mark");
    player.WaitUntilGone("UIStoneHudWindow", 10s);
    EXPECT_FALSE(shell->HudPart()->sechud);

    // The next day the icon comes back by itself, and gives the next gift.
    player.SkipTime(24h);
    player.WaitUntil("the gift icon again", [&] { return bool(giftIcon()); }, 20s);
    EXPECT_EQ(shell->ActiveState(), Actor::eState::DecoSpecial_Ready);
    player.Tap(giftIcon());
    player.WaitUntil("the next day's gift", [&] { return player.Sees("Today's subscription gift"); }, 10s);
    // A later time than the one set by the first gift shows that the server counted this as a new
    // day's gift and not as the same one again.
    EXPECT_GT(player.server().Read(player.uid()).shop().subscription_time(), next);
    EXPECT_EQ(shell->ActiveState(), Actor::eState::DecoSpecial_Idle);
}

// Buys a box in the shop, watches its cut-scene, turns through what it gave and then finds the
// pieces in the object list.
TEST(PlayProduction, ABoxPlaysItsCutSceneAndItsPiecesCountInTheObjectList) {
    Player player(Account().Level(5).TutorialsDone().Cash(100));
    player.EnterTheField();
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_ETC", 10s);
    player.Tap("UICashShopWindow/Tap_ETC");
    player.TapText("Daily box");

    // The field's buildings and the main screen make way for the box while it opens.
    player.WaitUntil("the cut-scene", [] { return Timelines() && Timelines()->isBoxTimeLine; }, 20s);
    player.Wait(1500ms);
    // Kept in a handle, so that the scene can still be asked after the pages whether it has been
    // put away.
    const Handle<Node> scene = Timelines()->etcTimelineObject;
    ASSERT_TRUE(scene);
    // The scene holds both kinds of box, and for the daily box just the normal one may be seen.
    EXPECT_TRUE(scene->FindDescendant("EtcBox_Normal")->IsActiveInHierarchy());
    EXPECT_FALSE(scene->FindDescendant("EtcBox_Premium")->IsActiveInHierarchy());
    player.Screenshot("box cut-scene");
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/Btn_EtcObj"));

    // It ends in the pages of what the box gave.
    player.WaitFor("UIETCSummonWindow/Next", 20s);
    // How many pages there are depends on what the box gave, so they are turned until the summary
    // can be confirmed. The wait inside ends when either button takes taps, so Next is not tapped
    // in the middle of a change of page.
    while (!player.CanTap("UIETCSummonResultWindow/OK")) {
        player.Tap("UIETCSummonWindow/Next");
        player.WaitUntil("the next page or the summary", [&] {
            return player.CanTap("UIETCSummonResultWindow/OK") || player.CanTap("UIETCSummonWindow/Next");
        });
    }
    player.Tap("UIETCSummonResultWindow/OK");
    player.WaitFor("UICashShopWindow/Tap_ETC", 20s);
    player.Tap("UICashShopWindow/Close");
    player.WaitUntilGone("UICashShopWindow", 10s);
    EXPECT_FALSE(scene->IsActiveInHierarchy());

    // The object list counts the new pieces against what each object needs, and marks them new.
    player.Tap("UIFieldRootPageWindow/Btn_EtcObj");
    player.WaitFor("UIETCManageWindow/Objects/Cell", 10s);
    player.Wait(1s);
    player.Screenshot("objects after the box");
    int newPieces = 0;
    for (const Handle<Node>& cell : player.Find("UIETCManageWindow/Objects/Content")->Children()) {
        const auto row = cell->GetComponent<Item_ManageETCInner>();
        // A child of the list may be switched off or carry no object's data; such cells have
        // nothing to compare and are passed over.
        if (!cell->IsActiveSelf() || !row || !row->uiData) continue;
        const auto& etc = *row->uiData->etcData;
        const int stored = UserHouse()->GetStoredProductCount(etc.typeID);
        // Two pieces stored of an object that needs three must read as 2/3. The stored number
        // comes from the player's own data, so the label is checked against its source.
        EXPECT_EQ(row->stockText->GetText(), std::to_string(stored) + "/" + std::to_string(etc.GetPieceCount()))
            << etc.typeID;
        if (stored > 0) {
            ++newPieces;
            EXPECT_TRUE(row->newMark->IsActiveSelf()) << etc.typeID;
        }
    }
    // Without this the loop would also pass on an empty list or with no pieces stored, and say
    // nothing about the box.
    EXPECT_GT(newPieces, 0);
}

}  // namespace
}  // namespace Testing
