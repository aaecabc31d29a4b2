// The content that the program can read: its built-in resources and the bundles that are loaded.
// A file is named by its place in the content folder, such as "templates/Kit/Dialog.xml".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace Platform {

class Resources {
public:
    // From the newest loaded bundle that has the file, or else from the built-in resources.
    static std::optional<std::string> Read(const std::string& file);
    static bool Exists(const std::string& file);
    // The files anywhere below a folder such as "icons", sorted.
    static std::vector<std::string> List(const std::string& folder);
    // Changes whenever files appear or vanish, so that a look-up table can tell that it is stale.
    static int Version();

    // The template "templates/<path>.xml" as a dormant node for Instantiate, named like its file unless it names
    // itself. Empty when there is no such file. A mistake in the file throws, with its name and line.
    static Handle<Node> LoadTemplate(const std::string& path);
    // The text "text/<path>" with the extension .csv, .json or .txt.
    static std::optional<std::string> LoadText(const std::string& path);

    // Adds a file for the rest of the run, in front of all others. For tests.
    static void Provide(const std::string& file, std::string contents);
};

}  // namespace Platform
