// The name by which the program refers to a message field: the schema name with its first letter upper-cased and
// every underscore dropped, the letter after it upper-cased. Every other character stays as it is, digits included,
// so "item2count" keeps its small c where protoc's own names would raise it.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace FieldNumbers {

inline std::string PropertyName(std::string_view schemaName) {
    std::string name;
    bool raise = true;
    for (const char letter : schemaName) {
        if (letter == '_') {
            raise = true;
            continue;
        }
        name += raise ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        raise = false;
    }
    return name;
}

}  // namespace FieldNumbers
