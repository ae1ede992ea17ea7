#pragma once

#include <QByteArrayView>
#include <QString>

namespace ui {

// The hardware model the player runs as, in the "iPhone<major>,<minor>" form that the device-model tests
// parse: the inline preview's phone; else the identifier chosen for the imitated device ("--device", the
// preference or "SIMULATOR_MODEL_IDENTIFIER", see Device); else the machine field of uname, which names
// no phone on a desktop ("x86_64"), so every iPhone test fails there as it does on a Mac.
QString deviceModelIdentifier();

// The same from given sources. The machine field is read up to its first zero byte; bytes outside
// printable 7-bit ASCII are skipped.
QString deviceModelIdentifier(bool inlinePreview, const QString& chosenIdentifier, QByteArrayView machineField);

}  // namespace ui
