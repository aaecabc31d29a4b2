#include "tools/packer/references.h"

#include <algorithm>
#include <set>

#include "tools/packer/csv.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;
using SQLite::Data::Reference;
using SQLite::Data::TableDescription;

const Cell& CellOf(const TableDescription& table, const Row& row, std::string_view column) {
    return row.cells.at(column.empty() ? 0 : table.FindColumn(column) - table.columns.data());
}

class ReferenceChecker {
public:
    ReferenceChecker(const Files& content, const Tables& tables, const Texts& texts, Problems& problems)
        : m_Tables(tables), m_Texts(texts) {
        for (const auto& [path, bytes] : content) {
            m_Assets.insert(fs::path(path).replace_extension());
            if (path.starts_with("icons/") && path.ends_with(".csv")) AddIcons(path, bytes, problems);
        }
    }

    // What is missing, in words; empty when the name resolves.
    std::string Missing(const TableDescription& table, const Row& row, const Reference& reference,
                        const std::string& name) {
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
                return MissingAsset("icons", CellText(CellOf(table, row, "Path")), name);
            case Reference::Kind::Sound:
                return MissingAsset("sounds", CellText(CellOf(table, row, "Res_Path")), name);
        }
        return "";
    }

private:
    // Each row counts as a file in the folder of its list.
    void AddIcons(const std::string& path, const std::string& list, Problems& problems) {
        for (const CsvRecord& icon : ParseCsv(path, list, problems).records) {
            m_Assets.insert(fs::path(path).replace_filename(icon.cells.front()));
        }
    }

    const std::set<std::string>& KeysOf(const Reference& reference) {
        const auto [keys, added] = m_Keys.try_emplace({reference.table, reference.column});
        const auto rows = m_Tables.find(reference.table);
        if (added && rows != m_Tables.end()) {
            const TableDescription& table = *SQLite::Data::FindTable(reference.table);
            for (const Row& row : rows->second) keys->second.insert(CellText(CellOf(table, row, reference.column)));
        }
        return keys->second;
    }

    std::string MissingAsset(const fs::path& kind, std::string_view folder, const std::string& name) const {
        const fs::path path = kind / folder / name;
        return m_Assets.contains(path) ? "" : path.string();
    }

    std::string MissingTemplate(const Reference& reference, const std::string& name) const {
        const auto holdsIt = [&](std::string_view folder) { return MissingAsset("templates", folder, name).empty(); };
        if (std::ranges::any_of(reference.folders, holdsIt)) return "";
        return MissingAsset("templates", reference.folders.front(), name);
    }

    const Tables& m_Tables;
    const Texts& m_Texts;
    std::set<fs::path> m_Assets;
    std::map<std::pair<std::string_view, std::string_view>, std::set<std::string>> m_Keys;
};

void CheckRow(ReferenceChecker& checker, const TableDescription& table, const Row& row, Problems& problems) {
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const auto& column = table.columns[i];
        for (const std::string& name : CellEntries(column, row.cells[i])) {
            if (name.empty() || name == "0") continue;
            const std::string missing = checker.Missing(table, row, column.reference, name);
            if (!missing.empty()) problems.Add(row.place, "{}: there is no {}", column.name, missing);
        }
    }
}

}  // namespace

void CheckReferences(const Files& content, const Tables& tables, const Texts& texts, Problems& problems) {
    ReferenceChecker checker(content, tables, texts, problems);
    for (const auto& [name, rows] : tables) {
        for (const Row& row : rows) CheckRow(checker, *SQLite::Data::FindTable(name), row, problems);
    }
}

}  // namespace Packer
