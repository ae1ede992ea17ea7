/*
 * Checks which environment settings make displayAvailable say yes. DisplayEnvironment first clears
 * the three variables it depends on, so the result does not vary with the desktop the test runs
 * on, and restores them at the end. ListeningSocket then plays a Wayland compositor that can be
 * reached.
 */
#include "platform/foundation/display.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace foundation {
namespace {

// Puts the variables back as they were.
class DisplayEnvironment {
public:
    // An unset variable leaves its saved entry without a value, which keeps it apart from one that
    // was set but empty.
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

// A compositor's socket that takes connections, in a folder of its own; gone with the object.
class ListeningSocket {
public:
    // Built from folder_, which therefore has to be declared before path_: members are initialized
    // in declaration order.
    ListeningSocket() : path_(folder_.filePath(QStringLiteral("wayland-test")).toLocal8Bit()) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path_.constData(), std::size_t(path_.size()));
        descriptor_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Each step runs only if the one before it worked, so a failure anywhere leaves listening_
        // false for the test to assert on.
        listening_ = descriptor_ >= 0 && bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     listen(descriptor_, 1) == 0;
    }
    ~ListeningSocket() {
        // The socket's file goes afterwards, when folder_ is destroyed and removes its folder.
        if (descriptor_ >= 0) close(descriptor_);
    }
    // A copy would close the same descriptor a second time.
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool listening() const { return listening_; }
    const QByteArray& path() const { return path_; }

private:
    QTemporaryDir folder_;
    QByteArray path_;
    int descriptor_ = -1;
    bool listening_ = false;
};

TEST(DisplayTest, ANamedPlatformOrADisplayServerThatAnswersLetsAWindowShow) {
    DisplayEnvironment environment;
    EXPECT_FALSE(displayAvailable());
    for (const char* name : environment.names) {
        SCOPED_TRACE(name);
        qputenv(name, "");
        EXPECT_FALSE(displayAvailable()) << "an empty variable names nothing";
        qunsetenv(name);
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    EXPECT_TRUE(displayAvailable()) << "a platform the user names is taken at its word";
    qunsetenv("QT_QPA_PLATFORM");

    // No server answers these: the window platform would abort.
    qputenv("DISPLAY", ":87");
    EXPECT_FALSE(displayAvailable());
    qunsetenv("DISPLAY");
    // An absolute path is used as it stands, so XDG_RUNTIME_DIR plays no part in the result.
    qputenv("WAYLAND_DISPLAY", "/nonexistent/wayland-0");
    EXPECT_FALSE(displayAvailable());

    // Nothing accepts connections here. A local stream connect succeeds once it is queued in the
    // listen backlog, which is all the check needs.
    const ListeningSocket compositor;
    ASSERT_TRUE(compositor.listening());
    qputenv("WAYLAND_DISPLAY", compositor.path());
    EXPECT_TRUE(displayAvailable());
    qunsetenv("WAYLAND_DISPLAY");

    // Changes the process environment for good; the destructor of environment undoes it for later
    // tests.
    useOffscreenDisplay();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
}

}  // namespace
}  // namespace foundation
