/*
 * Parses CSV into one row of texts per key and serves the column of the selected language.
 * RecordReader joins lines into records, and Load takes the first as the header and fits later
 * rows to its width. A negative m_Column means that the language is not resolved yet, which Find
 * makes up for at the next look-up.
 */
#include "ui/text/string_table.h"

#include <algorithm>
#include <utility>

#include "platform/text/strings.h"

namespace Game {
namespace {

// A record with this after its key is preferred to the plain one.
constexpr const char* kTouchVariant = " Mobile";

// The open cell and the quote state outlive a line, so a quoted cell can span several. The reader
// only views the CSV, which must outlive it.
class RecordReader {
public:
    explicit RecordReader(std::string_view csv) : m_Rest(csv) {}

    // Nothing at the end of the data, also when that comes inside a quoted cell.
    std::optional<std::vector<std::string>> Next() {
        while (!m_Rest.empty() && static_cast<unsigned char>(m_Rest.front()) < ' ') m_Rest.remove_prefix(1);
        while (!m_Rest.empty()) {
            // TakeLine cut off the line break that belongs to the quoted cell, so it is put back.
            if (m_IsQuoted) m_Cell += '\n';
            Split(TakeLine());
            if (!m_IsQuoted) return std::exchange(m_Cells, {});
        }
        return std::nullopt;
    }

private:
    std::string TakeLine() {
        const std::string_view line = m_Rest.substr(0, m_Rest.find_first_of("\r\n"));
        // The last line may have no line end, and removing more than is left would be undefined.
        m_Rest.remove_prefix(std::min(line.size() + 1, m_Rest.size()));
        return Platform::Strings::Replace(line, "\\n", "\n");
    }

    void Split(std::string_view line) {
        for (size_t i = 0; i < line.size(); ++i) {
            // Inside quotes a doubled quote stands for one: "say ""hi""" becomes say "hi".
            if (m_IsQuoted && line.substr(i, 2) == "\"\"") {
                m_Cell += line[++i];
            } else if (line[i] == '"') {
                if (!m_IsQuoted) m_Cell.clear();
                m_IsQuoted = !m_IsQuoted;
            } else if (line[i] == ',' && !m_IsQuoted) {
                EndCell();
            } else {
                m_Cell += line[i];
            }
        }
        // A comma at the end of a line opens no further cell: "key,a," gives two cells.
        if (!m_IsQuoted && !line.ends_with(',')) EndCell();
    }

    void EndCell() { m_Cells.push_back(std::exchange(m_Cell, {})); }

    std::string_view m_Rest;
    std::vector<std::string> m_Cells;
    std::string m_Cell;
    bool m_IsQuoted = false;
};

}  // namespace

bool StringTable::Load(std::string_view csv) {
    RecordReader reader(csv);
    const auto header = reader.Next();
    if (!header || header->size() < 2) return false;

    m_Texts.clear();
    m_Languages.assign(header->begin() + 1, header->end());
    if (m_Language.empty()) m_Language = m_Languages.front();
    if (const int column = ColumnOf(m_Language); column >= 0) m_Column = column;

    while (const auto record = reader.Next()) {
        if (record->size() < 2 || record->front().empty()) continue;
        // A repeated key overwrites its earlier row.
        auto& texts = m_Texts[record->front()];
        texts.assign(record->begin() + 1, record->end());
        // Pads short rows with empty optionals, so that any column below the language count can be
        // indexed.
        texts.resize(m_Languages.size());
    }
    return true;
}

bool StringTable::Contains(const std::string& key) const {
    return m_Texts.contains(key) || m_Texts.contains(key + kTouchVariant);
}

std::optional<std::string> StringTable::Find(const std::string& key) {
    if (key.empty() || m_Languages.empty()) return std::nullopt;
    if (m_Column < 0) {
        // A language without a column falls back to the first one, and m_Language changes to
        // match.
        m_Column = std::max(ColumnOf(m_Language), 0);
        m_Language = m_Languages[m_Column];
    }

    // A table without the current language keeps the column of the last one, which it may not have.
    const bool hasColumn = m_Column < std::ssize(m_Languages);
    const auto variant = m_Texts.find(key + kTouchVariant);
    // A variant cell that exists but is blank still wins; only one missing from a short row gives
    // way to the plain text.
    if (variant != m_Texts.end() && hasColumn && variant->second[m_Column]) return variant->second[m_Column];
    const auto plain = m_Texts.find(key);
    return plain == m_Texts.end() ? key : plain->second[hasColumn ? m_Column : 0].value_or("");
}

bool StringTable::Select(const std::string& language) {
    if (language == m_Language) return false;
    m_Language = language;
    // Before any texts are loaded the choice is only remembered, and Load looks up its column.
    m_Column = m_Texts.empty() ? -1 : ColumnOf(language);
    return m_Column >= 0;
}

int StringTable::ColumnOf(const std::string& language) const {
    const auto found = std::ranges::find(m_Languages, language);
    return found == m_Languages.end() ? -1 : static_cast<int>(found - m_Languages.begin());
}

}  // namespace Game
