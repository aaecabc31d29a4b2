#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>

#include "framework/util/io.h"
#include "platform/text/strings.h"

namespace NN::IO {
namespace {

namespace fs = std::filesystem;

constexpr size_t kBlockSize = 2048;
constexpr int kCompressionLevel = 9;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

bool LeavesFolder(const std::string& name) {
    const auto steps = Platform::Strings::Split(name, '/');
    return name.starts_with('/') || std::ranges::find(steps, "..") != steps.end();
}

// Writes one entry, taking what it writes from `budget`. An entry that would overrun it is cut off and removed.
bool CopyEntry(zip_t* archive, zip_uint64_t index, const std::string& outputPath, uint64_t& budget) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size > budget) {
        return false;
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) return false;
    std::ofstream output(outputPath, std::ios::binary);
    std::array<char, kBlockSize> block;
    zip_int64_t length = 0;
    // The stated size may lie, so what is read counts.
    while ((length = zip_fread(entry.get(), block.data(), block.size())) > 0) {
        if (static_cast<uint64_t>(length) > budget) {
            output.close();
            std::error_code ignored;
            fs::remove(outputPath, ignored);
            return false;
        }
        budget -= static_cast<uint64_t>(length);
        output.write(block.data(), length);
    }
    output.close();
    return length == 0 && output.good();
}

bool UnpackEntry(zip_t* archive, zip_uint64_t index, const std::string& targetFolder, bool makeTargetFolder,
                 uint64_t& budget) {
    const char* storedName = zip_get_name(archive, index, 0);
    if (!storedName) return false;
    const std::string name = Platform::Strings::Replace(storedName, "\\", "/");
    if (LeavesFolder(name)) return false;

    const std::string filePart = fs::path(name).filename();
    const std::string folderPart = makeTargetFolder ? fs::path(name).parent_path().string() : "";
    std::error_code error;
    fs::create_directories(targetFolder + folderPart, error);
    if (error) return false;
    return filePart.empty() || CopyEntry(archive, index, targetFolder + (makeTargetFolder ? name : filePart), budget);
}

bool Unpack(Archive archive, const std::string& targetFolder, const std::string& password, bool makeTargetFolder,
            uint64_t mostBytes) {
    if (!archive) return false;
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    uint64_t budget = mostBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        if (!UnpackEntry(archive.get(), index, targetFolder, makeTargetFolder, budget)) return false;
    }
    return true;
}

bool AddEntry(zip_t* archive, const std::string& path, const std::string& name, const std::string& password) {
    if (name.ends_with('/')) return zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
    zip_source_t* source = zip_source_file(archive, path.c_str(), 0, 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel) != 0) return false;
    return password.empty() || zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str()) == 0;
}

// Entries are named by what follows `base` in their paths.
bool WriteArchive(const std::vector<std::string>& paths, const fs::path& base, const std::string& zipPath,
                  const std::string& password) {
    Archive archive(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) return false;
    for (const std::string& path : paths) {
        if (!AddEntry(archive.get(), path, fs::path(path).lexically_relative(base), password)) return false;
    }
    if (zip_close(archive.get()) != 0) return false;
    // Closing has freed it.
    std::ignore = archive.release();
    return true;
}

bool Pack(const std::string& source, const std::string& zipPath, const std::string& password) {
    try {
        fs::path root = fs::absolute(source).lexically_normal();
        if (!root.has_filename()) root = root.parent_path();
        const auto paths = fs::is_directory(root) ? GenerateFileList(root) : std::vector{root.string()};
        if (WriteArchive(paths, root.parent_path(), zipPath, password)) return true;
    } catch (const fs::filesystem_error&) {
        // A folder that cannot be listed fails the packing like any other error.
    }
    std::error_code ignored;
    if (fs::is_regular_file(zipPath, ignored)) fs::remove(zipPath, ignored);
    return false;
}

}  // namespace

bool UnZipFiles(const std::string& zipPath, const std::string& targetFolder, const std::string& password,
                bool deleteZipFile, bool makeTargetFolder, uint64_t mostBytes) {
    std::error_code ignored;
    if (!fs::is_regular_file(zipPath, ignored)) return false;
    Archive archive(zip_open(zipPath.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    const bool unpacked = Unpack(std::move(archive), targetFolder, password, makeTargetFolder, mostBytes);
    if (deleteZipFile) fs::remove(zipPath, ignored);
    return unpacked;
}

bool UnZipFiles(std::istream* stream, const std::string& targetFolder, const std::string& password,
                bool makeTargetFolder, uint64_t mostBytes) {
    if (!stream || !*stream) return false;
    const std::string bytes{std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>()};
    if (bytes.empty()) return false;
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (!source) return false;
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) zip_source_free(source);
    return Unpack(std::move(archive), targetFolder, password, makeTargetFolder, mostBytes);
}

bool ZipFile(const std::string& filePath, const std::string& zipPath, const std::string& password, bool deleteFolder) {
    std::error_code ignored;
    return fs::is_regular_file(filePath, ignored) && Pack(filePath, zipPath, password);
}

bool ZipFiles(const std::string& folder, const std::string& zipPath, const std::string& password, bool deleteFolder) {
    // The folder is deleted only once its archive is written; deleting it after a failed packing would lose its files.
    if (!IsExistFolder(folder) || !Pack(folder, zipPath, password)) return false;
    std::error_code ignored;
    if (deleteFolder) fs::remove_all(folder, ignored);
    return true;
}

}  // namespace NN::IO
