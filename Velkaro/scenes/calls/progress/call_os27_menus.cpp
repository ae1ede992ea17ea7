/*
 * Puts the two menus into a call screen's root view and keeps their content current. A prepare
 * call does nothing until root has a width, then inserts its menu and sets that menu's flag, so it
 * can be repeated on later layouts; reset clears both flags for the next step. The route actions
 * are copied into the menu at insertion, so actions set afterwards wait for the next reset and
 * prepareRoute.
 */
#include "Velkaro/scenes/calls/progress/call_os27_menus.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

CallOS27Menus::CallOS27Menus() : routeMenu(ui::make<CallAudioMenuView>()), moreMenu(ui::make<CallMoreMenuView>()) {}

void CallOS27Menus::reset() {
    moreMenu->hideImmediately();
    morePrepared_ = false;
    routeMenu->hideImmediately();
    routePrepared_ = false;
}

bool CallOS27Menus::putOver(const std::shared_ptr<ui::View>& root, const std::shared_ptr<ui::View>& menu, bool& prepared) {
    // A zero or NaN width fails this test and leaves the flag false, so a later call can still
    // insert the menu.
    if (prepared || !(root->bounds().width() > 0)) return false;
    prepared = true;
    if (menu->superview() != root) {
        menu->removeFromSuperview();
        root->addSubview(menu);
    }
    menu->setFrame(root->bounds());
    return true;
}

void CallOS27Menus::prepareMore(const std::shared_ptr<ui::View>& root, const QString& callerName) {
    if (!putOver(root, moreMenu, morePrepared_)) return;
    moreMenu->configure(CallMoreMenuView::defaultRows(callerName), moreMenu->blurredBackdrop(), calibration_);
}

void CallOS27Menus::prepareRoute(const std::shared_ptr<ui::View>& root, const ui::View& audioButton,
                                 const std::vector<CallAudioMenuView::Row>& rows, const ScreenLook& look) {
    if (!(root->bounds().width() > 0)) return;
    if (routePrepared_) {
        // An open or moving menu keeps its rows and anchor; a later call made while it is at rest
        // brings them up to date.
        if (!routeMenu->isPresented() && !routeMenu->isAnimating()) updateRoute(root, audioButton, rows, look);
        return;
    }
    putOver(root, routeMenu, routePrepared_);
    routeMenu->didSelect = actions_.select;
    routeMenu->didDismiss = actions_.dismissed;
    routeMenu->didEndDismiss = actions_.finishedDismissing;
    updateRoute(root, audioButton, rows, look);
}

void CallOS27Menus::updateRoute(const std::shared_ptr<ui::View>& root, const ui::View& audioButton,
                                const std::vector<CallAudioMenuView::Row>& rows, const ScreenLook& look) {
    const auto holder = audioButton.superview();
    if (!holder) return;
    const ui::Size size = audioButton.bounds().size;
    const ui::Point centre = holder->convertPoint(audioButton.center(), root.get());
    routeMenu->setPictures(look.picture(CallAudioMenuView::checkMarkName), look.picture(CallAudioMenuView::plateName));
    // The anchor comes from the centre and the bounds size, not the frame, which a transform on
    // the button would change.
    routeMenu->configure(rows, {{centre.x - size.width / 2, centre.y - size.height / 2}, size}, calibration_);
}

}  // namespace velkaro
