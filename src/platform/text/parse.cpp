/*
 * Turns text into numbers and booleans in two layers. The TryParse functions return an empty
 * optional for unfit text, and the Parse functions pass that result through Require, which throws
 * instead. The numeric ones share one template, and so the same rules on blanks, signs and range.
 */
#include "platform/text/parse.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/text/strings.h"

namespace Platform {
namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    // from_chars takes no plus sign, so a leading one is skipped. In "+-5" it stays, and the parse
    // fails instead of giving -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, number);
    // "12px" stops at the p, short of the end, and gives nothing. from_chars accepts "inf" and
    // "nan", so isfinite has to turn them away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, expected));
    return *value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit integer");
}

int64_t ParseLong(std::string_view text) {
    return Require(TryParseLong(text), text, "a 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "true or false");
}

}  // namespace Platform
