/*
 * Checks which game moments reach analytics by reading the file that the analytics service writes.
 * The fixture starts the logging system, and its tests look at the lines added to that file.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "bootstrap/services/log_collect_system.h"
#include "platform/core/paths.h"
#include "platform/device/analytics.h"
#include "tests/support/framework_fixture.h"

namespace Game {
namespace {

class Analytics : public FrameworkFixture {
protected:
    // The events sent since the last call.
    int Events() {
        std::ifstream file(Paths::PersistentData() / Platform::Analytics::kFileName);
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find(" event ") != std::string::npos;
        // The exchange stores the new count and hands back the old one: with 3 events counted
        // before and 5 now, the result is 2.
        return count - std::exchange(m_Counted, count);
    }

    Handle<LogCollectSystem> system = AddSystem<LogCollectSystem>();
    int m_Counted = 0;
};

TEST_F(Analytics, OnlyMomentsWithATokenAreSent) {
    // Drops whatever was logged before, so that the next count starts from zero.
    Events();
    LogCollectSystem::UseCash(123456);
    LogCollectSystem::LevelUp(15);
    EXPECT_EQ(Events(), 0);
    LogCollectSystem::LevelUp(200);
    EXPECT_EQ(Events(), 1);
    LogCollectSystem::UseCash(LogCollectSystem::Cash_RandomShopBuy);
    EXPECT_EQ(Events(), 1);
    // Relies on the kinds being numbered without gaps from 0 to the last one named here. Each ad
    // shown sends two events.
    for (int kind = 0; kind <= ToInt(LogCollectSystem::AdShowType::RewardAcquisition_Attendance); ++kind) {
        LogCollectSystem::AdSHow(static_cast<LogCollectSystem::AdShowType>(kind));
        EXPECT_EQ(Events(), 2) << kind;
    }
}

TEST_F(Analytics, TheServiceStartsForProductionQuietlyAndSendingInTheBackground) {
    std::ifstream file(Paths::PersistentData() / Platform::Analytics::kFileName);
    std::string text(std::istreambuf_iterator<char>(file), {});
    EXPECT_THAT(text, testing::HasSubstr(" start nerovaworld0 Production log=Suppress background=on\n"));
}

}  // namespace
}  // namespace Game
