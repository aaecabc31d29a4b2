/*
 * The fixture's constructor builds the world of a test in order: bundles, downloaded texts and
 * tables first, then the user database, the systems and the popup managers. The tables come out of
 * the packed server database, copied to the path where the game looks for its own.
 */
#include "tests/support/window_fixture.h"

#include "data/player/user_database.h"
#include "data/tables/common.h"
#include "data/tables/game_tables.h"
#include "data/tables/version_data.h"
#include "framework/util/io.h"
#include "platform/assets/resources.h"
#include "tests/support/bundles.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/system/gui_camera_system.h"

namespace Game {
namespace {

void LoadTexts() {
    const std::string folder = Paths::PersistentData().string() + "/LocalString/";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Pack())) {
        if (entry.path().filename() == "LocalString.zip") IO::UnZipFiles(entry.path(), folder, "", false, true);
    }
    // A fatal assertion returns from this function alone, so after a failure here the constructor
    // still goes on to the tables.
    ASSERT_TRUE(LocalString::LoadDownloadString(folder + "LocalString.csv"));
}

void BuildTables() {
    *VersionData::current = MakeRef<VersionData>(VersionData{.dataVersion = "packed"});
    const std::filesystem::path file = SQLite::Common::Get_DbFilePath();
    std::filesystem::create_directories(file.parent_path());
    // Without an overwrite option copy_file throws when its target exists, so no database may be
    // there yet when a fixture is built.
    std::filesystem::copy_file(Paths::Pack() / "server" / "GameData.db", file);
    MakeGameTables();
    Framework::Get()->BuildTableDataManager();
}

}  // namespace

WindowFixture::WindowFixture() {
    LoadEveryBundle();
    LoadTexts();
    BuildTables();
    AddDatabase<UserDatabase>();
    AddSystem<GUICameraSystem>();
    AddGameSystem<UIEventInteractiveSystem>();
    for (const std::string manager : {"GlobalPopupManager", "SystemPopupManager", "LoadingManager"}) {
        GO::MakeSceneNodeFromTemplate("Window/Managers/" + manager, true);
    }
    windows = GlobalPopupManager::Inst();
}

void WindowFixture::Provide(const std::string& path, const std::string& xml) {
    Resources::Provide("templates/" + path + ".xml", xml);
}

}  // namespace Game
