/*
 * Loads small scenes written as XML and opens the window framework's popups, pages, tabs and lists
 * in them or on their own. In SceneFlow the loader covers the screen, swaps the scenes and starts
 * the new one, whose start routine opens its pages and then lifts the cover. CoveScene ties its
 * enumerators to the nodes and windows of the same name in the XML, so the two must be changed
 * together. The FrameworkWindows tests need no scene; they add the one system or template they
 * look at. Results reach the tests through the fixture's log.
 */
#include <gmock/gmock.h>

#include "platform/assets/resources.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/type.h"
#include "tests/support/window_fixture.h"
#include "ui/scene/scene_base.h"
#include "ui/scene/scene_loader.h"
#include "ui/scene/stage_view.h"
#include "ui/window/framework/ui_page_window.h"
#include "ui/window/framework/ui_panel_depth.h"
#include "ui/window/framework/ui_scroll_list_ctrl.h"
#include "ui/window/framework/ui_tab_ctrl.h"
#include "ui/window/framework/ui_window_animator.h"
#include "ui/window/loading/loading_popup.h"
#include "ui/window/system/alert_popup.h"
#include "ui/window/system/fade_screen.h"
#include "ui/window/system/log_popup.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The enumerators carry the names used in the XML: Note is the template Test/Note, the others are
// nodes. OpenPopupWindow accepts the enumerator or that name as a string.
NEROVA_ENUM(eCoveWindow, Note);
NEROVA_ENUM(eCovePage, Home, Shop, Shelf);
NEROVA_ENUM(eCoveView, Reef);

class CoveScene : public SceneBaseT<CoveScene, eCoveWindow, eCovePage, eCoveView> {
    // The pages are activated before the fade closes, so that the cover lifts from a scene whose
    // pages have been asked to open. The co_return makes the function a coroutine, although it
    // waits for nothing.
    Routine _OnSceneStartPipeLine() override {
        m_UIWorkPage->SetActivePage();
        m_StageWorkPage->SetActivePage();
        Framework::GetSystem<FadeScreen>()->Close();
        co_return;
    }
};
NEROVA_COMPONENT(CoveScene);

// A value such as "#Pages" points to the node of that name, and "#" alone to the node itself,
// which also carries the window manager. Pages opens Home by itself and Shop opens Shelf, so Shop
// has no window of its own. Home and Shelf share one template.
constexpr const char* kCove = R"(<scene><node name="Cove">
  <CoveScene m_UIWorkPage="#Pages" m_StageWorkPage="#Stage" m_WindowManager="#"/>
  <UIWindowManager m_WindowTemplates="Test/Note" m_AttachTargetObject="#Screen"/>
  <canvas name="Screen"/>
  <node name="Pages"><UIWorkPage m_AttachTarget="#Screen" m_AutoActiveChild="#Home"/>
    <node name="Home"><UIWorkPage m_WindowTemplate="Test/Page"/></node>
    <node name="Shop"><UIWorkPage m_AutoActiveChild="#Shelf"/>
      <node name="Shelf"><UIWorkPage m_WindowTemplate="Test/Page"/></node>
    </node>
  </node>
  <node name="Stage"><StageWorkPage m_AutoActiveChild="#Reef"/>
    <node name="Reef"><StageWorkPage m_PageViewSource="#View"/></node>
  </node>
  <node name="View"><StageView/></node>
</node></scene>)";

class SceneFlow : public WindowFixture {
protected:
    SceneFlow() {
        // This is a static setting and outlives the test. The Note window asks for a modal
        // collider and needs the template named here.
        UIModalCollider::ms_TemplateFullFileName = "Window/System/UIModalCollider";
        Resources::Provide("scenes/Cove.xml", kCove);
        Resources::Provide("scenes/Bay.xml", R"(<scene><node name="Bay"><SceneBase/></node></scene>)");
        Provide("Test/Page", R"(<canvas><UIPageWindow/><box name="UIRoot"/></canvas>)");
        Provide("Test/Note", R"(<canvas><UIPanelWindow m_IsAutoDestroyOnClose="true" m_IsModalCollider="true"/>
            <box name="UIRoot"><button name="Done" look="button" size="200" onClick="Close"/></box></canvas>)");
    }

    // Two seconds leave time to cover the screen, swap the scenes and uncover it again, so a test
    // starts from the settled scene.
    Handle<CoveScene> LoadCove() {
        loader->LoadSceneAndFadeOut("Cove");
        screen.Wait(2s);
        return CoveScene::Get();
    }

    // The start of CoveScene closes the FadeScreen it gets from the framework, so the system has
    // to be added before a Cove is loaded.
    Ref<FadeScreen> fade = AddSystem<FadeScreen>();
    Handle<MainSceneLoader> loader = Framework::GetSystem<MainSceneLoader>();
};

TEST_F(SceneFlow, OneFadesIntoTheNextWhosePagesOpen) {
    // The event comes between the two scenes. The cover must be fully opaque at that moment, or
    // the swap would be seen.
    loader->Event_UnloadedPrevScene.Add(this, [this](const std::string& name) {
        log.push_back(name);
        EXPECT_EQ(screen.Get<CanvasGroup>("UIFadeScreen")->Alpha(), 1);
    });
    loader->LoadScene("Bay");
    screen.Step(5);
    const auto bay = loader->currentScene();
    ASSERT_TRUE(bay);

    const auto cove = LoadCove();
    // The handle turns empty once the old scene is destroyed. The log holds "Bay" alone, so
    // loading Bay itself reported nothing.
    EXPECT_FALSE(bay);
    EXPECT_THAT(log, ElementsAre("Bay"));
    EXPECT_EQ(framework->currentScene<CoveScene>(), cove);
    EXPECT_TRUE(cove->GetPageWindow(eCovePage::Home)->isFocus());
    EXPECT_TRUE(cove->GetStageView(eCoveView::Reef)->isOpen());
    EXPECT_FALSE(screen.TryFind("UIFadeScreen"));
}

TEST_F(SceneFlow, ASecondFadeOnlyChangesTheFadeOutAndAResetLeavesRoomForANewCover) {
    fade->Open(1.2f);
    screen.Step(2);
    const auto cover = screen.Find("UIFadeScreen");
    // The fade is already open, so this call keeps the same cover node and only replaces the fade
    // time: 1.2 becomes 0.5.
    fade->Open(0.5f);
    screen.Step(2);
    EXPECT_EQ(screen.Find("UIFadeScreen"), cover);
    ASSERT_TRUE(fade->windowTween);
    EXPECT_FLOAT_EQ(fade->windowTween->fadeTime, 0.5f);

    // Reset counts as closed at once and forgets the fade time. A Close after it must still get
    // rid of the old cover, or the next Open would find it in its way.
    fade->Reset();
    EXPECT_FALSE(fade->isOpened());
    EXPECT_EQ(fade->GetFadeTime(), 0);
    fade->Close();
    screen.Wait(2s);
    EXPECT_FALSE(screen.TryFind("UIFadeScreen"));

    fade->Open(1.2f);
    screen.Step(2);
    EXPECT_TRUE(fade->isOpened());
    EXPECT_TRUE(screen.TryFind("UIFadeScreen"));
}

TEST_F(SceneFlow, APageHandsTheActivationBackPastItsAutomaticParent) {
    const auto cove = LoadCove();
    // Shelf lies beneath Shop, which is not active. Asked for directly, it does not open and no
    // window is made for it.
    cove->SetActivePageWindow(eCovePage::Shelf);
    EXPECT_FALSE(cove->GetPageWindow(eCovePage::Shelf));

    // Activating Shop closes Home and passes on to Shelf, Shop's automatic child. Shop itself
    // therefore has no focus.
    cove->SetActivePageWindow(eCovePage::Shop);
    EXPECT_FALSE(cove->GetPageWindow(eCovePage::Home)->isOpen());
    EXPECT_FALSE(cove->GetUIWorkPage(eCovePage::Shop)->isFocus());
    // Handing back to Shop would only open Shelf again. The activation passes over it to Pages,
    // whose automatic child Home regains the focus.
    cove->GetPageWindow(eCovePage::Shelf)->DoReturnActivatedToParent();
    EXPECT_FALSE(cove->GetPageWindow(eCovePage::Shelf)->isOpen());
    EXPECT_TRUE(cove->GetPageWindow(eCovePage::Home)->isFocus());
}

TEST_F(SceneFlow, OnlyAWindowsFirstOpenerHearsOfItsClosing) {
    const auto cove = LoadCove();
    const auto note = cove->OpenPopupWindow(eCoveWindow::Note, Logs<Ref<ResponseResult>>("first"));
    // The window is already open, so the call returns it and drops the new callback. Only "first"
    // reaches the log.
    EXPECT_EQ(cove->OpenPopupWindow("Note", Logs<Ref<ResponseResult>>("second")), note);
    screen.Tap("Note/Done");
    screen.Step(2);
    EXPECT_THAT(log, ElementsAre("first"));
    // The template has the window destroy itself on closing, which empties the handle. The open
    // that follows makes a new window.
    EXPECT_FALSE(note);
    EXPECT_TRUE(cove->OpenPopupWindow(eCoveWindow::Note)->isOpen());
    EXPECT_FALSE(cove->OpenPopupWindow("Unknown"));
}

using FrameworkWindows = WindowFixture;

TEST_F(FrameworkWindows, ASuspendedAlertReturnsAndASecondButtonQuits) {
    const auto alerts = AddSystem<AlertPopup>();
    const ResponseHandle::Handle note(this, [this](const Ref<ResponseResult>& r) { log.push_back(r->resultCode()); });
    alerts->Open(AlertPopup::eStyle::Ok_Cancel, false, note, "Go on?");
    // The second alert suspends the first instead of replacing it; the 5 fills the gap in the
    // localised text. Confirming it logs "UiCommonOk" and brings "Go on?" back, whose cancel
    // button then logs "UiCommonCancel".
    alerts->Open(AlertPopup::eStyle::Ok, false, note, "UiCommonADTimeDecrease", 5);
    EXPECT_EQ(screen.Text("UIAlertPopup/Body"), "Skip 5 min");
    screen.Tap("UIAlertPopup/Confirm");
    EXPECT_EQ(screen.Text("UIAlertPopup/Body"), "Go on?");
    screen.Tap("UIAlertPopup/First");
    EXPECT_THAT(log, ElementsAre("UiCommonOk", "UiCommonCancel"));

    alerts->Open({"Stay here", "Leave now"}, note, "Go on?");
    screen.TapText("Leave now");
    EXPECT_TRUE(Engine::WantsToQuit());
}

TEST_F(FrameworkWindows, TheLogPopupKeepsItsFirstMessage) {
    const auto popup = AddSystem<LogPopup>();
    popup->Open("The first failure");
    // A message already on show is not replaced, so a failure that follows from the first cannot
    // hide it.
    popup->Open("The second failure");
    screen.Wait(1s);
    EXPECT_EQ(screen.Text("UILogPopup/Log"), "The first failure");
    screen.Tap("UILogPopup/Quit");
    EXPECT_TRUE(Engine::WantsToQuit());
}

TEST_F(FrameworkWindows, TheLoadingPopupCountsItsOpensAndCinemaBarsGo) {
    LoadingPopup::ms_TemplateFullFileName = "Window/System/UILoadingPopup";
    const auto popup = AddSystem<LoadingPopup>();
    LetterScreen::instance()->Open();
    popup->Open();
    popup->Open("Step {0}", 2);
    // Two opens and one close leave a count of one, so the popup stays, with the text of the
    // latest open and the 2 put in for {0}. The second close brings the count to zero and removes
    // it.
    popup->Close();
    screen.Wait(1s);
    EXPECT_EQ(screen.Text("UILoadingPopup/Message"), "Step 2");
    popup->Close();
    LetterScreen::instance()->Close();
    screen.Wait(1s);
    EXPECT_FALSE(screen.TryFind("UILoadingPopup"));
    EXPECT_FALSE(screen.TryFind("UILetterScreen"));
}

TEST_F(FrameworkWindows, AWindowClosedAgainWithinItsCloseDelayWaitsOutTheSecondDelay) {
    Provide("Test/Slow", R"(<canvas><UIWindow m_DelayCloseTime="0.8"/><box name="UIRoot"/></canvas>)");
    const auto window = GO::MakeSceneNodeFromTemplate<UIWindow>("Test/Slow", true);
    window->Initialize();
    window->Open();
    window->Close();
    screen.Wait(0.2s);
    window->Open();
    window->Close();
    // The first close would have hidden it at 0.8 s; the second hides it at 1.0 s.
    screen.Wait(0.7s);
    // The waits add up to 0.9 s, between the two deadlines: a first close still running would have
    // hidden the window by now. The next wait leads to 1.1 s, past the second.
    EXPECT_TRUE(window->GetNode()->IsActiveInHierarchy());
    screen.Wait(0.2s);
    EXPECT_FALSE(window->GetNode()->IsActiveInHierarchy());
}

TEST_F(FrameworkWindows, TabsListsAndDepthsFollowTheirSettings) {
    Provide("Test/Controls", R"(<canvas><UIPanelDepth/><column>
        <row name="Tabs"><UITabCtrl m_IndexToStringBuffer="first, second"/>
          <toggle name="b" look="tab" size="99"/><toggle name="a" look="tab" size="99"/></row>
        <list name="List"><UIScrollListCtrl m_DefaultShowItemCount="2"/>
          <box height="50"><UIScrollListItem/></box></list></column></canvas>)");
    const auto root = GO::MakeSceneNodeFromTemplate("Test/Controls", true);
    root->GetComponent<UIPanelDepth>()->SetPanelDepth(UIPanelDepth::ePanelDepthLevel::Level3, 0, 12);
    EXPECT_EQ(root->GetComponent<Canvas>()->SortingOrder(), 209);

    const auto list = screen.Get<UIScrollListCtrl>("List");
    // One item against a default of two shown gives two cells, the second an inactive placeholder.
    list->AddItem(MakeRef<Object>());
    list->Create();
    screen.Get<UITabCtrl>("Tabs")->Callback_TabChangeStr = {this,
                                                            [this](const std::string& tab) { log.push_back(tab); }};
    // The tabs are numbered by node name, not by their place in the row, so a is "first" although
    // b stands before it. Tab a is chosen at the start, so the first tap is silent; b reports
    // "second", b again is silent, and a reports "first".
    for (const char* tab : {"Tabs/a", "Tabs/b", "Tabs/b", "Tabs/a"}) screen.Tap(tab);
    EXPECT_THAT(log, ElementsAre("second", "first"));

    const auto cells = list->GetComponentsInChildren<UIScrollListItem>();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->isActiveItem());
    EXPECT_FALSE(cells[1]->isActiveItem());

    // What is added once the list shows appears at once, beyond the placeholders too.
    list->AddItem(MakeRef<Object>());
    // With this item there are three: one was there, one can take the placeholder and one needs a
    // new cell.
    list->AddItem(MakeRef<Object>());
    screen.Step(2);
    EXPECT_EQ(std::ranges::count_if(list->GetComponentsInChildren<UIScrollListItem>(), &UIScrollListItem::isActiveItem),
              3);
}

}  // namespace
}  // namespace Game
