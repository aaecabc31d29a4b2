/*
 * Parses comma-separated text in one pass from front to back. ParseCsv alternates SkipToRecord,
 * which eats line ends and comment lines, with ReadRecord, which stops after the last cell and
 * leaves the line end in place. Whatever is consumed goes through Advance, so the line number that
 * goes into records and problems stays right. A fault is added to the shared Problems and parsing
 * goes on.
 */
#include "tools/packer/csv.h"

#include <algorithm>

namespace Packer {
namespace {

class CsvReader {
public:
    CsvReader(const std::string& file, std::string_view text, Problems& problems)
        : m_Rest(text), m_Place{file}, m_Problems(problems) {}

    // False at the end of the text.
    bool SkipToRecord() {
        while (m_Rest.starts_with('#') || m_Rest.starts_with('\n') || m_Rest.starts_with('\r')) {
            TakeUntil("\n");
            Take('\n');
        }
        return !m_Rest.empty();
    }

    CsvRecord ReadRecord() {
        // Copied before the cells are read, because a quoted cell may run over several lines and
        // the record belongs to its first.
        CsvRecord record{m_Place};
        do {
            record.cells.push_back(ReadCell());
        } while (Take(','));
        return record;
    }

private:
    std::string ReadCell() {
        Trim();
        if (Take('"')) return ReadQuoted();
        const std::string_view cell = TakeUntil(",\r\n");
        // For a cell with nothing in it the search gives npos, and npos + 1 wraps to 0, so the
        // result is empty.
        return std::string(cell.substr(0, cell.find_last_not_of(' ') + 1));
    }

    std::string ReadQuoted() {
        const Place start = m_Place;
        std::string cell(TakeUntil("\""));
        bool closed = Take('"');
        // A quote right after a closing one stands for a quote inside the cell and opens it again:
        // "a""b" reads as a"b.
        while (closed && Take('"')) {
            cell += '"';
            cell += TakeUntil("\"");
            closed = Take('"');
        }
        Trim();
        if (!closed) m_Problems.Add(start, "a quote is never closed");
        if (!TakeUntil(",\r\n").empty()) m_Problems.Add(m_Place, "text after a closing quote");
        return cell;
    }

    void Trim() {
        while (Take(' ')) continue;
    }

    bool Take(char wanted) {
        if (!m_Rest.starts_with(wanted)) return false;
        Advance(1);
        return true;
    }

    std::string_view TakeUntil(std::string_view stops) { return Advance(m_Rest.find_first_of(stops)); }

    std::string_view Advance(size_t count) {
        // substr clamps the count, so the npos of a search that met no stop takes all that is
        // left.
        const std::string_view taken = m_Rest.substr(0, count);
        m_Place.line += static_cast<int>(std::ranges::count(taken, '\n'));
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view m_Rest;
    Place m_Place;
    Problems& m_Problems;
};

}  // namespace

Csv ParseCsv(const std::string& file, std::string_view text, Problems& problems) {
    CsvReader reader(file, text, problems);
    Csv csv{.header = {{file}}};
    if (reader.SkipToRecord()) csv.header = reader.ReadRecord();
    const size_t width = csv.header.cells.size();
    while (reader.SkipToRecord()) {
        CsvRecord record = reader.ReadRecord();
        if (record.cells.size() > width) {
            problems.Add(record.place, "{} cells under {} columns; quote a cell that holds commas", record.cells.size(),
                         width);
            continue;
        }
        record.cells.resize(width);
        csv.records.push_back(std::move(record));
    }
    return csv;
}

}  // namespace Packer
