/*
 * Checks how a phone line is turned into its national form, and how two permission helpers pass a
 * request to the device and report what came of it. The device is told its answer first, then a
 * request is made, then frames are stepped until the answer has arrived. Both helpers ask the same
 * device, so the second starts from what the first left behind: contacts refused.
 */
#include <gmock/gmock.h>

#include "devtools/testers/permission_testers.h"
#include "platform/device/permissions.h"
#include "platform/scene/engine.h"

namespace Game {
namespace {

TEST(PhoneNumber, DropsThePlusAndATwoDigitCountryCode) {
    // "+82" is cut off and a 0 put in front, so +821012345678 becomes 01012345678; of +44 only
    // that 0 is left. A line without a plus stays as it is.
    for (const auto& [line, national] : std::vector<std::pair<std::string, std::string>>{
             {"+821012345678", "01012345678"}, {"01012345678", "01012345678"}, {"", ""}, {"+44", "0"}}) {
        EXPECT_EQ(PhoneNumber::NationalForm(line), national) << line;
    }
    EXPECT_EQ(PhoneNumber().GetAndroidPhoneNumber(), "") << "nothing without the permission";
}

TEST(PermissionTesters, AskTheDeviceAndTellTheCallbackItsAnswer) {
    Engine engine;
    // The device answers a few frames late.
    const auto settle = [&engine] {
        for (int frame = 0; frame < 10; ++frame) engine.Step();
    };
    const std::string camera = "android.permission.CAMERA";
    const std::string contacts = "android.permission.READ_CONTACTS";
    PermissionTester tester;
    EXPECT_FALSE(tester.IsPermission(camera));
    EXPECT_EQ(tester.permissionTable.at(camera), false);

    std::vector<std::string> heard;
    const auto note = [&heard](const std::string& what) {
        // The handlers run after note has returned, so what is copied into them, while heard is
        // shared and has to outlive the calls to settle.
        return AndroidPermissionCallback::Handler(
            kUnowned, [&heard, what](std::string name) { heard.push_back(what + " " + name); });
    };
    Permissions::SetAnswer(Permissions::Answer::Denied);
    tester.RequestCallPermission({contacts}, std::make_shared<AndroidPermissionCallback>(
                                                 note("granted"), note("denied"), note("denied for good")));
    settle();
    Permissions::SetAnswer(Permissions::Answer::Granted);
    tester.RequestCallPermission({camera}, std::make_shared<AndroidPermissionCallback>(note("granted"), note("denied"),
                                                                                       note("denied for good")));
    settle();
    EXPECT_THAT(heard, testing::ElementsAre("denied " + contacts, "granted " + camera));
    EXPECT_TRUE(tester.IsPermission(camera));
    EXPECT_TRUE(tester.IsCallPermission(camera));

    androidPermissionChecker checker;
    // Setting the device's answer grants nothing by itself: contacts stay at -1, Android's denied,
    // until a new request turns them to 0, granted.
    EXPECT_EQ(checker.checkSelfPermission(contacts), -1);
    Permissions::SetAnswer(Permissions::Answer::Denied);
    checker.requestPermission(contacts);
    settle();
    EXPECT_TRUE(checker.shouldShowRequestPermissionRationale(contacts));
    Permissions::SetAnswer(Permissions::Answer::Granted);
    checker.requestPermission(contacts);
    settle();
    EXPECT_EQ(checker.checkSelfPermission(contacts), 0);
    EXPECT_FALSE(checker.shouldShowRequestPermissionRationale(contacts));
}

}  // namespace
}  // namespace Game
