/*
 * Checks the fake's scripted and delayed permission answers, and that the system's answers agree
 * with the status it reports. The first test installs the fake as the shared instance and sends
 * its requests through that, so it covers the replacement too. The second holds on machines with
 * or without a camera or microphone, since it compares answer with status instead of expecting a
 * fixed result.
 */
#include "platform/devices/device_services.h"

#include <gtest/gtest.h>

namespace devices {
namespace {

TEST(FakeDeviceServicesTest, ScriptedAndPendingAnswersMoveTheStatusAndAreRecorded) {
    auto fake = std::make_shared<FakeDeviceServices>();
    ScopedDeviceServices scope(fake);
    ASSERT_EQ(DeviceServices::shared(), fake);

    fake->answerRequests(Permission::Camera, true);
    std::vector<bool> answers;
    DeviceServices::shared()->requestAccess(Permission::Camera, [&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(fake->authorizationStatus(Permission::Camera), AuthorizationStatus::Authorized);

    // Only the camera has a script, so this request is stored and its callback has not run yet.
    // The status moves to Denied once answerPending() delivers the refusal.
    DeviceServices::shared()->requestAccess(Permission::Microphone, [&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(answers.size(), 1u) << "an unscripted request waits";
    EXPECT_EQ(fake->authorizationStatus(Permission::Microphone), AuthorizationStatus::NotDetermined);
    EXPECT_TRUE(fake->answerPending(Permission::Microphone, false));
    EXPECT_FALSE(fake->answerPending(Permission::Microphone, true)) << "a request answers once";
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(fake->authorizationStatus(Permission::Microphone), AuthorizationStatus::Denied);
    EXPECT_EQ(fake->requests(), (std::vector{Permission::Camera, Permission::Microphone}));
}

TEST(SystemDeviceServicesTest, GrantsExactlyWhatItReportsAsAuthorised) {
    SystemDeviceServices system;
    EXPECT_EQ(system.authorizationStatus(Permission::PhotoLibrary), AuthorizationStatus::Authorized);
    for (auto permission : {Permission::Camera, Permission::Microphone, Permission::PhotoLibrary}) {
        const auto status = system.authorizationStatus(permission);
        EXPECT_NE(status, AuthorizationStatus::NotDetermined) << permissionName(permission).toStdString();
        std::optional<bool> granted;
        system.requestAccess(permission, [&](bool answer) { granted = answer; });
        // Checked straight after the request with no event loop running, so this also requires the
        // system to answer before requestAccess() returns.
        ASSERT_TRUE(granted.has_value());
        EXPECT_EQ(*granted, status == AuthorizationStatus::Authorized);
    }
}

}  // namespace
}  // namespace devices
