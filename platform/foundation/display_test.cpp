#include "platform/foundation/display.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>

namespace foundation {
namespace {

// Puts the variables back as they were.
class DisplayEnvironment {
public:
    DisplayEnvironment() {
        for (int i = 0; i < 3; ++i) {
            if (qEnvironmentVariableIsSet(names[i])) saved[i] = qgetenv(names[i]);
            qunsetenv(names[i]);
        }
    }
    ~DisplayEnvironment() {
        for (int i = 0; i < 3; ++i) {
            if (saved[i]) qputenv(names[i], *saved[i]);
            else qunsetenv(names[i]);
        }
    }
    const char* names[3] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::optional<QByteArray> saved[3];
};

TEST(DisplayTest, ADisplayOrANamedPlatformLetsAWindowShow) {
    DisplayEnvironment environment;
    EXPECT_FALSE(displayAvailable());
    for (const char* name : environment.names) {
        SCOPED_TRACE(name);
        qputenv(name, "");
        EXPECT_FALSE(displayAvailable()) << "an empty variable names nothing";
        qputenv(name, ":1");
        EXPECT_TRUE(displayAvailable());
        qunsetenv(name);
    }
    useOffscreenDisplay();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
}

}  // namespace
}  // namespace foundation
