/*
 * Answers questions about the machine from system calls, the environment, SDL and a little state
 * kept for the run. Identities are made on first use and afterwards read back from the credential
 * store. Opening an address starts another program, and a detached thread waits for its end. That
 * thread only puts a failure into a locked list; a hook in the input phase of a frame turns it
 * into a notice.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/device/credential_store.h"
#include "platform/device/device_notice.h"
#include "platform/device/service_support.h"
#include "platform/scene/engine.h"

namespace Platform::Device {
namespace {

constexpr const char* kUniqueIdKey = "DeviceUniqueId";

PerRun<std::string> g_Clipboard;
PerRun<bool> g_IsOffline;
PerRun<int> g_Vibrations;

// In the system's order. The loopback is left out: it leads to no other machine, and its address names no device.
template <class Address>
std::vector<Address> AddressesOf(int family) {
    std::vector<Address> addresses;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return addresses;
    // The system allocates the list; this owner frees it on every way out, also when push_back
    // throws.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface can have no address at all, so the null check must come before the family
        // is read. The family tells which structure the entry really is, so Address has to match
        // it: sockaddr_in for AF_INET, sockaddr_ll for AF_PACKET.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != family || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        addresses.push_back(*reinterpret_cast<const Address*>(entry->ifa_addr));
    }
    return addresses;
}

bool HasWindow() {
    // The driver's name is null until video has started, so SDL_WasInit must be asked first. The
    // offscreen driver shows nothing and counts as no window.
    return SDL_WasInit(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

// Empty for xdg-open, which only a window starts.
PerRun<std::string> g_Opener;

// The addresses whose opener failed, from the threads that wait for it, for the next frame to tell.
std::mutex g_FailedLock;
std::vector<std::string> g_Failed;

// The notice names the address without its query, which for a mail holds the whole letter.
void TellNotOpened(const std::string& address) {
    Log::Warning("Nothing could open an address");
    // "mailto:help?body=Hi" is shown as "mailto:help". Without a question mark, find gives npos
    // and substr keeps the whole address.
    DeviceNotice::Show("DeviceAddressNotOpened", address.substr(0, address.find('?')));
}

void TellFailedOpeners() {
    std::vector<std::string> failed;
    {
        const std::lock_guard lock(g_FailedLock);
        // Swapping keeps the lock short: the notices are built after it is released, so no waiting
        // thread is held up by them.
        failed.swap(g_Failed);
    }
    for (const std::string& address : failed) TellNotOpened(address);
}

const Engine::Hook kTellFailedOpeners(Engine::Phase::Input, TellFailedOpeners);

// False when the opener cannot be started. One that starts and then gives up, as xdg-open does where no browser is
// installed, is told of in a later frame.
bool Launch(std::string address) {
    std::string opener = g_Opener->empty() ? "xdg-open" : *g_Opener;
    // The address is passed as one argument without a shell, so spaces and "&" in it have no
    // special meaning. The call wants writable text, hence the local copies.
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0) return false;
    // The address is copied because Launch returns before the program ends. Waiting also reaps the
    // child, which would otherwise remain as a zombie process.
    std::thread([child, address] {
        int status = 0;
        // Only a normal exit with code 0 is a success; another code or death by a signal puts the
        // address on the list.
        if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        const std::lock_guard lock(g_FailedLock);
        g_Failed.push_back(address);
    }).detach();
    return true;
}

}  // namespace

std::string UniqueId() {
    return LocalIdentity(kUniqueIdKey);
}

std::string LocalIdentity(const std::string& name) {
    std::string id = CredentialStore::Get(name);
    if (id.empty()) {
        // Two devices must never share an id.
        id = Random::UniqueKey();
        // Stored before it is returned, so that the next call, in this run or a later one, finds
        // the same id.
        CredentialStore::Set(name, id);
    }
    return id;
}

std::string LocalSecret(const std::string& name) {
    // The suffix gives the secret an entry of its own, "DeviceUniqueId" leading to
    // "DeviceUniqueIdSecret", and still keeps to letters and digits.
    return LocalIdentity(name + "Secret");
}

std::string UniqueIdSecret() {
    return LocalSecret(kUniqueIdKey);
}

void RequestAdvertisingId(Action<std::string> done) {
    ServiceSupport::AnswerLater({kUnowned, [done] { done("00000000-0000-0000-0000-000000000000"); }});
}

std::string Model() {
    utsname system{};
    uname(&system);
    return fmt::format("Desktop {}", system.machine);
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string Locale() {
    // LC_ALL overrides the others, and LANG is the last resort. A variable that is set but empty
    // counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // Cuts off the encoding and the modifier: "de_DE.UTF-8" and "de_DE@euro" both become
        // "de_DE". "C.UTF-8" becomes "C", which has no region and so gives "en_US".
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale.find('_') == locale.npos ? "en_US" : locale;
    }
    return "en_US";
}

int64_t FreeMegabytes() {
    // The shift divides by 1,048,576, so 5,368,709,120 free bytes give 5120. This form of space
    // throws when the folder cannot be queried.
    return static_cast<int64_t>(std::filesystem::space(Paths::PersistentData()).available >> 20);
}

std::string Ipv4Address() {
    const auto addresses = AddressesOf<sockaddr_in>(AF_INET);
    char text[INET_ADDRSTRLEN];
    return addresses.empty() ? "" : inet_ntop(AF_INET, &addresses.front().sin_addr, text, sizeof text);
}

std::vector<std::vector<uint8_t>> HardwareAddresses() {
    std::vector<std::vector<uint8_t>> addresses;
    for (const sockaddr_ll& link : AddressesOf<sockaddr_ll>(AF_PACKET)) {
        // The length field can say up to 255, but the array holds 8 bytes; the limit keeps the
        // copy inside it.
        const size_t length = std::min<size_t>(link.sll_halen, sizeof link.sll_addr);
        addresses.emplace_back(link.sll_addr, link.sll_addr + length);
    }
    return addresses;
}

bool IsNetworkReachable() {
    return !*g_IsOffline;
}

void SetNetworkReachable(bool isReachable) {
    *g_IsOffline = !isReachable;
}

void CopyToClipboard(const std::string& text) {
    *g_Clipboard = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard() {
    // With a window the system's clipboard is asked, so text copied in other programs is found
    // too.
    if (!HasWindow()) return *g_Clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

bool OpenAddress(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://") && !address.starts_with("mailto:")) {
        Log::Warning("Only web and mail addresses are opened");
        return false;
    }
    // Handlers are told before anything is launched, so they also hear of addresses in a run
    // without a window.
    OnAddressOpened()(address);
    if (!HasWindow() && g_Opener->empty()) return true;
    if (Launch(address)) return true;
    // Reached only when the program could not be started; a later failure is told through g_Failed
    // instead.
    TellNotOpened(address);
    return false;
}

void UseOpener(const std::string& program) {
    *g_Opener = program;
}

void Vibrate() {
    ++*g_Vibrations;
}

int VibrationCount() {
    return *g_Vibrations;
}

Handlers<std::string>& OnAddressOpened() {
    static PerRun<Handlers<std::string>> handlers;
    return *handlers;
}

}  // namespace Platform::Device
