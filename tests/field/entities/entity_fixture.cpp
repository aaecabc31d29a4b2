/*
 * Sets up what tests of field entities need, in two stages. The constructor loads the bundles of
 * the pack and adds the entity factory and the system database. MakeHomeField then adds the effect
 * and HUD systems and starts an entity system in the home mode.
 */
#include "tests/field/entities/entity_fixture.h"

#include "bootstrap/content/asset_bundle_system.h"
#include "data/player/system_databases.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_factory.h"
#include "field/entities/registry/game_entity_system.h"
#include "platform/assets/asset_bundle.h"
#include "platform/core/paths.h"
#include "ui/fx/particles/effect_system.h"

namespace Game {

EntityFixture::EntityFixture() {
    const auto bundles = AddSystem<AssetBundleSystem>();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Pack())) {
        // A folder that holds a Version.json is a bundle folder: each other entry in it is loaded
        // as a bundle under its bare file name.
        if (entry.path().filename() != "Version.json") continue;
        for (const auto& file : std::filesystem::directory_iterator(entry.path().parent_path())) {
            if (file.path() == entry.path()) continue;
            bundles->AddAssetBundle(file.path().filename().string(), AssetBundle::LoadFromFile(file.path()));
        }
    }
    AddGameSystem<GameEntityFactory>();
    AddDatabase<GameSystemDatabase>();
}

Handle<GameEntitySystem> EntityFixture::MakeHomeField() {
    AddGameSystem<EffectSystem>();
    AddGameSystem<HudSystem>();
    const auto entities = Framework::MakeMonoGameSystem<GameEntitySystem>(false);
    for (int i = 0; i < 6; ++i) nodes.push_back(GO::MakeSceneNode("Attach" + std::to_string(i)));
    entities->Startup(nodes[0], nodes[1], nodes[2], nodes[3], nodes[4], nodes[5]);
    entities->Initialize();
    const auto home = MakeRef<DEZGameModeModel>();
    home->Startup(1);
    entities->SetupGameMode(home);
    // The reset comes last, so ids drawn during the set-up do not count.
    GameEntitySystem::ResetUID();
    return entities;
}

}  // namespace Game
