#include "bootstrap/config/game_config.h"

#include "platform/scene/type.h"

namespace Game {
namespace {

template <class... Settings>
void AddMissing(const Handle<Node>& node) {
    ((node->GetComponent<Settings>() ? void() : void(node->AddComponent<Settings>())), ...);
}

}  // namespace

void GameClientConfig::Describe(Type<GameClientConfig>& type) {
    type.Field("Major", &GameClientConfig::Major)
        .Field("Version", &GameClientConfig::Version)
        .Field("Revision", &GameClientConfig::Revision)
        .Field("PatchRevision", &GameClientConfig::PatchRevision);
}
NEROVA_COMPONENT(GameClientConfig);

std::string GameClientConfig::ShowClientVersion() const {
    return STD::Format("{0}.{1}.{2}", Major, Version, Revision);
}

void GameClientConfig::_DoResetData() {
    Version = 0;
    Revision.clear();
    PatchRevision.clear();
}

void GameLoggerConfig::Describe(Type<GameLoggerConfig>& type) {
    type.Field("devInfoLogLevel", &GameLoggerConfig::devInfoLogLevel)
        .Field("devDebugLogLevel", &GameLoggerConfig::devDebugLogLevel)
        .Field("logenable", &GameLoggerConfig::logenable);
}
NEROVA_COMPONENT(GameLoggerConfig);

void GameLoggerConfig::_DoResetData() {
    devInfoLogLevel = devDebugLogLevel = Logger::eLevel::BelowNormal;
    logenable = false;
}

void BuiltInFishData::Describe(Type<BuiltInFishData>& type) {
    type.Field("id", &BuiltInFishData::id).Field("count", &BuiltInFishData::count);
}

void BuiltInBreedFishData::Describe(Type<BuiltInBreedFishData>& type) {
    type.Field("id", &BuiltInBreedFishData::id).Field("count", &BuiltInBreedFishData::count);
}

void ModeConfigurationSystem::Describe(Type<ModeConfigurationSystem>& type) {
    type.Field("testMode", &ModeConfigurationSystem::testMode)
        .Field("mapName", &ModeConfigurationSystem::mapName)
        .Field("cutSceneName", &ModeConfigurationSystem::cutSceneName)
        .Field("fishData", &ModeConfigurationSystem::fishData)
        .Field("breedFishData", &ModeConfigurationSystem::breedFishData)
        .Field("mapDataPatch", &ModeConfigurationSystem::mapDataPatch)
        .Field("fishReScalable", &ModeConfigurationSystem::fishReScalable)
        .Field("smallFishScale", &ModeConfigurationSystem::smallFishScale)
        .Field("mediumFishScale", &ModeConfigurationSystem::mediumFishScale)
        .Field("bigFishScale", &ModeConfigurationSystem::bigFishScale)
        .Field("stoneTalk", &ModeConfigurationSystem::stoneTalk)
        .Field("isFishInclude", &ModeConfigurationSystem::isFishInclude);
}
NEROVA_COMPONENT(ModeConfigurationSystem);

bool ModeConfigurationSystem::IsEditMode() {
    const auto config = Framework::GetConfiguration<ModeConfigurationSystem>();
    return config && config->testMode == eTestMode::Edit;
}

void ReporterConfiguration::Describe(Type<ReporterConfiguration>& type) {
    type.Field("UseReporter", &ReporterConfiguration::UseReporter)
        .Field("reporterTemplate", &ReporterConfiguration::reporterTemplate);
}
NEROVA_COMPONENT(ReporterConfiguration);

void LocaliztionConfiguration::Describe(Type<LocaliztionConfiguration>& type) {
    type.Field("UseReporter", &LocaliztionConfiguration::UseReporter)
        .Field("CsvName", &LocaliztionConfiguration::CsvName);
}
NEROVA_COMPONENT(LocaliztionConfiguration);

void GameConfigurationDataRepository::Editor_UpdateConfiguration() {
    AddMissing<GameLoggerConfig, ReporterConfiguration, ModeConfigurationSystem>(GetNode());
}
NEROVA_COMPONENT(GameConfigurationDataRepository);

}  // namespace Game
