/*
 * Gathers the live device state and the uname machine field, then lets the overload with explicit
 * sources choose between them.
 */
#include "platform/ui/values/device_model_identifier.h"

#include "platform/ui/values/device.h"

#include <sys/utsname.h>

#include <cstring>

namespace ui {

namespace {

const QString inlinePreviewModel = QStringLiteral("iPhone19,3");

// The length is bounded by the array, so a field without a terminating zero isn't read past its
// end.
QByteArrayView machineField(const utsname& name) {
    return QByteArrayView(name.machine, qsizetype(strnlen(name.machine, sizeof name.machine)));
}

}  // namespace

QString deviceModelIdentifier(bool inlinePreview, const QString& chosenIdentifier, QByteArrayView machineField) {
    if (inlinePreview) return inlinePreviewModel;
    if (!chosenIdentifier.isEmpty()) return chosenIdentifier;
    QString machine;
    for (const char byte : machineField) {
        if (byte == 0) break;
        // Bytes from 0x80 up fail one of the two tests whether char is signed or not. Spaces are
        // dropped too.
        if (byte > 0x20 && byte < 0x7f) machine.append(QLatin1Char(byte));
    }
    return machine;
}

QString deviceModelIdentifier() {
    const Device& device = Device::current();
    utsname name{};
    // The view points into name, which therefore has to outlive the call below.
    const QByteArrayView machine = ::uname(&name) == 0 ? machineField(name) : QByteArrayView();
    return deviceModelIdentifier(device.isInlinePreview(), device.chosenModelIdentifier(), machine);
}

}  // namespace ui
