// What Resources and AssetBundle share. Private to the assets module.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/asset_bundle.h"

namespace Platform {

struct ResourceStore {
    static ResourceStore& Get();

    // Forgets the template made from a file that has just appeared or vanished, and returns it.
    Handle<Node> Invalidate(const std::string& file);

    std::map<std::string, std::string> provided;
    std::vector<Ref<AssetBundle>> bundles;
    std::map<std::string, Handle<Node>> templates;
    std::set<std::string> templatesBeingBuilt;
};

}  // namespace Platform
