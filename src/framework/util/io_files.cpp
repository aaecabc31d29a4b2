#include <algorithm>
#include <fstream>
#include <iterator>

#include "framework/util/aes.h"
#include "framework/util/io.h"
#include "platform/core/per_run.h"
#include "platform/text/strings.h"

namespace NN::IO {
namespace {

namespace fs = std::filesystem;

Platform::PerRun<std::string> g_FileCipherKey;

std::string _CheckPath(std::string path) {
    if (path.ends_with('/')) path.pop_back();
    return path;
}

// In the order of their names, as the file system promises none.
std::vector<fs::directory_entry> EntriesOf(const std::string& folder) {
    std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    std::ranges::sort(entries);
    return entries;
}

Sercurity::AES FileCipher() {
    std::vector<uint8_t> key;
    for (const char16_t unit : Platform::Strings::ToUtf16(*g_FileCipherKey)) {
        key.push_back(static_cast<uint8_t>(unit));
        key.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return Sercurity::AES(key, key);
}

}  // namespace

std::string ReadAllBytes(const std::string& path) {
    // In one read: a kept picture is read in the frame that shows it.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0) throw std::runtime_error("Cannot read " + path);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) throw std::runtime_error("Cannot read " + path);
    return bytes;
}

void WriteAllBytes(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + path);
}

bool ClearFolder(const std::string& path) {
    if (!IsExistFolder(path)) return false;
    fs::remove_all(_CheckPath(path));
    fs::create_directory(_CheckPath(path));
    return true;
}

bool ClearFolderForce(const std::string& path) {
    if (!IsExistFolder(path)) return false;
    for (const auto& entry : fs::recursive_directory_iterator(_CheckPath(path))) {
        if (!entry.is_symlink()) fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add);
    }
    return ClearFolder(path);
}

bool IsExistFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(_CheckPath(path), ignored);
}

std::optional<fs::path> CreateFolder(const std::string& path) {
    if (IsExistFolder(path)) return std::nullopt;
    fs::create_directories(_CheckPath(path));
    return _CheckPath(path);
}

void DirectoryCopy(const std::string& source, const std::string& destination, bool copySubFolders) {
    if (!IsExistFolder(source)) {
        throw std::runtime_error("Source directory does not exist or could not be found: " + _CheckPath(source));
    }
    const auto entries = EntriesOf(_CheckPath(source));
    CreateFolder(destination);
    for (const auto& entry : entries) {
        const fs::path copy = fs::path(destination) / entry.path().filename();
        if (!entry.is_directory()) {
            fs::copy_file(entry, copy, fs::copy_options::overwrite_existing);
        } else if (copySubFolders) {
            DirectoryCopy(entry.path(), copy, true);
        }
    }
}

std::vector<std::string> GenerateFileList(const std::string& path) {
    const auto entries = EntriesOf(_CheckPath(path));
    if (entries.empty()) return {_CheckPath(path) + "/"};
    std::vector<std::string> files;
    for (const auto& entry : entries) {
        if (!entry.is_directory()) files.push_back(entry.path());
    }
    for (const auto& entry : entries) {
        if (entry.is_directory()) std::ranges::move(GenerateFileList(entry.path()), std::back_inserter(files));
    }
    return files;
}

std::string ConvertPlatformPath(const std::string& path) {
    return fs::path(_CheckPath(path)).make_preferred().string();
}

void SetFileCipherKey(const std::string& key) {
    *g_FileCipherKey = key;
}

bool EncryptFile(const std::string& inputPath, const std::string& outputPath) {
    try {
        WriteAllBytes(outputPath, FileCipher().EncryptBytes(ReadAllBytes(inputPath)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DecryptFile(const std::string& inputPath, const std::string& outputPath) {
    WriteAllBytes(outputPath, FileCipher().DecryptBytes(ReadAllBytes(inputPath)));
}

}  // namespace NN::IO
