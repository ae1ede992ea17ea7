/*
 * Puts a tap and a pan on a web page, each wrapping the caller's callback in a recognizer that
 * shares one delegate. The tap is swapped as a whole whenever its kind changes, while the pan is
 * simply added.
 */
#include "Velkaro/scenes/kit/web_page_tap.h"

#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/views/view.h"
#include "platform/web/web_view.h"

namespace velkaro {

std::shared_ptr<ui::TapGestureRecognizer> replacePageTap(const std::shared_ptr<ui::View>& page,
                                                         const std::shared_ptr<ui::TapGestureRecognizer>& earlier,
                                                         std::optional<TapKind> tap,
                                                         const std::shared_ptr<SimultaneousGestures>& delegate,
                                                         std::function<void()> action) {
    // The earlier recognizer goes before the setting is looked at, so a tap that is now unset
    // leaves none behind and a new one doesn't fire beside the old.
    if (earlier) ui::GestureRecognizer::remove(page, earlier);
    if (!tap) return nullptr;
    auto recognizer = std::make_shared<ui::TapGestureRecognizer>([action = std::move(action)](ui::GestureRecognizer& sender) {
        if (sender.state() == ui::GestureRecognizerState::Recognized) action();
    });
    recognizer->setNumberOfTapsRequired(tap->taps);
    recognizer->setNumberOfTouchesRequired(tap->touches);
    recognizer->setDelegate(delegate);
    ui::GestureRecognizer::add(page, recognizer);
    return recognizer;
}

std::shared_ptr<ui::PanGestureRecognizer> addPagePan(web::WebView& page, const std::shared_ptr<SimultaneousGestures>& delegate,
                                                     std::function<void(ui::PanGestureRecognizer&)> handle) {
    auto pan = std::make_shared<ui::PanGestureRecognizer>([handle = std::move(handle)](ui::GestureRecognizer& sender) {
        // The cast holds because this handler is given to the pan recognizer alone.
        handle(static_cast<ui::PanGestureRecognizer&>(sender));
    });
    pan->setMaximumNumberOfTouches(1);
    pan->setDelegate(delegate);
    // The pan sits on the scroll view inside the page, the tap on whatever view the caller passes.
    ui::GestureRecognizer::add(page.scrollView(), pan);
    return pan;
}

}  // namespace velkaro
