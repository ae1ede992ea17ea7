#include "platform/foundation/display.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace foundation {

namespace {

// The X server named by DISPLAY answers: a name no server answers would abort the window platform.
bool xServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The compositor's socket, named by WAYLAND_DISPLAY (a path, or a name in the runtime folder), takes a connection.
bool waylandCompositorAnswers() {
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) return false;
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketDescriptor < 0) return false;
    const bool answers = ::connect(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketDescriptor);
    return answers;
}

}  // namespace

bool displayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && waylandCompositorAnswers()) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") && xServerAnswers();
}

void useOffscreenDisplay() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

}  // namespace foundation
