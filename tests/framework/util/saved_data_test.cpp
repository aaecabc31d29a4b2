/*
 * Writes preferences and cached game data to disk and reads them back, including from damaged,
 * missing or incomplete files. Preferences are reached through static calls or through an object
 * that puts a base key before its names; cached data goes through JSON files under
 * Cached_Data::FolderPath().
 */
#include <gtest/gtest.h>

#include "framework/util/cached_data.h"
#include "framework/util/io.h"
#include "framework/util/player_prefs.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"

namespace NN {

using Cached_Data::eCachedDataType;

TEST(SavedData, PreferencesReadBackAfterARestart) {
    PlayerPrefsData prefs;
    prefs.baseKey("reef.");
    EXPECT_EQ(prefs.GetInt(PlayerPrefsData::termsVersion, -1), -1);
    prefs.SetInt(PlayerPrefsData::termsVersion, 7);
    PlayerPrefs::SetFloat("volume", 1);
    PlayerPrefs::SetString("name", "바다 \"1\"");
    PlayerPrefs::SetBinary("spot", std::array{3, -4});

    // Plays the restart: the reads below must find the values without the state of this run.
    PerRunBase::ResetAll();
    // The full key is the base key plus the name, and the stored 7 reads as true.
    EXPECT_TRUE(PlayerPrefs::GetBoolean("reef.termsVersion"));
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 1);
    // A value stored as a float is not converted, even a whole 1, so the default comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "바다 \"1\"");
    EXPECT_EQ((PlayerPrefs::GetBinary<std::array<int, 2>>("spot")), (std::array{3, -4}));
    EXPECT_FALSE(PlayerPrefs::GetBinary<int>("absent"));
}

TEST(SavedData, DamagedPreferencesAreKeptAside) {
    const std::string file = Paths::PersistentData() / "preferences.json";
    // The closing brace is missing, so the text cannot be parsed; its bytes must still survive the
    // later SetInt, in a second file.
    IO::WriteAllBytes(file, R"({"level": 3)");
    EXPECT_FALSE(Preferences::HasKey("level"));
    Preferences::SetInt("level", 1);
    EXPECT_EQ(IO::ReadAllBytes(file + ".damaged"), R"({"level": 3)");
}

TEST(SavedData, TheProfileIsOneLineOfJson) {
    const std::string name = Cached_Data::FileName(eCachedDataType::Cached_Profile);
    const std::string path = Paths::PersistentData() / "MapData/Cached_Profile.json";
    const auto read = [&] { return Util_CachedDataIO::_ReadJson(eCachedDataType::Cached_Profile, path); };
    // This must run before the first write, while the file is still absent.
    EXPECT_ANY_THROW(read());

    ProfileDataInfo profile;
    profile.profileFishID = 12;
    profile.worldName = "Reef";
    Util_CachedDataIO::_WriteFileJson(Cached_Data::FolderPath(), name, profile);
    EXPECT_EQ(IO::ReadAllBytes(path), R"({"profileFishID":12,"worldName":"Reef","profileIconUse":false})");
    EXPECT_EQ(read().As<ProfileDataInfo>()->profileFishID, 12);

    // An unknown member is skipped and absent ones are allowed, but a top level that is not an
    // object throws.
    IO::WriteAllBytes(path, R"({"worldName":"Deep","other":1})");
    EXPECT_EQ(read().As<ProfileDataInfo>()->worldName, "Deep");
    IO::WriteAllBytes(path, "[1]");
    EXPECT_ANY_THROW(read());
}

TEST(SavedData, AMapRoundTrips) {
    const std::string folder = Cached_Data::FolderPath();
    // Unlike _ReadJson above, this reader answers a missing file with an empty result.
    EXPECT_FALSE(Util_CachedDataIO::_ReadFileJson(folder + "map.json", true));
    CachedData::MapdataInfoDatas map;
    map.datas = {{.TID = 5, .pos = {1.5f, 0, -0.1f}}};
    Util_CachedDataIO::_WriteFileJson(folder, "map.json", map);
    EXPECT_EQ(Util_CachedDataIO::_ReadFileJson(folder + "map.json", true)->datas.at(0).pos, map.datas[0].pos);
}

}  // namespace NN
