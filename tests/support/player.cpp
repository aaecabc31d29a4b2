#include "tests/support/player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "bootstrap/account/social_handler.h"
#include "bootstrap/game_framework.h"
#include "bootstrap/title/title_scene.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "net/game_network_system.h"
#include "platform/assets/resources.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/web/web_workers.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/state_comparison.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

constexpr const char* kMainScene = "Main_Scene";
// Long enough for any queue that a journey leaves behind, short enough to fail one that never empties.
constexpr int kFramesToDrainTheQueue = 300;

// NEROVA_SCREEN=2340x1080 plays on a screen of that size, such as a phone's, in place of the default one.
void SizeTheScreen() {
    const char* size = std::getenv("NEROVA_SCREEN");
    int width = 0;
    int height = 0;
    if (size && std::sscanf(size, "%dx%d", &width, &height) == 2) Platform::Screen::SetSize(width, height);
}

}  // namespace

Player::Player(const std::string& scene) : ScreenDriver([this] { Frame(); }) {
    SizeTheScreen();
    m_Engine.emplace();
    Platform::Scenes::Load(scene);
    Step(2);
}

Player::Player(const Account& account) : ScreenDriver([this] { Frame(); }) {
    StartServer();
    // A seeded player has been through the tutorial, unless the account says otherwise, as returning players have.
    Account seeded = Account().TutorialsDone();
    seeded.With([account](Server::User& user) { account.ApplyTo(user); });
    m_Server->Seed(seeded, Platform::Device::UniqueId());
    Launch();
    EnterTheGameAsFarAsTheField();
}

Player::Player(FreshDevice) : ScreenDriver([this] { Frame(); }) {
    StartServer();
    Launch();
}

Player::~Player() {
    try {
        // A test that stopped while the server was silent still sees the two sides agree.
        if (!m_HoldsTheClock) LetTheServerAnswer();
        if (m_IsGame && !testing::Test::HasFatalFailure() && IsInMainScene()) ExpectInStep();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the server has no account to compare with: " << error.what();
    }
    m_Engine.reset();
}

void Player::StartServer() {
    m_Server = std::make_unique<Server::LocalServer>(
        Server::Options{.pack = Platform::Paths::Pack(),
                        .dataFolder = Platform::Paths::PersistentData() / "Server",
                        .clock = Platform::Time::UtcNowTicks,
                        .seed = 1});
}

void Player::Launch() {
    m_IsGame = true;
    SizeTheScreen();
    m_Engine.emplace();
    Game::GameFramework::Launch(m_Server->Url());
    Step(2);
}

void Player::Frame() {
    if (m_HoldsTheClock) Platform::WebWorkers::WaitForAll();
    m_Engine->Step(kFrameSeconds);
}

void Player::KeepTheServerSilent(CommonLib::Protocol::ProtocolType operation) {
    m_Server->Stall(operation);
    m_HoldsTheClock = false;
}

void Player::LetTheServerAnswer() {
    m_Server->Release();
    m_HoldsTheClock = true;
    // What is asked next sees the server's side done.
    Platform::WebWorkers::WaitForAll();
}

void Player::Restart() {
    const auto data = Platform::Paths::PersistentData();
    const int64_t now = Platform::Time::UtcNowTicks();
    StopTheProgram();
    StartAgain(data, now);
}

void Player::Kill() {
    namespace fs = std::filesystem;
    const fs::path data = Platform::Paths::PersistentData();
    const int64_t now = Platform::Time::UtcNowTicks();
    const fs::path server = data / "Server";
    const TempFolder kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        if (entry.path() != server)
            fs::copy(entry.path(), kept.Path() / entry.path().filename(), fs::copy_options::recursive);
    }
    StopTheProgram();
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        if (entry.path() != server) fs::remove_all(entry.path());
    }
    fs::copy(kept.Path(), data, fs::copy_options::recursive);
    StartAgain(data, now);
}

void Player::StartOnAnotherDevice(const std::filesystem::path& data) {
    const int64_t now = Platform::Time::UtcNowTicks();
    StopTheProgram();
    StartAgain(data, now);
}

void Player::StopTheProgram() {
    // The device, and so its screen, stays the same when the program starts again.
    m_ScreenSize = {Platform::Screen::Width(), Platform::Screen::Height()};
    m_Engine.reset();
}

void Player::StartAgain(const std::filesystem::path& data, int64_t now) {
    Platform::PerRunBase::ResetAll();
    Platform::Screen::SetSize(m_ScreenSize.first, m_ScreenSize.second);
    Platform::Paths::SetPersistentData(data);
    Platform::Time::UseVirtualClock(now);
    Platform::Random::Seed(1);
    Launch();
}

bool Player::IsInMainScene() const {
    const auto scene = Platform::Scenes::Find(kMainScene);
    return scene && scene->IsLoaded() && Game::UserDB();
}

void Player::EnterTheGame() {
    EnterTheGameAsFarAsTheField();
    LeaveTheTitle();
}

void Player::EnterTheGameAsFarAsTheField() {
    AnswerTheTitle();
    WaitUntil("the field's build", [] { return Game::GameFramework::Get()->m_FinishLoading; }, 60s);
}

void Player::AnswerTheTitle() {
    WaitUntil(
        "the main scene",
        [this] {
            // The download's consent, the guest's sign-in, the account question and the terms.
            for (const char* answer : {"UITitlePopupWindow/Right", "UITitleLoginPopupWindow/Guest",
                                       "UITitlePopupWindow/Left", "UITitleClauseWindow/AllAgree"}) {
                const bool isQuestion = std::string(answer).ends_with("Left");
                if (isQuestion && !Sees("Play as a guest")) continue;
                if (!isQuestion && std::string(answer) == "UITitlePopupWindow/Right" && !Sees("Download it now?")) {
                    continue;
                }
                if (CanTap(answer)) Tap(answer);
            }
            return IsInMainScene();
        },
        120s);
}

void Player::LeaveTheTitle() {
    const auto isTitleLoaded = [] {
        const auto title = Platform::Scenes::Find("Title_Scene");
        return title && title->IsLoaded();
    };
    WaitUntil(
        "the title's end",
        [&] {
            if (CanTap("UITitleTouchStartWindow/Touch")) Tap("UITitleTouchStartWindow/Touch");
            if (CanTap("VideoScreen/Video/Card/Skip")) Tap("VideoScreen/Video/Card/Skip");
            return !isTitleLoaded();
        },
        60s);
}

void Player::EnterTheField() {
    WaitFor("UITitleTouchStartWindow/Touch", 60s);
    Tap("UITitleTouchStartWindow/Touch");
    WaitUntil("the main buttons", [this] { return CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
}

uint32_t Player::uid() {
    if (const uint64_t signedIn = Game::SocialHandler::CurrentGameUID()) return static_cast<uint32_t>(signedIn);
    return m_Server->UidOfDevice(Platform::Device::UniqueId());
}

void Player::ExpectInStep() {
    // A request sent in the last frame may have reached the server before its reply reaches the game, so both sides
    // are read only once the queue has run dry, and once what a window holds back has been paid.
    Step(1);
    for (int frame = 0; frame < kFramesToDrainTheQueue && !IsSettled(); ++frame) Step(1);
    for (const Divergence& divergence : CompareWithServer(*m_Server, uid())) ADD_FAILURE() << divergence.Text();
}

bool Player::IsSettled() {
    const auto network = Game::GameNetworkSystem::Get();
    return !(network && network->GetCurrentSendPacket()) && !IsAnythingHeldBack();
}

}  // namespace Testing
