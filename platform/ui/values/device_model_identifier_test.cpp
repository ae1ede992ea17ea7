#include "platform/ui/values/device_model_identifier.h"

#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(DeviceModelIdentifierTest, TakesInlinePreviewThenChosenDeviceThenMachine) {
    const struct {
        bool inlinePreview;
        const char* chosen;
        QByteArray machine;
        const char* expected;
    } cases[] = {
        {true, "iPhone8,1", "x86_64", "iPhone19,3"},
        {true, "", "arm64", "iPhone19,3"},
        {false, "iPhone14,2", "x86_64", "iPhone14,2"},
        {false, "", "x86_64", "x86_64"},
        {false, "", "iPhone15,2", "iPhone15,2"},
        // A fixed field: zero bytes end it, bytes outside 7-bit ASCII are skipped.
        {false, "", QByteArray("x86\0_64", 7), "x86"},
        {false, "", QByteArray("iPh\xc3\xa9one17,1"), "iPhone17,1"},
        {false, "", QByteArray(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deviceModelIdentifier(c.inlinePreview, QString::fromLatin1(c.chosen), c.machine), c.expected)
            << c.chosen << " / " << c.machine.toStdString();
    }
}

TEST(DeviceModelIdentifierTest, LiveValueFollowsTheChosenDeviceAndTheInlinePreview) {
    {
        ScopedDevice scoped(*Device::preset("iPhone14,2"));
        EXPECT_EQ(deviceModelIdentifier(), "iPhone14,2");
        Device::current().setInlinePreview(true);
        EXPECT_EQ(deviceModelIdentifier(), "iPhone19,3");
    }
    EXPECT_FALSE(Device::current().isInlinePreview());
    // With no device chosen this machine answers with its own name, which is never a phone's.
    Device::current().forgetChosenProfile();
    EXPECT_FALSE(deviceModelIdentifier().startsWith(QLatin1String("iPhone")));
    EXPECT_FALSE(deviceModelIdentifier().isEmpty());
}

}  // namespace
}  // namespace ui
