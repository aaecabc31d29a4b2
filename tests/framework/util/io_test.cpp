/*
 * Runs the IO helpers on real files in a temporary folder and checks what is left on disk, then
 * tests the AES class and the character filters on plain values. The file tests share one fixture
 * that turns short names into paths below its folder; googletest builds a fresh fixture for each
 * test, so none sees another's files. In the archive calls one flag removes the source and another
 * keeps the subfolders.
 */
#include "framework/util/io.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "framework/util/aes.h"
#include "tests/support/temp_folder.h"

namespace NN {

class IOFiles : public testing::Test {
protected:
    std::string At(const std::string& name) const { return m_Folder.Path() / name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(At(name)); }

    void Put(const std::string& name, const std::string& bytes) const {
        IO::CreateFolder(std::filesystem::path(At(name)).parent_path());
        IO::WriteAllBytes(At(name), bytes);
    }

    // Uses libzip directly so that an entry can carry a name that climbs out of its folder. The
    // buffer is read in zip_close and must live until then, as the literal does; the last 0 keeps
    // libzip from freeing it.
    std::string ArchiveOf(const std::string& entryName) const {
        zip_t* archive = zip_open(At("one.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_file_add(archive, entryName.c_str(), zip_source_buffer(archive, "x", 1, 0), 0);
        zip_close(archive);
        return At("one.zip");
    }

    Testing::TempFolder m_Folder;
};

TEST_F(IOFiles, APackedFolderUnpacksWithOrWithoutItsSubfolders) {
    const std::string large(5000, 'r');
    Put("data/a.db", large);
    Put("data/deep/empty.txt", "");
    IO::CreateFolder(At("data/bare"));
    ASSERT_TRUE(IO::ZipFiles(At("data/"), At("data.zip"), "secret", true));
    EXPECT_FALSE(Exists("data"));

    // The false keeps the archive after the wrong password, since both later calls still read it.
    EXPECT_FALSE(IO::UnZipFiles(At("data.zip"), At("locked/"), "wrong", false, true));
    std::ifstream stream(At("data.zip"), std::ios::binary);
    ASSERT_TRUE(IO::UnZipFiles(&stream, At("tree/"), "secret", true));
    // A folder is listed only when it is empty, so data/bare/ appears and data/deep/ does not.
    EXPECT_EQ(IO::GenerateFileList(At("tree")),
              (std::vector{At("tree/data/a.db"), At("tree/data/bare/"), At("tree/data/deep/empty.txt")}));

    ASSERT_TRUE(IO::UnZipFiles(At("data.zip"), At("flat/"), "secret", true, false));
    EXPECT_EQ(IO::GenerateFileList(At("flat")), (std::vector{At("flat/a.db"), At("flat/empty.txt")}));
    EXPECT_EQ(IO::ReadAllBytes(At("flat/a.db")), large);
    EXPECT_FALSE(Exists("data.zip"));
}

TEST_F(IOFiles, AnEntryThatWouldLeaveTheTargetIsRefused) {
    for (const std::string& name : std::vector<std::string>{"../x.txt", "a/../../x.txt", "..\\x.txt", At("x.txt")}) {
        // The target lies directly below the fixture's folder, so a climb of one level would put
        // x.txt beside it. The first flag removes the archive even when its entry is refused.
        EXPECT_FALSE(IO::UnZipFiles(ArchiveOf(name), At("target/"), "", true, true)) << name;
        EXPECT_FALSE(Exists("x.txt"));
        EXPECT_FALSE(Exists("one.zip"));
    }
    EXPECT_FALSE(IO::UnZipFiles(At("missing.zip"), At("target/"), "", true, true));
}

TEST_F(IOFiles, AnArchiveUnpacksToNoMoreThanItsCap) {
    Put("data/a.db", std::string(3000, 'a'));
    Put("data/b.db", std::string(3000, 'b'));
    ASSERT_TRUE(IO::ZipFiles(At("data/"), At("data.zip"), "", false));

    // The cap counts the sum of the entries: a.db makes 3000 and b.db 6000, one more than 5999.
    // With 2999 the first entry is already too large.
    EXPECT_FALSE(IO::UnZipFiles(At("data.zip"), At("cut/"), "", false, false, 5999));
    EXPECT_FALSE(Exists("cut/b.db"));
    std::ifstream stream(At("data.zip"), std::ios::binary);
    EXPECT_FALSE(IO::UnZipFiles(&stream, At("cut/"), "", false, 2999));
    EXPECT_TRUE(IO::UnZipFiles(At("data.zip"), At("whole/"), "", false, false, 6000));
    EXPECT_EQ(IO::ReadAllBytes(At("whole/b.db")), std::string(3000, 'b'));
}

TEST_F(IOFiles, AFailedPackingKeepsTheFolder) {
    Put("data/a.db", "rows");
    // The folder nowhere does not exist, so packing fails and the source must survive although the
    // flag asks for its removal.
    EXPECT_FALSE(IO::ZipFiles(At("data"), At("nowhere/data.zip"), "", true));
    EXPECT_TRUE(Exists("data/a.db"));
    ASSERT_TRUE(IO::ZipFile(At("data/a.db"), At("a.zip"), "", true));
    ASSERT_TRUE(IO::UnZipFiles(At("a.zip"), At("out/"), "", false, true));
    EXPECT_TRUE(Exists("out/a.db"));
}

TEST_F(IOFiles, FoldersAreCopiedAndCleared) {
    Put("from/a", "new");
    Put("from/sub/b", "b");
    Put("to/a", "old");
    IO::DirectoryCopy(At("from"), At("to"), false);
    EXPECT_EQ(IO::ReadAllBytes(At("to/a")), "new");
    EXPECT_FALSE(Exists("to/sub"));
    IO::DirectoryCopy(At("from"), At("to"), true);
    EXPECT_TRUE(Exists("to/sub/b"));

    EXPECT_TRUE(IO::ClearFolderForce(At("to/")));
    EXPECT_EQ(IO::GenerateFileList(At("to")), std::vector{At("to/")});
    EXPECT_FALSE(IO::ClearFolder(At("missing")));
    EXPECT_ANY_THROW(IO::DirectoryCopy(At("missing"), At("to"), true));
}

TEST_F(IOFiles, TheFileCipherRoundTrips) {
    IO::SetFileCipherKey("coral123");
    Put("plain", "sixteen bytes...");
    ASSERT_TRUE(IO::EncryptFile(At("plain"), At("sealed")));
    // The text fills one 16-byte block exactly, and padding then adds a whole block more: 16 + 16
    // = 32.
    EXPECT_EQ(IO::ReadAllBytes(At("sealed")).size(), 32u);
    IO::DecryptFile(At("sealed"), At("opened"));
    EXPECT_EQ(IO::ReadAllBytes(At("opened")), "sixteen bytes...");
    EXPECT_FALSE(IO::EncryptFile(At("missing"), At("sealed")));
    EXPECT_ANY_THROW(IO::DecryptFile(At("plain"), At("opened")));
}

TEST(AES, MatchesTheStandardCipher) {
    const Sercurity::AES aes("MDEyMzQ1Njc4OWFiY2RlZg==", "ZmVkY2JhOTg3NjU0MzIxMA==");
    EXPECT_EQ(aes.Encrypt("reef"), "5KvkY1ozGmEZhxmqDGw1lg==");
    EXPECT_EQ(aes.Decrypt("5KvkY1ozGmEZhxmqDGw1lg=="), "reef");
    EXPECT_FALSE(aes.Encrypt(""));
}

TEST(IOFilters, ExactlyTheEmojiOfOneUnitAreRefused) {
    int refused = 0;
    // The counter is an int because a char16_t would wrap to 0 after 0xFFFF and the loop would not
    // end. IsInvalidChar returns false for a refused unit, hence the negation.
    for (int unit = 0; unit <= 0xFFFF; ++unit) refused += !IO::IsInvalidChar(static_cast<char16_t>(unit));
    EXPECT_EQ(refused, 168);
    EXPECT_FALSE(IO::IsInvalidChar(u'\u2764'));
}

TEST(IOFilters, WholeEmojiSequencesAreRemoved) {
    std::string rest;
    for (const char* emoji : {"👨\u200D👩\u200D👧", "👍🏽", "\u2764\uFE0F", "7\uFE0F\u20E3", "#\u20E3", "🇰🇷",
                              "🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F"}) {
        EXPECT_TRUE(IO::GetEmojiRemovedString(std::string("a") + emoji + "바다", rest)) << emoji;
        EXPECT_EQ(rest, "a바다");
    }
    // A bare digit, a bare # and a single regional indicator are no emoji sequence, so nothing is
    // removed.
    EXPECT_FALSE(IO::GetEmojiRemovedString("7 #\U0001F1F0", rest));
    EXPECT_TRUE(IO::HasSpecialString("reef, deep"));
    EXPECT_FALSE(IO::HasSpecialString("Reef-7 바다"));
}

}  // namespace NN
