/*
 * Keeps one process-wide maker function and builds status bar hosts from it, giving null while no
 * maker is set.
 */
#include "Velkaro/engine/status_bar_host.h"

#include "platform/ui/views/view.h"

namespace velkaro {

namespace {

StatusBarHost::Maker& registeredMaker() {
    // Built on first use, so a registration made during static initialisation also finds it ready.
    static StatusBarHost::Maker maker;
    return maker;
}

}  // namespace

void StatusBarHost::setMaker(Maker maker) { registeredMaker() = std::move(maker); }

std::shared_ptr<StatusBarHost> StatusBarHost::make() { return registeredMaker() ? registeredMaker()() : nullptr; }

}  // namespace velkaro
