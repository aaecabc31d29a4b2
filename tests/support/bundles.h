// Makes all of the content readable, without downloading it.
#pragma once

#include <gtest/gtest.h>

#include "platform/assets/asset_bundle.h"
#include "platform/core/paths.h"

namespace Platform {

// A folder counts as a bundle's when it holds Version.json, and everything else directly in it
// must load. The first failure ends this function, but not the test that called it.
inline void LoadEveryBundle() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Pack())) {
        if (entry.path().filename() != "Version.json") continue;
        for (const auto& file : std::filesystem::directory_iterator(entry.path().parent_path())) {
            if (file.path() != entry.path()) ASSERT_TRUE(AssetBundle::LoadFromFile(file.path())) << file.path();
        }
    }
}

}  // namespace Platform
