/*
 * Checks the session data the gateway keeps between requests: the login token with its 30-minute
 * life, and the platform record, which has to be created before an update has any effect.
 */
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
    // The expiry is held between two clock readings, one from before the tokens were made and one
    // from now, because the exact moment of creation is unknown.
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

TEST(NetworkData, OnlyAnExistingPlatformRecordIsUpdatedAndItKeepsItsDevice) {
    NetworkDataManager data;
    // With no record yet the update is dropped, so the getters still give 0 and an empty string.
    data.UpdatePlatformInfo("guest", 2, 7);
    EXPECT_EQ(data.GameUID(), 0u);
    EXPECT_EQ(data.DeviceID(), "");

    data.CreatePlatformInfo("player", 3, "phone", 5);
    // The update carries no device, so the one given at creation has to remain.
    data.UpdatePlatformInfo("guest", 2, 7);
    ASSERT_TRUE(data.Platform);
    EXPECT_EQ(data.Platform->id, "guest");
    EXPECT_EQ(data.Platform->type, 2);
    EXPECT_EQ(data.GameUID(), 7u);
    EXPECT_EQ(data.DeviceID(), "phone");
}

}  // namespace
}  // namespace NetworkLayer
