/*
 * Fills the numbered places of a format string with arguments turned into text. FormatList copies
 * the text between places and passes what stands inside each pair of braces to FillPlace, which
 * picks the argument, has it converted and pads the result. The conversion visits the stored value
 * and so selects a Text overload by its type. For a number with a pattern, ToDecimal yields its
 * digits, LayoutOf reads the pattern, and LayOut joins the two; hexadecimal and numbers without a
 * pattern skip these steps.
 */
#include "platform/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/strings.h"

namespace Platform {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
// Digits beyond these would show the binary value: 0.1f widened to double starts 0.10000000149.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;
constexpr int kWidestPlace = 1000;

// A number as decimal digits, so that it is rounded as it reads: 2.675 gives 2.68 whatever its binary value is.
struct Decimal {
    bool negative = false;
    // Both parts hold digits only, and an empty part counts as zero.
    std::string whole;
    std::string fraction;

    // Halves go away from zero. Afterwards the whole part has no leading zero and may be empty.
    void Round(size_t decimals) {
        // The first dropped digit alone decides, because a half already rounds up in size.
        bool carry = fraction.size() > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        // The extra zero gives the carry a place to stop. Rounding 9.995 to two decimals turns
        // "0999" into "1000", which splits into "10" and "00".
        std::string digits = '0' + whole + fraction;
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        fraction = digits.substr(digits.size() - decimals);
        whole = digits.substr(0, digits.size() - decimals);
        whole.erase(0, whole.find_first_not_of('0'));
        // A number that rounds to zero loses its sign: -0.004 with two decimals is laid out as
        // 0.00.
        negative = negative && digits.find_first_not_of('0') != kNowhere;
    }
};

// How a pattern wants a number laid out.
struct Layout {
    size_t minWhole = 1;
    // Decimals between the minimum and the maximum are written only as far as the last one that is
    // not zero.
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

template <std::integral T>
Decimal ToDecimal(T number) {
    // The sign is cut from the text and the number is never negated, which would overflow for the
    // lowest value of a signed type.
    const std::string text = fmt::format("{}", number);
    const bool negative = text.front() == '-';
    return {negative, text.substr(negative ? 1 : 0), ""};
}

Decimal ToDecimal(double number, int significant) {
    // Scientific form rounds to the significant digits and gives the place of the point: 1234.5
    // with seven digits is "1.234500e+03", so four of the digits "1234500" are whole.
    const std::string text = fmt::format("{:.{}e}", std::abs(number), significant - 1);
    const size_t mark = text.find('e');
    std::string digits = Strings::Replace(text.substr(0, mark), ".", "");
    const int wholeDigits = ParseInt(text.substr(mark + 1)) + 1;
    // Below 1 the exponent turns into leading zeros: 0.05 has wholeDigits -1, hence one zero
    // before its digits.
    if (wholeDigits <= 0) return {number < 0, "", std::string(-wholeDigits, '0') + digits};
    // Whole places beyond the significant digits are filled with zeros, so 123456789 as a float
    // becomes "123456800".
    digits.resize(std::max(significant, wholeDigits), '0');
    return {number < 0, digits.substr(0, wholeDigits), digits.substr(wholeDigits)};
}

// Reads a picture: "$#,##0.0# kg" has the prefix "$", the suffix " kg", grouping, at least one
// whole digit and one or two decimals, so 1234.5 becomes "$1,234.5 kg".
Layout PictureLayout(std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == kNowhere) throw FormatError(fmt::format("\"{}\" is not a number pattern", pattern));
    const std::string_view picture = pattern.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    // From the first "0" onwards every place is required, even one written "#"; commas are taken
    // off the count below.
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));

    Layout layout;
    layout.minWhole = required.size() - std::ranges::count(required, ',');
    layout.minDecimals = fraction.rfind('0') == kNowhere ? 0 : fraction.rfind('0') + 1;
    layout.maxDecimals = fraction.size();
    layout.grouped = Strings::Contains(whole, ",");
    layout.prefix = pattern.substr(0, first);
    layout.suffix = pattern.substr(last + 1);
    return layout;
}

// The capital letter of a pattern such as "N0" or "d", or zero for a picture.
char StandardLetter(std::string_view pattern) {
    // Needs a pattern that is not empty, which the callers ensure. At most two digits may follow
    // the letter.
    const bool digitsFollow = pattern.size() <= 3 && pattern.find_first_not_of("0123456789", 1) == kNowhere;
    const char letter = Strings::ToUpper(pattern).front();
    return digitsFollow && Strings::Contains("NFDX", std::string(1, letter)) ? letter : '\0';
}

size_t DigitCount(std::string_view pattern, int fallback) {
    return TryParseInt(pattern.substr(1)).value_or(fallback);
}

Layout LayoutOf(std::string_view pattern) {
    const char letter = StandardLetter(pattern);
    if (!letter) return PictureLayout(pattern);
    Layout layout;
    if (letter == 'D') {
        layout.minWhole = std::max<size_t>(DigitCount(pattern, 1), 1);
    } else {
        // Equal bounds fix the number of decimals, so "F2" writes 3 as "3.00".
        layout.minDecimals = layout.maxDecimals = DigitCount(pattern, kDefaultDecimals);
        layout.grouped = letter == 'N';
    }
    return layout;
}

// The order matters: rounding may add a whole digit, and filling with zeros comes before grouping
// so that those zeros are grouped too, as in 42 with "0,000", which gives "0,042".
std::string LayOut(Decimal number, const Layout& layout) {
    number.Round(layout.maxDecimals);
    std::string& whole = number.whole;
    if (whole.size() < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
    if (layout.grouped) {
        // Works from the right, so an inserted comma does not shift the places still to come.
        for (int at = static_cast<int>(whole.size()) - kGroupSize; at > 0; at -= kGroupSize) whole.insert(at, ",");
    }
    while (number.fraction.size() > layout.minDecimals && number.fraction.back() == '0') number.fraction.pop_back();
    // The sign goes before the prefix: -5 with "$0" gives "-$5".
    return fmt::format("{}{}{}{}{}{}", number.negative ? "-" : "", layout.prefix, whole,
                       number.fraction.empty() ? "" : ".", number.fraction, layout.suffix);
}

std::string Text(const std::string& text, std::string_view) {
    return text;
}

std::string Text(DateTime moment, std::string_view pattern) {
    return moment.ToString(pattern);
}

template <std::integral T>
std::string Text(T number, std::string_view pattern) {
    if (pattern.empty()) return fmt::format("{}", number);
    if (StandardLetter(pattern) != 'X') return LayOut(ToDecimal(number), LayoutOf(pattern));
    const std::string hex = fmt::format("{:0{}x}", static_cast<uint64_t>(number), DigitCount(pattern, 1));
    // The letter's case carries over to the digits: 255 gives "00ff" with "x4" and "00FF" with
    // "X4".
    return pattern.front() == 'X' ? Strings::ToUpper(hex) : hex;
}

template <std::floating_point T>
std::string Text(T number, std::string_view pattern) {
    constexpr int kSignificant = std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits;
    // NaN and the infinities have no digits for ToDecimal to split, so they leave here whatever
    // the pattern is.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // The test for zero also catches negative zero, which would otherwise keep its sign.
    if (pattern.empty()) return number == 0 ? "0" : fmt::format("{:.{}G}", static_cast<double>(number), kSignificant);
    const char letter = StandardLetter(pattern);
    if (letter == 'D' || letter == 'X') throw FormatError(fmt::format("\"{}\" is for whole numbers", pattern));
    return LayOut(ToDecimal(number, kSignificant), LayoutOf(pattern));
}

// Takes what stands between the braces.
std::string FillPlace(std::string_view place, std::span<const FormatArg> args) {
    const std::string_view head = place.substr(0, place.find(':'));
    // Only the first colon separates, so a date pattern such as "HH:mm" keeps its own.
    const std::string_view pattern = place.substr(std::min(head.size() + 1, place.size()));
    const size_t comma = head.find(',');
    const int index = ParseInt(head.substr(0, comma));
    const int width = comma == kNowhere ? 0 : ParseInt(head.substr(comma + 1));
    if (index < 0 || index >= std::ssize(args)) throw FormatError(fmt::format("There is no argument {}", index));
    if (width < -kWidestPlace || width > kWidestPlace) throw FormatError("The place is too wide");

    const std::string text = args[index].ToString(pattern);
    if (width == 0) return text;
    // A positive width aligns right and a negative one left: "ab" gets four blanks before it for
    // 6, and after it for -6. Longer text is never cut.
    const std::string padding(std::max(std::abs(width) - Strings::Utf16Length(text), 0), ' ');
    return width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
    return std::visit([&](const auto& value) { return Text(value, pattern); }, m_Value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    for (size_t brace = format.find_first_of("{}"); brace != kNowhere; brace = format.find_first_of("{}")) {
        text += format.substr(0, brace);
        format.remove_prefix(brace);
        // Doubled braces are tested before a partner is sought, so "{{0}}" comes out as "{0}".
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.find('}');
        // A position of 0 means that the brace found was a "}" with no "{" before it.
        if (close == 0 || close == kNowhere) throw FormatError("A brace in the format has no partner");
        text += FillPlace(format.substr(1, close - 1), args);
        format.remove_prefix(close + 1);
    }
    return text += format;
}

}  // namespace Platform
