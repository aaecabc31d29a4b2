/*
 * Moves folder trees between disk and memory, and turns them into zip archives and short hashes.
 * WriteFolder loads the target with ReadFolder, compares it with the wanted files, replaces those
 * that differ and removes the extra ones. A file that cannot be read or written, or an archive
 * step that fails, throws and ends the run.
 */
#include "tools/packer/files.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace Packer {
namespace {

namespace fs = std::filesystem;

// A DOS date holds the years since 1980, the month and the day in 7, 4 and 5 bits, so 0x21 is year
// 0, month 1, day 1.
constexpr zip_uint16_t kFirstDosDate = 0x21;  // 1 January 1980
constexpr size_t kHashBytes = 16;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    // An empty file sets the fail bit of the string stream here, and str() still returns an empty
    // string.
    bytes << file.rdbuf();
    return bytes.str();
}

// A running game never sees half a file.
void ReplaceFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so a full disk shows up in the test below, before
    // the draft takes the place of the old file.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(draft, path);
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot build an archive");
}

}  // namespace

Files ReadFolder(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Only the file's own name is tested, so files in a folder whose name starts with a dot
        // are read. WriteFolder sees its target through this too, and so leaves dot files there.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        files[entry.path().lexically_relative(folder).generic_string()] = ReadFile(entry.path());
    }
    return files;
}

void WriteFolder(const fs::path& folder, const Files& files) {
    fs::create_directories(folder);
    const Files present = ReadFolder(folder);
    for (const auto& [path, bytes] : files) {
        const auto found = present.find(path);
        if (found == present.end() || found->second != bytes) ReplaceFile(folder / path, bytes);
    }
    for (const auto& [path, bytes] : present) {
        if (!files.contains(path)) fs::remove(folder / path);
    }
}

std::string Zip(const Files& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    Check(archive);
    zip_source_keep(buffer.get());  // Closing the archive releases the buffer once.
    for (const auto& [path, bytes] : files) {
        // The source refers to the bytes without copying them, and they are read when the archive
        // closes. The files must stay as they are until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
        // A fixed date replaces the time of the run, which would otherwise change the bytes of the
        // archive.
        Check(index >= 0 && zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0);
    }
    Check(zip_close(archive) == 0);

    zip_stat_t status;
    Check(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(status.size, '\0');
    Check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    zip_source_close(buffer.get());
    return bytes;
}

std::string Hash(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_sha256(), nullptr);
    // Keeps the first 16 of the 32 bytes of a SHA-256 digest, at two digits a byte.
    return fmt::format("{:02x}", fmt::join(digest, digest + kHashBytes, ""));
}

}  // namespace Packer
