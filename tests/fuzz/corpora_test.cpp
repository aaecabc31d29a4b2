#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/support/target.h"

namespace {

namespace fs = std::filesystem;

// Every case that a fuzz target has been given to keep, among them what it once found.
TEST(FuzzCorpora, EveryCaseComesThroughItsTarget) {
    ASSERT_FALSE(Fuzz::Targets().empty());
    for (const auto& [name, target] : Fuzz::Targets()) {
        const fs::path corpus = fs::path(NEROVA_FUZZ_CORPORA) / name;
        ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
        int cases = 0;
        for (const auto& entry : fs::directory_iterator(corpus)) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            SCOPED_TRACE(entry.path().string());
            target(bytes.str());
            ++cases;
        }
        EXPECT_GT(cases, 0) << corpus;
    }
}

}  // namespace
