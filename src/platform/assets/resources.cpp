/*
 * Looks up content files by name and turns templates into nodes. A name is sought first among the
 * provided files, then in the bundles from last to first, and at last in the listing of the
 * built-in folder. The provided files, bundles and finished templates live in one ResourceStore
 * per run, while the version number outlasts it and only rises. Whoever caches something made from
 * files compares that number, so a change to the files has to go through Invalidate.
 */
#include "platform/assets/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/markup.h"
#include "platform/assets/resource_store.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"

namespace Platform {
namespace {

// Never repeats within the process, so a table that outlives a run is seen to be stale as well.
int g_Version = 0;

// Only listed files are read, so no name can lead out of the folder.
const std::set<std::string>& BuiltInFiles() {
    // The folder is listed once per process, so a file that is put there later is not found.
    static const std::set<std::string> files = [] {
        std::set<std::string> found;
        const std::string root = Paths::Resources().string();
        std::error_code ignored;
        // With the error code, a folder that can't be opened gives an empty list and doesn't
        // throw.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
            // Cuts off the root and the separator behind it: with the root "/app/content",
            // "/app/content/icons/a.png" becomes "icons/a.png".
            if (entry.is_regular_file()) found.insert(entry.path().string().substr(root.size() + 1));
        }
        return found;
    }();
    return files;
}

// The pointer leads into the store or a bundle, so it is for immediate use.
const std::string* FindInMemory(const std::string& file) {
    const ResourceStore& store = ResourceStore::Get();
    if (const auto found = store.provided.find(file); found != store.provided.end()) return &found->second;
    for (auto bundle = store.bundles.rbegin(); bundle != store.bundles.rend(); ++bundle) {
        if (const auto found = (*bundle)->Files().find(file); found != (*bundle)->Files().end()) return &found->second;
    }
    return nullptr;
}

Handle<Node> BuildTemplate(const std::string& file) {
    std::set<std::string>& beingBuilt = ResourceStore::Get().templatesBeingBuilt;
    // A file that is requested again while it is still being built would otherwise recurse without
    // end.
    if (!beingBuilt.insert(file).second) throw Error(file + " refers to itself");
    try {
        Handle<Node> built = Markup::Build(Markup::Load(file), std::filesystem::path(file).stem());
        beingBuilt.erase(file);
        return built;
    } catch (...) {
        // The mark must go after a failure too, or each later attempt would be reported as a
        // reference to itself.
        beingBuilt.erase(file);
        throw;
    }
}

}  // namespace

ResourceStore& ResourceStore::Get() {
    struct VersionedStore : ResourceStore {
        // A new run starts with other files, so creating its store counts as a change.
        VersionedStore() { ++g_Version; }
    };
    static PerRun<VersionedStore> store;
    return *store;
}

Handle<Node> ResourceStore::Invalidate(const std::string& file) {
    // Rises even when no template was made from the file, since parsed markup may still hold its
    // old contents.
    ++g_Version;
    const auto entry = templates.extract(file);
    return entry ? entry.mapped() : nullptr;
}

std::optional<std::string> Resources::Read(const std::string& file) {
    if (const std::string* contents = FindInMemory(file)) return *contents;
    if (!BuiltInFiles().contains(file)) return std::nullopt;
    // Binary mode keeps the bytes as they are on every platform.
    std::ifstream stream(Paths::Resources() / file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

bool Resources::Exists(const std::string& file) {
    return FindInMemory(file) || BuiltInFiles().contains(file);
}

std::vector<std::string> Resources::List(const std::string& folder) {
    // The slash keeps "icons" from matching "icons2/a.png".
    const std::string prefix = folder + "/";
    // The set sorts the names and lists a file once, even if several sources have it.
    std::set<std::string> files;
    const auto consider = [&](const std::string& file) {
        if (file.starts_with(prefix)) files.insert(file);
    };
    std::ranges::for_each(BuiltInFiles(), consider);
    for (const auto& [file, contents] : ResourceStore::Get().provided) consider(file);
    for (const Ref<AssetBundle>& bundle : ResourceStore::Get().bundles) {
        for (const auto& [file, contents] : bundle->Files()) consider(file);
    }
    return {files.begin(), files.end()};
}

int Resources::Version() {
    // Creating the store may raise the number, so this has to happen before it is read.
    ResourceStore::Get();
    return g_Version;
}

Handle<Node> Resources::LoadTemplate(const std::string& path) {
    const std::string file = "templates/" + path + ".xml";
    auto& templates = ResourceStore::Get().templates;
    // An entry whose handle is empty doesn't count, and the template is built again.
    if (const auto cached = templates.find(file); cached != templates.end() && cached->second) return cached->second;
    if (!Exists(file)) return nullptr;
    // A mistake throws here, before anything is stored.
    const Handle<Node> built = BuildTemplate(file);
    return templates[file] = built;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The first extension that exists wins, so a .csv hides a .json of the same name.
    for (const char* extension : {".csv", ".json", ".txt"}) {
        if (auto text = Read("text/" + path + extension)) return text;
    }
    return std::nullopt;
}

void Resources::Provide(const std::string& file, std::string contents) {
    // Replaces an earlier file of that name.
    ResourceStore::Get().provided[file] = std::move(contents);
    ResourceStore::Get().Invalidate(file);
}

}  // namespace Platform
