#include "tests/field/entities/entity_fixture.h"

#include "bootstrap/content/asset_bundle_system.h"
#include "data/player/system_databases.h"
#include "field/entities/registry/game_entity_factory.h"
#include "platform/assets/asset_bundle.h"
#include "platform/core/paths.h"

namespace Game {

EntityFixture::EntityFixture() {
    const auto bundles = AddSystem<AssetBundleSystem>();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Pack())) {
        if (entry.path().filename() != "Version.json") continue;
        for (const auto& file : std::filesystem::directory_iterator(entry.path().parent_path())) {
            if (file.path() == entry.path()) continue;
            bundles->AddAssetBundle(file.path().filename().string(), AssetBundle::LoadFromFile(file.path()));
        }
    }
    AddGameSystem<GameEntityFactory>();
    AddDatabase<GameSystemDatabase>();
}

}  // namespace Game
