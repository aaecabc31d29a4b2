/*
 * Draws panels whose buttons call the sign-in services, the permission helpers and the rewarded
 * video. The panels are immediate: each pass draws the buttons anew with the current state in
 * their labels, and a press is handled right where its button is drawn. logintest draws the tester
 * chosen in its grid and then the buttons common to all of them. Sign-in answers come back through
 * callbacks that hold the tester by plain pointer, so the tester has to outlive them.
 */
#include "devtools/testers/platform_testers.h"

#include <nlohmann/json.hpp>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/services/mediation_system.h"
#include "framework/core/framework.h"
#include "platform/core/screen.h"
#include "platform/device/sign_in.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

std::string Flag(bool value) {
    return value ? "True" : "False";
}

// Taken from the screen on each call, so it follows a change of size: a height of 1920 gives 192.
float TenthOfTheScreen() {
    return static_cast<float>(Screen::Height()) * 0.1f;
}

// IsLogin is virtual, so the same two labels show the state of whichever service the given tester
// asks.
void DrawState(const LoginTester& tester) {
    Gui::Label("Login State : " + Flag(tester.IsLogin()));
    Gui::Label("User ID : " + tester.UserID);
}

}  // namespace

bool LoginTester::DrawButton(const std::string& label) {
    return Gui::Button(label, static_cast<float>(Screen::Width()), TenthOfTheScreen());
}

void LoginTester::OnGUI_Draw() {}

bool GPGSTester::IsLogin() const {
    return GamesService::IsAuthenticated();
}

void GPGSTester::OnGUI_Draw() {
    DrawState(*this);
    if (DrawButton("Init GPGS : " + Flag(IsInit))) {
        // Leaving here also skips the buttons below, but only for this pass; the next one draws
        // them again.
        if (IsInit) return;
        IsInit = true;
        // The stand-in always hands out an ID token and logs nothing of its own.
        GamesService::Activate();
    }
    if (DrawButton("Login GPGS : " + Flag(IsLogin()))) {
        if (IsLogin()) return;
        // The ID is taken over only on success, so a failed attempt leaves the earlier one on the
        // panel.
        GamesService::Authenticate({kUnowned, [this](bool success) {
                                        if (success) UserID = GamesService::UserId();
                                    }});
    }
    if (DrawButton("Login GPGS2 : " + Flag(IsLogin()))) {
        if (IsLogin()) return;
        // Signs in without reading the ID: the login label changes on success, while the User ID
        // label keeps what it had.
        GamesService::Authenticate({kUnowned, [](bool) {}});
    }
    if (DrawButton("Logout GPGS")) {
        // IsInit stays true after signing out, so a new login needs no second activation.
        GamesService::SignOut();
        UserID.clear();
    }
}

bool FBTester::IsLogin() const {
    return SocialNetwork::IsLoggedIn();
}

void FBTester::OnGUI_Draw() {
    DrawState(*this);
    if (DrawButton("Init FB : " + Flag(IsInit))) {
        // The flag turns only when the service calls back, so the label can still say False in the
        // passes before that.
        SocialNetwork::Initialize({kUnowned, [this] { IsInit = true; }});
    }
    if (DrawButton("Login FB : " + Flag(IsLogin()))) {
        if (IsLogin()) return;
        // The ID takes two answers in a row: the login's, then that of the profile request which
        // the first callback starts.
        SocialNetwork::LogIn(
            {"public_profile", "email"},
            {kUnowned, [this](const SocialNetwork::Result&) {
                 // Whatever the login's outcome, the profile is asked for.
                 SocialNetwork::Get("/me?fields=id,name",
                                    {kUnowned, [this](const SocialNetwork::Result& result) {
                                         // Parsing with exceptions off turns malformed text into a
                                         // value that is no object, so the test below rejects it.
                                         // {"id":"12"} sets the ID to 12; a missing or numeric id
                                         // leaves it as it was.
                                         const auto answer = nlohmann::json::parse(result.raw, nullptr, false);
                                         if (answer.is_object() && answer.contains("id") && answer["id"].is_string()) {
                                             UserID = answer["id"].get<std::string>();
                                         }
                                     }});
             }});
    }
    if (DrawButton("Logout FB")) {
        SocialNetwork::LogOut();
        UserID.clear();
    }
}

bool SocialFBTester::IsLogin() const {
    return SocialNetwork::IsLoggedIn();
}

void SocialFBTester::OnGUI_Draw() {
    DrawState(*this);
    // Without the scene's handler the buttons do nothing, where a press would follow an empty handle.
    if (DrawButton("Init FB : " + Flag(SocialNetwork::IsInitialized())) && social) social->InitFacebook();
    if (DrawButton("Login FB : " + Flag(SocialNetwork::IsLoggedIn()))) {
        // A login needs an initialized network, so a press before that is ignored, as is one while
        // logged in.
        if (!SocialNetwork::IsInitialized() || SocialNetwork::IsLoggedIn()) return;
        if (social) social->FacebookLogIn();
    }
    if (DrawButton("Logout FB") && social) social->FacebookLogOut();
}

void logintest::Describe(Type<logintest>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(IsShow));
    // Described by hand because the member called social is the tester object; the name "social"
    // has to lead to the handle beside it.
    type.Field("social", &logintest::socialHandler);
}
NEROVA_COMPONENT(logintest);

void logintest::OnGUI() {
    // Copied in every pass before anything is drawn, so the tester follows the scene's handle if
    // that changes.
    social.social = socialHandler;
    Gui::Space(100);
    // Drawn before the early return, as a hidden panel could otherwise not be brought back. The
    // press takes effect in the same pass.
    if (LoginTester::DrawButton("IsShow : " + Flag(IsShow))) IsShow = !IsShow;
    if (!IsShow) return;

    // The index starts at -1, which matches no case below, so no tester is drawn until one is
    // picked.
    index = Gui::SelectionGrid(index, {"Google", "FB", "FB(Social)"}, 3, static_cast<float>(Screen::Width()),
                               TenthOfTheScreen());
    switch (index) {
        case 0:
            gpgs.OnGUI_Draw();
            break;
        case 1:
            fb.OnGUI_Draw();
            break;
        case 2:
            social.OnGUI_Draw();
            break;
        default:
            break;
    }

    if (LoginTester::DrawButton("Show HashKey")) ShowHashKey();
    // The label asks the device in each pass, which is how a grant becomes visible although the
    // three handlers do nothing.
    if (LoginTester::DrawButton("Request Read_Phone_State : " + Flag(pt.IsPermission(READ_PHONE_STATE)))) {
        pt.RequestCallPermission({READ_PHONE_STATE},
                                 std::make_shared<AndroidPermissionCallback>(
                                     [](const std::string&) {}, [](const std::string&) {}, [](const std::string&) {}));
    }
    if (LoginTester::DrawButton("Phone Number")) PhoneNumber();
    if (LoginTester::DrawButton("Open  Setting")) OpenApplicationSettings();
}

void logintest::ShowHashKey() {
    // There is no native side here: the handles are only remembered as made, once.
    Activity = true;
    nativeTest = true;
}

NEROVA_DESCRIBE(mediationTester, FIELDS(target));
NEROVA_COMPONENT(mediationTester);

void mediationTester::OnGUI() {
    const float height = static_cast<float>(Screen::Height()) * 0.1f;
    Gui::Space(100);
    // The flag is inverted: True means that the target is still missing and a search is needed.
    if (Gui::Button("Search Target : " + Flag(!target), 0, height)) target = Framework::GetSystem<MediationSystem>();
    // Before the target is found the buttons do nothing, where a press would follow an empty handle.
    if (Gui::Button("Load", 0, height) && target) target->LoadRewardVideo();
    if (Gui::Button("Request", 0, height) && target) target->RequestRewardVideo();
    if (Gui::Button("Show Video", 0, height) && target) target->ShowVideo({kUnowned, [] {}});
}

}  // namespace Game
