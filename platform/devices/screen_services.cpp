/*
 * Keeps the desktop awake through calls on the session bus and remembers a brightness held between
 * 0 and 1. The system timer shares a small block with the reply handler of its inhibit call: the
 * flag there says what is wanted now, the cookie what the session has granted, and the handler
 * settles the two when the answer comes. The scoped helper swaps both shared services and puts the
 * earlier ones back.
 */
#include "platform/devices/screen_services.h"

#include "platform/devices/shared_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>
#include <cmath>

namespace devices {

namespace {

const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString inhibitReason = QStringLiteral("A scene is being performed");

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(screenSaverService, screenSaverPath, screenSaverService, method);
}

// The reply is not waited for, so this can run from a destructor or a reply handler without
// blocking.
void withdrawInhibit(unsigned cookie) {
    QDBusConnection::sessionBus().asyncCall(screenSaverCall(QStringLiteral("UnInhibit")) << cookie);
}

// NaN is caught first because each comparison in std::clamp is false for it, which would hand it
// back unchanged.
double clampedBrightness(double brightness) { return std::isnan(brightness) ? 0 : std::clamp(brightness, 0.0, 1.0); }

}  // namespace

std::shared_ptr<IdleTimer> IdleTimer::shared() { return SharedService<IdleTimer, SystemIdleTimer>::get(); }

void IdleTimer::setShared(std::shared_ptr<IdleTimer> timer) { SharedService<IdleTimer, SystemIdleTimer>::set(std::move(timer)); }

std::shared_ptr<ScreenBrightness> ScreenBrightness::shared() {
    return SharedService<ScreenBrightness, SystemScreenBrightness>::get();
}

void ScreenBrightness::setShared(std::shared_ptr<ScreenBrightness> brightness) {
    SharedService<ScreenBrightness, SystemScreenBrightness>::set(std::move(brightness));
}

SystemIdleTimer::SystemIdleTimer() {
    if (!QCoreApplication::instance()) return;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Settled once, at construction: a screen saver that joins the bus later does not change
    // supported_.
    supported_ = bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(screenSaverService).value();
}

// Clears wanted as well as withdrawing a cookie already held.
SystemIdleTimer::~SystemIdleTimer() { setDisabled(false); }

void SystemIdleTimer::setDisabled(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    inhibit_->wanted = disabled;
    // Without the application (its end) the bus is gone; the session drops our inhibit with the process.
    if (!supported_ || !QCoreApplication::instance()) return;
    if (!disabled) {
        if (inhibit_->cookie != 0) withdrawInhibit(inhibit_->cookie);
        inhibit_->cookie = 0;
        return;
    }
    if (inhibit_->cookie != 0) return;
    // Asynchronous, so a slow session never holds up the main thread; an answer that comes when the screen
    // may sleep again is withdrawn at once.
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(screenSaverCall(QStringLiteral("Inhibit"))
                                                << QCoreApplication::applicationName() << inhibitReason),
        QCoreApplication::instance());
    // Held weakly so that the timer can go away during the call; the handler then finds no block
    // and gives the cookie back.
    std::weak_ptr<Inhibit> weak = inhibit_;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [weak, watcher](QDBusPendingCallWatcher*) {
        // Deleted later rather than here, since the watcher is still sending this signal and is
        // read on the next line.
        watcher->deleteLater();
        const QDBusPendingReply<unsigned> reply = *watcher;
        if (reply.isError()) return;
        const auto inhibit = weak.lock();
        // On, off and on again before an answer sends two calls: the first reply is kept, the
        // second finds a cookie in place and is withdrawn, so one inhibit remains.
        if (inhibit && inhibit->wanted && inhibit->cookie == 0) inhibit->cookie = reply.value();
        else withdrawInhibit(reply.value());
    });
}

void SystemScreenBrightness::setBrightness(double brightness) { brightness_ = clampedBrightness(brightness); }

// Records repeats too, whereas the system timer returns early when the flag is unchanged.
void FakeIdleTimer::setDisabled(bool disabled) {
    disabled_ = disabled;
    changes_.push_back(disabled);
}

void FakeScreenBrightness::setBrightness(double brightness) {
    brightness_ = clampedBrightness(brightness);
    // The clamped value is recorded, so a request for 1.7 appears as 1.
    changes_.push_back(brightness_);
}

// The current services are taken in the initialiser list, before the body replaces them.
ScopedScreenServices::ScopedScreenServices(std::shared_ptr<IdleTimer> timer, std::shared_ptr<ScreenBrightness> brightness)
    : previousTimer_(IdleTimer::shared()), previousBrightness_(ScreenBrightness::shared()) {
    IdleTimer::setShared(std::move(timer));
    ScreenBrightness::setShared(std::move(brightness));
}

ScopedScreenServices::~ScopedScreenServices() {
    IdleTimer::setShared(previousTimer_);
    ScreenBrightness::setShared(previousBrightness_);
}

}  // namespace devices
