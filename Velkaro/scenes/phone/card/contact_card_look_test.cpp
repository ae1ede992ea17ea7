/*
 * Checks the card's measurements on preset phones of three shapes, and its glass just below and at
 * system 26.
 */
#include "Velkaro/scenes/phone/card/contact_card_look.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(ContactCardLookTest, HomeButtonPhonesLowerTheButtonsAndShowTheCompactHeaderLater) {
    // The home-button phone expects the button inset of 20 and the offset -220; the other two
    // expect 0 and -200.
    const struct {
        const char* model;
        double buttonInset, compactOffset;
    } cases[] = {{"iPhone12,8", 20, -220}, {"iPhone14,2", 0, -200}, {"iPhone16,1", 0, -200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const ui::ScopedDevice device(*ui::Device::preset(QString::fromLatin1(c.model)));
        const ContactCardMetrics metrics = ContactCardMetrics::forDevice(ui::Device::current());
        EXPECT_EQ(metrics.buttonTopInset, c.buttonInset);
        EXPECT_EQ(metrics.compactHeaderOffset, c.compactOffset);
    }
}

TEST(ContactCardLookTest, TheGlassFollowsTheRunningSystem) {
    ui::Device& device = ui::Device::current();
    // This test changes the shared device itself, so the version is kept here and put back at the
    // end for the tests that follow.
    const QVersionNumber before = device.systemVersion();
    for (const int major : {25, 26}) {
        device.setSystemVersion(QVersionNumber(major));
        EXPECT_EQ(ContactCardMetrics::forDevice(device).systemDrawsGlass, major >= 26) << major;
    }
    device.setSystemVersion(before);
}

}  // namespace
}  // namespace velkaro
