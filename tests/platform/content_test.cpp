#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/assets/markup.h"
#include "platform/assets/resources.h"
#include "platform/audio/sound_clip.h"
#include "platform/render/texture.h"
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

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The packer draws the network's pictures one after another in one process, and the game its icons, so a picture must
// come out the same whatever was drawn before it.
TEST(Content, EverySvgDrawsTheSameAfterAllTheOthers) {
    std::map<std::filesystem::path, std::vector<Pixel>> first;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NEROVA_CONTENT)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string svg = ReadFile(entry.path());
        // The decoder ends a dashed stroke with whatever its memory held before. Drawing twice shows that only where
        // freed memory comes back, which the sanitizers' allocator never lets it do, so dashes are refused outright.
        EXPECT_EQ(svg.find("stroke-dasharray"), std::string::npos) << entry.path() << " has a dashed stroke";
        const auto drawn = Bitmap::Decode(svg);
        ASSERT_TRUE(drawn) << entry.path();
        first.emplace(entry.path(), drawn->pixels);
    }
    ASSERT_FALSE(first.empty());
    for (const auto& [file, pixels] : first) {
        EXPECT_TRUE(Bitmap::Decode(ReadFile(file))->pixels == pixels) << file;
    }
}

}  // namespace
}  // namespace Platform
