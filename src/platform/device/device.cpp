#include "platform/device/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"
#include "platform/device/credential_store.h"

namespace Platform::Device {
namespace {

constexpr const char* kUniqueIdKey = "DeviceUniqueId";

PerRun<std::string> g_Clipboard;

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

void Launch(std::string address) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0) {
        return Log::Warning("An address cannot be opened without xdg-open");
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

std::string UniqueId() {
    std::string id = CredentialStore::Get(kUniqueIdKey);
    if (id.empty()) {
        // Not from Random, whose seed can be chosen: two devices must never share an id.
        std::random_device entropy;
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        CredentialStore::Set(kUniqueIdKey, id);
    }
    return id;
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
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale.find('_') == locale.npos ? "en_US" : locale;
    }
    return "en_US";
}

int64_t FreeMegabytes() {
    return static_cast<int64_t>(std::filesystem::space(Paths::PersistentData()).available >> 20);
}

void CopyToClipboard(const std::string& text) {
    *g_Clipboard = text;
    if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard() {
    if (!HasWindow()) return *g_Clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

bool OpenAddress(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://") && !address.starts_with("mailto:")) {
        Log::Warning("Only web and mail addresses are opened");
        return false;
    }
    if (HasWindow()) Launch(address);
    OnAddressOpened()(address);
    return true;
}

Handlers<std::string>& OnAddressOpened() {
    static PerRun<Handlers<std::string>> handlers;
    return *handlers;
}

}  // namespace Platform::Device
