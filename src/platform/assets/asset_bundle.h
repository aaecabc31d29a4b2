// A zip archive of content files. While it is loaded, Resources can read them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace Platform {

class AssetBundle {
public:
    // Empty, with a line in the log, when the archive cannot be read.
    static Ref<AssetBundle> LoadFromMemory(const std::string& archive);
    static Ref<AssetBundle> LoadFromFile(const std::filesystem::path& file);

    Handle<Node> LoadTemplate(const std::string& name) const;
    std::vector<Handle<Node>> LoadAllTemplates() const;
    std::optional<std::string> LoadText(const std::string& name) const;
    // The full name of an asset's file, for Resources::Read.
    std::optional<std::string> FileOf(const std::string& folder, const std::string& name) const;

    const std::map<std::string, std::string>& Files() const { return m_Files; }

    // Without `destroyTemplates`, the templates that were loaded from it stay usable.
    void Unload(bool destroyTemplates);

private:
    std::map<std::string, std::string> m_Files;
};

// The downloaded bundles on disk, by name and hash. A name keeps only its newest hash.
class BundleCache {
public:
    static bool Contains(const std::string& name, const std::string& hash);
    static Ref<AssetBundle> Load(const std::string& name, const std::string& hash);
    static bool Store(const std::string& name, const std::string& hash, const std::string& archive);
};

}  // namespace Platform
