/*
 * Builds small canvases from XML, works them through a simulated finger and checks what is then
 * shown, reported or refused. The fixture supplies the engine, a 1920 by 1080 screen on which a
 * unit is a pixel, and the driver that taps, drags and waits. Two cell components stand in for
 * list content: one shows its number, the other changes size as it moves. The tests go from
 * buttons, toggles, sliders and input fields to scroll views, lists and carousels, and end with
 * the recycling of cells and pooled nodes.
 */
#include "platform/canvas/canvas_view.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/cell_recycler.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/template_pool.h"
#include "platform/canvas/text.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Shows its number, and is twice as tall from 100 on.
class NumberCell : public Component, public ListCell {
    // Reads the item as an int, so a list with these cells must be given ints, and its cell
    // template needs a text among its children.
    void ScrollCellContent(const Value& data) override {
        GetComponentInChildren<Text>()->SetText(std::to_string(data.Get<int>()));
        if (data.Get<int>() >= 100) RectTransform::Of(GetNode())->SetHeight(200);
    }
};
NEROVA_COMPONENT(NumberCell);

// Grows from 300 to 420 units across as it nears the middle of the screen, as a card of a carousel does.
class GrowingCell : public Component, public ListCell {
    void Update() override {
        const float middle = static_cast<float>(Screen::Width()) / 2;
        // Distance from the middle in units of 576 pixels, which is 0.6 of 960. A cell 288 pixels
        // away has 0.5 and becomes 360 units across; from 576 pixels on the limit of 1 below keeps
        // it at 300.
        const float away = std::abs(Canvas::LocalToScreen(GetNode()).x - middle) / (0.6f * middle);
        RectTransform::Of(GetNode())->SetSize(Vector2(Lerp(420, 300, std::min(away, 1.0f))));
    }
};
NEROVA_COMPONENT(GrowingCell);

class CanvasControls : public CanvasFixture {
protected:
    // Every button passed in adds to the same counter, which runs on through the whole test, so a
    // later check compares with the sum so far.
    void CountClicks(const std::string& path) {
        screen.Get<Button>(path)->onClick.Add(kUnowned, [this] { ++clicks; });
    }

    // Shows a list 300 units across whose cells measure 100, so three fit along it. The button
    // inside the list is the template of its cells. Items are consecutive numbers: a count of 20
    // from 90 gives 90 to 109. They are set before RefillCells, which builds the cells from them.
    Handle<RecycledList> ShowList(const std::string& attributes, int count, int firstNumber = 0) {
        Show(R"(<list name="List" size="300" )" + attributes +
             R"(><button name="Cell" size="100"><NumberCell/><text/></button></list>)");
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), firstNumber);
        const auto list = screen.Get<RecycledList>("List");
        list->SetItems(numbers);
        list->RefillCells();
        return list;
    }

    int clicks = 0;
};

TEST_F(CanvasControls, AButtonClicksOnlyWhenReleasedOverIt) {
    Show(R"(<button name="Ok" size="200 80"><text text="OK"/></button>)");
    CountClicks("Ok");
    screen.TapText("OK");
    // Ends 300 units from where it began, far outside a button 80 units high, so the release must
    // not count.
    screen.Drag("Ok", {0, 300});
    EXPECT_EQ(clicks, 1);

    screen.Get<Button>("Ok")->SetInteractable(false);
    // Taps by position, because Tap by name throws for a button that is not interactable.
    screen.TapAt(screen.PositionOf("Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasControls, ADisabledButtonIsDrawnGrey) {
    Show(R"(<button name="Ok"><text name="Label"/></button>)");
    screen.Get<Button>("Ok")->SetEnabled(false);
    // The label is looked up, not the button, to show that the grey reaches the children.
    EXPECT_EQ(CanvasView().Find(screen.Find("Label"))->shade.grey, 1);
}

TEST_F(CanvasControls, TheDriverRefusesWhatAPersonCouldNotTap) {
    // Each button has one obstacle: Lid lies in a canvas of higher order over the same left edge,
    // and Away is pushed 200 units out past the right one. Nope is never built.
    Show(R"(<canvas order="5"><box name="Lid" look="card" size="300" anchor="left"/></canvas>
            <button name="Covered" size="100" anchor="left"/>
            <button name="Off" size="100" interactable="false"/>
            <button name="Faded" size="100" anchor="top" alpha="0"/>
            <button name="Away" size="100" anchor="right" pos="200 0"/>)");
    const std::pair<const char*, const char*> cases[] = {{"Covered", "Lid"},
                                                         {"Off", "not interactable"},
                                                         {"Faded", "hidden"},
                                                         {"Away", "off the screen"},
                                                         {"Nope", "not exist"}};
    for (const auto& refusal : cases) {
        EXPECT_THAT([&] { screen.Tap(refusal.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(refusal.second)));
    }
}

TEST_F(CanvasControls, OnlyPanelsAndControlsKeepATouchFromTheField) {
    Show(R"(<text text="Hello"/><box look="card" size="100" anchor="bottom-left"/>
            <box blocks="false"><box look="card" size="100"/></box>)");
    // The origin is at the bottom left, so this is the middle of the card in that corner.
    screen.PressAt({50, 50});
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    screen.Release();
    // The middle of the screen holds the text and a card inside a box with blocks off. Neither may
    // claim the touch, so the setting must reach the box's children.
    screen.PressAt({960, 540});
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

TEST_F(CanvasControls, AHandlerThatThrowsCostsOnlyItsClick) {
    Show(R"(<button name="Ok"/>)");
    screen.Get<Button>("Ok")->onClick.Add([] { throw Error("broken"); });
    screen.Tap("Ok");
    // The error must end up in the log and not leave Tap, or the test would end there.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(CanvasControls, AWorldCanvasIsTappedWhereTheCameraShowsIt) {
    // Built as a root of its own, since Show would wrap it in a canvas.
    Build(R"(<node tag="MainCamera"><Camera/></node>)");
    const Handle<Node> hud =
        Build(R"(<canvas world="true" size="200" position="3 0 10" scale="0.01"><button name="Ok"/></canvas>)");
    CountClicks("Ok");
    // The canvas stands 3 to the right of the camera and 10 in front of it, so its button must
    // appear right of the screen's middle at 960.
    EXPECT_GT(screen.PositionOf("Ok").x, 1100);
    screen.Tap("Ok");
    EXPECT_EQ(clicks, 1);

    // Behind the camera, dividing by the negative depth would mirror the button back onto the
    // screen, so depth has to be checked as well.
    hud->SetPosition({3, 0, -10});
    EXPECT_FALSE(screen.IsShown("Ok"));
}

TEST_F(CanvasControls, OneToggleOfAGroupIsOn) {
    Show(R"(<row><ToggleGroup/>
              <toggle name="A" size="100" isOn="true" on="#Mark"><box name="Mark"/></toggle><toggle name="B" size="100"/>
            </row>)");
    std::string reports;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value because the handler outlives this round of the loop, while
        // reports outlives the handler's last call.
        screen.Get<Toggle>(name)->onValueChanged.Add(kUnowned,
                                                     [&, name](bool on) { reports += name + (on ? "+" : "-"); });
    }
    screen.Tap("B");
    EXPECT_FALSE(screen.IsShown("Mark"));
    screen.Tap("B");
    screen.Get<Toggle>("A")->SetIsOn(true);
    // The first tap gives A-B+, the one switched off reporting first. The second leaves B on, as a
    // group keeps one on, yet reports B+ again. Switching A on from code gives B-A+.
    EXPECT_EQ(reports, "A-B+B+B-A+");
}

TEST_F(CanvasControls, ASliderFollowsTheFinger) {
    Show(R"(<slider name="Volume" size="400 50" max="10" wholeNumbers="true"/>)");
    screen.Tap("Volume");
    EXPECT_EQ(screen.Get<Slider>("Volume")->GetValue(), 5);
    // From the middle, 600 units overshoot the end of a slider 400 wide, so the value must stop at
    // its maximum.
    screen.Drag("Volume", {600, 0});
    EXPECT_EQ(screen.Get<Slider>("Volume")->GetValue(), 10);
}

TEST_F(CanvasControls, AnInputFieldValidatesAndLimitsByCharacter) {
    Show(R"(<input name="Name" size="400 80" characterLimit="4" text="old"/>)");
    const auto field = screen.Get<InputField>("Name");
    field->acceptsCharacter = [](const std::string& character) { return character != "!"; };
    screen.Type("Name", "바다!abc");
    // The limit counts characters, not bytes: each Korean one takes three bytes in UTF-8, yet both
    // fit with a and b. The refused mark uses up none of the four.
    EXPECT_EQ(screen.Text("Name"), "바다ab");
    screen.TapAt({5, 5});
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(CanvasControls, AScrollViewCoastsAndSpringsBack) {
    Show(R"(<scroll name="View" size="300"><column name="Page"><box height="2000"/></column></scroll>)");
    const int top = BoxOf("Page")[1];
    // Pulls the page down while it is already at its top; it must spring back within the second.
    screen.Drag("View", {0, -100});
    screen.Wait(1s);
    EXPECT_EQ(BoxOf("Page")[1], top);

    screen.Press("View");
    screen.MoveTo(screen.PositionOf("View") + Vector2(0, 140), 0.2s);
    screen.Release();
    screen.Wait(3s);
    // The finger moved only 140 units, so being more than 200 higher shows that the page coasted
    // on after the release.
    EXPECT_LT(BoxOf("Page")[1], top - 200);
}

TEST_F(CanvasControls, AListReusesAFewCellsAndADragIsNoClick) {
    const auto list = ShowList(R"(lanes="3")", 99);
    CountClicks("Content/Cell[4]");
    screen.Drag("Content/Cell[4]", {0, 150});
    EXPECT_EQ(clicks, 0);
    // Three lanes put 0, 1 and 2 in the first row. A drag of 150 carries that row of 100 out of
    // view, and the next, starting with 3, is still partly seen.
    EXPECT_EQ(screen.Texts("List").front(), "3");

    screen.ScrollUntil("List", [&] { return screen.Sees("98"); });
    // The view shows three rows of three, plus a few at the edges, so the number of cells must not
    // grow with the 99 items.
    EXPECT_LE(list->GetComponentsInChildren<NumberCell>(true).size(), 16u);

    list->SetItems(std::vector{7, 8});
    list->RefreshCells();
    EXPECT_THAT(screen.Texts("List"), ElementsAre("7", "8"));
    list->ClearCells();
    EXPECT_THAT(screen.Texts("List"), ElementsAre());
}

TEST_F(CanvasControls, AListRefillsFromARecordAsFarAsItsEndAllows) {
    const auto list = ShowList("", 20, 90);
    list->RefillCells(5);
    EXPECT_THAT(screen.Texts("List"), ElementsAre("95", "96", "97"));

    screen.Find("List")->SetActive(false);
    // Item 19 is 109, which is 200 high and cannot fill the view of 300 alone. The list therefore
    // starts further back and shows part of 108 too. The refill is asked for while the list is
    // inactive and must still hold once it is active.
    list->RefillCells(19);
    screen.Find("List")->SetActive(true);
    screen.Step();
    EXPECT_THAT(screen.Texts("List"), ElementsAre("108", "109"));
}

TEST_F(CanvasControls, ACarouselBringsAnyCellToTheMiddle) {
    const auto list = ShowList(R"(direction="horizontal" centred="true")", 9);
    list->ScrollToCell(0);
    // No frame runs between the call and this check, so without a speed the scroll is immediate.
    // The later one with a speed needs time to arrive.
    EXPECT_NEAR(Canvas::ScreenBounds(list->CellAt(0)).Center().x, 960, 1);

    int arrivals = 0;
    list->onScrollEnd.Add(kUnowned, [&] { ++arrivals; });
    list->ScrollToCell(8, 1000);
    screen.Wait(2s);
    EXPECT_NEAR(Canvas::ScreenBounds(list->CellAt(8)).Center().x, 960, 1);
    EXPECT_EQ(arrivals, 1);
}

// As in the recipe carousel, which opens three cells before the chosen one and brings that to the middle.
TEST_F(CanvasControls, ACarouselFilledFromACellShowsItFirstAndBringsANearOneToTheMiddleWithNeighboursOnBothSides) {
    Show(R"(<list name="List" size="1800 500" direction="horizontal" spacing="24" centred="true">
              <box name="Cell" size="300"><GrowingCell/></box>
            </list>)");
    const auto list = screen.Get<RecycledList>("List");
    // Twenty zeros: GrowingCell ignores its data, so only the count matters.
    list->SetItems(std::vector<int>(20));
    const Rect view = Canvas::ScreenBounds(list->GetNode());
    // Cell 0 has nothing before it and cell 6 has, so both kinds of start are covered.
    for (const int first : {0, 6}) {
        list->RefillCells(first);
        // Lets the cells' Update set their sizes before the edge is measured.
        screen.Step();
        EXPECT_NEAR(Canvas::ScreenBounds(list->CellAt(first)).x, view.x, 1) << "filled from " << first;

        list->ScrollToCell(first + 3, 1000);
        screen.Wait(0.5s);
        const Rect chosen = Canvas::ScreenBounds(list->CellAt(first + 3));
        EXPECT_NEAR(chosen.Center().x, 960, 3) << "filled from " << first;
        EXPECT_NEAR(chosen.width, 420, 3);
        for (const int neighbour : {first + 2, first + 4}) {
            // CellAt can come back empty for an item that has no cell at the moment, so this is
            // checked before its bounds are taken.
            ASSERT_TRUE(list->CellAt(neighbour)) << neighbour;
            EXPECT_TRUE(view.Overlaps(Canvas::ScreenBounds(list->CellAt(neighbour)))) << neighbour;
        }
    }
}

TEST_F(CanvasControls, ACarouselSettlesAlthoughItsCellsGrowTowardsTheMiddle) {
    const auto list = ShowList(R"(direction="horizontal" centred="true")", 30);
    bool hasArrived = false;
    list->onScrollEnd.Add(kUnowned, [&] { hasArrived = true; });
    list->ScrollToCell(12, 1000);
    for (int frame = 0; frame < 90; ++frame) {
        for (const Handle<Node>& cell : list->Cells()) {
            // The widths change before each step, 175 in the middle and 137.5 at 70 pixels from
            // it, so the place to scroll to shifts while the list is moving.
            RectTransform::Of(cell)->SetWidth(Lerp(175, 100, std::abs(Canvas::LocalToScreen(cell).x - 960) / 140));
        }
        screen.Step();
    }
    EXPECT_TRUE(hasArrived);
    EXPECT_NEAR(Canvas::LocalToScreen(list->CellAt(12)).x, 960, 3);
}

TEST_F(CanvasControls, TheCellRecyclerMovesItsChildrenOn) {
    Show(R"(<scroll name="View" size="100 150">
              <box name="Cells"><CellRecycler/><box name="First" size="100"/><box size="100"/><box size="100"/></box>
            </scroll>)");
    const auto recycler = screen.Get<CellRecycler>("Cells");
    std::vector<int> positions;
    // Positions count downwards from 0, so -4 allows five cells although there are only three
    // boxes. Limit and callback are set before PlaceCells so that they already apply to the first
    // placing.
    recycler->minIndex = -4;
    recycler->onInitializeItem = {kUnowned, [&](Handle<Node>, int, int position) { positions.push_back(position); }};
    recycler->PlaceCells();
    EXPECT_EQ(BoxOf("First")[1], BoxOf("View")[1]);

    screen.Get<ScrollView>("View")->ScrollToEnd();
    screen.Step();
    EXPECT_THAT(positions, ElementsAre(0, -1, -2, -3, -4));
    // The first box was moved on to position -3, three cells of 100 below its start.
    EXPECT_EQ(screen.Find("First")->LocalPosition().y, -300);
}

TEST_F(CanvasControls, APoolHandsReturnedCopiesOutAgain) {
    Resources::Provide("templates/Dot.xml", "<box/>");
    const Handle<Node> first = TemplatePool::Take("Dot");
    TemplatePool::Return(first);
    EXPECT_FALSE(first->IsActiveInHierarchy());
    // The same node must come back. It is then in use again, so the last Take cannot be served
    // with it and must still give an active one.
    EXPECT_EQ(TemplatePool::Take("Dot"), first);
    EXPECT_TRUE(TemplatePool::Take("Dot")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Platform
