/*
 * Looks up the names that table cells hold among the things they refer to. A ReferenceChecker
 * first indexes the templates, sounds and icons of the content, and reports icons that share a
 * name while doing so. CheckRow then splits each cell into names and asks Missing about them, and
 * what Missing returns becomes the end of the problem's text. Sets of row keys are built when
 * first asked for and kept for later rows.
 */
#include "tools/packer/references.h"

#include <algorithm>
#include <set>

#include "tools/packer/csv.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;
using SQLite::Data::Reference;
using SQLite::Data::TableDescription;

// An empty column name stands for the first column, which is the key. Otherwise the distance of
// the description from the start of the columns is the index of the cell, as rows keep their cells
// in the order of the table's columns.
const Cell& CellOf(const TableDescription& table, const Row& row, std::string_view column) {
    return row.cells.at(column.empty() ? 0 : table.FindColumn(column) - table.columns.data());
}

// Keeps references to the tables and texts, so both must outlive it and stay unchanged while it is
// in use.
class ReferenceChecker {
public:
    ReferenceChecker(const Files& content, const Tables& tables, const Texts& texts, Problems& problems)
        : m_Tables(tables), m_Texts(texts) {
        for (const auto& [path, bytes] : content) {
            // Templates keep their folders and lose the extension, while sounds keep only their
            // name: templates/ui/Shop.xml is stored as templates/ui/Shop, and
            // sounds/battle/hit.ogg as hit.
            if (path.starts_with("templates/")) m_Templates.insert(fs::path(path).replace_extension());
            if (path.starts_with("sounds/")) m_Sounds.insert(fs::path(path).stem());
            if (path.starts_with("icons/")) AddIcons(path, bytes, problems);
        }
    }

    // What is missing, in words; empty when the name resolves.
    std::string Missing(const Reference& reference, const std::string& name) {
        switch (reference.kind) {
            case Reference::Kind::None:
                return "";
            case Reference::Kind::Row:
                return KeysOf(reference).contains(name) ? "" : fmt::format("row {} of {}", name, reference.table);
            case Reference::Kind::TextKey:
                return m_Texts.contains(name) ? "" : "text " + name;
            case Reference::Kind::Template:
                return MissingTemplate(reference, name);
            case Reference::Kind::Sprite:
                return m_Icons.contains(name) ? "" : "icon " + name;
            case Reference::Kind::Sound:
                return m_Sounds.contains(name) ? "" : "sound " + name;
        }
        return "";
    }

private:
    const std::set<std::string>& KeysOf(const Reference& reference) {
        // A new entry starts as an empty set, and added tells whether it still has to be filled.
        // When no row of the table was read, the set stays empty and every name counts as missing.
        const auto [keys, added] = m_Keys.try_emplace({reference.table, reference.column});
        const auto rows = m_Tables.find(reference.table);
        if (added && rows != m_Tables.end()) {
            const TableDescription& table = *SQLite::Data::FindTable(reference.table);
            // Keys are kept as text, since the names they are compared with are text as well.
            for (const Row& row : rows->second) keys->second.insert(CellText(CellOf(table, row, reference.column)));
        }
        return keys->second;
    }

    // An icon is a picture or a row of a list. The game finds it by its name alone, whatever its folder.
    void AddIcons(const std::string& path, const std::string& bytes, Problems& problems) {
        const auto add = [&](const std::string& name, const Place& place) {
            // The first place of an icon stays in the map, so a third icon of that name is also
            // reported against the first.
            const auto [first, added] = m_Icons.emplace(name, place);
            if (!added) problems.Add(place, "the icon {} is also in {}", name, first->second.Text());
        };
        if (!path.ends_with(".csv")) return add(fs::path(path).stem(), {path});
        // The name is in the first column, whatever the header calls it. A record has at least one
        // cell, so cells[0] is there.
        for (const CsvRecord& record : ParseCsv(path, bytes, problems).records) add(record.cells[0], record.place);
    }

    std::string MissingTemplate(const Reference& reference, const std::string& name) const {
        const auto pathIn = [&](std::string_view folder) { return fmt::format("templates/{}{}", folder, name); };
        const auto holdsIt = [&](std::string_view folder) { return m_Templates.contains(pathIn(folder)); };
        // One folder that holds the template is enough. If none does, the path in the first folder
        // is reported, so a template reference needs at least one folder. Folder and name are
        // joined with nothing between them: "ui/" and "Shop" give templates/ui/Shop.
        return std::ranges::any_of(reference.folders, holdsIt) ? "" : pathIn(reference.folders.front());
    }

    const Tables& m_Tables;
    const Texts& m_Texts;
    std::set<std::string> m_Templates;
    std::set<std::string> m_Sounds;
    std::map<std::string, Place> m_Icons;
    // The views in the key point to the text of the references, which has to live as long as the
    // checker.
    std::map<std::pair<std::string_view, std::string_view>, std::set<std::string>> m_Keys;
};

void CheckRow(ReferenceChecker& checker, const TableDescription& table, const Row& row, Problems& problems) {
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const auto& column = table.columns[i];
        for (const std::string& name : CellEntries(column, row.cells[i])) {
            // An empty entry or a zero refers to nothing, so it is never looked up.
            if (name.empty() || name == "0") continue;
            const std::string missing = checker.Missing(column.reference, name);
            if (!missing.empty()) problems.Add(row.place, "{}: there is no {}", column.name, missing);
        }
    }
}

}  // namespace

void CheckReferences(const Files& content, const Tables& tables, const Texts& texts, Problems& problems) {
    ReferenceChecker checker(content, tables, texts, problems);
    for (const auto& [name, rows] : tables) {
        // A name in tables always has a description, because ReadTableFile adds rows only after it
        // has found one.
        for (const Row& row : rows) CheckRow(checker, *SQLite::Data::FindTable(name), row, problems);
    }
}

}  // namespace Packer
