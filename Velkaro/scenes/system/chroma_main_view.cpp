/*
 * Turns stored preferences into a background colour and tracking marks, and reads two tap gestures
 * against squares in the top corners. setUp installs the marks before setupTracks styles them. The
 * one-finger tap flips hideTracks, which setupTracks also honours; the two-finger tap runs
 * closeAction, so taking the view down is left to whoever set that.
 */
#include "Velkaro/scenes/system/chroma_main_view.h"

#include "Velkaro/chrome/chroma_keys.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

namespace velkaro {

namespace {

// The left and top edges belong to the square, the right and bottom ones do not: with left at 0, x
// = 0 counts and x = 100 does not.
bool inSquare(ui::Point point, double left) {
    return point.x >= left && point.x < left + ChromaMainView::cornerSquare && point.y >= 0 &&
           point.y < ChromaMainView::cornerSquare;
}

}  // namespace

void ChromaMainView::setUp() {
    ui::View::setUp();
    marks = TrackingMarks::installIn(std::static_pointer_cast<ui::View>(shared_from_this()));
    // The recognizers belong to this view, so a strong pointer in their handlers would keep the
    // view alive through itself.
    const auto self = std::weak_ptr<ChromaMainView>(std::static_pointer_cast<ChromaMainView>(shared_from_this()));
    auto close = std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(self, [](ChromaMainView& view, ui::GestureRecognizer& tap) { view.closeView(tap); }));
    close->setNumberOfTouchesRequired(2);
    addGestureRecognizer(close);
    addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(self, [](ChromaMainView& view, ui::GestureRecognizer& tap) { view.toggleTracks(tap); })));
    setupTracks();
}

void ChromaMainView::setupTracks() {
    registerChromaDefaults();
    const auto& preferences = foundation::Preferences::standard();
    const auto percent = [&](const QString& key) { return static_cast<float>(preferences.doubleValue(key)); };
    // The key colour is what the camera keys out: shown as the panel set it, without calibration.
    setBackgroundColor(chromaKeyColor(percent(ChromaKeys::red), percent(ChromaKeys::green), percent(ChromaKeys::blue),
                                      percent(ChromaKeys::bright)));
    const TrackingMarkTransparency transparency{percent(ChromaKeys::track), 0, 100};
    const TrackingMarkSize side = TrackingMarkSize::fromSide(percent(ChromaKeys::trackSize));
    size = side.side;
    tracksAlpha = transparency.alpha();
    marks.apply({.cornersShown = !hideTracks, .centerShown = !hideTracks, .color = ui::Color::black(),
                 .transparency = transparency, .size = side},
                {});
}

void ChromaMainView::toggleTracks(ui::GestureRecognizer& tap) {
    if (tap.state() != ui::GestureRecognizerState::Recognized || tap.numberOfTouches() != 1) return;
    if (!inSquare(tap.locationOfTouch(0, this), 0)) return;
    hideTracks = !hideTracks;
    for (const auto& mark : marks.allTracks()) mark->setHidden(hideTracks);
}

void ChromaMainView::closeView(ui::GestureRecognizer& tap) {
    if (tap.state() != ui::GestureRecognizerState::Recognized || tap.numberOfTouches() != 2) return;
    const ui::Point first = tap.locationOfTouch(0, this), second = tap.locationOfTouch(1, this);
    // On a view 390 points wide the right square starts at x = 290. The touches may come in either
    // order, so both pairings are tried.
    const double right = bounds().size.width - cornerSquare;
    const bool oneInEach = (inSquare(first, 0) && inSquare(second, right)) || (inSquare(second, 0) && inSquare(first, right));
    if (!oneInEach || !closeAction) return;
    // The copy keeps the callable alive while it runs, even if closing resets closeAction or
    // destroys this view.
    const auto action = closeAction;
    action();
}

}  // namespace velkaro
