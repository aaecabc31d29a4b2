/*
 * Checks number and date formatting, placeholder filling, parsing, UTF-8 and UTF-16 helpers and
 * Base64. The tests share no state, so their order does not matter. Bad input is tried both ways:
 * the Try calls must report false, while Format, ParseFloat and FromBase64 must throw FormatError.
 */
#include <gtest/gtest.h>

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace Platform {

TEST(Format, WritesValuesByTheirPatterns) {
    // Halves round away from zero on the decimal digits: the double 2.675 lies slightly below that
    // value yet must give 2.68. A result that rounds to zero loses its minus sign, and 999.996
    // carries into a new thousands group.
    const struct {
        FormatArg value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1000, "n0", "-1,000"},
        {999, "N0", "999"},
        {0, "N0", "0"},
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {255, "X4", "00FF"},
        {2.675, "F2", "2.68"},
        {0.5f, "F0", "1"},
        {-0.001, "F2", "0.00"},
        {999.996, "N2", "1,000.00"},
        {1.25f, "0.#", "1.3"},
        {2.0f, "0.#", "2"},
        {0.04f, "0.#", "0"},
        {1.5, "0.#K", "1.5K"},
        {1234, "#,###", "1,234"},
        {0, "#,###", ""},
        {7, "00", "07"},
        {5 * 0.01f, "", "0.05"},
        {1e20, "", "1E+20"},
        {0.1 + 0.2, "", "0.3"},
        {true, "", "True"},
        {"text", "N0", "text"},
    };
    for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(value.ToString(pattern), expected) << pattern;
}

TEST(Format, FillsPlacesAndRefusesMalformedOnes) {
    // Doubled braces are literal, so {{{1}}} becomes {a}; width 3 pads on the left and -3 on the
    // right.
    EXPECT_EQ(Format("{1}[{0}] {{{1}}} |{0,3}|{0,-3}|", 7, "a"), "a[7] {a} |  7|7  |");
    for (const char* format : {"{0} {1}", "{", "a}", "{x}", "{}", "{-1}", "{0:zz}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

TEST(Parse, AcceptsOnlyWholeTextsThatFit) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    EXPECT_EQ(ParseLong("638000000000000000"), 638000000000000000);
    // 2147483648 is one above the 32-bit maximum.
    for (const char* text : {"", "1.5", "1x", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
    EXPECT_THROW(ParseFloat("inf"), FormatError);
}

TEST(Strings, SplitTrimAndCountUnits) {
    EXPECT_EQ(Strings::Split("1,,2,", ','), (std::vector<std::string>{"1", "", "2", ""}));
    EXPECT_EQ(Strings::Replace("a(Clone)(Clone)", "(Clone)", ""), "a");
    EXPECT_EQ(Strings::Trim("\u3000 바다 \n"), "바다");
    // The fish takes a surrogate pair, so the count is 1 + 1 + 2. A cut at 3 would split the pair,
    // so the fish is dropped whole.
    EXPECT_EQ(Strings::Utf16Length("a바🐟"), 4);
    EXPECT_EQ(Strings::Utf16Left("a바🐟", 3), "a바");
    EXPECT_EQ(Strings::ToUtf16("a\xF0\x9F"), u"a\uFFFD");
    EXPECT_EQ(Strings::ToUtf8(Strings::ToUtf16("🐟").substr(0, 1)), "\uFFFD");
    // Plain byte order would fail here, since B (66) comes before a (97).
    EXPECT_LT(Strings::Compare("apple", "Banana"), 0);
}

TEST(Strings, Base64RoundTrips) {
    EXPECT_EQ(Strings::ToBase64("fish"), "ZmlzaA==");
    // Lengths 0 to 3 cover every padding case.
    for (const char* text : {"", "a", "ab", "abc"}) EXPECT_EQ(Strings::FromBase64(Strings::ToBase64(text)), text);
    EXPECT_THROW(Strings::FromBase64("no!"), FormatError);
}

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    const DateTime moment = DateTime::Parse("2024-02-29T18:05:07.25");
    EXPECT_EQ(moment.ToString("dddd, MMMM dd, yyyy h:mm:ss.ff tt"), "Thursday, February 29, 2024 6:05:07.25 PM");
    EXPECT_EQ(Format("{0:yyyy'/'MM'/'dd HH:mm}", moment.AddDays(1)), "2024/03/01 18:05");
    EXPECT_EQ(DateTime::Parse("2024/2/29"), moment.Date());
    EXPECT_FALSE(DateTime::TryParse("2023-02-29"));
    EXPECT_THROW(DateTime(-1), std::out_of_range);

    // The span is minus 2 days 18:05:07.25; each part carries the sign and the fraction is dropped
    // from the seconds.
    const TimeSpan span = moment.Date() - moment.AddDays(2);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-2, -18, -5, -7));
}

}  // namespace Platform
