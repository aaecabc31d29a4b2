/*
 * Checks the reader of text tables on strings in memory, and then the labels of a real window as
 * the language changes. The reader's tests need no fixture, while the window test relies on the
 * fixture for its texts.
 */
#include "ui/text/local_string.h"

#include "platform/core/log.h"
#include "tests/support/window_fixture.h"
#include "ui/text/string_table.h"

namespace Game {
namespace {

TEST(StringTable, ReadsEveryFormOfRecord) {
    // Some results are easy to get wrong. A lone empty cell gives the key back, but with another
    // cell after it the text is empty. A record under "k Mobile" wins over plain "k", and one
    // whose quote never closes is dropped, so the earlier text stays.
    const std::pair<const char*, const char*> kCases[] = {
        {"k,one\\ntwo", "one\ntwo"},
        {"k,\"a, \"\"b\"\"\"", "a, \"b\""},
        {"k,\"one\ntwo\"", "one\ntwo"},
        {"k,\"one\r\ntwo\"", "one\n\ntwo"},
        {"k,dropped\"kept\"", "kept"},
        {"k,old\r\n\r\n\tk,new", "new"},
        {"k,", "k"},
        {"k,,other", ""},
        {"k,plain\nk Mobile,touch", "touch"},
        {"k,whole\nk,\"cut off\n", "whole"},
    };
    for (const auto& [records, text] : kCases) {
        StringTable table;
        // The byte order mark comes before KEY, so the reader has to skip it to see the header.
        ASSERT_TRUE(table.Load(std::string("\xEF\xBB\xBFKEY,en,ko\n") + records));
        EXPECT_EQ(table.Find("k"), text) << records;
    }
}

TEST(StringTable, KeepsItsLanguageAcrossLoads) {
    StringTable table;
    table.Load("KEY,en,ko\nk,a,b");
    table.Select("ko");
    // A header without a language is refused, and the texts loaded before stay in use.
    EXPECT_FALSE(table.Load("KEY\nk,c"));
    EXPECT_EQ(table.Find("k"), "b");
    table.Load("KEY,ko,en\nk,d,e");
    // The choice follows the name of the column and not its place: ko is now first. When the
    // chosen language is missing, as en is in the last load, the text comes from ja instead.
    EXPECT_EQ(table.Find("k"), "d");
    table.Select("en");
    table.Load("KEY,ja\nk,f");
    EXPECT_EQ(table.Find("k"), "f");
}

using LocalTexts = WindowFixture;

TEST_F(LocalTexts, LabelsFollowTheLanguageAndAMissingKeyIsAFault) {
    ShowWindow("UIWarningWindow");
    EXPECT_EQ(screen.Text("UIWarningWindow/Confirm"), "OK");
    // Language codes are matched by case, so "KO" is refused.
    EXPECT_FALSE(LocalString::SetLanguage("KO"));
    EXPECT_TRUE(LocalString::SetLanguage("ko"));
    EXPECT_FALSE(LocalString::LoadDownloadString("/no/such/file.csv"));
    EXPECT_EQ(screen.Text("UIWarningWindow/Confirm"), "확인");

    EXPECT_EQ(LocalString::Get("Not a key: {0}", 1), "Not a key: {0}");
    EXPECT_EQ(LocalString::Get("UiNoSuchKey"), "UiNoSuchKey");
    // Both lookups give back what they were asked for, the first with its {0} unfilled, yet the
    // two together leave a single fault. The failed load above adds none.
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace Game
