// What the game asks of the machine that it runs on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/action.h"

namespace Platform::Device {

// Random, made on first use and kept with the saved data. A guest's account is found by it.
std::string UniqueId();
// Another such id, kept under a name of letters and digits.
std::string LocalIdentity(const std::string& name);
// The secret that proves the identity of that name to the server, which its id cannot: the id travels and is kept in
// the clear. Random, made on first use, and kept beside the id in the owner-only credential store.
std::string LocalSecret(const std::string& name);
// That of UniqueId.
std::string UniqueIdSecret();
// All zeros, which is what a phone answers when it may not be tracked.
void RequestAdvertisingId(Action<std::string> done);
std::string Model();
std::string OperatingSystem();
// A desktop has none.
inline std::string PhoneNumber() {
    return {};
}
// Language and region, such as "en_US".
std::string Locale();
// In the folder of the saved data.
int64_t FreeMegabytes();

// Of the first network interface beside the loopback; empty when there is none.
std::string Ipv4Address();
// The physical address of each network interface beside the loopback, in the system's order: empty for one that has
// none, and otherwise as long as its kind makes it (6 bytes for a network card, 4 for an IPv4 tunnel).
std::vector<std::vector<uint8_t>> HardwareAddresses();
// The server may be on this very machine, so the network counts as reachable unless a test says otherwise.
bool IsNetworkReachable();
void SetNetworkReachable(bool isReachable);

void CopyToClipboard(const std::string& text);
std::string Clipboard();

// Opens an http, https or mailto address in the user's own program, and refuses anything else. Where no program
// could open it, the device says so with the address, and this is false when that was known at once.
bool OpenAddress(const std::string& address);
// The program that opens addresses: xdg-open, or one that a test names, which runs without a window too.
void UseOpener(const std::string& program);
// A short buzz. A desktop has no motor, so it only counts them.
void Vibrate();
int VibrationCount();
// Raised for every accepted address. Nothing is launched unless the game has a window.
Handlers<std::string>& OnAddressOpened();

}  // namespace Platform::Device
