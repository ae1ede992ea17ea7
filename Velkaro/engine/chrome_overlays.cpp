/*
 * Keeps one maker for each kind of overlay for the whole process and calls it when that overlay is
 * asked for. A later setMaker replaces the maker before it, and an empty function takes it away
 * again. Each make tests the maker first, since calling an empty std::function throws, and gives
 * null when there is none.
 */
#include "Velkaro/engine/chrome_overlays.h"

namespace velkaro {

namespace {

// The maker's type is the key: two classes whose Maker had the same signature would share one
// maker and overwrite each other's.
template <class Maker>
Maker& registered() {
    static Maker maker;
    return maker;
}

}  // namespace

void NotificationOverlay::setMaker(Maker maker) { registered<Maker>() = std::move(maker); }
std::shared_ptr<NotificationOverlay> NotificationOverlay::make() { return registered<Maker>() ? registered<Maker>()() : nullptr; }

void OverlayImage::setMaker(Maker maker) { registered<Maker>() = std::move(maker); }
std::shared_ptr<OverlayImage> OverlayImage::make() { return registered<Maker>() ? registered<Maker>()() : nullptr; }

void CallPopupOverlay::setMaker(Maker maker) { registered<Maker>() = std::move(maker); }
std::shared_ptr<CallPopupOverlay> CallPopupOverlay::make(Appearance look) {
    return registered<Maker>() ? registered<Maker>()(look) : nullptr;
}

void DynamicIslandChargingSlot::setMaker(Maker maker) { registered<Maker>() = std::move(maker); }
std::shared_ptr<ui::View> DynamicIslandChargingSlot::make() { return registered<Maker>() ? registered<Maker>()() : nullptr; }

void ChromaPanelSlot::setMaker(Maker maker) { registered<Maker>() = std::move(maker); }
// Without a maker, close is dropped without being run.
std::shared_ptr<ui::ViewController> ChromaPanelSlot::make(std::function<void()> close) {
    return registered<Maker>() ? registered<Maker>()(std::move(close)) : nullptr;
}

void LockScreenCharging::setMaker(Maker maker) { registered<Maker>() = std::move(maker); }
std::shared_ptr<LockScreenCharging> LockScreenCharging::make(Screen screen) {
    return registered<Maker>() ? registered<Maker>()(std::move(screen)) : nullptr;
}

}  // namespace velkaro
