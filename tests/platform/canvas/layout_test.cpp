/*
 * Checks where markup puts its nodes and how they follow later changes to text, order, screen
 * size, canvas and camera. Most tests show a small template, change something, and compare the box
 * of a named node at once, without a frame between. Those that need the camera or the canvas scale
 * step the screen first.
 */
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "tests/platform/canvas/canvas_fixture.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, PlacesANodeByTheRules) {
    // Boxes are left, top, width and height, measured from the top left of a 1920 by 1080 screen.
    // In the flex row, 1920 less the 100 box and two gaps of 10 leaves 1800, shared 1 to 2: A is
    // 1200 wide and starts at 100 + 10 + 600 + 10 = 720. In the 250 wide grid, two cells and a gap
    // take 210, so the third cell wraps to 50 + 10 = 60.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {R"(<box name="A" margin="10 20"/>)", {10, 20, 1900, 1040}},
        {R"(<box name="A" width="100" pivot="0 0"/>)", {910, 0, 100, 1080}},
        {R"(<box name="A" size="100 50" anchor="top-right" margin="10" pos="-5 0"/>)", {1805, 10, 100, 50}},
        // What is general, such as the size, gives way to what is written beside it, in whatever order.
        {R"(<box name="A" height="40" size="100 50" anchor="top-left"/>)", {0, 0, 100, 40}},
        {R"(<box name="A" anchor="bottom" width="fill" height="80"/>)", {0, 1000, 1920, 80}},
        {R"(<row name="A" anchor="top-left" padding="5" spacing="10">
              <box size="20"/><box size="99" active="false"/><box size="30 40"/><box size="500" anchor="top"/>
            </row>)",
         {0, 0, 70, 50}},
        {R"(<row spacing="10"><box width="100"/><space/><box name="A" flex="2"/></row>)", {720, 0, 1200, 1080}},
        {R"(<row justify="between" align="end"><box size="10"/><box name="A" size="20"/></row>)", {1900, 1060, 20, 20}},
        {R"(<column padding="10"><box height="50"/><box name="A" height="fill" maxWidth="100"/></column>)",
         {910, 60, 100, 1010}},
        {R"(<grid anchor="top-left" width="250" cell="100 50" spacing="10" justify="start">
              <box/><box/><box name="A"/></grid>)",
         {0, 60, 100, 50}},
        {R"(<grid columns="2" spacing="20"><box height="30"/><box name="A"/></grid>)", {970, 0, 950, 30}},
        {R"(<node><node><box name="A" size="10" anchor="top-left"/></node></node>)", {0, 0, 10, 10}},
    };
    for (const auto& [xml, box] : cases) {
        const Handle<Node> window = Show(xml);
        EXPECT_EQ(BoxOf("A"), box) << xml;
        // Removed at once, so that the next case finds its own A.
        window->DestroyImmediate();
    }
}

TEST_F(CanvasLayout, FollowsChangesOfTextAndChildrenAtOnce) {
    Show(R"(<column name="Panel" anchor="top-left" width="300">
              <text name="Label" text="One line"/><box name="Last" height="10"/>
            </column>)");
    // The height is one line of 40 and the box of 10. Two lines or more make at least 90, and
    // hiding the label leaves just the 10.
    EXPECT_EQ(BoxOf("Panel")[3], 50);
    screen.Get<Text>("Label")->SetText("These words are too many for one line");
    EXPECT_GE(BoxOf("Panel")[3], 90);
    screen.Find("Last")->SetAsFirstSibling();
    EXPECT_EQ(BoxOf("Last")[1], 0);
    screen.Find("Label")->SetActive(false);
    EXPECT_EQ(BoxOf("Panel")[3], 10);
}

TEST_F(CanvasLayout, AMovedNodeKeepsItsDistanceFromItsAnchor) {
    Show(R"(<box name="A" size="100" anchor="right"/>)");
    const Handle<RectTransform> rect = screen.Get<RectTransform>("A");
    rect->UpdateLayout();
    rect->GetNode()->SetLocalPosition({900, 0, 0});
    // The origin is the middle of the window, so the right edge is at 960 and 900 - 960 = -60. On
    // the wider screen the node's right edge comes to 2340 - 60 = 2280 and its left to 2180.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(-60, 0));

    Screen::SetSize(2340, 1080);
    EXPECT_THAT(BoxOf("A"), ElementsAre(2180, 490, 100, 100));
}

TEST_F(CanvasLayout, WorldPositionsAgreeWithTheCamera) {
    Screen::SetSize(1280, 720);
    const auto camera = Build(R"(<node position="1000 1000 0"><Camera/></node>)")->GetComponent<Camera>();
    camera->orthographic = true;
    Canvas::SetDefaultCamera(camera);
    // The pivot in the middle puts the node's position exactly on the corner of the screen, point
    // (0, 0).
    Show(R"(<box name="A" size="60" anchor="bottom-left" pivot="0.5"/>)");
    screen.Step();

    EXPECT_LT(Distance(Vector2(camera->WorldToScreenPoint(screen.Find("A")->Position())), Vector2(0)), 0.1f);
    screen.Find("A")->SetPosition(camera->ScreenToWorldPoint({300, 200, 100}));
    EXPECT_LT(Distance(screen.PositionOf("A"), Vector2(300, 200)), 0.1f);
}

TEST_F(CanvasLayout, AWindowPutIntoAnotherCanvasTakesItsScale) {
    Screen::SetSize(960, 540);
    const Handle<Node> root = Show("");
    const Handle<Node> window = Build(R"(<node><canvas><box name="A" size="100"/></canvas></node>)");
    screen.Step();
    window->SetParent(root, false);
    // Half of 1920 by 1080 gives a scale of 0.5, so the box of 100 covers 50 pixels and starts at
    // (960 - 50) / 2 = 455.
    EXPECT_THAT(BoxOf("A"), ElementsAre(455, 245, 50, 50));
}

// The root canvas keeps its matrix for as long as the screen's size and its match stay; the others work it out anew.
TEST_F(CanvasLayout, ACanvasMapsTheScreenOntoItselfAsScreenToLocalDoes) {
    const auto camera = Build(R"(<node position="0 0 -500"><Camera/></node>)")->GetComponent<Camera>();
    Canvas::SetDefaultCamera(camera);
    const Handle<Node> root = Show(R"(<box name="Panel" size="400 300" pos="100 50"><canvas name="Inner"/></box>)");
    const Handle<Node> world = Build(R"(<canvas world="true" position="3 2 40" rotation="0 30 0"/>)");
    const Handle<Node> canvases[] = {root, root->Find("Panel/Inner"), world};
    // From the second to the third entry only the match changes, and from the third to the fourth
    // only the size, so a matrix kept too long through either change would show.
    for (const auto& [width, height, match] :
         {std::tuple(1920, 1080, std::optional<float>()), {1280, 720, {}}, {1280, 720, 0.5f}, {2340, 1080, 0.5f}}) {
        Screen::SetSize(width, height);
        root->GetComponent<Canvas>()->matchWidthOrHeight = match;
        for (const Handle<Node>& canvas : canvases) {
            for (const Vector2& point : {Vector2(0), Vector2(640, 360), Vector2(1900.5f, 1003.25f)}) {
                EXPECT_EQ(canvas->GetComponent<Canvas>()->ScreenToOwnLocal(point), Canvas::ScreenToLocal(canvas, point))
                    << canvas->Name() << " at " << width << " x " << height;
            }
        }
    }
}

TEST_F(CanvasLayout, MistakesInATemplateAreErrors) {
    // Each template has one mistake. Sides are written elsewhere as one, two or four numbers, so
    // three are refused.
    for (const char* xml : {R"(<box look="nope"/>)", R"(<box size="wide"/>)", R"(<box anchor="up"/>)",
                            R"(<text color="mauve"/>)", R"(<text style="nope"/>)", R"(<box padding="1 2 3"/>)"}) {
        EXPECT_ANY_THROW(Show(xml)) << xml;
    }
}

}  // namespace
}  // namespace Platform
