/*
 * Checks the routines that turn numbers, lists, positions and times into text or back, mostly by
 * comparing exact results. Many cases sit on a boundary, such as a tie in rounding or the last
 * second before a unit changes. The time texts get their wording through Hooks::LocalText, which
 * that test replaces with its own table.
 */
#include <gmock/gmock.h>

#include "framework/core/hooks.h"
#include "framework/util/date_time_util.h"
#include "framework/util/game_math.h"
#include "framework/util/gui.h"
#include "framework/util/std.h"
#include "tests/support/replaced.h"

namespace NN {

using testing::ElementsAre;

TEST(StandardRoutines, FormattingNeverFails) {
    // One missing argument leaves the whole template as it was, so {0} stays unfilled too.
    EXPECT_EQ(STD::Format("{0} and {1}", 1), "{0} and {1}");
    EXPECT_EQ(STD::Thound_Format(-1234567), "-1,234,567");
    EXPECT_EQ(GUI::ConvertStackString(10, 5), "<color=#77b7ff><color=#DB2B21FF>5</color> / 10");
    EXPECT_EQ(GUI::ConvertStackString(10, 10), "<color=#77b7ff>10/10");
    StringMaker maker;
    EXPECT_EQ(maker.Append("x").Append(1.5f).AppendFormat("a{1}", 0).ToString(), "x1.5a{1}");
    // ToString also empties the maker, which is why the lines below can use it again.
    EXPECT_EQ(maker.ToString(), "");
    // A list of arguments is the one form whose error reaches the caller.
    const std::vector<FormatArg> one = {1};
    EXPECT_EQ(maker.AppendFormat("{0}!", std::span<const FormatArg>(one)).ToString(), "1!");
    EXPECT_THROW(maker.AppendFormat("{1}", std::span<const FormatArg>(one)), FormatError);
}

TEST(StandardRoutines, ListColumnsAppendUpToTheFirstBadPiece) {
    std::vector list = {9};
    STD::SplitStrToList(list, ',', "");
    STD::SplitStrToList(list, ',', "1, 2");
    // The 3 is appended before the empty piece throws, and the 4 is never reached; what was added
    // stays in the list.
    EXPECT_THROW(STD::SplitStrToList(list, ',', "3,,4"), FormatError);
    EXPECT_THAT(list, ElementsAre(9, 1, 2, 3));
    // Pieces after the third are not parsed, so the x does no harm, while fewer than three throw.
    EXPECT_EQ(STD::ConvertStringToVector3("1.5|2|3|x", '|'), Vector3(1.5f, 2, 3));
    EXPECT_ANY_THROW(STD::ConvertStringToVector3("1|2", '|'));
    EXPECT_EQ(STD::ConvertTIDbyLevel(1001, 5), 100105);
    // With its two level digits this would be 9999999901, beyond the 2147483647 that a 32-bit int
    // can hold.
    EXPECT_THROW(STD::ConvertTIDbyLevel(99999999, 1), FormatError);
}

TEST(GameMath, PositionsRoundUpAndValuesToEven) {
    using namespace Util_GameMath;
    // Values are scaled by 1000 and rounded up: 1000.1 gives 1001. 0.1f lies slightly above 0.1,
    // so its product of about 100.0000015 gives 101; rounding that product to float first would
    // give 100.
    EXPECT_EQ(ConvertBuildingPosToInt({1.0001f, -2.5f, 0.1f}), Vector3(1001, -2500, 101));
    EXPECT_EQ(ConvertBuildingPosToFloat({1500, 0, -250}), Vector3(1.5f, 0, -0.25f));
    // The second argument counts significant digits, and ties go to the even digit: 2.5 gives 2,
    // 3.5 gives 4 and 1.25 gives 1.2.
    EXPECT_THAT((std::array{RoundValue(2.5f, 1), RoundValue(3.5f, 1), RoundValue(1.25f, 2)}), ElementsAre(2, 4, 1.2f));
}

TEST(TimeTexts, ShowTheUnitsThatMatter) {
    using namespace DateTimeUtil;
    // The two hour texts differ on purpose, so a result shows which key was asked for; at() throws
    // for a key that is not in the table.
    const Replaced<decltype(Hooks::LocalText)> texts(Hooks::LocalText, [](const std::string& key) -> std::string {
        const std::map<std::string, std::string> units = {{"UiCommonRemainingTimeDH", "{0}d"},
                                                          {"UiCommonRemainingTimeHM", "{0} hours"},
                                                          {"UiCommonRemainingTimeHM2", "{0}h"},
                                                          {"UiCommonRemainingTimeMS", "{0}m"},
                                                          {"UiCommonRemainingTimeS", "{0}s"},
                                                          {"UICommonBeforeDay", "{0}d ago"},
                                                          {"UICommonBeforeMinute", "{0}m ago"},
                                                          {"UICommonBeforeLongtime", "long ago"},
                                                          {"UiShopBoosterRemainTime", "{0}.{1}.{2} {3}:{4}"}};
        return units.at(key);
    });
    // 90061 seconds are 86400 + 3600 + 60 + 1, so all four units show, while 86460 skips its empty
    // hours and seconds. The number given to ConvertSecToRemainingTime2 limits the units: counting
    // starts at the largest one in use, but no lower than minutes, and zeros inside are kept, as
    // in 00m 09s. Passed time turns to "long ago" at 15 days, 1296000 seconds.
    const std::pair<std::string, const char*> cases[] = {
        {ConvertSecToRemainingTime(90061, false, false), "1d 1 hours 1m 1s"},
        {ConvertSecToRemainingTime(86460, false, false), "1d 1m"},
        {ConvertSecToRemainingTime(3661, true, false), "1h 1m"},
        {ConvertSecToRemainingTime(3661, true, true), "1h 1m 1s"},
        {ConvertSecToRemainingTime(59.9, true, false), "59s"},
        {ConvertSecToRemainingTime(0.5), ""},
        {ConvertSecToRemainingTime2(TimeSpan(1, 2, 3).Ticks(), 3), "01h 02m, 03s"},
        {ConvertSecToRemainingTime2(TimeSpan(2, 3, 0, 9).Ticks(), 3), "2d 03h 00m"},
        {ConvertSecToRemainingTime2(TimeSpan(0, 0, 9).Ticks(), 2), "00m 09s"},
        {ConvertSecToRemainingTime2(TimeSpan(0, 4, 9).Ticks(), 1), "04m"},
        {ConvertPassedTimeString(-7200), "-2h"},
        {ConvertBBSPassedTimeString(59), "0m ago"},
        {ConvertBBSPassedTimeString(1'295'999), "14d ago"},
        {ConvertBBSPassedTimeString(1'296'000), "long ago"},
        {ConvertTicToShopTime(DateTime(2030, 3, 9, 8, 5).Ticks()), "2030.03.09 08:05"},
        {ConvertTicToShopTime(0), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_THAT(ConvertSecToRemainingTime_Format(TimeSpan(0, 5, 7).Ticks(), 2), ElementsAre("05", "07"));
    // Half a second before the epoch rounds down to -1; cutting off the fraction would give 0.
    EXPECT_EQ(ConvertTimeToUnixTime(DateTime::UnixEpoch().AddSeconds(-0.5)), -1);
}

}  // namespace NN
