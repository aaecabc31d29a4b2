// The client's copy of the player's state against the server's, field by field.
//
// The server's side is what it would answer now to the requests that fill the client (the login's and those of the
// field's start), asked without keeping anything that asking changes. The client's side is the same replies made
// back from its user database and models, so that both are the same messages and every field of them is compared:
// a field that a reply handler forgets or sets wrong shows as the message's field, with both values.
//
//     for (const Divergence& divergence : CompareWithServer(server, uid)) ADD_FAILURE() << divergence.Text();
//
// A field may differ only for a reason that kMayDiffer gives, such as a value that the client keeps for itself or
// one that the server renews only when it is next asked.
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

// The fields that may differ, by the start of their path with the keys left out ("Fish_List/Fishes/GrowthLevel"),
// and why.
struct Allowance {
    std::string_view path;
    std::string_view reason;
};
const std::vector<Allowance>& MayDiffer();
// Those that the server renews when it is next asked after their time, which may differ only once the time that the
// client holds for them has passed.
const std::vector<Allowance>& MayDifferOnceDue();
// Those that the client asks for only as the field's start goes on, which may differ until they have been asked for.
const std::vector<Allowance>& MayDifferUntilAsked();

// Needs the field and its user database. Empty when both sides agree.
std::vector<Divergence> CompareWithServer(Server::LocalServer& server, uint32_t uid);

// Whether a reply is still to be paid out: a window holds its totals until its animation ends.
bool IsAnythingHeldBack();

}  // namespace Testing
