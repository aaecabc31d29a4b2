/*
 * Builds the whole pack in memory from the content files. Pack first reads and checks tables and
 * texts, then Distribute sorts the other files into the pack or into bundles, and at last the
 * generated files are added: the database, the string tables, the bundle archives and their
 * version documents. Versions are taken from hashes of the data, so they change only when the data
 * does. Problems are collected along the way and stop nothing here.
 */
#include "tools/packer/packer.h"

#include <re2/re2.h>

#include <algorithm>
#include <filesystem>
#include <ranges>

#include <nlohmann/json.hpp>

#include "tools/packer/csv.h"
#include "tools/packer/pictures.h"
#include "tools/packer/references.h"

namespace Packer {
namespace {

constexpr char kBundleList[] = "bundles.csv";
constexpr size_t kVersionDigits = 12;
constexpr size_t kKilobyte = 1024;

using Bundles = std::map<std::string, Files>;

// Files at the top of the content, such as the bundle list, have no slash and are no assets.
// Tables and strings reach the pack in another form.
bool IsAsset(const std::string& path) {
    return path.find('/') != path.npos && !path.starts_with("tables/") && !path.starts_with("strings/");
}

std::vector<CsvRecord> ReadBundleRules(const Files& content, Problems& problems) {
    if (!content.contains(kBundleList)) return {};
    const Csv csv = ParseCsv(kBundleList, content.at(kBundleList), problems);
    // The match is exact, in names and order. As the parser pads each record to the width of the
    // header, the callers may use cells[0] and cells[1] of every rule.
    if (csv.header.cells == std::vector<std::string>{"prefix", "bundle"}) return csv.records;
    problems.Add(csv.header.place, "the columns are prefix,bundle");
    return {};
}

// The game keeps the templates of bundles by file name alone, so a bundled one stands in for every other template of
// that name.
void CheckBundledTemplateNames(const Files& content, const std::vector<CsvRecord>& rules, Problems& problems) {
    const auto isTemplate = [](const std::string& path) {
        return path.starts_with("templates/") && path.ends_with(".xml");
    };
    const auto isBundled = [&](const std::string& path) {
        // Prefixes are compared as plain text, so "icons/a" also claims icons/ab.png, and an empty
        // prefix claims every path.
        return std::ranges::any_of(rules, [&](const CsvRecord& rule) { return path.starts_with(rule.cells[0]); });
    };
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& [path, bytes] : content) {
        if (isTemplate(path)) byName[std::filesystem::path(path).filename()].push_back(path);
    }
    for (const auto& [name, paths] : byName) {
        for (const std::string& bundled : paths | std::views::filter(isBundled)) {
            for (const std::string& other : paths) {
                // The problem is placed at the other file. With templates/a/X.xml bundled and
                // templates/b/X.xml not, there is one problem, at templates/b/X.xml; with both
                // bundled, each is reported against the other.
                if (other != bundled) problems.Add({other}, "the bundled template {} has the same file name", bundled);
            }
        }
    }
}

void AddPng(const std::string& path, const std::string& svg, const Files& content, Files& pack, Problems& problems) {
    const std::string png = PngPath(path);
    // Both files would end up at the same path of the pack, so the SVG is refused rather than
    // letting one overwrite the other.
    if (content.contains(png)) return problems.Add({path}, "{} would take the place of {}", path, png);
    std::string drawn = DrawAsPng(svg);
    if (drawn.empty()) return problems.Add({path}, "this is not a picture");
    pack[png] = std::move(drawn);
}

// Copies each file to its folder of the pack, or to the bundle that claims it.
Bundles Distribute(const Files& content, Files& pack, Problems& problems) {
    const std::vector<CsvRecord> rules = ReadBundleRules(content, problems);
    CheckBundledTemplateNames(content, rules, problems);
    Bundles bundles;
    // The game asks for its bundles by name even while they have no assets, and an archive cannot be empty.
    for (const CsvRecord& rule : rules) bundles[rule.cells[1]]["bundle.txt"] = rule.cells[1];

    // The order of the tests matters. An SVG below cdn/ would also pass the second test and be
    // copied undrawn. Files of cdn/ and server/ are taken before the rules are asked, so no rule
    // can move them into a bundle. Among the rules the first match wins: with icons/ listed before
    // icons/big/, the second never gets a file. What passes no test is left out of the pack here.
    for (const auto& [path, bytes] : content) {
        const auto claims = [&](const CsvRecord& rule) { return path.starts_with(rule.cells[0]); };
        if (IsServedAsPng(path)) {
            AddPng(path, bytes, content, pack, problems);
        } else if (path.starts_with("cdn/") || path.starts_with("server/")) {
            pack[path] = bytes;
        } else if (const auto rule = std::ranges::find_if(rules, claims); rule != rules.end()) {
            bundles[rule->cells[1]][path] = bytes;
        } else if (IsAsset(path)) {
            pack["resources/" + path] = bytes;
        }
    }
    return bundles;
}

// A client version is served when it has a server version document.
std::vector<std::string> ClientVersions(const Files& content) {
    static const RE2 document(R"(cdn/nrvwgate/Develop/AOS/(\d+)serverversion\.json)");
    std::vector<std::string> versions;
    for (const auto& [path, bytes] : content) {
        // The whole path has to match, and the version is its run of digits: 12serverversion.json
        // in that folder gives "12". The versions come in the order of the paths, which is that of
        // text and not of numbers.
        if (std::string version; RE2::FullMatch(path, document, &version)) versions.push_back(version);
    }
    return versions;
}

std::string VersionDocument(const std::string& dataVersion, const std::string& clientVersion,
                            const nlohmann::json& assets) {
    const nlohmann::json document = {{"buildType", "Develop"},
                                     {"assetPosition", 0},
                                     {"dataVersion", dataVersion},
                                     {"clientVersion", clientVersion},
                                     {"assetVersion", Hash(assets.dump()).substr(0, kVersionDigits)},
                                     {"revision", "0"},
                                     {"assets", assets}};
    return document.dump(2);
}

// Returns the data version, which follows from the rows.
std::string AddDatabase(const Tables& tables, Files& pack) {
    const std::string database = BuildDatabase(tables);
    // Relies on BuildDatabase giving the same bytes for the same rows. The version names both the
    // archive and the file inside it, so changed rows are served under a new path.
    const std::string version = Hash(database).substr(0, kVersionDigits);
    pack["server/GameData.db"] = database;
    pack["cdn/nrvwdata/sqlite/" + version + ".zip"] = Zip({{version + ".db", database}});
    pack["cdn/nrvwdata/AOS.json"] = VersionDocument(version, "", nlohmann::json::array());
    return version;
}

// Writes one archive for each bundle and a document that lists them, all in the folder of one
// client version. Pack calls it once for each client version with the same bundles, so only the
// folder and the clientVersion field differ.
void AddBundles(const Bundles& bundles, const std::string& dataVersion, const std::string& clientVersion, Files& pack) {
    const std::string folder = "cdn/nrvwpatch/Develop/AOS/" + clientVersion + "/";
    nlohmann::json assets = nlohmann::json::array();
    for (const auto& [name, files] : bundles) {
        // Refers to the string inside the map. Adding other entries later does not move it.
        const std::string& archive = pack[folder + name] = Zip(files);
        assets.push_back({{"fileName", name},
                          {"hash", Hash(archive)},
                          {"capacity", (archive.size() + kKilobyte - 1) / kKilobyte},
                          {"IsLocal", false}});
    }
    pack[folder + "Version.json"] = VersionDocument(dataVersion, clientVersion, assets);
}

}  // namespace

Files Pack(const Files& content, Problems& problems) {
    const Tables tables = ReadTables(content, problems);
    const Texts texts = ReadTexts(content, problems);
    CheckReferences(content, tables, texts, problems);

    Files pack;
    // Comes before the generated files, which are therefore the ones that stay if a content file
    // has the same path in the pack.
    const Bundles bundles = Distribute(content, pack, problems);
    // The data version has to be known before AddBundles, which writes it into the document of
    // each client version.
    const std::string dataVersion = AddDatabase(tables, pack);
    // Only the built-in texts go into the game itself. The archives below carry all of them.
    pack["resources/text/GUI/Table/SystemLocalString.csv"] = BuildStringTable(texts, true);
    for (const std::string& clientVersion : ClientVersions(content)) {
        pack["cdn/nrvwstring/Develop/" + clientVersion + "/LocalString.zip"] =
            Zip({{"LocalString.csv", BuildStringTable(texts, false)}});
        AddBundles(bundles, dataVersion, clientVersion, pack);
    }
    return pack;
}

}  // namespace Packer
