/*
 * Gathers the texts below strings/ into one map by key and writes them out as a string table.
 * ReadTexts accepts only files with the expected header and passes their records to AddText, which
 * merges texts that several files share. BuildStringTable goes through the map in the order of its
 * keys, so its result does not depend on which file brought a text.
 */
#include "tools/packer/texts.h"

#include "tools/packer/csv.h"

namespace Packer {
namespace {

void AddText(const CsvRecord& record, Texts& texts, Problems& problems) {
    // The header check in ReadTexts makes sure of these two cells. The third is there only in
    // files with a ko column.
    const std::string& key = record.cells[0];
    const std::string& english = record.cells[1];
    if (key.empty() || english.empty()) return problems.Add(record.place, "a text needs a key and its English");

    // Two features may both bring a text that they share, as long as they agree on it.
    Text& text = texts.try_emplace(key, Text{record.place, english}).first->second;
    if (text.english != english) return problems.Add(record.place, "{} differs in {}", key, text.place.Text());
    // The first Korean that is not empty stays, whichever file it comes from.
    if (text.korean.empty() && record.cells.size() > 2) text.korean = record.cells[2];
    // One system file that holds the text is enough to make it built in, and no later file takes
    // that back.
    text.builtIn |= record.place.file.starts_with("strings/system");
}

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '\n') {
            // A line break becomes a backslash and an n, so each text stays on one line of the
            // table. Carriage returns are dropped, and a quote is doubled: a"b becomes "a""b".
            quoted += "\\n";
        } else if (letter == '"') {
            quoted += "\"\"";
        } else if (letter != '\r') {
            quoted += letter;
        }
    }
    return quoted + '"';
}

}  // namespace

Texts ReadTexts(const Files& content, Problems& problems) {
    Texts texts;
    for (const auto& [path, bytes] : content) {
        if (!path.starts_with("strings/")) continue;
        const Csv csv = ParseCsv(path, bytes, problems);
        const std::string header = fmt::format("{}", fmt::join(csv.header.cells, ","));
        if (header != "key,en,ko" && header != "key,en") {
            problems.Add(csv.header.place, "the columns are key,en,ko");
            continue;
        }
        for (const CsvRecord& record : csv.records) AddText(record, texts, problems);
    }
    return texts;
}

std::string BuildStringTable(const Texts& texts, bool builtInOnly) {
    std::string table = "KEY,en,ko\n";
    for (const auto& [key, text] : texts) {
        if (builtInOnly && !text.builtIn) continue;
        // A text without Korean shows its English in that column, so the cell is never empty.
        const std::string& korean = text.korean.empty() ? text.english : text.korean;
        table += fmt::format("{},{},{}\n", Quote(key), Quote(text.english), Quote(korean));
    }
    return table;
}

}  // namespace Packer
