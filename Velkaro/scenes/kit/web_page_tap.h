#pragma once

#include "Velkaro/cues/tap_type_choice.h"
#include "platform/ui/views/gesture_recognizer.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class PanGestureRecognizer;
class TapGestureRecognizer;
class View;
}  // namespace ui

namespace web {
class WebView;
}  // namespace web

namespace velkaro {

// Lets the page scroll while the bars follow the finger: every recognizer recognises with any other.
class SimultaneousGestures : public ui::GestureRecognizerDelegate {
public:
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }
};

// Takes the earlier tap-to-continue recognizer off the page and puts the setting's on, calling action;
// gives the one now on the page, or none.
std::shared_ptr<ui::TapGestureRecognizer> replacePageTap(const std::shared_ptr<ui::View>& page,
                                                         const std::shared_ptr<ui::TapGestureRecognizer>& earlier,
                                                         std::optional<TapKind> tap,
                                                         const std::shared_ptr<SimultaneousGestures>& delegate,
                                                         std::function<void()> action);

// A one-finger pan on the page's scroll view, recognised beside the page's own scrolling, so that the bars
// follow the finger; handle gets each change.
std::shared_ptr<ui::PanGestureRecognizer> addPagePan(web::WebView& page, const std::shared_ptr<SimultaneousGestures>& delegate,
                                                     std::function<void(ui::PanGestureRecognizer&)> handle);

}  // namespace velkaro
