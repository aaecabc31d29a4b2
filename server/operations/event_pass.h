// The part of the event pass that the shop needs.
#pragma once

namespace Server {

class User;

// Opens the premium track when the package is the running pass's.
void OnPackageBought(User& user, int package);

}  // namespace Server
