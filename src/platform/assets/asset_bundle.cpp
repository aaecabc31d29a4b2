#include "platform/assets/asset_bundle.h"

#include <zip.h>

#include <fstream>
#include <sstream>

#include "platform/assets/markup.h"
#include "platform/assets/resource_store.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// The file's name without its folders and its last extension, as `std::filesystem::path::stem` gives it.
std::string_view StemOf(std::string_view file) {
    const std::string_view name = file.substr(file.rfind('/') + 1);
    if (name == "." || name == "..") return name;
    const size_t dot = name.rfind('.');
    return dot == 0 || dot == name.npos ? name : name.substr(0, dot);
}

// An archive says itself how large it unpacks, and comes from the network.
constexpr uint64_t kLargestBundle = 256 << 20;

std::optional<std::map<std::string, std::string>> Unpack(const std::string& bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) zip_source_free(source);
    if (!archive || bytes.empty()) return std::nullopt;

    std::map<std::string, std::string> files;
    uint64_t room = kLargestBundle;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
        room -= entry.size;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                      zip_fclose);
        // Asking for a byte too many reaches the end of the entry, where its checksum is tested.
        std::string contents(entry.size + 1, '\0');
        if (!file || zip_fread(file.get(), contents.data(), contents.size()) != static_cast<zip_int64_t>(entry.size)) {
            return std::nullopt;
        }
        contents.pop_back();
        if (!std::string_view(entry.name).ends_with('/')) files[entry.name] = std::move(contents);
    }
    return files;
}

// "templates/Entity/Fish.xml" gives "Entity/Fish".
std::string TemplatePath(const std::string& file) {
    return fs::path(file).lexically_relative("templates").replace_extension();
}

// Names and hashes come from the network, so they may not shape the path.
std::string AsFileName(std::string text) {
    std::ranges::replace_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    return "_" + text;
}

fs::path CacheFile(const std::string& name, const std::string& hash) {
    return Paths::PersistentData() / "BundleCache" / AsFileName(name) / AsFileName(hash);
}

}  // namespace

Ref<AssetBundle> AssetBundle::LoadFromMemory(const std::string& archive) {
    auto files = Unpack(archive);
    if (!files) {
        Log::Error("an asset bundle is damaged");
        return nullptr;
    }
    const auto bundle = MakeRef<AssetBundle>();
    bundle->m_Files = *std::move(files);
    ResourceStore::Get().bundles.push_back(bundle);
    for (const auto& [file, contents] : bundle->m_Files) ResourceStore::Get().Invalidate(file);
    return bundle;
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return LoadFromMemory(bytes.str());
}

std::optional<std::string> AssetBundle::FileOf(const std::string& folder, const std::string& name) const {
    // Every model asks for its template here as it is made, so the folder's files are found by their sorted names.
    const std::string prefix = folder + "/";
    for (auto at = m_Files.lower_bound(prefix); at != m_Files.end() && at->first.starts_with(prefix); ++at) {
        if (StemOf(at->first) == name) return at->first;
    }
    return std::nullopt;
}

Handle<Node> AssetBundle::LoadTemplate(const std::string& name) const {
    const auto file = FileOf("templates", name);
    return file ? Resources::LoadTemplate(TemplatePath(*file)) : nullptr;
}

std::vector<Handle<Node>> AssetBundle::LoadAllTemplates() const {
    std::vector<Handle<Node>> templates;
    for (const auto& [file, contents] : m_Files) {
        if (!file.starts_with("templates/") || !file.ends_with(".xml") || Markup::IsFragment(file)) continue;
        templates.push_back(Resources::LoadTemplate(TemplatePath(file)));
    }
    return templates;
}

std::optional<std::string> AssetBundle::LoadText(const std::string& name) const {
    const auto file = FileOf("text", name);
    return file ? std::optional(m_Files.at(*file)) : std::nullopt;
}

void AssetBundle::Unload(bool destroyTemplates) {
    // Templates read their models and icons when they are first drawn, so keeping them means keeping the files.
    if (!destroyTemplates) return;
    ResourceStore& store = ResourceStore::Get();
    for (const auto& [file, contents] : std::exchange(m_Files, {})) {
        if (const Handle<Node> loaded = store.Invalidate(file)) loaded->DestroyImmediate();
    }
    std::erase(store.bundles, this);
}

bool BundleCache::Contains(const std::string& name, const std::string& hash) {
    return fs::exists(CacheFile(name, hash));
}

Ref<AssetBundle> BundleCache::Load(const std::string& name, const std::string& hash) {
    if (!Contains(name, hash)) return nullptr;
    Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(CacheFile(name, hash));
    // A damaged copy would otherwise be trusted at every start.
    if (!bundle) fs::remove(CacheFile(name, hash));
    return bundle;
}

bool BundleCache::Store(const std::string& name, const std::string& hash, const std::string& archive) {
    const fs::path file = CacheFile(name, hash);
    const fs::path partial = file.parent_path() / "partial";
    std::error_code error;
    fs::remove_all(file.parent_path(), error);
    fs::create_directories(file.parent_path(), error);
    if (!(std::ofstream(partial, std::ios::binary) << archive << std::flush)) return false;
    fs::rename(partial, file, error);
    return !error;
}

}  // namespace Platform
