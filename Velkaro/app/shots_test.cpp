/*
 * Writes every registered shot into a temporary folder for one phone profile, then loads each
 * picture back and checks its pixel size against the native screen size of the current device.
 */
#include "Velkaro/app/shots.h"

#include "platform/foundation/preferences.h"
#include "platform/ui/values/device.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(ShotsTest, EveryPageIsWrittenAtTheDeviceScreenSize) {
    testsupport::TempFolder output;
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone14,2")));
    const auto written = Shots::write(output.path(), QStringLiteral("iPhone14,2"));
    // Done before the first assertion, which leaves the test when it fails, so the reset happens
    // either way.
    foundation::Preferences::setStandard(nullptr);
    ASSERT_TRUE(written) << written.error().toStdString();
    // An empty registry would let the loop below pass without checking one picture.
    ASSERT_FALSE(ShotRegistry::shared().shots().empty());
    const ui::DeviceProfile& phone = ui::Device::current().profile();
    for (const auto& [name, maker] : ShotRegistry::shared().shots()) {
        const QImage shot(QDir(output.path()).filePath(name + ".png"));
        ASSERT_FALSE(shot.isNull()) << name.toStdString();
        EXPECT_EQ(shot.width(), int(phone.nativeSize.width)) << name.toStdString();
        EXPECT_EQ(shot.height(), int(phone.nativeSize.height)) << name.toStdString();
    }
}

}  // namespace
}  // namespace velkaro
