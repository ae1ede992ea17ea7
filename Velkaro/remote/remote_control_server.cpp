#include "Velkaro/remote/remote_control_server.h"

#include "Velkaro/model/diagnostics.h"

namespace velkaro {

std::shared_ptr<RemoteControlServer> RemoteControlServer::shared() {
    static const std::shared_ptr<RemoteControlServer> server = create();
    return server;
}

std::shared_ptr<RemoteControlServer> RemoteControlServer::create() {
    return std::shared_ptr<RemoteControlServer>(new RemoteControlServer());
}

void RemoteControlServer::setCallback(Callback callback, const foundation::LifetimeToken& owner) {
    callbackBinding_.reset();
    callback_ = std::move(callback);
    if (!callback_) return;
    callbackBinding_ = owner.bind([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->callback_ = nullptr;
    });
}

void RemoteControlServer::deliver(const QString& text) {
    if (!callback_) {
        writeDiagnosticLine(QStringLiteral("remote key without a receiver: ") + escapedControlCharacters(text));
        return;
    }
    // A local copy: the callback may replace or clear the slot while it runs.
    const Callback callback = callback_;
    callback(text);
}

}  // namespace velkaro
