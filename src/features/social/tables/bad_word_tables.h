// The words that are forbidden in names and in free texts. Each is a pattern that may match anywhere, in any case.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/rows/social_rows.h"
#include "data/tables/keyed_table.h"

namespace re2 {
class RE2;
}

namespace Game {

// A row of the name table on its own; the filters keep only the patterns.
struct BadWordData {
    void InitTable() {}

    SQLite::Data::BadWord tableData;
};

class BadWordFilter : public TableDataBase {
public:
    // Tests the English patterns and those of the game's language, ignoring spaces. With isFirst, English and Korean
    // players' texts are tested again with nothing but their letters.
    bool HasBadWord(const std::string& text, bool isFirst) const;
    bool HasBadWord(const std::string& text, bool isFirst, const std::string& language) const;

    // By language code.
    MapContainer<std::string, std::vector<std::shared_ptr<const re2::RE2>>> dataContainer;

protected:
    template <class Row>
    void BuildFrom(const std::vector<Row>& rows);

private:
    void AddPattern(const std::string& language, const std::string& pattern);
    bool Matches(const std::string& text, const std::string& language) const;
};

class BadWordTable : public BadWordFilter {
public:
    void Build() override;
};

class BadWordChattingTable : public BadWordFilter {
public:
    void Build() override;
};

}  // namespace Game
