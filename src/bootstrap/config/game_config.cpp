/*
 * Describes and registers the configuration components, and defines how the client's and the
 * logger's settings return to their defaults. The values live in the components themselves, and
 * code elsewhere finds them through the framework, as IsEditMode does. The repository can add some
 * of them to its own node.
 */
#include "bootstrap/config/game_config.h"

#include "bootstrap/config/server_documents.h"
#include "bootstrap/config/setting_data_model.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

// Takes the types one after another and adds a component only where the node has none, so a second
// run changes nothing. Both branches are cast to void because the conditional needs one common
// type.
template <class... Settings>
void AddMissing(const Handle<Node>& node) {
    ((node->GetComponent<Settings>() ? void() : void(node->AddComponent<Settings>())), ...);
}

}  // namespace

NEROVA_DESCRIBE(GameClientConfig, FIELDS(Major, Version, Revision, PatchRevision));
NEROVA_COMPONENT(GameClientConfig);

// Major 1, Version 4 and Revision "7" give "1.4.7". PatchRevision is left out; ShowPatchVersion
// gives it separately.
std::string GameClientConfig::ShowClientVersion() const {
    return STD::Format("{0}.{1}.{2}", Major, Version, Revision);
}

void GameClientConfig::_DoResetData() {
    Major = 1;
    Version = 0;
    Revision.clear();
    PatchRevision.clear();
    // A reset drops the loaded documents as well, so readers must expect null until they are
    // filled again.
    settingDataModel = nullptr;
    reviewDataModel = nullptr;
    commonData = nullptr;
}

NEROVA_DESCRIBE(GameLoggerConfig, FIELDS(m_DevInfoLogLevel, m_DevDebugLogLevel, m_LogEnable));
NEROVA_COMPONENT(GameLoggerConfig);

void GameLoggerConfig::_DoResetData() {
    m_DevInfoLogLevel = m_DevDebugLogLevel = Logger::eLevel::BelowNormal;
    m_LogEnable = false;
}

NEROVA_DESCRIBE(BuiltInFishData, FIELDS(id, count));

NEROVA_DESCRIBE(BuiltInBreedFishData, FIELDS(id, count));

NEROVA_DESCRIBE(ModeConfigurationSystem, FIELDS(m_TestMode, m_MapName, m_CutSceneName, m_FishData, m_BreedFishData,
                                                m_mapDataPatch, m_fishReScalable, m_smallFishScale, m_mediumFishScale,
                                                m_bigFishScale, m_stoneTalk, isFishInclude));
NEROVA_COMPONENT(ModeConfigurationSystem);

// Looks the configuration up at each call, so a changed mode counts at once.
bool ModeConfigurationSystem::IsEditMode() {
    const auto config = Framework::GetConfiguration<ModeConfigurationSystem>();
    return config && config->testMode() == eTestMode::Edit;
}

NEROVA_DESCRIBE(ReporterConfiguration, FIELDS(m_UseReporter, reporterTemplate));
NEROVA_COMPONENT(ReporterConfiguration);

NEROVA_DESCRIBE(LocaliztionConfiguration, FIELDS(m_UseReporter, m_CsvName));
NEROVA_COMPONENT(LocaliztionConfiguration);

// GameClientConfig and LocaliztionConfiguration are not in this list; if one is absent, it stays
// absent.
void GameConfigurationDataRepository::Editor_UpdateConfiguration() {
    AddMissing<GameLoggerConfig, ReporterConfiguration, ModeConfigurationSystem>(GetNode());
}
NEROVA_COMPONENT(GameConfigurationDataRepository);

}  // namespace Game
