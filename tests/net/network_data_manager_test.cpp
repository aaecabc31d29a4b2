#include "net/gateway/network_data_manager.h"

#include <gtest/gtest.h>

namespace NetworkLayer {
namespace {

using Platform::DateTime;

TEST(NetworkData, ALoginTokenIsMarkedToRunOutHalfAnHourLaterAndAnotherLoginReplacesIt) {
    NetworkDataManager data;
    EXPECT_FALSE(data.AuthToken);
    const DateTime before = DateTime::Now();
    data.CreateAuthToken("first");
    data.CreateAuthToken("second");
    ASSERT_TRUE(data.AuthToken);
    EXPECT_EQ(data.AuthToken->ID, "second");
    EXPECT_GE(data.AuthToken->ExpireTime, before.AddMinutes(30));
    EXPECT_LE(data.AuthToken->ExpireTime, DateTime::Now().AddMinutes(30));
}

TEST(NetworkData, ANewPlatformRecordNamesTheTestAccount) {
    const NetworkDataManager::PlatformInfo record;
    EXPECT_EQ(record.id, "qauser");
    EXPECT_EQ(record.type, 1);
    EXPECT_EQ(record.deviceID, "device-qauser");
    EXPECT_EQ(record.gameUID, 0u);
}

}  // namespace
}  // namespace NetworkLayer
