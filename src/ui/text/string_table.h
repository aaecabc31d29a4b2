// Texts by key and language, read from CSV. The header names the languages, and each further record is a key followed
// by its texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game {

class StringTable {
public:
    // Replaces all texts. False, with nothing changed, when the header names no language.
    bool Load(std::string_view csv);

    bool Contains(const std::string& key) const;
    // The key itself when the table does not hold it; nothing for an empty key or table.
    std::optional<std::string> Find(const std::string& key);

    const std::vector<std::string>& Languages() const { return m_Languages; }
    const std::string& Language() const { return m_Language; }
    // True when other texts show from now on.
    bool Select(const std::string& language);

private:
    int ColumnOf(const std::string& language) const;

    std::vector<std::string> m_Languages;
    std::unordered_map<std::string, std::vector<std::optional<std::string>>> m_Texts;
    std::string m_Language;
    int m_Column = -1;
};

}  // namespace Game
