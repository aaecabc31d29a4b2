// An asset bundle as the data patch loads it: the archive, every template in it and its texts.
#include "fuzz/support/target.h"
#include "platform/assets/asset_bundle.h"
#include "platform/scene/engine.h"
#include "ui/text/string_table.h"

NEROVA_FUZZ_TARGET(bundle) {
    const Platform::Engine engine;
    const auto bundle = Platform::AssetBundle::LoadFromMemory(std::string(bytes));
    if (!bundle) return;
    try {
        bundle->LoadAllTemplates();
    } catch (const std::exception&) {
        // A mistake in a template names its file and line.
    }
    if (const auto text = bundle->LoadText("LocalString")) Game::StringTable().Load(*text);
    bundle->Unload(true);
}
