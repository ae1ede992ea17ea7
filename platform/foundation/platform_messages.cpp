/*
 * Filters Qt's log output through logging rules and a message handler. The handler drops messages
 * with known prefixes, turns sound server messages into a call of the stored action, and passes
 * the rest to the handler it replaced.
 */
#include "platform/foundation/platform_messages.h"

#include <QLatin1String>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <array>

namespace foundation {

namespace {

QtMessageHandler previousHandler = nullptr;
std::function<void()>& soundServerAction() {
    static std::function<void()> action;
    return action;
}

constexpr std::array droppedPrefixes{
    QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"),
    QLatin1String("This plugin does not support propagateSizeHints()"),
    QLatin1String("Cannot find a compatible running Bluez"),
    // Qt Multimedia's video frame converter, each time it converts without a GPU, as every headless run does.
    QLatin1String("QRhi* initializeRHI(QRhi*) : No RHI backend. Using CPU conversion."),
};

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService:"))) {
        // Runs for each such message, not just the first, so the action has to bear repeated
        // calls.
        if (soundServerAction()) soundServerAction()();
        return;
    }
    for (const QLatin1String& prefix : droppedPrefixes) {
        if (message.startsWith(prefix)) return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void quietPlatformMessages(std::function<void()> missingSoundServer) {
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.bluetooth*.warning=false\nqt.multimedia*.warning=false\nqt.rhi*.warning=false"));
    // Stored before the handler goes in, so the first filtered message already finds it.
    soundServerAction() = std::move(missingSoundServer);
    const QtMessageHandler replaced = qInstallMessageHandler(filterMessage);
    // On a second call the replaced handler is filterMessage itself; keeping it would make the
    // filter call itself without end.
    if (replaced != filterMessage) previousHandler = replaced;
}

}  // namespace foundation
