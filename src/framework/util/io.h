// Folders, zip archives, the file cipher and the character filters of text inputs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NN::IO {

// Whole files. Both throw when the file cannot be read or written.
std::string ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, std::string_view bytes);

// Folder operations let file-system errors reach the caller.
bool ClearFolder(const std::string& path);
bool ClearFolderForce(const std::string& path);
bool IsExistFolder(const std::string& path);
// Gives nothing when the folder was there already.
std::optional<std::filesystem::path> CreateFolder(const std::string& path);
void DirectoryCopy(const std::string& source, const std::string& destination, bool copySubFolders);
// A folder's files come before those of its subfolders; an empty folder is listed as its path and a slash.
std::vector<std::string> GenerateFileList(const std::string& path);
std::string ConvertPlatformPath(const std::string& path);

// An archive comes from outside, so what it unpacks to is capped: the game's data and texts are a small part of this.
inline constexpr uint64_t kMostUnpackedBytes = uint64_t{256} << 20;

// Entry names are appended to the target as it stands, so it should end in a slash. Without makeTargetFolder every
// file lands directly in it. An entry that would leave it, or files larger than mostBytes together, fail the unpacking.
bool UnZipFiles(const std::string& zipPath, const std::string& targetFolder, const std::string& password,
                bool deleteZipFile, bool makeTargetFolder, uint64_t mostBytes = kMostUnpackedBytes);
bool UnZipFiles(std::istream* stream, const std::string& targetFolder, const std::string& password,
                bool makeTargetFolder, uint64_t mostBytes = kMostUnpackedBytes);
bool ZipFile(const std::string& filePath, const std::string& zipPath, const std::string& password, bool deleteFolder);
bool ZipFiles(const std::string& folder, const std::string& zipPath, const std::string& password, bool deleteFolder);

// Despite its name, true for a unit that an input accepts: one that is no emoji by itself.
bool IsInvalidChar(char16_t unit);
// True when the text held an emoji.
bool GetEmojiRemovedString(const std::string& text, std::string& withoutEmoji);
bool HasSpecialString(const std::string& text);

template <class InputFieldHandle>
void RemoveEmojiString(const std::string& text, const InputFieldHandle& inputField) {
    std::string withoutEmoji;
    GetEmojiRemovedString(text, withoutEmoji);
    inputField->SetText(withoutEmoji);
}

// The key is a text of eight characters. There is none until it is set.
void SetFileCipherKey(const std::string& key);
// Encrypting reports a failure only by its result; decrypting throws.
bool EncryptFile(const std::string& inputPath, const std::string& outputPath);
void DecryptFile(const std::string& inputPath, const std::string& outputPath);

}  // namespace NN::IO
