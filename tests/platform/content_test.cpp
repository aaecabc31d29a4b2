#include <gtest/gtest.h>

#include "platform/assets/markup.h"
#include "platform/assets/resources.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/engine.h"
#include "tests/support/bundles.h"

namespace Platform {
namespace {

TEST(Content, EverySceneAndTemplateLoads) {
    const Engine engine;
    LoadEveryBundle();
    for (const char* folder : {"scenes", "templates"}) {
        for (const std::string& file : Resources::List(folder)) {
            if (!file.ends_with(".xml")) continue;
            try {
                if (!Markup::IsFragment(file)) Markup::Build(Markup::Load(file), file);
            } catch (const std::exception& mistake) {
                ADD_FAILURE() << mistake.what();
            }
        }
    }
}

TEST(Content, EverySoundCanBeHeard) {
    LoadEveryBundle();
    for (const std::filesystem::path file : Resources::List("sounds")) {
        const auto samples = SoundClip::Find(file.lexically_relative("sounds").replace_extension())->Render(4000);
        EXPECT_GT(std::ranges::max(samples), 1000) << file;
    }
}

}  // namespace
}  // namespace Platform
