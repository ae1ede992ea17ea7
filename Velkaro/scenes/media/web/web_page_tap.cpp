/*
 * Turns a tap-type setting into a number of taps and fingers, and swaps the matching recognizer on
 * a page. The optional carries the choice between the two: when it is empty, replacePageTap leaves
 * the page without a recognizer.
 */
#include "Velkaro/scenes/media/web/web_page_tap.h"

#include "Velkaro/cues/screen_cues.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/views/view.h"

namespace velkaro {

std::optional<PageTap> PageTap::forSetting(const SettingRead& tapType) {
    if (!tapType) return std::nullopt;
    const std::optional<PageTapType> choice = tapType.choice<PageTapType>();
    if (!choice) return PageTap{};
    switch (*choice) {
    case PageTapType::none: return std::nullopt;
    // The pair is taps, then touches: twoFingerTap is {1, 2}, one tap by two fingers, while
    // doubleTap is {2, 1}.
    case PageTapType::singleTap: return PageTap{1, 1};
    case PageTapType::twoFingerTap: return PageTap{1, 2};
    case PageTapType::threeFingerTap: return PageTap{1, 3};
    case PageTapType::fourFingerTap: return PageTap{1, 4};
    case PageTapType::doubleTap: return PageTap{2, 1};
    case PageTapType::tripleTap: return PageTap{3, 1};
    }
    return PageTap{};
}

std::shared_ptr<ui::TapGestureRecognizer> replacePageTap(const std::shared_ptr<ui::View>& page,
                                                         const std::shared_ptr<ui::TapGestureRecognizer>& earlier,
                                                         std::optional<PageTap> tap,
                                                         const std::shared_ptr<SimultaneousGestures>& delegate,
                                                         std::function<void()> action) {
    // Done even when no new tap is wanted. The caller must hand back the recognizer it was last
    // given, or the old one stays and the action has two triggers.
    if (earlier) ui::GestureRecognizer::remove(page, earlier);
    if (!tap) return nullptr;
    auto recognizer = std::make_shared<ui::TapGestureRecognizer>([action = std::move(action)](ui::GestureRecognizer& sender) {
        // Other states are passed over, so one tap runs the action once.
        if (sender.state() == ui::GestureRecognizerState::Recognized) action();
    });
    recognizer->setNumberOfTapsRequired(tap->taps);
    recognizer->setNumberOfTouchesRequired(tap->touches);
    recognizer->setDelegate(delegate);
    ui::GestureRecognizer::add(page, recognizer);
    return recognizer;
}

}  // namespace velkaro
