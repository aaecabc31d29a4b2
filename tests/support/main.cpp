#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "tests/support/temp_folder.h"

namespace Platform {
namespace {

// Noon UTC on Monday, 2 March 2026.
constexpr int64_t kTestStartTicks = kUnixEpochTicks + 1'772'452'800 * kTicksPerSecond;

// Gives each test an empty data folder, a virtual clock and a fixed seed, and fails it on any fault that it leaves.
class Sandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        m_Folder = Testing::MakeUniqueFolder("nerova-test-");
        Paths::SetPersistentData(m_Folder);
        Time::UseVirtualClock(kTestStartTicks);
        Random::Seed(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        PerRunBase::ResetAll();
        for (const std::string& fault : Log::TakeFaults()) ADD_FAILURE() << fault;
        std::filesystem::remove_all(m_Folder);
    }

    std::filesystem::path m_Folder;
};

}  // namespace
}  // namespace Platform

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Platform::Sandbox);
    return RUN_ALL_TESTS();
}
