// Somebody who starts the program and uses it through the screen alone, without a display and on the virtual clock.
// Any fault that the run logs, such as a caught exception or a failed assertion, fails the test.
//
//     Player player(Account().Level(5).TutorialsDone());   // signed in; the field is built under the title
//     player.LeaveTheTitle();                               // touches to start, or skips the new player's video
//     player.Restart();                                     // the program again, on the same device and server
//
// A player of the game ends by comparing the client's copy of the player's state with the server's, field by field.
// NEROVA_SCREEN=2340x1080 in the environment plays on a screen of that size.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "protocol/protocol_type.h"
#include "server/account.h"
#include "tests/support/screen_driver.h"

namespace Server {
class LocalServer;
class Save;
}  // namespace Server

namespace Testing {

using Server::Account;

class Player : public ScreenDriver {
public:
    // The first start on a device that has never played.
    struct FreshDevice {};

    // Shows that scene, without the game around it.
    explicit Player(const std::string& scene);
    // The account belongs to this device's guest and has been through the tutorial, unless it says otherwise with
    // Tutorial(). The player signs in, and waits until the field has been built in "Main_Scene", with the title still
    // over it.
    explicit Player(const Account& account);
    // Starts the game, and stops before the title asks anything.
    explicit Player(FreshDevice);
    ~Player();

    // Quits and starts the program again, with the same saved data and server, and waits in the title as far as it
    // goes by itself.
    void Restart();
    // The same, as after a kill: the program stops where it is, and what it would still have written as it shut down
    // is lost. The server and its saved accounts are untouched.
    void Kill();
    // Quits and starts the program on the device whose saved data lies in the folder, with the same server.
    void StartOnAnotherDevice(const std::filesystem::path& data);
    // Answers what the title asks, as a new or returning guest does, until the field is built and the title has gone.
    void EnterTheGame();
    // The same, but stops with the title still over the built field.
    void EnterTheGameAsFarAsTheField();
    // The same, but stops as soon as "Main_Scene" has loaded.
    void AnswerTheTitle();
    // Touches to start, or skips the new player's video.
    void LeaveTheTitle();
    // Touches the returning player's start and waits until the main screen's buttons can be used.
    void EnterTheField();
    bool IsInMainScene() const;

    Server::LocalServer& server() { return *m_Server; }
    // The account that the client signed in to, or else that of this device's guest; 0 until there is one.
    uint32_t uid();
    // Whether the client's state is the server's, field by field (state_comparison.h), which the destructor checks
    // too. It waits until no request is on its way and no reply is held back.
    void ExpectInStep();
    // No request is on its way and no window holds back a reply's totals.
    bool IsSettled();

    // The server leaves the operation's requests unanswered, and the frames go on meanwhile, as they do for somebody
    // whose connection is slow. Nothing else can reach the server before the stalled request, so runs still repeat.
    void KeepTheServerSilent(CommonLib::Protocol::ProtocolType operation);
    // Lets the stalled requests through, and again holds the clock while an exchange is in flight.
    void LetTheServerAnswer();

private:
    void StartServer();
    void Launch();
    void StopTheProgram();
    void StartAgain(const std::filesystem::path& data, int64_t now);
    void Frame();

    std::unique_ptr<Server::LocalServer> m_Server;
    std::optional<Platform::Engine> m_Engine;
    bool m_IsGame = false;
    bool m_HoldsTheClock = true;
    std::pair<int, int> m_ScreenSize{0, 0};
};

}  // namespace Testing
