#include "Velkaro/engine/status_bar_host.h"

#include "platform/ui/views/view.h"

namespace velkaro {

namespace {

StatusBarHost::Maker& registeredMaker() {
    static StatusBarHost::Maker maker;
    return maker;
}

}  // namespace

void StatusBarHost::setMaker(Maker maker) { registeredMaker() = std::move(maker); }

void StatusBarHost::addAccessory(const std::shared_ptr<ui::View>& accessory) {
    if (const auto bar = view(); bar && accessory) bar->addSubview(accessory);
}

void StatusBarHost::removeAccessory(const std::shared_ptr<ui::View>& accessory) {
    if (accessory && accessory->superview() && accessory->superview() == view()) accessory->removeFromSuperview();
}

std::shared_ptr<StatusBarHost> StatusBarHost::make() { return registeredMaker() ? registeredMaker()() : nullptr; }

}  // namespace velkaro
