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

    Logger::eLevel devInfoLogLevel() const { return m_DevInfoLogLevel; }
    Logger::eLevel devDebugLogLevel() const { return m_DevDebugLogLevel; }
    bool logenable() const { return m_LogEnable; }

    Logger::eLevel m_DevInfoLogLevel = Logger::eLevel::BelowNormal;
    Logger::eLevel m_DevDebugLogLevel = Logger::eLevel::BelowNormal;
    bool m_LogEnable = false;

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

    eTestMode testMode() const { return m_TestMode; }
    const std::vector<BuiltInFishData>& fishData() const { return m_FishData; }
    // The breeding fish of the mode; nothing in the game reads them.
    const std::vector<BuiltInBreedFishData>& fishBreedData() const { return m_BreedFishData; }
    bool stoneTalk() const { return m_stoneTalk; }

    eTestMode m_TestMode = eTestMode::None;
    std::string m_MapName;
    std::string m_CutSceneName;
    std::vector<BuiltInFishData> m_FishData;
    std::vector<BuiltInBreedFishData> m_BreedFishData;
    bool m_mapDataPatch = false;
    bool m_fishReScalable = false;
    float m_smallFishScale = 0;
    float m_mediumFishScale = 0;
    float m_bigFishScale = 0;
    bool m_stoneTalk = false;
    bool isFishInclude = false;

protected:
    void _DoResetData() override { m_TestMode = eTestMode::None; }
};

class ReporterConfiguration : public ConfigurationData {
public:
    static void Describe(Type<ReporterConfiguration>& type);

    bool m_UseReporter = false;
    Handle<Node> reporterTemplate;

protected:
    void _DoResetData() override { m_UseReporter = false; }
};

class LocaliztionConfiguration : public ConfigurationData {
public:
    static void Describe(Type<LocaliztionConfiguration>& type);

    bool m_UseReporter = false;
    std::string m_CsvName;

protected:
    void _DoResetData() override { m_UseReporter = false; }
};

class GameConfigurationDataRepository : public ConfigurationDataRepository {
public:
    // Adds the logger's, the log viewer's and the developers' settings where they are missing.
    void Editor_UpdateConfiguration();
};

}  // namespace Game
