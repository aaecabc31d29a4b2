// The game's build-time settings, apart from the network's. Their values are in the template "System/ConfigRepository".
#pragma once

#include <string>
#include <vector>

#include "features/fish/models/fish_records.h"
#include "framework/core/framework.h"

namespace Game {

struct CommonData;
struct ReviewDataModel;
struct SettingDataModel;

class GameClientConfig : public ConfigurationData {
public:
    static void Describe(Type<GameClientConfig>& type);

    // Selects the server version document and the folders of bundles and strings.
    int ClientVersion() const { return Version; }
    const std::string& ClientRevision() const { return Revision; }
    std::string ShowClientVersion() const;
    const std::string& ShowPatchVersion() const { return PatchRevision; }
    void SetPatchRevision(const std::string& revision) { PatchRevision = revision; }

    int Major = 1;
    int Version = 0;
    std::string Revision;
    std::string PatchRevision;
    // These are empty until they have been loaded or downloaded.
    Ref<SettingDataModel> settingDataModel;
    Ref<ReviewDataModel> reviewDataModel;
    Ref<CommonData> commonData;

protected:
    void _DoResetData() override;
};

class GameLoggerConfig : public ConfigurationData {
public:
    static void Describe(Type<GameLoggerConfig>& type);

    Logger::eLevel devInfoLogLevel = Logger::eLevel::BelowNormal;
    Logger::eLevel devDebugLogLevel = Logger::eLevel::BelowNormal;
    bool logenable = false;

protected:
    void _DoResetData() override;
};

// Switches for developers.
class ModeConfigurationSystem : public ConfigurationData {
public:
    NEROVA_NESTED_ENUM(eTestMode, None, CutScene, Fish, Edit);

    static void Describe(Type<ModeConfigurationSystem>& type);
    // False when there is no such configuration.
    static bool IsEditMode();

    eTestMode testMode = eTestMode::None;
    std::string mapName;
    std::string cutSceneName;
    std::vector<BuiltInFishData> fishData;
    std::vector<BuiltInBreedFishData> breedFishData;
    // The breeding fish of the mode; nothing in the game reads them.
    const std::vector<BuiltInBreedFishData>& fishBreedData() const { return breedFishData; }
    bool mapDataPatch = false;
    bool fishReScalable = false;
    float smallFishScale = 0;
    float mediumFishScale = 0;
    float bigFishScale = 0;
    bool stoneTalk = false;
    bool isFishInclude = false;

protected:
    void _DoResetData() override { testMode = eTestMode::None; }
};

class ReporterConfiguration : public ConfigurationData {
public:
    static void Describe(Type<ReporterConfiguration>& type);

    bool UseReporter = false;
    Handle<Node> reporterTemplate;

protected:
    void _DoResetData() override { UseReporter = false; }
};

class LocaliztionConfiguration : public ConfigurationData {
public:
    static void Describe(Type<LocaliztionConfiguration>& type);

    bool UseReporter = false;
    std::string CsvName;

protected:
    void _DoResetData() override { UseReporter = false; }
};

class GameConfigurationDataRepository : public ConfigurationDataRepository {
public:
    // Adds the logger's, the log viewer's and the developers' settings where they are missing.
    void Editor_UpdateConfiguration();
};

}  // namespace Game
