#include "platform/foundation/display.h"

#include <QByteArray>
#include <QtGlobal>

namespace foundation {

bool displayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    }
    return false;
}

void useOffscreenDisplay() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

}  // namespace foundation
