// Reads numbers from text, the same way in every locale. Blanks around the number and a leading plus are allowed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/error.h"

namespace Platform {

// A text, or a format, is not of the expected form.
class FormatError : public Error {
public:
    using Error::Error;
};

std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);

// These throw FormatError where the above give nothing, which includes a number too large for its type.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace Platform
