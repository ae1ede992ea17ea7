/*
 * Holds one text, sending each read and write either to Qt's clipboard or to a local string,
 * chosen anew at every call.
 */
#include "platform/ui/controls/pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

Pasteboard& Pasteboard::general() {
    static Pasteboard pasteboard;
    return pasteboard;
}

bool Pasteboard::usesSystemClipboard() const {
    const QString platform = QGuiApplication::platformName();
    // The cast gives null without an application object or with a plain QCoreApplication, which
    // has no clipboard to ask.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && platform != QLatin1String("offscreen") &&
           platform != QLatin1String("minimal");
}

std::optional<QString> Pasteboard::string() const {
    if (!usesSystemClipboard()) return local_;
    const QString text = QGuiApplication::clipboard()->text();
    // A null text becomes nullopt, while an empty but non-null one is returned as it is.
    return text.isNull() ? std::nullopt : std::optional(text);
}

void Pasteboard::setString(const QString& text) {
    ++changeCount_;
    if (usesSystemClipboard()) QGuiApplication::clipboard()->setText(text);
    else local_ = text;
}

}  // namespace ui
