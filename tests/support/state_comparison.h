// The client's copy of the player's state against the server's, field by field.
//
// The server's side is what it would answer now to the requests that fill the client (the login's and those of the
// field's start), asked without keeping anything that asking changes. The client's side is the same replies made
// back from its user database and models, so that both are the same messages and every field of them is compared:
// a field that a reply handler forgets or sets wrong shows as the message's field, with both values.
//
//     for (const Divergence& divergence : CompareWithServer(server, uid)) ADD_FAILURE() << divergence.Text();
//
// A field may differ only as MayDiffer() lists it, such as a value that the client keeps for itself or one that the
// server renews only when it is next asked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Server {
class LocalServer;
}

namespace Testing {

struct Divergence {
    std::string Text() const { return path + ": the client has " + client + ", the server " + server; }

    std::string path;  // such as "Fish_List/Fishes[FishUID=12]/GrowthLevel"
    std::string client;
    std::string server;
};

// When a field may differ from the server's. The first few are read from the values themselves, the four that follow
// are made good where the client's side is made, and the rest follow from what goes on in the game as the two sides
// are compared.
enum class When {
    Always,                 // it is not the player's state, or it is compared elsewhere
    ClientHoldsZero,        // the client holds 0 in it
    BothPassed,             // both sides hold a time that has passed
    PastItsTime,            // in a record whose time, the path's last field, has passed: the record is left out
    AdvertCountsAgree,      // both advert counts agree and their times lie less than the recharge's interval apart
    CleanHelpCountsAgree,   // both clean help counts agree and their times lie less than the interval apart
    LandmarkJustOpened,     // a landmark's record holds skin 1 on the client
    Harvested,              // a crop field's record holds no crop on the client
    OwnSkin,                // the client's owned skins name skin 0
    EditHoldsObject,        // the edit in progress has taken an object out of storage
    LessonPlays,            // a lesson is shown
    LessonMarksItsTrigger,  // a lesson is shown, and the client alone has the first voyage's or the free box's bit
    FishWindowOpen,         // the fish window is open
    MailResultOpen,         // the window of what a mail gave is open
    PollutantDisappears,    // a cleaned pollutant is playing its disappearing
    TotalsHeld,             // a window holds a reply's totals until it has played out or been closed
    AdvertRecharged,        // an advert's interval or a game day has passed since the server's last advert
    CleanHelpRecharged,     // a clean help's interval has passed since the server's last help
    RandomShopDue,          // the random shop's next redraw, as the client holds it, has come
    DailyQuestsDue,         // the daily quests' renewal, as the client holds it, has come
    PassDailyDue,           // the pass's next daily draw, as the client holds it, has come
    PassBegan,              // the server runs a pass that the client has not been told of
    AttendanceDayTurned,    // the game day has turned since the calendar was last asked for
    SeasonEnded,            // a ranking season has ended since the client last asked for the results
    FriendsDayTurned,       // the game day has turned since a reply last told the friends added today
    LikesDayTurned,         // the game day has turned since the like list was last asked for
    AttendanceNotAsked,     // the client has not had the calendar yet
    QuestsNotAsked,         // the client has not had the quests yet
    PassNotAsked,           // the client has not had the pass yet
};

// A field that may differ, by its path with the records' keys left out ("Fish_List/Fishes/GrowthLevel"), and
// everything under it.
struct Allowance {
    std::string_view path;
    When when;
    std::string_view reason;
};
// The one list of them.
const std::vector<Allowance>& MayDiffer();

// Needs the field and its user database. Empty when both sides agree.
std::vector<Divergence> CompareWithServer(Server::LocalServer& server, uint32_t uid);

// Whether a reply is still to be paid out: a window holds its totals until its animation ends.
bool IsAnythingHeldBack();

}  // namespace Testing
