/*
 * Keeps each secret in a file of its own, named by its key. Every operation goes through FileOf,
 * which checks the key and prepares the folder first.
 */
#include "platform/device/credential_store.h"

#include <fstream>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace Platform::CredentialStore {
namespace {

namespace fs = std::filesystem;

fs::path FileOf(const std::string& key) {
    // The key becomes a file name, so one like "../x" throws here instead of leading out of the
    // folder.
    const bool isPlain = !key.empty() && std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c); });
    if (!isPlain) throw Error("not a credential's key: " + key);
    const fs::path folder = Paths::PersistentData() / "Credentials";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder / key;
}

}  // namespace

std::string Get(const std::string& key) {
    std::ifstream file(FileOf(key), std::ios::binary);
    // A missing file yields no characters, hence the empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

void Set(const std::string& key, const std::string& secret) {
    const fs::path file = FileOf(key);
    // The draft gets its permissions before the rename, and a failed write leaves the earlier
    // secret in place.
    const fs::path draft = file.string() + ".new";
    const bool isWritten = bool(std::ofstream(draft, std::ios::binary) << secret << std::flush);
    std::error_code error;
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
    if (isWritten && !error) fs::rename(draft, file, error);
    if (!isWritten || error) Log::Error("A credential could not be written to " + file.string());
}

void Delete(const std::string& key) {
    fs::remove(FileOf(key));
}

}  // namespace Platform::CredentialStore
