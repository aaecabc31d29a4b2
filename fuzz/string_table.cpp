// The string table's reader, and look-ups of every key that it may have read in every language that it names.
#include "fuzz/support/target.h"
#include "platform/text/strings.h"
#include "ui/text/string_table.h"

NEROVA_FUZZ_TARGET(string_table) {
    Game::StringTable table;
    if (!table.Load(bytes)) return;
    const auto lines = Platform::Strings::Split(std::string(bytes), '\n');
    for (const std::string& language : std::vector(table.Languages())) {
        table.Select(language);
        for (const std::string& line : lines) table.Find(line.substr(0, line.find(',')));
    }
}
