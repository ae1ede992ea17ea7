#pragma once

#include "platform/foundation/lifetime.h"

#include <QString>

#include <functional>
#include <memory>

namespace velkaro {

// The player's receiver of remote key texts: the Bluetooth remote's writes and the inline host's key
// lines both end here and go to the one key callback of the screen on top.
class RemoteControlServer : public std::enable_shared_from_this<RemoteControlServer> {
public:
    using Callback = std::function<void(const QString& text)>;

    static std::shared_ptr<RemoteControlServer> shared();
    static std::shared_ptr<RemoteControlServer> create();

    // The one key slot: whoever sets it last receives every text. It is cleared when the owner's
    // lifetime ends, so no text reaches a screen that is gone.
    void setCallback(Callback callback, const foundation::LifetimeToken& owner);
    bool hasCallback() const { return static_cast<bool>(callback_); }

    // Hands one key text to the slot; without a callback it is logged and dropped.
    void deliver(const QString& text);

private:
    RemoteControlServer() = default;

    Callback callback_;
    foundation::LifetimeBinding callbackBinding_;
};

}  // namespace velkaro
