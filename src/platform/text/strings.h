// Everyday operations on UTF-8 strings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Strings {

// Empty pieces stay pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

// White space is Unicode's, which includes the no-break and the ideographic space.
bool IsWhiteSpace(char32_t character);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);

// Only the letters A to Z change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Dictionary order: case only breaks ties, lower case first. Negative, zero or positive.
int Compare(std::string_view left, std::string_view right);

// Input limits and filters count UTF-16 units. Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
int Utf16Length(std::string_view text);
// The longest beginning of at most that many units that does not cut a character in two.
std::string Utf16Left(std::string_view text, int units);

std::string ToBase64(std::string_view bytes);
// Throws FormatError for a text that is not padded Base64.
std::string FromBase64(std::string_view text);

}  // namespace Platform::Strings
