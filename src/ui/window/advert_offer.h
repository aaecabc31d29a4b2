// What the message windows say about the player's adverts.
#pragma once

#include <string>

namespace Game::AdvertOffer {

// The text of the key, filled with the adverts that are left and their maximum.
std::string CountText(const std::string& key);
bool HasSkipTicket();

}  // namespace Game::AdvertOffer
