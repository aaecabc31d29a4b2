/*
 * Drives the developer scenes the way a person would, by taps, presses and waits through a Player,
 * then checks the live components, the canvas texts and the immediate panels. Each test opens its
 * Player on a named scene and takes component handles from it, so the checks read the same objects
 * that the scene runs. Panels drawn anew in every frame are reached by the text of their controls,
 * which often carries the state under test, as in "Login GPGS : False". Input and its effect may
 * lie a frame apart, so the order of taps, steps and checks matters throughout. Static services
 * such as the time scale and the log sink are shared state, and a test that changes them puts them
 * back.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "bootstrap/services/mediation_system.h"
#include "devtools/camera/demo_controllers.h"
#include "devtools/controls/action_buttons.h"
#include "devtools/controls/virtual_pads.h"
#include "devtools/school/school_zone_controller.h"
#include "devtools/school/schooling_child.h"
#include "devtools/slot/test_slot_machine_manager.h"
#include "devtools/stubs/test_scene_stubs.h"
#include "devtools/testers/platform_testers.h"
#include "field/map/camera/touch_camera.h"
#include "field/map/input/touch_input_controller.h"
#include "platform/canvas/image.h"
#include "platform/canvas/immediate_gui.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "platform/device/permissions.h"
#include "platform/device/sign_in.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/debug_overlay.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "tests/support/player.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using Game::schooling_01_child;
using Game::SchoolZoneController;
using Platform::Vector3;

// Presses a control of the panels that the tools draw anew in every frame.
void TapPanel(Player& player, const std::string& text) {
    // Draws the panel once more before the lookup, so that a label changed by the tap before is
    // found under its new text.
    player.Step();
    const std::optional<Platform::Rect> rect = Platform::Gui::FindControl(text);
    // A failed ASSERT leaves only this helper: the missing control is reported, but the calling
    // test runs on.
    ASSERT_TRUE(rect) << "the panel shows \"" << text << "\"";
    player.TapAt(rect->Center());
}

// Takes no step of its own and so answers for the panel as last drawn; callers step first when
// something has just changed.
bool PanelShows(const std::string& text) {
    return Platform::Gui::FindControl(text).has_value();
}

// The path has to exist, since the found node is used at once. A node without fish gives an empty
// list, which the panel test relies on before it spawns some.
std::vector<Handle<schooling_01_child>> FishUnder(Player& player, const std::string& path) {
    return player.Find(path)->GetComponentsInChildren<schooling_01_child>();
}

TEST(PlayDevtools, SchoolingFishFollowTheirZoneBankIntoTurnsAndChangeZoneAtTheGate) {
    Player player("Schooling");
    const auto west = player.Get<SchoolZoneController>("ZoneWest");
    const auto east = player.Get<SchoolZoneController>("ZoneEast");
    EXPECT_EQ(west->GetNode()->Position(), Vector3(-14, 6, 6));
    // Both zones outline their waypoint and roaming boxes, in blue and cyan.
    int blue = 0, cyan = 0;
    for (const auto& line : Platform::Gizmos::Lines()) {
        // The comparison adds 1 for a line of exactly this colour and 0 for any other.
        blue += line.color == Platform::Color(0, 0, 1, 1);
        cyan += line.color == Platform::Color(0, 1, 1, 1);
    }
    // A box has 12 edges, so one box of each colour in each of the two zones makes 2 * 12 = 24
    // lines.
    EXPECT_EQ(blue, 24);
    EXPECT_EQ(cyan, 24);
    const auto fish = FishUnder(player, "Starter");
    ASSERT_EQ(fish.size(), 6u);

    // Adds up the way swum frame by frame, because a fish that circles may end close to where it
    // began.
    float swum = 0;
    float mostRoll = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const Vector3 before = fish[0]->GetNode()->Position();
        player.Step();
        swum += glm::distance(fish[0]->GetNode()->Position(), before);
        // Takes the largest bank of the whole shoal, to either side, as a single fish might hardly
        // turn within these frames.
        for (const auto& one : fish) mostRoll = std::max(mostRoll, std::abs(one->cur_Angle));
    }
    EXPECT_GT(swum, 20.0f) << "the fish swims";
    EXPECT_GT(mostRoll, 1.0f) << "the fish bank into their turns";
    EXPECT_LE(mostRoll, 60.0f);
    for (const auto& one : fish) {
        EXPECT_EQ(one->_curSpawner, west);
        // The roaming box, the waypoint box around its target and the way there.
        EXPECT_LT(glm::distance(one->GetNode()->Position(), west->GetNode()->Position()), 30.0f);
    }

    // The fish is put on the gate by hand, since its own path need not lead through it. Two frames
    // are left for the change of zone to take effect.
    fish[0]->GetNode()->SetPosition(player.Find("Gate")->Position());
    player.Step(2);
    EXPECT_EQ(fish[0]->_curSpawner, east);
    // The origin has to change along with the current zone: the fish now belongs to the east and
    // is not a guest there.
    EXPECT_EQ(fish[0]->_originSpawner, east);
    player.Wait(10s);
    EXPECT_LT(glm::distance(fish[0]->GetNode()->Position(), east->GetNode()->Position()), 30.0f)
        << "the fish has gone over to the east zone";
}

TEST(PlayDevtools, ThePanelAddsFishAndMoveSetsThemSwimming) {
    Player player("Schooling");
    // Pressed before there are any fish, to show that moving an empty shoal does nothing and
    // creates none.
    TapPanel(player, "Move");
    EXPECT_THAT(FishUnder(player, "Tester"), testing::IsEmpty());

    // Controls are found by the text shown, so this string must match the panel's label letter for
    // letter.
    TapPanel(player, "Spwan");
    player.Step();
    const auto fish = FishUnder(player, "Tester");
    ASSERT_EQ(fish.size(), 4u);
    const Vector3 still = fish[0]->GetNode()->Position();
    player.Wait(1s);
    // Compared exactly and not within a tolerance: without a zone not even a small drift is
    // allowed.
    EXPECT_EQ(fish[0]->GetNode()->Position(), still) << "a fish without a zone stays still";

    TapPanel(player, "Move");
    const auto east = player.Get<SchoolZoneController>("ZoneEast");
    for (const auto& one : fish) EXPECT_EQ(one->_curSpawner, east);
    // Taken straight after the tap, so that the distance below measures the placement and not the
    // swimming that follows.
    const Vector3 placed = fish[0]->GetNode()->Position();
    EXPECT_LT(glm::distance(placed, east->GetNode()->Position()), 8.0f) << "placed in the start area";
    player.Wait(2s);
    player.Screenshot("Schooling");
    EXPECT_GT(glm::distance(fish[0]->GetNode()->Position(), placed), 2.0f);
}

TEST(PlayDevtools, TheSlotMachineShowsNineSymbolsSpinsForFourSecondsAndFreesItsButtons) {
    Player player("SlotMachine");
    const auto machine = player.Get<Game::TestSlotMachineManager>("SlotMachine");
    std::set<std::string> symbols;
    for (const auto& reel : machine->displayItemSlots) {
        // Counts rows 0 to 2 only. The fourth image repeats row 0 for the seam, and the set would
        // count a symbol that appears twice just once.
        for (int row = 0; row < 3; ++row) symbols.insert(reel.slotSprite[row]->GetSprite()->Name());
        EXPECT_EQ(reel.slotSprite[3]->GetSprite(), reel.slotSprite[0]->GetSprite()) << "the seam repeats row 0";
    }
    EXPECT_EQ(symbols.size(), 9u);
    EXPECT_EQ(machine->resultIndexList.size(), 3u);
    EXPECT_FALSE(player.CanTap("Stop0"));

    // The two waits straddle the end of the spin: at 3.5 s the buttons are still locked, at 3.5 +
    // 0.7 = 4.2 s they must be free.
    player.Wait(3.5s);
    EXPECT_FALSE(player.CanTap("Stop2")) << "still spinning";
    player.Wait(0.7s);
    for (const char* button : {"Stop0", "Stop1", "Stop2"}) EXPECT_TRUE(player.CanTap(button)) << button;
    // 40 * 50 = 2000 is six whole wraps of 300 and 200 over, so the strip does not come to rest
    // where it started.
    EXPECT_EQ(player.Find("Reel0/Strip")->LocalPosition().y, 100) << "forty steps of 50, wrapping by 300";
}

TEST(PlayDevtools, TheTestWindowOpensItsSixTooltipsAndTheListShowsCellsOfThreeWidths) {
    Player player("TestWindows");
    Game::ShowWindow("UITestWindow");
    const std::string filler = "askjdfjskdafskajd";
    // The tooltips of a kind of their own show that kind's texts; the plain ones show the filler.
    struct Button {
        std::string name;
        // Zero marks a tooltip with texts of its own, checked against ownTitle; any other value is
        // how often the filler stands in the description.
        int repeats;
        std::string ownTitle;
    };
    for (const auto& [button, repeats, ownTitle] : std::vector<Button>{{"LeftBot", 1, ""},
                                                                       {"CenterBot", 0, "Air"},
                                                                       {"RightBot", 0, "Cleanliness"},
                                                                       {"LeftTop", 0, "Expedition stars"},
                                                                       {"CenterTop", 6, ""},
                                                                       {"RightTop", 9, ""}}) {
        player.Tap("UITestWindow/" + button);
        player.WaitFor("UIToolTipPopupWindow/Panel");
        if (repeats == 0) {
            EXPECT_EQ(player.Text("UIToolTipPopupWindow/Panel/Title"), ownTitle) << button;
            player.Tap("UIToolTipPopupWindow/Close");
            // The next button opens the same window, so the old panel must be gone first, or the
            // next WaitFor would be met by it.
            player.WaitUntilGone("UIToolTipPopupWindow/Panel");
            continue;
        }
        EXPECT_EQ(player.Text("UIToolTipPopupWindow/Panel/Title"), "title") << button;
        // The filler has 17 letters, so six repeats make a description of 102 and nine make one of
        // 153.
        std::string expected;
        for (int i = 0; i < repeats; ++i) expected += filler;
        EXPECT_EQ(player.Text("UIToolTipPopupWindow/Panel/Desc"), expected) << button;
        player.Tap("UIToolTipPopupWindow/Close");
        player.WaitUntilGone("UIToolTipPopupWindow/Panel");
    }
    player.Tap("UITestWindow/Close");
    player.WaitUntilGone("UITestWindow/Panel");

    EXPECT_EQ(player.Text("Cells/Cell 4/Label"), "Cell 4");
    // Cell 3 is looked at as well because it returns to the 100 of Cell 0, after 100, 150 and 50.
    for (const auto& [cell, width] : std::vector<std::pair<std::string, float>>{
             {"Cell 0", 100}, {"Cell 1", 150}, {"Cell 2", 50}, {"Cell 3", 100}}) {
        EXPECT_EQ(player.Find("Cells/" + cell)->GetComponent<Platform::RectTransform>()->LastRect().width, width)
            << cell;
    }
}

TEST(PlayDevtools, TheSkillButtonsReportTheirSlotsAndTheCancelAreaNoticesTheFinger) {
    Player player("ActionButtons");
    // What the scene's bindings would hear.
    std::vector<std::string> heard;
    // SkillNone gets listeners too, so that its absence from the list shows it to be silent and
    // not merely unheard.
    for (const char* name : {"Skill0", "Skill1", "SkillNone"}) {
        const auto button = player.Get<Game::UISkillButton>(name);
        button->SkillClick.Add(button, [&heard](int slot, Handle<Node> node, bool pressed) {
            heard.push_back(fmt::format("press {} {} {}", slot, node->Name(), pressed));
        });
        button->SkilClickRelease.Add(button, [&heard](int slot, Handle<Node> node) {
            heard.push_back(fmt::format("release {} {}", slot, node->Name()));
        });
    }
    // Skill1 is tapped on both sides of Skill0, which would expose a slot number carried over from
    // the button before.
    player.Tap("Skill1");
    player.Tap("Skill0");
    player.Tap("Skill1");
    player.Tap("SkillNone");
    // Four taps give six entries: a press and then a release for each of the three slotted
    // buttons, and nothing from SkillNone.
    EXPECT_THAT(heard, testing::ElementsAre("press 1 Skill1 true", "release 1 Skill1", "press 0 Skill0 true",
                                            "release 0 Skill0", "press 1 Skill1 true", "release 1 Skill1"));
    player.Tap("Attack");
    EXPECT_TRUE(player.Get<Game::UIAttackButton>("Attack")->bOnClick);

    const auto cancel = player.Get<Game::UISKillCancelButton>("CancelArea");
    std::vector<bool> cancels;
    cancel->Event_OnPressSkillCancelBtn.Add(Game::UISKillCancelButton::SkillCancelEvent(
        cancel, [&cancels](bool isCancel) { cancels.push_back(isCancel); }));
    const auto camera = Platform::Camera::Main();
    // Looks the node up at each call and drops the depth of the projected point, as touches are
    // given in two dimensions.
    const auto onScreen = [&](const std::string& path) {
        return Platform::Vector2(camera->WorldToScreenPoint(player.Find(path)->Position()));
    };
    player.PressAt(onScreen("Rock"));
    player.Step();
    // The rock alone must not set the cancel; it can only keep one that the cancel button has set,
    // as the later move shows.
    EXPECT_FALSE(cancel->bCancel);
    player.MoveTo(onScreen("CancelButton"));
    player.Step();
    EXPECT_TRUE(cancel->bCancel);
    // The zero time puts the finger on the rock at once. On the way there it could cross empty
    // ground, which clears the cancel, as the move to the open spot below does.
    player.MoveTo(onScreen("Rock"), 0s);
    player.Step();
    EXPECT_TRUE(cancel->bCancel) << "another body keeps the cancel";
    player.MoveTo(Platform::Vector2(640, 360));
    player.Step();
    EXPECT_FALSE(cancel->bCancel);
    player.Release();
    // The state changes only twice in this sequence, on and off again, so more than ten calls mean
    // that an unchanged state is reported too.
    EXPECT_GT(cancels.size(), 10u) << "told every frame";
}

TEST(PlayDevtools, TheCaptureSceneSavesADatedPictureAndAnExceptionFreezesTheGame) {
    Player player("Capture");
    const auto folder = Platform::Paths::PersistentData() / "ScreenShot";
    // Removes the pictures of earlier runs, so that exactly one file can be expected. The capture
    // then has to create the folder itself.
    std::filesystem::remove_all(folder);
    player.Tap("ScreenShot");
    ASSERT_TRUE(std::filesystem::exists(folder));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files[0], testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}\\.png"));
    // A lower bound on the size tells a real picture from an empty or barely begun file.
    EXPECT_GT(std::filesystem::file_size(folder / files[0]), 1000u);

    // An error that is only logged must neither open the popup nor stop the clock; the exception
    // below has to do both.
    Platform::Log::Error("a handled failure");
    player.Step();
    EXPECT_FALSE(player.IsShown("UILogPopup"));
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    // As the engine catches an exception of the game.
    Platform::Guarded("a test", [] { throw std::runtime_error("the reef broke"); });
    EXPECT_THAT(Platform::Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("the reef broke")));
    player.WaitFor("UILogPopup");
    EXPECT_THAT(player.Text("UILogPopup/Log"), testing::HasSubstr("the reef broke---\n---"));
    EXPECT_EQ(Platform::Time::TimeScale(), 0);
    // The time scale is static and outlives this scene, so it goes back to 1, or whatever runs
    // next would start frozen.
    Platform::Time::SetTimeScale(1);
}

TEST(PlayDevtools, ThePadsFollowThePointerAndReportDirectionDeadZoneAndDoubleTaps) {
    Player player("Pads");
    // The pad's last tap counts from the start, so a press in the first half second would be a double tap.
    player.Wait(1s);
    const auto aim = player.Get<Game::UIMobaDpad>("AimPad");
    const Platform::Vector2 centre = player.PositionOf("AimPad");
    // Angles are counted from straight up, clockwise: right is 90, up is 0 and down is 180. The
    // offsets of 200 reach well past the ring.
    const std::vector<std::tuple<Platform::Vector2, float>> directions = {
        {{200, 0}, 90}, {{0, 200}, 0}, {{0, -200}, 180}};
    for (const auto& [offset, angle] : directions) {
        player.PressAt(centre);
        player.MoveTo(centre + offset, 0s);
        player.Step();
        EXPECT_FALSE(aim->Is_DeadZone);
        EXPECT_NEAR(aim->padAngle, angle, 0.5f);
        // The distance is a share of the ring's radius, so it stays at 1 however far beyond the
        // ring the pointer goes.
        EXPECT_NEAR(aim->distance, 1, 1e-4f) << "the thumb stops at the ring";
        EXPECT_LE(glm::length(aim->target->LocalPosition() - *aim->thumbCentre), aim->radius + 1e-3f);
        // Four units off the centre lies within the dead zone, where the pad reports a position of
        // exactly zero and not the small offset.
        player.MoveTo(centre + Platform::Vector2(4, 0), 0s);
        player.Step();
        EXPECT_TRUE(aim->Is_DeadZone);
        EXPECT_EQ(aim->position, Platform::Vector2(0));
        player.Release();
        // Keeps the rounds further apart than the double tap time, so that the next press counts
        // as a first one.
        player.Wait(1s);
    }
    EXPECT_EQ(aim->tapCount, 0) << "a release resets the pad";

    player.Tap("AimPad");
    // 0.2 s is within the half second of a double tap. The check between the taps shows that one
    // tap alone leaves the skill pad in place.
    player.Wait(0.2s);
    EXPECT_TRUE(player.IsShown("SkillPad"));
    player.Tap("AimPad");
    EXPECT_FALSE(player.IsShown("SkillPad")) << "the double tap put the skill pad away";
}

TEST(PlayDevtools, TheMovementPadJumpsToATouchInTheLowerLeftAndTheSkillPadHidesWhenLetGo) {
    Player player("Pads");
    const auto move = player.Get<Game::UIMoveDpad>("MovePad");
    const Platform::Vector3 resting = move->GetNode()->LocalPosition();
    player.PressAt({300, 80});
    player.Step();
    EXPECT_NE(move->GetNode()->LocalPosition(), resting);
    // Same x and 250 - 80 = 170 further up, so the direction is straight up and the angle 0.
    player.MoveTo({300, 250}, 0s);
    player.Step();
    EXPECT_NEAR(move->padAngle, 0, 0.5f) << "upwards";
    player.Release();
    // The pad returns to its resting place in the frame after the release, so the position is read
    // only after a step.
    player.Step();
    EXPECT_EQ(move->GetNode()->LocalPosition(), resting);

    player.PressAt({300, 600});
    player.Step();
    EXPECT_EQ(move->GetNode()->LocalPosition(), resting) << "the upper half moves nothing";
    player.Release();

    const auto skill = player.Get<Game::UISkillDpad>("SkillPad");
    int changes = 0;
    skill->changeValue.Add(skill, [&changes] { ++changes; });
    const Platform::Vector2 centre = player.PositionOf("SkillPad");
    player.PressAt(centre);
    player.MoveTo(centre + Platform::Vector2(5, 0), 0s);
    player.Step();
    EXPECT_EQ(changes, 0) << "a skill pad is silent in its dead zone";
    player.MoveTo(centre + Platform::Vector2(-200, 0), 0s);
    player.Step();
    // The pointer jumps in no time and one frame follows, so one report is due; a gradual move
    // could bring several.
    EXPECT_EQ(changes, 1);
    // Left is reported as -90 and not as 270, so the angle is signed.
    EXPECT_NEAR(skill->padAngle, -90, 0.5f);
    player.Release();
    player.Step();
    EXPECT_FALSE(skill->GetNode()->IsActiveSelf());
}

TEST(PlayDevtools, TheCameraDemoShowsGesturesSwitchesProjectionAndCyclesThroughTheTestScenes) {
    Player player("test_terrain");
    // Asks for the active scene anew at each call, because the taps at the end of the test switch
    // it.
    const auto activeScene = [] { return Platform::Scenes::Active()->Name(); };
    EXPECT_EQ(player.Text("canvas_demo_menu/Menu/Description"), "Test if interaction with terrain works fine.");
    // The test scenes cut the picking system's own introduction short; the demo shows the touches it hears.
    player.Step(2);
    EXPECT_FALSE(player.Find("canvas_demo_menu/Trace")->IsActiveSelf());
    EXPECT_TRUE(player.Find("canvas_demo_menu/Info")->IsActiveSelf()) << "the demo's own introduction stays";
    // Calls the handler directly, so that the exact coordinates are known and the text can be
    // compared whole: 12 is shown as 12.00.
    player.Get<Game::TouchInputController>("Camera")->OnFingerDown({12, 34, 0}, Game::eControlState::Normal);
    EXPECT_EQ(player.Text("canvas_demo_menu/Detail"), "OnFingerDown(screenPosition: (12.00, 34.00, 0.00))");
    // A flat pick shows the collider's name for two seconds, and the log says which kind of pick it was.
    std::string log;
    // Keeps the sink that was there before and restores it after the pick, since this one writes
    // into a local string by reference.
    const auto sink = Platform::Log::SetSink([&](Platform::Log::Level, std::string_view entry) { log += entry; });
    Platform::RaycastHit2D flat;
    flat.collider = Platform::Node::Create("Starfish")->AddComponent<Platform::BoxCollider>();
    player.Get<Game::DemoControllerCamStutter>("Camera")->OnPickItem2D(flat);
    Platform::Log::SetSink(sink);
    EXPECT_THAT(log, testing::HasSubstr("Picked a 2D collider: Starfish"));
    player.Step();
    EXPECT_TRUE(player.Sees("Starfish"));
    // Half a second more than the two seconds for which the name stays on the screen.
    player.Wait(2500ms);
    EXPECT_FALSE(player.Sees("Starfish"));

    player.Tap("canvas_demo_menu/Projection");
    const auto camera = player.Get<Game::TouchCamera>("Camera");
    EXPECT_TRUE(camera->Cam()->orthographic);
    // Both values are checked, as the controller's own zoom could change without reaching the
    // camera that draws.
    EXPECT_EQ(camera->CamZoom, 7);
    EXPECT_EQ(camera->Cam()->orthographicSize, 7) << "the zoom reaches the camera";
    player.Tap("canvas_demo_menu/Projection");
    EXPECT_FALSE(camera->Cam()->orthographic);
    EXPECT_EQ(camera->CamZoomMax, 90);
    EXPECT_EQ(camera->Cam()->fieldOfView, 60);

    // Gliding toward a reef far to the side, the camera halts where its view's centre meets the boundary.
    const auto lens = player.Find("Camera");
    // The point where the view's axis meets the ground. The result is used unchecked, so the
    // camera must be looking at the ground whenever this is called.
    const auto centre = [&] { return *camera->GetIntersectionPoint({lens->Position(), lens->Forward()}); };
    const auto reef = Platform::Node::Create("FarReef");
    // At x = 100 the target lies far beyond the boundary at 20, so the camera can never arrive,
    // and where it stops is the boundary's doing.
    reef->SetPosition({100, 0, 0});
    camera->FollowTarget = reef;
    player.Wait(3000ms);
    EXPECT_NEAR(centre().x, 20, 0.01f) << "the camera halts at the boundary";
    // Lets go of the target, so that the zoom checked next is the only thing that moves the
    // camera.
    camera->FollowTarget = {};
    // A translation zoom moves the camera toward the ground point under the screen's centre, not its size.
    camera->IsTranslationZoom = true;
    // The limits are set before the zoom, so that the 10 asked for lies between them.
    camera->CamZoomMin = 5;
    camera->CamZoomMax = 40;
    // Must be taken before the zoom: afterwards centre() would be worked out from the camera's new
    // place and could not show a sideways slip.
    const auto ground = centre();
    camera->SetCamZoom(10);
    player.Step();
    EXPECT_EQ(camera->Cam()->fieldOfView, 60);
    // The zoom of 10 is now a distance from the ground point, while the field of view stays at 60.
    // With the centre unmoved too, the camera has travelled along its line of sight.
    EXPECT_NEAR(glm::distance(lens->Position(), ground), 10, 0.01f);
    EXPECT_NEAR(glm::distance(centre(), ground), 0, 0.01f);
    // The boundary follows the nearer view: the centre still halts at the boundary's far edge.
    reef->SetPosition({20, 0, 100});
    camera->FollowTarget = reef;
    player.Wait(3000ms);
    EXPECT_NEAR(centre().z, 20, 0.01f);

    // From the last scene, Next wraps round to the first and Prev wraps back to the last; only the
    // second Prev is an ordinary step.
    player.Tap("canvas_demo_menu/Next");
    player.WaitUntil("the first test scene", [&] { return activeScene() == "test_boundary_default_xz"; });
    player.Tap("canvas_demo_menu/Prev");
    player.WaitUntil("the last test scene", [&] { return activeScene() == "test_terrain"; });
    player.Tap("canvas_demo_menu/Prev");
    player.WaitUntil("the scene before it", [&] { return activeScene() == "test_set_boundary_from_code"; });
    EXPECT_EQ(player.Text("canvas_demo_menu/Menu/Description"), "See if the boundary is correct.");
}

TEST(PlayDevtools, TheComingSoonButtonTheSpawnerAndTheAdditiveLoaderWork) {
    Player player("SmallTests");
    // Both scenes have to be present at once: a load that replaced the first scene would still
    // pass one of these checks.
    EXPECT_TRUE(Platform::Scenes::Find("Empty_Scene")) << "loaded beside the test scene";
    EXPECT_TRUE(Platform::Scenes::Find("SmallTests"));

    player.Tap("ComingSoon");
    player.WaitUntil("the notice", [&] { return player.Sees("It is being prepared, coming soon."); });
    // The open alert covers the button, so only its binding can press it again.
    const size_t texts = player.Texts().size();
    player.Get<Game::dummyWorking>("ComingSoon")->OnClick();
    player.Step(5);
    EXPECT_EQ(player.Texts().size(), texts) << "no second notice over the first";
    player.TapText("OK");
    // Only the beginning of the sentence is looked for, which is enough to tell whether the notice
    // is still there.
    player.WaitUntil("the notice to close", [&] { return !player.Sees("It is being prepared"); });

    const auto spawner = player.Find("Spawner");
    TapPanel(player, "Click Spawn");
    TapPanel(player, "Click Spawn");
    int shown = 0;
    // Inactive children are passed over, so the sum is what the two clicks have made visible.
    for (const Handle<Node>& child : spawner->Children()) shown += child->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

TEST(PlayDevtools, TheSignInTesterSignsInAndOutOfBothServicesAndAsksForThePhoneStatePermission) {
    namespace Games = Platform::GamesService;
    namespace Social = Platform::SocialNetwork;
    Player player("LoginTest");
    player.Step();
    EXPECT_TRUE(PanelShows("Google"));
    EXPECT_FALSE(PanelShows("Login State : False")) << "no tester is chosen at first";
    const auto tester = player.Get<Game::logintest>("Tester");
    // The index is -1 while nothing is chosen; Google then sets 0 and FB(Social) sets 2.
    EXPECT_EQ(tester->index, -1);

    TapPanel(player, "Google");
    EXPECT_EQ(tester->index, 0);
    // The label is part of the check: the control is found only while its state still reads False,
    // so each of these taps also proves the state before it.
    TapPanel(player, "Init GPGS : False");
    TapPanel(player, "Login GPGS : False");
    player.WaitUntil("the games service to sign in", [] { return Games::IsAuthenticated(); });
    // The sign-in may finish between two drawings of the panel; a step gives it a frame to take
    // over the id and show it.
    player.Step();
    EXPECT_FALSE(tester->gpgs.UserID.empty());
    EXPECT_EQ(tester->gpgs.UserID, Games::UserId());
    EXPECT_TRUE(PanelShows("User ID : " + tester->gpgs.UserID));
    EXPECT_TRUE(PanelShows("Login State : True"));
    player.Screenshot("LoginTest");
    TapPanel(player, "Logout GPGS");
    EXPECT_FALSE(Games::IsAuthenticated());
    EXPECT_TRUE(tester->gpgs.UserID.empty());

    TapPanel(player, "FB");
    TapPanel(player, "Init FB : False");
    player.WaitUntil("the social network to start", [&] { return tester->fb.IsInit; });
    // A cancelled login still asks for the profile, which then has no id to give.
    Social::CancelNextLogIn();
    TapPanel(player, "Login FB : False");
    // A fixed wait, because a cancelled login brings no change that could be waited for.
    player.Wait(1s);
    EXPECT_FALSE(Social::IsLoggedIn());
    EXPECT_TRUE(tester->fb.UserID.empty());
    TapPanel(player, "Login FB : False");
    player.WaitUntil("the profile's id", [&] { return !tester->fb.UserID.empty(); });
    EXPECT_EQ(tester->fb.UserID, Social::UserId());
    TapPanel(player, "Logout FB");
    EXPECT_FALSE(Social::IsLoggedIn());
    EXPECT_TRUE(tester->fb.UserID.empty());

    // Reaches the same network through another tester, which is why the logout before it matters:
    // its login button must read False again.
    TapPanel(player, "FB(Social)");
    EXPECT_EQ(tester->index, 2);
    TapPanel(player, "Login FB : False");
    player.WaitUntil("the handler's login", [] { return Social::IsLoggedIn(); });
    TapPanel(player, "Logout FB");
    EXPECT_FALSE(Social::IsLoggedIn());

    TapPanel(player, "Request Read_Phone_State : False");
    player.WaitUntil("the grant", [] { return Platform::Permissions::IsGranted(Game::READ_PHONE_STATE); });
    player.Step();
    EXPECT_TRUE(PanelShows("Request Read_Phone_State : True"));
    // These three have no result to compare; what is checked is that each control is there to be
    // pressed.
    TapPanel(player, "Show HashKey");
    TapPanel(player, "Phone Number");
    TapPanel(player, "Open  Setting");

    // The toggle shows its own state, so it is found as True here and must come back as False once
    // the panel is drawn again.
    TapPanel(player, "IsShow : True");
    player.Step();
    EXPECT_TRUE(PanelShows("IsShow : False"));
    EXPECT_FALSE(PanelShows("Google")) << "a hidden panel keeps only its toggle";
}

TEST(PlayDevtools, TheRewardedVideoTesterFindsTheAdvertSystemAndShowsAVideo) {
    Player player("MediationTest");
    // The scene's start-up runs once: nothing loads the framework's own texts over the game's afterwards.
    EXPECT_TRUE(Game::LocalString::IsExistsKey("DeviceAdvertTitle"));
    // The key is looked up again after ten frames, so that a late load that replaced the texts
    // would be noticed.
    player.Step(10);
    EXPECT_TRUE(Game::LocalString::IsExistsKey("DeviceAdvertTitle"));
    const auto tester = player.Get<Game::mediationTester>("Tester");
    // Pressed too early on purpose: without a target the button must do nothing, and above all not
    // find one by itself.
    TapPanel(player, "Show Video");
    EXPECT_FALSE(tester->target) << "nothing to show on before the target is found";
    TapPanel(player, "Search Target : True");
    // An ASSERT, because the waits below go through the target and cannot run without it.
    ASSERT_TRUE(tester->target);
    player.Step();
    EXPECT_TRUE(PanelShows("Search Target : False"));
    TapPanel(player, "Load");
    TapPanel(player, "Request");
    // The video is asked for only once one is loaded, as the press would otherwise race the
    // request.
    player.WaitUntil("a video to load", [&] { return tester->target->IsShowVideo(); });
    TapPanel(player, "Show Video");
    // TryFind gives null until the video's node exists, which lets the wait ask again in each
    // round.
    player.WaitUntil("the video", [&] { return player.TryFind("RewardedVideo") != nullptr; });
}

}  // namespace
}  // namespace Testing
