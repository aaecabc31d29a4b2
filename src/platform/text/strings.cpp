/*
 * Splits, trims, compares and converts strings held as UTF-8 bytes. Searching, splitting and case
 * changes work on the bytes directly, while work that depends on whole characters goes through
 * UTF-32 and back. Conversions out of UTF-8 first pass through Mended, because the utf8cpp
 * converters throw on malformed input. The Base64 pair wraps OpenSSL's block functions and
 * corrects their lengths.
 */
#include "platform/text/strings.h"

#include <openssl/evp.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

#include "platform/text/parse.h"

namespace Platform::Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr std::u32string_view kWhiteSpace = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
constexpr size_t kBase64Bytes = 3;
constexpr size_t kBase64Letters = 4;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The added blank is ASCII and comes through unchanged as the last byte, so pop_back removes
// exactly that.
std::string Mended(std::string_view text) {
    std::string valid;
    // The blank lets a sequence that is cut off at the very end be replaced like any other.
    const std::string padded = std::string(text) + ' ';
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.pop_back();
    return valid;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // The bytes of a multi-byte UTF-8 character lie outside the ASCII letters, so they pass
        // through untouched.
        if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 forever, so the loop is skipped and the
    // whole text becomes the one piece. "a,,b" split at a comma gives "a", "" and "b".
    while (!separator.empty()) {
        const size_t found = text.find(separator);
        if (found == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

// Text that was put in is not searched again, and an empty "from" leaves the text as it is.
// Matches are taken from the left without overlap: "aaa" with "aa" replaced by "b" gives "ba".
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(to, Split(text, from));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsWhiteSpace(char32_t character) {
    const bool isTypographicSpace = character >= 0x2000 && character <= 0x200A;
    return isTypographicSpace || kWhiteSpace.find(character) != std::u32string_view::npos;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string Trim(std::string_view text) {
    const auto isVisibleAscii = [](char letter) { return letter > ' ' && letter <= '~'; };
    // Visible ASCII at both ends means there is nothing to trim, which saves the trip through
    // UTF-32. A byte beyond ASCII may belong to a wide blank such as U+3000, so such text takes
    // the long way.
    if (text.empty() || (isVisibleAscii(text.front()) && isVisibleAscii(text.back()))) return std::string(text);

    const std::u32string characters = ToUtf32(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsWhiteSpace(rest.back())) rest.remove_suffix(1);
    return ToUtf8(rest);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

int Compare(std::string_view left, std::string_view right) {
    const int order = ToLower(left).compare(ToLower(right));
    // Swapping the operands puts lower case first: "a" has a higher code than "A", so comparing
    // "A" with "a" gives a negative order for "a" against "A". Zero is left for identical texts.
    return order != 0 ? order : right.compare(left);
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = Mended(text);
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = Mended(text);
    std::u32string characters;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string ToUtf8(std::u16string_view text) {
    std::u16string units(text);
    // utf16to8 throws on a surrogate without its partner, so each lone one is replaced beforehand.
    // A proper pair is stepped over whole, or its low half would be taken for a lone one.
    for (size_t i = 0; i < units.size(); ++i) {
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            ++i;
        } else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i])) {
            units[i] = kReplacement;
        }
    }
    std::string result;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string Utf16Left(std::string_view text, int units) {
    std::u32string kept;
    for (const char32_t character : ToUtf32(text)) {
        // A character above U+FFFF takes a surrogate pair in UTF-16. With 2 units allowed, a
        // letter followed by an emoji leaves 1 and then -1, so just the letter is kept.
        units -= character > kLastSingleUnit ? 2 : 1;
        if (units < 0) break;
        kept += character;
    }
    return ToUtf8(kept);
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes becomes 4 letters, and EVP_EncodeBlock adds a terminating zero
    // that its result does not count. For 4 bytes this reserves 9, which is 8 letters and the
    // zero.
    std::vector<unsigned char> letters((bytes.size() / kBase64Bytes + 1) * kBase64Letters + 1);
    const int length = EVP_EncodeBlock(letters.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    return std::string(letters.begin(), letters.begin() + length);
}

std::string FromBase64(std::string_view text) {
    const std::string letters = Trim(text);
    // Counts everything from the first "=" to the end, or 0 when there is none.
    const size_t padding = letters.size() - std::min(letters.find('='), letters.size());
    std::vector<unsigned char> bytes(letters.size() + 1);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(letters.data()),
                                       static_cast<int>(letters.size()));
    if (length < 0 || padding >= kBase64Bytes) throw FormatError("The text is not Base64");
    // EVP_DecodeBlock counts padding as decoded zero bytes. "TQ==" yields a length of 3 with a
    // padding of 2, so the one byte "M" remains.
    return std::string(bytes.begin(), bytes.begin() + (length - static_cast<int>(padding)));
}

}  // namespace Platform::Strings
