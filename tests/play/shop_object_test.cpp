#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_map_data_model.h"
#include "features/shop/windows/object/ui_object_shop_window.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/world/field_scene.h"
#include "field/map/edit/snapping_target.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/drawn_model.h"
#include "tests/support/field_steps.h"
#include "tests/support/player.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;

void OpenObjectShop(Player& player) {
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/BottomRightBtns/Btn_Shop");
    player.WaitFor("UIObjectShopWindow/Tap_ObjLive");
}

constexpr int kSeaGrass = 5001;

int Placed(int decoration) {
    return UserDB()->user_MapDataModel->Get_ObjectCount(decoration);
}

TEST(PlayShop, ADecorationDraggedUpLeavesTheShopForPlacingAndCancellingReturnsToItsTab) {
    Player player(Account().Level(5).TutorialsDone().Life(500));
    OpenObjectShop(player);
    EXPECT_TRUE(player.Sees("0/3"));
    // The window's list of field objects is there but never shown.
    ASSERT_TRUE(player.TryFind("UIObjectShopWindow/EtcList"));
    EXPECT_FALSE(player.IsShown("UIObjectShopWindow/EtcList"));

    DragOutOfTheShop(player, ShopCellNamed(player, "Sea Grass"));
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    EXPECT_FALSE(player.IsShown("UIObjectShopWindow"));
    // The first costs 1.1 x 40 x 1.1 Life, rounded.
    EXPECT_TRUE(player.Sees("48"));

    player.Tap("UIEditPanelWindow/Close");
    player.WaitFor("UIObjectShopWindow/Tap_ObjLive", 10s);
    EXPECT_TRUE(player.Get<Toggle>("UIObjectShopWindow/Tap_ObjLive")->IsOn());
    EXPECT_TRUE(player.Sees("Sea Grass"));
}

TEST(PlayShop, ConfirmingTheDraggedDecorationsPlaceBuysItAndThePanelOffersTheNext) {
    Player player(Account().Level(5).TutorialsDone().Life(500));
    OpenObjectShop(player);
    DragOutOfTheShop(player, ShopCellNamed(player, "Sea Grass"));
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the bought decoration", [&] { return Placed(kSeaGrass) == 1; }, 10s);
    player.WaitUntil("the price paid", [&] { return UserAccount()->userLife == 500 - 48; });
    // The second costs 1.1^2 x 40 x 1.1^2 Life, rounded.
    player.WaitUntil("the next one's price", [&] { return player.Sees("59"); });
    player.Screenshot("decoration bought");

    player.Tap("UIEditPanelWindow/Close");
    player.WaitFor("UIObjectShopWindow/Tap_ObjLive", 10s);
    EXPECT_TRUE(player.Sees("1/3"));
}

TEST(PlayShop, TheDetailOfADecorationAsksThePriceOfTheNextOneAsItsCellDoes) {
    Player player(Account().Level(5).TutorialsDone().Life(500).Decoration(kSeaGrass, 3, 0, -5));
    OpenObjectShop(player);
    player.Tap(ShopCellNamed(player, "Sea Grass"));
    player.WaitFor("UIObjectShopWindow/Over/Detail/Panel/Cost0");
    // The second costs 1.1^2 x 40 x 1.1^2 Life, rounded, and not the 40 of the first row.
    EXPECT_EQ(player.Text("UIObjectShopWindow/Over/Detail/Panel/Cost0/Text"), "59");
    player.Screenshot("decoration detail");
}

// The detail of a decoration lies over the shop, and a tap beside it puts it away; the shop's close button still
// closes the shop at once.
void CloseTheShopWhileADetailShows(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().Level(5).TutorialsDone().Life(500));
    OpenObjectShop(player);
    player.Tap(ShopCellNamed(player, "Staghorn Coral"));
    player.WaitUntil("the detail", [&] { return player.Sees("Small fish play tag between its branches."); });
    player.TapAt(Canvas::ScreenBounds(player.Find("UIObjectShopWindow/Tap_ObjStone")).Center());
    player.WaitUntil("the detail put away", [&] { return !player.Sees("Small fish play tag between its branches."); });
    EXPECT_TRUE(player.Get<Toggle>("UIObjectShopWindow/Tap_ObjLive")->IsOn());

    player.Tap(ShopCellNamed(player, "Staghorn Coral"));
    player.WaitUntil("the detail", [&] { return player.Sees("Small fish play tag between its branches."); });
    player.Screenshot("a decoration's detail over the shop");
    player.Tap("UIObjectShopWindow/Panel/Close");
    player.WaitUntilGone("UIObjectShopWindow");
    player.WaitUntil("the main screen",
                     [&] { return player.CanTap("UIFieldRootPageWindow/BottomRightBtns/Btn_Shop"); });
    player.ExpectInStep();
}

TEST(PlayShop, TheCloseButtonClosesTheShopWhileADecorationsDetailShows) {
    CloseTheShopWhileADetailShows(1280, 720);
}

TEST(PlayShop, TheCloseButtonClosesTheShopWhileADecorationsDetailShowsOnAPhonesScreen) {
    CloseTheShopWhileADetailShows(2340, 1080);
}

TEST(PlayShop, ADecorationDraggedOutOfTheShopFollowsTheFingerOverTheFieldAndIsBoughtWhereItIsLeft) {
    Player player(Account().Level(5).TutorialsDone().Life(500));
    OpenObjectShop(player);
    const Vector2 start = Canvas::ScreenBounds(ShopCellNamed(player, "Sea Grass")).Center();
    player.PressAt(start);
    player.MoveTo(start + Vector2(0, 200), 0.3s);
    ASSERT_TRUE(Snapping()->targetTransform);
    const Handle<Node> preview = Snapping()->targetTransform;
    const auto onScreen = [&] { return Vector2(Camera::Main()->WorldToScreenPoint(preview->Position())); };
    // The decoration floats above the finger as far as the floor reaches, also high up the screen and while the
    // shop is still on its way out.
    for (const Vector2& finger : {Vector2(480, 420), Vector2(800, 380), Vector2(640, 320)}) {
        player.MoveTo(finger, 0.4s);
        player.Step(3);
        const Vector2 at = onScreen();
        EXPECT_NEAR(at.x, finger.x, 60);
        EXPECT_GT(at.y, finger.y - 10);
        EXPECT_LT(at.y, finger.y + 200);
    }
    player.Release();
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Step(10);
    EXPECT_GT(onScreen().y, Canvas::ScreenBounds(player.Find("UIEditPanelWindow/Confirm")).Max().y);
    player.Screenshot("dragged onto the field");
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the bought decoration", [&] { return Placed(kSeaGrass) == 1; }, 10s);
    player.WaitUntil("the price paid", [&] { return UserAccount()->userLife == 500 - 48; });
}

// The held decoration shows whole above the hand that moves it, and the price of the copy that comes next is read
// beside the notice that says the last one is in place, which rises from the middle of the screen, in every frame.
void PlaceADecorationSeeingItAndItsNextPrice(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().Level(5).TutorialsDone().Life(500));
    OpenObjectShop(player);
    // The player draws the piece out of the shop to a little above the middle of the screen, where the notice will
    // rise, and places it there; the next one is held where it stood.
    const Vector2 there(static_cast<float>(width) / 2, static_cast<float>(height) * 0.56f);
    const Vector2 start = Canvas::ScreenBounds(ShopCellNamed(player, "Sea Grass")).Center();
    player.PressAt(start);
    player.MoveTo(start + Vector2(0, 200), 0.3s);
    player.MoveTo(there, 0.6s);
    player.Step(10);
    // The piece floats above the finger, so the finger comes down as far as the piece stands above the spot.
    player.MoveTo(
        there - (Vector2(Camera::Main()->WorldToScreenPoint(Snapping()->targetTransform->Position())) - there), 0.3s);
    player.Step(10);
    player.Release();
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Step(30);
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    const auto expectTheHeldOneInSight = [&](const std::string& when) {
        const auto held = Snapping()->currentGrabEntity;
        ASSERT_TRUE(held) << "nothing is held " << when;
        const Rect badge = Canvas::ScreenBounds(player.Find("UIEditPanelWindow/MovePoint/Badge"));
        const float hidden = DrawnModel(held->GetNode()).ShareInside(badge);
        EXPECT_LT(hidden, 0.1f) << "the hand hides " << static_cast<int>(hidden * 100) << "% of the held decoration "
                                << when << " on " << size;
    };
    expectTheHeldOneInSight("as it is first held");
    player.Screenshot("a held decoration and its hand on " + size);
    const auto heldAt = [&] {
        return Vector2(Camera::Main()->WorldToScreenPoint(Snapping()->currentGrabEntity->GetNode()->Position()));
    };
    ASSERT_LE(glm::distance(heldAt(), there), 60)
        << "the piece is not held there on " << size << ", but at " << heldAt().x << "," << heldAt().y;
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the notice", [&] { return player.Sees("The decoration is in place."); }, 10s);
    player.WaitUntil("the next one's price", [&] { return player.Sees("59"); });
    int frames = 0;
    for (; frames < 120 && player.Sees("The decoration is in place."); ++frames) {
        const Rect notice = Canvas::ScreenBounds(player.Find("TextNotiUIObj"));
        const Rect price = Canvas::ScreenBounds(player.Find("UIEditPanelWindow/Price"));
        if (notice.Overlaps(price)) {
            player.Screenshot("the notice over the next price on " + size);
            FAIL() << "the notice covers the next one's price, " << frames << " frames after it showed, on " << size;
        }
        if (frames == 15) player.Screenshot("the notice beside the next price on " + size);
        player.Step();
    }
    EXPECT_GT(frames, 0);
    expectTheHeldOneInSight("once the last one is in place");
    player.Screenshot("the next decoration held on " + size);
    player.ExpectInStep();
}

TEST(PlayShop, AHeldDecorationAndTheNextOnesPriceStayInSight) {
    PlaceADecorationSeeingItAndItsNextPrice(1280, 720);
}

TEST(PlayShop, AHeldDecorationAndTheNextOnesPriceStayInSightOnAPhonesScreen) {
    PlaceADecorationSeeingItAndItsNextPrice(2340, 1080);
}

constexpr int kShellCottage = 5021;
constexpr int kLantern = 1021;

TEST(PlayShop, TheEventTabSellsTheFestivalsDecorationsForItsLanterns) {
    Player player(Account().Level(5).TutorialsDone().Item(kLantern, 7));
    OpenObjectShop(player);
    // The festival's decorations are only in its own tab, and its lanterns only in that tab's money bar.
    player.Tap("UIObjectShopWindow/Tap_ObjToy");
    player.Wait(0.5s);
    const auto offered = [] {
        std::vector<int> ids;
        for (const auto& entry : FindWindow<UIObjectShopWindow>()->decoScroll->Items())
            ids.push_back(entry.Get<UIObjectShopItem::ObjectShopItemData>().decoData->id);
        return ids;
    };
    EXPECT_THAT(offered(), testing::Not(testing::Contains(kShellCottage)));
    EXPECT_FALSE(player.IsShown("UIObjectShopWindow/EventMoney0"));

    player.Tap("UIObjectShopWindow/Tap_EvDeco");
    player.WaitFor("UIObjectShopWindow/EventMoney0");
    EXPECT_THAT(offered(), testing::ElementsAre(kShellCottage, 5022));
    EXPECT_EQ(player.Text("UIObjectShopWindow/EventMoney0/Count"), "7");
    EXPECT_FALSE(player.IsShown("UIObjectShopWindow/EventMoney1"));
    ASSERT_TRUE(ShopCellNamed(player, "Festival Urchin"));
    player.Screenshot("the festival tab");

    DragOutOfTheShop(player, ShopCellNamed(player, "Shell Cottage"));
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the bought decoration", [&] { return Placed(kShellCottage) == 1; }, 10s);
    // The first costs 1.1 x 3 x 1.1 lanterns, rounded.
    player.WaitUntil("the price paid", [&] { return player.server().Read(player.uid()).items().at(kLantern) == 3; });
}

TEST(PlayShop, ADecorationPlacedToItsLimitOrBeyondThePlayersMeansSaysSoWhenDragged) {
    Player player(Account()
                      .Level(5)
                      .TutorialsDone()
                      .Life(10)
                      .Decoration(kSeaGrass, -4, 0, -6)
                      .Decoration(kSeaGrass, -2, 0, -6)
                      .Decoration(kSeaGrass, 0, 0, -6));
    OpenObjectShop(player);
    EXPECT_TRUE(player.Sees("3/3"));
    DragOutOfTheShop(player, ShopCellNamed(player, "Sea Grass"));
    player.WaitUntil("the limit notice", [&] { return player.Sees("Open area 2 to place more of these."); });

    DragOutOfTheShop(player, ShopCellNamed(player, "Staghorn Coral"));
    player.WaitUntil("the price notice", [&] { return player.Sees("You need more to pay for this."); });
    EXPECT_FALSE(player.IsShown("UIEditPanelWindow"));
    EXPECT_EQ(UserAccount()->userLife, 10);
}

TEST(PlayShop, ALockedDecorationSaysWhichAreaOpensItAndASidewaysDragOnlyScrolls) {
    Player player(Account().Level(5).TutorialsDone().Life(500));
    OpenObjectShop(player);
    EXPECT_TRUE(player.Sees("Opens with area 2"));
    DragOutOfTheShop(player, ShopCellNamed(player, "Sea Fan"));
    player.WaitUntil("the notice", [&] { return player.Sees("Open more of the sea first"); });
    EXPECT_FALSE(player.IsShown("UIEditPanelWindow"));

    // A sideways drag only scrolls the list.
    const Vector2 from = Canvas::ScreenBounds(ShopCellNamed(player, "Kelp")).Center();
    player.DragBetween(from, from + Vector2(-200, 0), 0.4s);
    player.Wait(0.5s);
    EXPECT_FALSE(player.IsShown("UIEditPanelWindow"));
    EXPECT_TRUE(player.IsShown("UIObjectShopWindow"));
}

// A nature object's top is flat, and the decoration laid there stands at its height give or take the last bit of a
// float. A hair above it, the height rounded up to thousandths in the world and rounded up in the field's entity root,
// five units lower, lie a thousandth apart. The spot is found as the field finds the decoration's place: by the same
// cast, with a stand-in hung where the decoration will hang.
std::optional<Vector2> SpotAHairAboveTheTop(const Handle<Node>& object) {
    const Handle<Node> root = FieldScene::Get()->entityRoot;
    const Bounds box = object->GetComponentInChildren<Collider>()->WorldBounds();
    const Vector2 top(Camera::Main()->WorldToScreenPoint(Vector3(box.center.x, box.Max().y, box.center.z)));
    const Handle<Node> standIn = Node::Create("StandIn", Snapping()->gridObj);
    std::optional<Vector2> found;
    for (float dx = -30; dx <= 30 && !found; dx += 0.25f) {
        for (float dy = -12; dy <= 12 && !found; dy += 0.25f) {
            const Vector2 finger = top + Vector2(dx, dy);
            const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(finger), 100,
                                              Layers::Mask({"Building", "PickingObj", "Terrain", "Plane"}));
            if (!hit || hit->GetNode() != object) continue;
            standIn->SetLocalPosition(Vector3(0));
            standIn->SetPosition(hit->point);
            const double world = standIn->Position().y;
            const double local = root->InverseTransformPoint(standIn->Position()).y;
            const double rootHeight = root->Position().y;
            if (std::ceil(world * 1000) - rootHeight * 1000 != std::ceil(local * 1000)) found = finger;
        }
    }
    standIn->DestroyImmediate();
    return found;
}

// Drags the decoration out of the shop in one sweep, so that it is made where the finger leaves it.
void SweepOutOfTheShop(Player& player, const std::string& decoration, Vector2 to) {
    const Vector2 from = Canvas::ScreenBounds(ShopCellNamed(player, decoration)).Center();
    player.PressAt(from);
    player.MoveTo(from + Vector2(0, 100), 0.3s);
    player.MoveTo(to, 0s);
    player.Release();
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
}

TEST(PlayShop, ADecorationBoughtOnANatureObjectsTopIsKeptWhereTheServerPutIt) {
    Player player(Account().Level(5).TutorialsDone().Life(500).Building(3001));
    OpenObjectShop(player);
    const Handle<Node> grove = player.Find("BuildingEntityRoot/NameNatureAzure");
    // A first look at the place, given up: the decoration is held where it was left.
    SweepOutOfTheShop(player, "Sea Grass", Vector2(300, 460));
    player.Tap("UIEditPanelWindow/Close");
    player.WaitFor("UIObjectShopWindow/Tap_ObjLive", 10s);
    player.Wait(1s);

    const std::optional<Vector2> spot = SpotAHairAboveTheTop(grove);
    ASSERT_TRUE(spot) << "the camera shows no such spot on the nature object's top";
    SweepOutOfTheShop(player, "Sea Grass", *spot);
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil("the bought decoration", [&] { return Placed(kSeaGrass) == 1; }, 10s);
    // The client keeps the place that it asked for, which the server keeps and the next start reads.
    player.ExpectInStep();
}

}  // namespace
}  // namespace Testing
