#include <gmock/gmock.h>

#include <regex>

#include "features/quests/tables/achievement_table.h"
#include "tests/support/window_fixture.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

using TrophyTexts = WindowFixture;

// A trophy's level reads its target as the cell shows it: a target of one names one thing, not "1 expeditions" or
// "1 times", and the other targets keep their count.
TEST_F(TrophyTexts, EachLevelReadsItsTargetAsASentence) {
    const std::regex oneOfMany(R"(\b1 [a-z]+s\b)");
    int ones = 0;
    for (const auto& [id, record] : Framework::GetTable<AchievementTable>()->GetContainer()) {
        const auto& row = record->tableData;
        const std::string text = LocalString::Get(row.Desc, row.Object_Count);
        EXPECT_FALSE(std::regex_search(text, oneOfMany)) << id << ": " << text;
        if (row.Object_Count == 1) {
            ++ones;
        } else {
            EXPECT_THAT(text, testing::HasSubstr(std::to_string(row.Object_Count))) << id;
        }
    }
    EXPECT_GT(ones, 0);
}

}  // namespace
}  // namespace Game
